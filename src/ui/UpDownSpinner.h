// The dialogs' up-down spinners: two small arrow buttons, one above the other. A dialog gives each
// the range 0..1000 at position 500 when it opens; its handler only learns the direction of a
// click (up or down) and decides the step itself, so the position never limits what it does.
// Holding an arrow repeats the click.
#pragma once

#include <QWidget>

class QToolButton;

namespace marevast::ui {

class UpDownSpinner : public QWidget {
  Q_OBJECT

 public:
  static constexpr int minimum = 0, maximum = 1000, start = 500;
  static constexpr int width = 22, height = 32;

  // The arrows are the children "btn_up" and "btn_down".
  explicit UpDownSpinner(QWidget* parent);

  // Where the clicks have moved the spinner within its range (for show only).
  int Position() const { return position_; }

 signals:
  // One click of an arrow: up is true for the upper arrow.
  void Clicked(bool up);

 private:
  void Click(bool up);
  int position_ = start;
};

}  // namespace marevast::ui
