// With two or more human players at one desk, each human turn begins behind this covering window:
// it names the nation and its leader, and the game windows appear only when that player clicks
// (or presses a key), so one player never sees another's map.
#pragma once

#include <QDialog>

namespace marevast::ui {

class HotSeatCover : public QDialog {
  Q_OBJECT

 public:
  HotSeatCover(const QString& nation, const QString& leader, int nationNumber, QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override {}  // Escape does not skip it: the turn must begin
};

}  // namespace marevast::ui
