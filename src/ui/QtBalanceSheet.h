// "Balance sheet": one quarter's revenue and expenditure of the nation on turn, its treasury and
// its debt limit, every figure as the rules compute it (its model: views/TBalanceSheet.h). The figures are
// recomputed each time the sheet is shown; nothing can change them while it is open.
#pragma once

#include <QDialog>
#include <vector>

class QLabel;

namespace marevast {
class TBalanceSheet;
}

namespace marevast::ui {

class QtBalanceSheet : public QDialog {
  Q_OBJECT

 public:
  static constexpr int clientwidth = 422, clientheight = 380;

  QtBalanceSheet(TBalanceSheet& model, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Sync();

  TBalanceSheet& model_;
  std::vector<QLabel*> figures_;  // lbl_tax .. lbl_debtlimit
};

}  // namespace marevast::ui
