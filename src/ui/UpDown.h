// The small two-arrow spinner of the management dialogs. Like every spinner of the game it opens
// with the range 0..1000 at position 500, and a click reports only which arrow was pressed: the
// rules add or subtract their own step and clip it. The position never moves, so both arrows keep
// answering however often they are clicked. Held down, an arrow repeats as a spinner does.
// It takes the focus (Tab, or a click); then the Up and Page Up keys press its up arrow, Down and
// Page Down its down arrow, each with the arrow's own step. Its caption ("10s", "100s") is shown
// and hidden with it.
#pragma once

#include <QTimer>
#include <QWidget>

#include "views/DialogControls.h"

namespace marevast::ui {

class UpDown : public QWidget {
  Q_OBJECT

 public:
  static constexpr int minimum = 0, maximum = 1000, position = 500;
  static constexpr int width = 17, height = 26;

  // Named as the dialog's control (ud_100s ...), placed at left, top.
  UpDown(const char* name, int left, int top, QWidget* parent);

  QSize sizeHint() const override { return {width, height}; }
  // The point at the middle of an arrow (tests click there).
  QPoint ArrowCentre(SpinDirection dir) const;
  // The caption above the spinner, shown and hidden with it.
  void SetCaption(QWidget* caption) { caption_ = caption; }
  void setVisible(bool visible) override;

 signals:
  void Clicked(marevast::SpinDirection dir);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QRect ArrowRect(SpinDirection dir) const;
  void Repeat();

  bool pressed_ = false;
  SpinDirection held_ = SpinDirection::Up;
  QTimer repeat_;
  QWidget* caption_ = nullptr;
};

}  // namespace marevast::ui
