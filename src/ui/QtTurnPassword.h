// The password of the nation on turn, asked when a turn file of a game by mail is opened: it
// names the nation, its leader, the turn and the date; the password is shown as dots.
#pragma once

#include <QDialog>

class QLineEdit;

namespace marevast::ui {

class QtTurnPassword : public QDialog {
  Q_OBJECT

 public:
  QtTurnPassword(const QString& nation, const QString& leader, const QString& turn, QWidget* parent);
  QString Password() const;

 private:
  QLineEdit* password_ = nullptr;
};

}  // namespace marevast::ui
