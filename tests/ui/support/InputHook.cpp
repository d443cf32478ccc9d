/*
 * Delivers events through QApplication and then runs one process-wide hook if the event was mouse
 * button or key input. SetAfterInputHook swaps that hook and hands back the old one, so a caller
 * can restore it.
 */
#include "support/InputHook.h"

#include <QEvent>

namespace marevast::ui::testing {

namespace {

std::function<void()>& Hook() {
  static std::function<void()> hook;
  return hook;
}

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return true;
    default: return false;
  }
}

}  // namespace

bool HookedApplication::notify(QObject* receiver, QEvent* event) {
  const bool input = IsInput(event->type());
  const bool result = QApplication::notify(receiver, event);
  // The event may have deleted its receiver; only the hook runs from here on.
  if (input && Hook()) Hook()();
  return result;
}

std::function<void()> SetAfterInputHook(std::function<void()> hook) {
  // A moved-from function has an unspecified value, so the slot is assigned straight after.
  std::function<void()> previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

}  // namespace marevast::ui::testing
