// "Find city": the cities of a nation by name, sixteen nation buttons, and OK. A thin view over
// TFindCity: a click on a name moves the unit map to the city and marks it on the area
// map while the dialog stays open.
#pragma once

#include <QDialog>
#include <array>

#include "views/TFindCity.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace marevast::ui {

class QtFindCity : public QDialog {
  Q_OBJECT

 public:
  QtFindCity(TFindCity& model, QWidget* parent);

 private:
  void InitializeForm();
  void Sync();

  TFindCity& model_;
  QLabel* lbl_nat_ = nullptr;
  QListWidget* lbx_cities_ = nullptr;
  std::array<QPushButton*, nationcount> nations_{};
};

}  // namespace marevast::ui
