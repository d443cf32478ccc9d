// "End turn ?": the end-of-turn check's findings (at most five lines) and the choice between
// ending the turn ("End turn", accepted) and going back to it ("Make more moves", rejected).
#pragma once

#include <QDialog>
#include <string>
#include <vector>

namespace marevast::ui {

class TToEndTurn : public QDialog {
  Q_OBJECT

 public:
  static constexpr int clientwidth = 420, clientheight = 265;
  static constexpr int linesleft = 28, linestop = 24, linespacing = 16;

  TToEndTurn(const std::vector<std::string>& lines, QWidget* parent);
};

}  // namespace marevast::ui
