// "About Marevast 2": the program's name and version, a few lines about this edition, and the
// way into the cellular automaton viewer ("CAncell").
#pragma once

#include <QDialog>

namespace marevast::ui {

class TAboutMarevast : public QDialog {
  Q_OBJECT

 public:
  static constexpr int clientwidth = 300, clientheight = 235;
  static constexpr int helpcontext = 1;

  explicit TAboutMarevast(QWidget* parent);

  // Opens the automaton viewer, then closes the box.
  void OpenAutomaton();
};

}  // namespace marevast::ui
