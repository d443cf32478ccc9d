// "Supply army" / "Supply fleet": supplies and money moved between the army or fleet and its
// provider (an own city or fleet), or supplies bought from a foreign city. Every click takes effect
// at once in the model (views/TAFSupply.h); this window shows the group the provider calls for and
// the figures the model prints. OK, like the close box, only closes.
#pragma once

#include <QDialog>
#include <vector>

class QLabel;
class QListWidget;

namespace marevast {
class TAFSupply;
}

namespace marevast::ui {

class QtAFSupply : public QDialog {
  Q_OBJECT

 public:
  QtAFSupply(TAFSupply& model, QWidget* parent);

  void OK();
  void reject() override { OK(); }

 private:
  template <class Handler>
  void Forward(Handler handler);
  void Sync();

  TAFSupply& model_;
  QLabel *onat_, *prvname_, *prvsupps_, *armyfleet_, *afsupps_;
  QLabel *natfltno1_, *natfltno2_, *natbal_, *afmoney_, *money_, *buysupplies_, *buycost_;
  QLabel* providerscaption_;
  QListWidget* providers_;
  std::vector<QWidget*> transfergroup_, purchasegroup_;
};

}  // namespace marevast::ui
