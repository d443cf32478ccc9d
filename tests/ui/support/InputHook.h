// The window tests' application: after every mouse button and key event it delivers, a hook the
// test sets runs (the campaign checks the game's invariants there), so whatever a click or key
// did to the game is looked at before the next one comes.
#pragma once

#include <QApplication>
#include <functional>

namespace marevast::ui::testing {

class HookedApplication : public QApplication {
 public:
  HookedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
};

// The hook run after each input event; an empty one removes it. Returns the previous hook.
std::function<void()> SetAfterInputHook(std::function<void()> hook);

}  // namespace marevast::ui::testing
