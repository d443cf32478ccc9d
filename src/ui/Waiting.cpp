#include "ui/Waiting.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace marevast::ui {

namespace {
int waitsRunning = 0;  // the user-interface thread's waits, nested ones included
}  // namespace

bool InputHeld() { return waitsRunning > 0; }

bool WaitKeepingPainted(const std::function<bool()>& done, int milliseconds) {
  if (done()) return true;
  QDeadlineTimer deadline(milliseconds);
  QEventLoop loop;
  QTimer check;
  // Checked often enough that a short sound ends on time, rarely enough to cost nothing.
  check.setInterval(5);
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (done() || deadline.hasExpired()) loop.quit();
  });
  check.start();
  // User input stays queued until the wait is over.
  ++waitsRunning;
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  --waitsRunning;
  return done();
}

void WaitKeepingPainted(int milliseconds) {
  WaitKeepingPainted([] { return false; }, milliseconds);
}

}  // namespace marevast::ui
