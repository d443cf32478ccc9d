// "About Marevast 2": the program's name and version, a few lines about this edition, and the
// way into the cellular automaton viewer ("CAncell").
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>

namespace marevast::ui {

class QtAboutMarevast : public QDialog {
  Q_OBJECT

 public:
  static constexpr int clientwidth = 300, clientheight = 235;
  static constexpr int helpcontext = 1;

  // The automaton viewer it opens seeds its patterns from seedSource (the clock in the game).
  explicit QtAboutMarevast(QWidget* parent, std::function<uint32_t()> seedSource = nullptr);

  // Opens the automaton viewer, then closes the box.
  void OpenAutomaton();

 private:
  std::function<uint32_t()> seedSource_;
};

}  // namespace marevast::ui
