// The "Cellular Automata" window the about box opens: a tool bar of three speed buttons (N draws a
// new structure, Save writes it as a bitmap into the working directory, X closes) above the
// 300 x 400 pattern. The rules live in CellAutomaton; this window forwards the buttons and paints
// the pattern from a picture made once per pattern.
//
//   QtCellAuto dlg(parent);
//   dlg.exec();
#pragma once

#include <QDialog>
#include <QImage>

#include "automaton/CellAutomaton.h"

namespace marevast::ui {

class QtCellAuto : public QDialog {
  Q_OBJECT

 public:
  // The seed source feeds the automaton's own generator (the clock; a fixed one for screenshots).
  explicit QtCellAuto(QWidget* parent = nullptr, CellAutomaton::SeedSource seedFromClock = ClockSeed);

  // N: a new rule and its pattern.
  void NewPattern();
  // Save: the picture into the working directory; a failure is shown in a message box.
  void SaveBMP();
  // X: closes the window.
  void OK();

  const CellAutomaton& automaton() const { return automaton_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void InitializeForm();

  CellAutomaton automaton_;
  QImage picture_;  // the last pattern in its colours; null until N is first pressed
};

}  // namespace marevast::ui
