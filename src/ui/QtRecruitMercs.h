// "Recruit mercenary unit": the bands waiting at the city beside the army, the quarterly pay of the
// one chosen, and the hiring. The model (views/TRecruitMercs.h) checks and hires; when the army
// is full or no band is left it closes the dialog, as OK and the close box do.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;

namespace marevast {
class TRecruitMercs;
}

namespace marevast::ui {

class QtRecruitMercs : public QDialog {
  Q_OBJECT

 public:
  QtRecruitMercs(TRecruitMercs& model, QWidget* parent);

  void OK();
  void reject() override { OK(); }

 private:
  void RecruitMercUnit();
  void Sync();

  TRecruitMercs& model_;
  QLabel *city_, *cost_;
  QListWidget* mercs_;
};

}  // namespace marevast::ui
