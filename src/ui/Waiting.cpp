#include "ui/Waiting.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace marevast::ui {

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
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  return done();
}

void WaitKeepingPainted(int milliseconds) {
  WaitKeepingPainted([] { return false; }, milliseconds);
}

}  // namespace marevast::ui
