// "End of Game": the report of a human leader whose game is over, with the nation as it was in
// 270 BC beside the nation now (texts written by its model, views/THumanFalls.h).
#pragma once

#include <QDialog>

#include "views/THumanFalls.h"

namespace marevast::ui {

class QtHumanFalls : public QDialog {
  Q_OBJECT

 public:
  static constexpr int clientwidth = 450, clientheight = 347;

  QtHumanFalls(const THumanFalls& report, QWidget* parent);
};

}  // namespace marevast::ui
