// "Change delays": the pauses after each shot and each attack on the battlefield, in tenths of a
// second shown as seconds, changed by 0.1 and 1.0 second with four spinners within 0.0 and 3.0.
// A view of TBattleDelays; OK stores the delays, Cancel keeps those the nation had.
#pragma once

#include <QDialog>

namespace marevast {
class TBattleDelays;
}

class QLabel;

namespace marevast::ui {

class QtBattleDelays : public QDialog {
  Q_OBJECT

 public:
  static constexpr int clientwidth = 282, clientheight = 195;

  QtBattleDelays(TBattleDelays& model, QWidget* parent);

 private:
  void OK();
  void Cancel();
  void Sync();

  TBattleDelays& model_;
  QLabel* shot_ = nullptr;
  QLabel* attack_ = nullptr;
};

}  // namespace marevast::ui
