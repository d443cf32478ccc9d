/*
 * Shows a TAFSupply model as a dialog: supplies and money moved between a provider and an army or
 * fleet, and below them the purchase from a foreign city. The constructor builds the widgets once,
 * mostly without their texts. From then on a click goes through Forward(), which calls the model
 * and then Sync(), and Sync() copies the model's labels, list and visibility flags to the widgets.
 * No amount is worked out here. The dialog keeps a reference to the model, which must outlive it.
 */
#include "ui/QtAFSupply.h"

#include "ui/DialogWidgets.h"
#include "ui/GameFont.h"
#include "ui/QtPremierForm.h"
#include "ui/ScreenshotScenes.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"
#include "views/TAFSupply.h"

namespace marevast::ui {

namespace {

using Model = TAFSupply;

// Three columns: the provider, the spinners, the army or fleet supplied; the provider list on the
// right. Rows: supplies, money, and the purchase from a foreign city.
constexpr int leftcolumn = 14, spinleft = 150, rightcolumn = 236, columnwidth = 100, listleft = 356;
// The rows are 92 pixels apart. Within a row the second caption line is 16 below the top and the
// figure 40 below, so the figures start at 52, 144 and 236. The provider's name is 150 - 14 - 8 =
// 128 wide and ends at 142, four pixels short of the spinners' frame at 146.
constexpr int supplytop = 12, moneytop = 104, buytop = 196;

}  // namespace

QtAFSupply::QtAFSupply(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  // Title, size, position and help context all come from the model, so they are changed there and
  // not here.
  SetUpDialog(this, {"TAFSupply", QString::fromStdString(model_.caption), Model::clientwidth, Model::clientheight,
                     Model::left, Model::top, model_.helpcontext});
  const QFont bold = GameFont(9, true);

  // Supplies: the provider's, the spinners, the army's or fleet's.
  onat_ = AddCaption(this, "lbl_onat", {}, leftcolumn, supplytop, columnwidth);
  // The provider city's name may run up to the spinners.
  prvname_ = AddCaption(this, "lbl_prvname", {}, leftcolumn, supplytop + 16, spinleft - leftcolumn - 8);
  prvname_->setFont(bold);
  prvsupps_ = AddFigure(this, "lbl_prvsupps", leftcolumn, supplytop + 40, 90);
  UpDown* supp10 = AddSpinner(this, "ud_supp10", "10s", spinleft + 8, supplytop + 16, "lbl_suppno1");
  UpDown* supp100 = AddSpinner(this, "ud_supp100", "100s", spinleft + 48, supplytop + 16, "lbl_suppno2");
  // The frame runs from x 146 to 232 around both spinners, which start at 158 and 198, and stops
  // four pixels before the right column.
  QFrame* supplybevel = AddBevel(this, "bvl_nfno1", {spinleft - 4, supplytop + 10, 86, 64});
  armyfleet_ = AddCaption(this, "lbl_armyfleet", {}, rightcolumn + 10, supplytop, columnwidth);
  AddCaption(this, nullptr, QStringLiteral("supplies"), rightcolumn + 10, supplytop + 16, columnwidth);
  afsupps_ = AddFigure(this, "lbl_afsupps", rightcolumn + 10, supplytop + 40, 90);
  // One handler serves both spinners. It copies the spinner's identity, because the loop variables
  // are gone by the time of a click, and the model is told which spinner was used and in which
  // direction.
  for (auto [spinner, which] :
       {std::pair{supp10, Model::SupplySpinner::ud_supp10}, std::pair{supp100, Model::SupplySpinner::ud_supp100}})
    connect(spinner, &UpDown::Clicked, this,
            [this, which](SpinDirection dir) { Forward([=, this] { model_.ChangeSupply(which, dir); }); });

  // Money: the national balance or the provider fleet's money, the spinners, the army's or fleet's.
  natfltno1_ = AddCaption(this, "lbl_natfltno1", {}, leftcolumn, moneytop, columnwidth);
  natfltno2_ = AddCaption(this, "lbl_natfltno2", {}, leftcolumn, moneytop + 16, columnwidth);
  natbal_ = AddFigure(this, "lbl_natbal", leftcolumn, moneytop + 40, 90);
  // Kept in a local pointer only until it joins the transfer group, which hides this frame
  // together with the balance inside it.
  QFrame* balancebevel = AddBevel(this, "bvl_nfno4", {leftcolumn - 6, moneytop - 4, 104, 70});
  UpDown* mon10 = AddSpinner(this, "ud_mon10", "10s", spinleft + 8, moneytop + 16);
  UpDown* mon100 = AddSpinner(this, "ud_mon100", "100s", spinleft + 48, moneytop + 16);
  QFrame* moneybevel = AddBevel(this, "bvl_nfno2", {spinleft - 4, moneytop + 10, 86, 64});
  // The money of the army or fleet belongs to neither group, so it stays in view when the transfer
  // controls are hidden. The same goes for its supplies above.
  afmoney_ = AddCaption(this, "lbl_afmoney", {}, rightcolumn + 10, moneytop, columnwidth);
  AddCaption(this, nullptr, QStringLiteral("money"), rightcolumn + 10, moneytop + 16, columnwidth);
  money_ = AddFigure(this, "lbl_money", rightcolumn + 10, moneytop + 40, 90);
  for (auto [spinner, which] :
       {std::pair{mon10, Model::MoneySpinner::ud_mon10}, std::pair{mon100, Model::MoneySpinner::ud_mon100}})
    connect(spinner, &UpDown::Clicked, this,
            [this, which](SpinDirection dir) { Forward([=, this] { model_.ChangeMoney(which, dir); }); });

  // The moving spinners, the balance and their frames go with the transfer; the buying with a
  // foreign city. Each spinner shows and hides its caption with itself.
  transfergroup_ = {supp10,     supp100,      mon10,      mon100,     supplybevel,
                    moneybevel, balancebevel, natfltno1_, natfltno2_, natbal_};

  // Purchase.
  QFrame* buyframe =
      AddBevel(this, "bvl_buyno1", {leftcolumn - 6, buytop - 4, Model::clientwidth - 2 * (leftcolumn - 6), 76});
  // Labels with a fixed text need no member, only a place in the purchase group. The amount and
  // the cost are members, because Sync() rewrites them.
  QLabel* buy1 = AddCaption(this, "lbl_buyno1", QStringLiteral("Supplies"), leftcolumn, buytop, columnwidth);
  QLabel* buy2 = AddCaption(this, "lbl_buyno2", QStringLiteral("amount"), leftcolumn, buytop + 16, columnwidth);
  buysupplies_ = AddFigure(this, "lbl_buysupplies", leftcolumn, buytop + 40, 90);
  QFrame* amountbevel = AddBevel(this, "bvl_buyno2", {leftcolumn - 3, buytop + 37, 96, 28});
  UpDown* buy10 = AddSpinner(this, "ud_buy10", "10s", spinleft + 8, buytop + 16, "lbl_buyno5");
  UpDown* buy100 = AddSpinner(this, "ud_buy100", "100s", spinleft + 48, buytop + 16, "lbl_buyno6");
  QFrame* buyspinbevel = AddBevel(this, "bvl_buyno3", {spinleft - 4, buytop + 10, 86, 64});
  QLabel* buy3 = AddCaption(this, "lbl_buyno3", QStringLiteral("Supplies"), rightcolumn + 10, buytop, columnwidth);
  QLabel* buy4 = AddCaption(this, "lbl_buyno4", QStringLiteral("cost"), rightcolumn + 10, buytop + 16, columnwidth);
  buycost_ = AddFigure(this, "lbl_buycost", rightcolumn + 10, buytop + 40, 90);
  QFrame* costbevel = AddBevel(this, "bvl_buyno4", {rightcolumn + 7, buytop + 37, 96, 28});
  QPushButton* buy = AddButton(this, "btn_buy", QStringLiteral("Buy supplies"), {listleft, buytop + 38, 100, 26});
  QFrame* buybevel = AddBevel(this, "bvl_buyno5", {listleft - 3, buytop + 35, 106, 32});
  for (auto [spinner, which] :
       {std::pair{buy10, Model::BuySpinner::ud_buy10}, std::pair{buy100, Model::BuySpinner::ud_buy100}})
    connect(spinner, &UpDown::Clicked, this,
            [this, which](SpinDirection dir) { Forward([=, this] { model_.ChangeBuyAmount(which, dir); }); });
  // The spinners of this row reach only ChangeBuyAmount(); it is this button that calls
  // TransferSupply().
  connect(buy, &QPushButton::clicked, this, [this] { Forward([this] { model_.TransferSupply(); }); });
  purchasegroup_ = {buyframe,     buy1, buy2, buysupplies_, amountbevel, buy10, buy100,
                    buyspinbevel, buy3, buy4, buycost_,     costbevel,   buy,   buybevel};

  // A plain label that the model does not know, so Sync() shows and hides it along with the list.
  providerscaption_ = AddCaption(this, nullptr, QStringLiteral("Providers"), listleft, supplytop, 100);
  providers_ = AddListBox(this, "lbx_providers", {listleft, supplytop + 20, 100, 90}, false);
  connect(providers_, &QListWidget::itemSelectionChanged, this, [this] {
    const int row = ChosenRow(providers_);
    // The signal also comes when a selection is cleared, and a negative row must not reach the
    // model.
    if (row >= 0) Forward([=, this] { model_.ChangeProvider(row); });
  });
  QPushButton* ok =
      AddButton(this, "btn_ok", QStringLiteral("OK"), {Model::clientwidth / 2 - 45, Model::clientheight - 42, 90, 28});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QtAFSupply::OK);

  // Fills the labels made empty above and sets the visibility of both groups before the dialog is
  // first shown.
  Sync();
}

// Each control that changes the model goes through here. A direct call to the model would leave
// the old figures on the screen until the next Sync(). The handler runs at once and is not stored.
template <class Handler>
void QtAFSupply::Forward(Handler handler) {
  handler();
  Sync();
}

// Copies everything on each call instead of tracking what a handler changed. A new label of the
// model therefore needs a line here as well as its widget in the constructor.
void QtAFSupply::Sync() {
  SetGameText(onat_, model_.lbl_onat);
  SetGameText(prvname_, model_.lbl_prvname);
  SetGameText(prvsupps_, model_.lbl_prvsupps);
  SetGameText(armyfleet_, model_.lbl_armyfleet);
  SetGameText(afsupps_, model_.lbl_afsupps);
  SetGameText(natfltno1_, model_.lbl_natfltno1);
  SetGameText(natfltno2_, model_.lbl_natfltno2);
  SetGameText(natbal_, model_.lbl_natbal);
  SetGameText(afmoney_, model_.lbl_afmoney);
  SetGameText(money_, model_.lbl_money);
  SetGameText(buysupplies_, model_.lbl_buysupplies);
  SetGameText(buycost_, model_.lbl_buycost);
  ShowList(providers_, model_.lbx_providers);
  providerscaption_->setVisible(model_.lbx_providers.visible);
  // A whole group takes one flag, so a widget belongs in one group at most: if it were in both,
  // the loop for the purchase would decide.
  for (QWidget* w : transfergroup_) w->setVisible(model_.transfergroupvisible);
  for (QWidget* w : purchasegroup_) w->setVisible(model_.purchasegroupvisible);
}

void QtAFSupply::OK() {
  // The model finishes first, so the main window is refreshed after its last changes, and the
  // dialog closes at the end.
  model_.OK();
  RefreshMainWindow(this);
  accept();
}

namespace {

// The constant exists so that the registration runs when the program's static objects are set up.
// The dialog lives only until exec() returns, and its result is not needed, since the outcome is
// in the model.
const bool viewRegistered = RegisterDialogView<Model>([](Model& model, QWidget* parent) {
  QtAFSupply dialog(model, parent);
  dialog.exec();
});

const bool screenshotRegistered = RegisterScreenshot(
    {50, QStringLiteral("TAFSupply"), [](ScreenshotSession& session) {
       GameContext game = session.Form().Context();
       ScreenshotScene scene(game);
       UnitMapSelection selection = scene.ArmyBesideCapital({{0, 2400, 5}, {1, 3000, 6}, {3, 1000, 6}});
       Model model(game, selection.armynum, selection.fltnum);
       // One click is made on the model before the dialog exists; it still shows in the picture,
       // because the constructor ends with Sync().
       model.ChangeSupply(Model::SupplySpinner::ud_supp10, SpinDirection::Up);
       QtAFSupply dialog(model, &session.Form());
       session.Save(&dialog, QStringLiteral("TAFSupply"));
     }});

}  // namespace

}  // namespace marevast::ui
