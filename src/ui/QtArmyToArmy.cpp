/*
 * Sets two armies side by side and moves units, supplies and money between them. List selections
 * are written straight into the model, while buttons and spinners go through Forward, which runs
 * the model call and then refreshes both sides. The dialog can end in two ways, and each tells the
 * model first: OK also refreshes the main window, Cancel does not. The view is registered for its
 * model type, so the game's rules can open it without knowing this class.
 */
#include "ui/QtArmyToArmy.h"

#include "ui/ColumnList.h"
#include "ui/DialogWidgets.h"
#include "ui/GameFont.h"
#include "ui/QtPremierForm.h"
#include "ui/ScreenshotScenes.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"
#include "views/TArmyToArmy.h"

namespace marevast::ui {

namespace {

using Model = TArmyToArmy;

// The heights build on one another: the lists end at 28 + 196 = 224, the summaries stand at 228
// and the buttons run from 252 to 278, just above the supply captions at 290. A taller list
// therefore needs supplytop and moneytop moved by hand.
constexpr int margin = 10, listwidth = 290, listtop = 28, listheight = 196;
constexpr int summarytop = listtop + listheight + 4, buttonstop = summarytop + 24;
constexpr int supplytop = 290, moneytop = 342, figurewidth = 90;

}  // namespace

QtArmyToArmy::QtArmyToArmy(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  // Caption and help context are read from this model object, so they may differ between openings;
  // size and place belong to the class.
  SetUpDialog(this, {"TArmyToArmy", QString::fromStdString(model_.caption), Model::clientwidth, Model::clientheight,
                     Model::left, Model::top, model_.helpcontext});
  // Mirrors the first column, leaving the same margin at the right edge.
  const int secondleft = Model::clientwidth - margin - listwidth;
  const QFont bold = GameFont(9, true);

  AddCaption(this, nullptr, QStringLiteral("Units in first army"), margin, 6, listwidth)->setFont(bold);
  AddCaption(this, nullptr, QStringLiteral("Units in second army"), secondleft, 6, listwidth)->setFont(bold);
  units1_ = AddListBox(this, "lbx_units1", {margin, listtop, listwidth, listheight}, true);
  units2_ = AddListBox(this, "lbx_units2", {secondleft, listtop, listwidth, listheight}, true);
  for (QListWidget* list : {units1_, units2_}) ShowInColumns(list, UnitLineFields());
  connect(units1_, &QListWidget::itemSelectionChanged, this, [this] { TakeSelection(units1_, model_.lbx_units1); });
  connect(units2_, &QListWidget::itemSelectionChanged, this, [this] { TakeSelection(units2_, model_.lbx_units2); });
  army1_ = AddCaption(this, "lbl_army1", {}, margin, summarytop, listwidth);
  army2_ = AddCaption(this, "lbl_army2", {}, secondleft, summarytop, listwidth);

  // Two buttons of (290 - 10) / 2 = 140 and the gap of 10 fill the width of the list above
  // exactly.
  const int buttonwidth = (listwidth - 10) / 2;
  // Lambdas that capture nothing convert to plain function pointers, which is why each handler
  // receives the model as an argument.
  const struct {
    const char* name;
    const char* caption;
    int left;
    void (*handler)(Model&);
  } buttons[] = {{"btn_transfer1", "Transfer", margin, [](Model& r) { r.Army1Transfer(); }},
                 {"btn_disband1", "Disband", margin + buttonwidth + 10, [](Model& r) { r.Army1Disband(); }},
                 {"btn_transfer2", "Transfer", secondleft, [](Model& r) { r.Army2Transfer(); }},
                 {"btn_disband2", "Disband", secondleft + buttonwidth + 10, [](Model& r) { r.Army2Disband(); }}};
  for (const auto& b : buttons) {
    QPushButton* button =
        AddButton(this, b.name, QString::fromLatin1(b.caption), {b.left, buttonstop, buttonwidth, 26});
    // The handler is copied into the connection. The table is local to the constructor, so a
    // reference to b would be invalid by the time of a click.
    connect(button, &QPushButton::clicked, this,
            [this, handler = b.handler] { Forward([=, this] { handler(model_); }); });
  }

  // Supplies and money: the first army's figure, the spinners (up brings to the first army), the
  // second army's figure.
  const int centre = Model::clientwidth / 2;
  // The second figure ends 70 pixels from the right edge, just as the first begins 70 from the
  // left.
  const int secondfigure = Model::clientwidth - margin - figurewidth - 60;
  AddCaption(this, nullptr, QStringLiteral("First army's supply"), margin + 60, supplytop, 160);
  army1supp_ = AddFigure(this, "lbl_army1supp", margin + 60, supplytop + 20, figurewidth);
  AddCaption(this, nullptr, QStringLiteral("Second army's supply"), secondfigure, supplytop, 160);
  army2supp_ = AddFigure(this, "lbl_army2supp", secondfigure, supplytop + 20, figurewidth);
  AddCaption(this, nullptr, QStringLiteral("First army's money"), margin + 60, moneytop, 160);
  army1mon_ = AddFigure(this, "lbl_army1mon", margin + 60, moneytop + 20, figurewidth);
  AddCaption(this, nullptr, QStringLiteral("Second army's money"), secondfigure, moneytop, 160);
  army2mon_ = AddFigure(this, "lbl_army2mon", secondfigure, moneytop + 20, figurewidth);
  UpDown* supp10 = AddSpinner(this, "ud_supp10", "10s", centre - 30, supplytop - 4);
  UpDown* supp100 = AddSpinner(this, "ud_supp100", "100s", centre + 14, supplytop - 4);
  UpDown* mon10 = AddSpinner(this, "ud_mon10", "10s", centre - 30, moneytop - 4);
  UpDown* mon100 = AddSpinner(this, "ud_mon100", "100s", centre + 14, moneytop - 4);
  // Pairing each spinner with its enum value lets one connection serve both step sizes; the value
  // is copied into the lambda.
  for (auto [spinner, which] :
       {std::pair{supp10, Model::SupplySpinner::ud_supp10}, std::pair{supp100, Model::SupplySpinner::ud_supp100}})
    connect(spinner, &UpDown::Clicked, this,
            [this, which](SpinDirection dir) { Forward([=, this] { model_.ChangeSupply(which, dir); }); });
  for (auto [spinner, which] :
       {std::pair{mon10, Model::MoneySpinner::ud_mon10}, std::pair{mon100, Model::MoneySpinner::ud_mon100}})
    connect(spinner, &UpDown::Clicked, this,
            [this, which](SpinDirection dir) { Forward([=, this] { model_.ChangeMoney(which, dir); }); });

  auto [ok, cancel] = AddOkCancel(this, Model::clientwidth, Model::clientheight);
  connect(ok, &QPushButton::clicked, this, &QtArmyToArmy::OK);
  connect(cancel, &QPushButton::clicked, this, &QtArmyToArmy::Cancel);
  // Fills the window for the first time, once all the widgets exist.
  Sync();
}

template <class Handler>
void QtArmyToArmy::Forward(Handler handler) {
  handler();
  Sync();
}

// Both armies are refreshed whatever was clicked, since a transfer takes from one and gives to the
// other.
void QtArmyToArmy::Sync() {
  ShowList(units1_, model_.lbx_units1);
  ShowList(units2_, model_.lbx_units2);
  SetGameText(army1_, model_.lbl_army1);
  SetGameText(army2_, model_.lbl_army2);
  SetGameText(army1supp_, model_.lbl_army1supp);
  SetGameText(army2supp_, model_.lbl_army2supp);
  SetGameText(army1mon_, model_.lbl_army1mon);
  SetGameText(army2mon_, model_.lbl_army2mon);
}

// The model finishes first, so that the main window is redrawn from the final state.
void QtArmyToArmy::OK() {
  model_.OK();
  RefreshMainWindow(this);
  accept();
}

// Naming the base class sends the call straight to QDialog, so it cannot come back here through an
// override of reject.
void QtArmyToArmy::Cancel() {
  model_.Cancel();
  QDialog::reject();
}

namespace {

// The caller owns the model and is held in exec() until the dialog closes, after which the outcome
// can be read from the model.
const bool viewRegistered = RegisterDialogView<Model>([](Model& model, QWidget* parent) {
  QtArmyToArmy dialog(model, parent);
  dialog.exec();
});

const bool screenshotRegistered = RegisterScreenshot(
    {54, QStringLiteral("TArmyToArmy"), [](ScreenshotSession& session) {
       // The scene is set up on its own game context, and the second army is placed beside the
       // first by way of the first one's number.
       GameContext game = session.Form().Context();
       ScreenshotScene scene(game);
       UnitMapSelection selection = scene.ArmyBesideCapital({{0, 2400, 5}, {1, 3000, 6}, {2, 1200, 4}, {4, 800, 7}});
       scene.ArmyBeside(selection.armynum, {{0, 1800, 5}, {3, 1000, 6}});
       Model model(game, selection.armynum);
       // Selected in the model before the dialog exists, so the constructor's Sync shows the line
       // as chosen.
       model.lbx_units1.Select(2);
       QtArmyToArmy dialog(model, &session.Form());
       session.Save(&dialog, QStringLiteral("TArmyToArmy"));
       // No button is pressed in a screenshot, so the model is ended here by hand, as the Cancel
       // button would do it.
       model.Cancel();
     }});

}  // namespace

}  // namespace marevast::ui
