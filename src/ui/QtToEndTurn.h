// "End turn ?": the end-of-turn check's findings (at most five lines) and the choice between
// ending the turn ("End turn", accepted) and going back to it ("Make more moves", rejected).
// Beside each line whose army or fleet is known a "Show" button (or a double click on the line)
// goes back to the turn too, and says which line it was (Chosen), so the unit map can select that
// army or fleet.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "state/Tables.h"

namespace marevast::ui {

class QtToEndTurn : public QDialog {
  Q_OBJECT

 public:
  static constexpr int clientwidth = 420, clientheight = 265;
  static constexpr int linesleft = 28, linestop = 24, linespacing = 16;

  static constexpr int showwidth = 44;

  QtToEndTurn(const std::vector<std::string>& lines, const std::vector<TCoords>& squares, QWidget* parent);
  // Lines that point nowhere: no "Show" buttons.
  QtToEndTurn(const std::vector<std::string>& lines, QWidget* parent) : QtToEndTurn(lines, {}, parent) {}

  // The line whose "Show" button closed the dialog, or -1.
  int Chosen() const { return chosen_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Choose(int line);
  int chosen_ = -1;
};

}  // namespace marevast::ui
