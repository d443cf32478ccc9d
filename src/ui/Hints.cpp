/*
 * Keeps one on/off switch inside an event filter on the whole application, where it stops tool-tip
 * events while hints are off.
 */
#include "ui/Hints.h"

#include <QApplication>
#include <QEvent>

namespace marevast::ui {

namespace {

// Swallows tool-tip requests while hints are off.
class HintFilter : public QObject {
 public:
  bool shown = true;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!shown && event->type() == QEvent::ToolTip) return true;
    return QObject::eventFilter(watched, event);
  }
};

// Created on first use, so the QApplication must exist by then; it owns the filter from there on.
HintFilter& Filter() {
  static HintFilter* filter = [] {
    auto* f = new HintFilter;
    f->setParent(qApp);
    qApp->installEventFilter(f);
    return f;
  }();
  return *filter;
}

}  // namespace

void SetApplicationHints(bool shown) { Filter().shown = shown; }
bool ApplicationHintsShown() { return Filter().shown; }

}  // namespace marevast::ui
