/*
 * The working flag and the set of open modal windows are the two inputs to one decision in Apply,
 * which runs again whenever either of them changes.
 */
#include "ui/BusyCursor.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace marevast::ui {

BusyCursor::BusyCursor(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

BusyCursor::~BusyCursor() {
  qApp->removeEventFilter(this);
  if (showing_) QApplication::restoreOverrideCursor();
}

void BusyCursor::SetWorking(bool working) {
  working_ = working;
  Apply();
}

bool BusyCursor::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::Destroy) return false;
  if (type == QEvent::Show) {
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow() || !widget->isModal()) return false;
    asking_.insert(watched);
  } else if (!asking_.remove(watched)) {
    return false;
  }
  Apply();
  return false;
}

void BusyCursor::Apply() {
  const bool wanted = working_ && asking_.isEmpty();
  // Qt keeps override cursors on a stack, so each one set needs one restore; leaving early when
  // nothing changed keeps at most one of this object's there.
  if (wanted == showing_) return;
  showing_ = wanted;
  if (wanted)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

}  // namespace marevast::ui
