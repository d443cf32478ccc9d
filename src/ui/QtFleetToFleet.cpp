/*
 * Shows two fleets side by side and turns spinner clicks into transfers in the model. The
 * constructor builds three rows from one table, with a figure for each fleet and a small and a
 * large spinner between them. A spinner click goes to one of the model's Change calls and then to
 * Sync, which copies the model's texts back into the labels, so the dialog keeps no amounts of its
 * own. OK and Cancel each let the model finish before the dialog closes. The registrations at the
 * end open the dialog for a model and stage its picture.
 */
#include "ui/QtFleetToFleet.h"

#include "ui/DialogWidgets.h"
#include "ui/QtPremierForm.h"
#include "ui/ScreenshotScenes.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"
#include "views/TFleetToFleet.h"

namespace marevast::ui {

namespace {
using Model = TFleetToFleet;
// Row r starts at rowtop + r * rowstep: the captions stand at 10, 72 and 134, and the figures 20
// below them at 30, 92 and 154.
constexpr int margin = 16, captionwidth = 160, figurewidth = 90, rowtop = 10, rowstep = 62;
}  // namespace

QtFleetToFleet::QtFleetToFleet(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  SetUpDialog(this, {"TFleetToFleet", QString::fromStdString(model_.caption), Model::clientwidth, Model::clientheight,
                     Model::left, Model::top, model_.helpcontext});
  // The second column mirrors the first: its captions end as far from the right edge as the first
  // column's start from the left.
  const int secondleft = Model::clientwidth - margin - captionwidth;
  const int centre = Model::clientwidth / 2;
  // The table holds the addresses of the label members, so the loop below can fill them row by
  // row. All six must be set before the constructor's closing Sync uses them.
  const struct {
    const char* what;
    const char* first;
    const char* second;
    QLabel** firstlabel;
    QLabel** secondlabel;
    SpinnerSpec small, large;
  } rows[] = {
      {"ships", "lbl_flt1ships", "lbl_flt2ships", &flt1ships_, &flt2ships_, {"ud_ships1", "1s"}, {"ud_ships10", "10s"}},
      {"supply",
       "lbl_flt1supply",
       "lbl_flt2supply",
       &flt1supply_,
       &flt2supply_,
       {"ud_supply10", "10s"},
       {"ud_supply100", "100s"}},
      {"money",
       "lbl_flt1money",
       "lbl_flt2money",
       &flt1money_,
       &flt2money_,
       {"ud_money10", "10s"},
       {"ud_money100", "100s"}}};
  UpDown* spinners[3][2];
  for (int r = 0; r < 3; ++r) {
    const int top = rowtop + r * rowstep;
    AddCaption(this, nullptr, QStringLiteral("First fleet's %1").arg(QString::fromLatin1(rows[r].what)), margin, top,
               captionwidth);
    *rows[r].firstlabel = AddFigure(this, rows[r].first, margin, top + 20, figurewidth);
    AddCaption(this, nullptr, QStringLiteral("Second fleet's %1").arg(QString::fromLatin1(rows[r].what)), secondleft,
               top, captionwidth);
    *rows[r].secondlabel = AddFigure(this, rows[r].second, secondleft, top + 20, figurewidth);
    spinners[r][0] = AddSpinner(this, rows[r].small.name, rows[r].small.caption, centre - 26, top - 4);
    spinners[r][1] = AddSpinner(this, rows[r].large.name, rows[r].large.caption, centre + 10, top - 4);
  }
  // Row 0 of spinners is ships, row 1 supply and row 2 money, in the order of the table above;
  // reordering the table means changing these indices too. The step is captured by value, as the
  // loop variable is gone by the time a click arrives.
  for (auto [spinner, which] : {std::pair{spinners[0][0], Model::ShipSpinner::ud_ships1},
                                std::pair{spinners[0][1], Model::ShipSpinner::ud_ships10}})
    connect(spinner, &UpDown::Clicked, this, [this, which](SpinDirection dir) {
      model_.ChangeShips(which, dir);
      Sync();
    });
  for (auto [spinner, which] : {std::pair{spinners[1][0], Model::SupplySpinner::ud_supply10},
                                std::pair{spinners[1][1], Model::SupplySpinner::ud_supply100}})
    connect(spinner, &UpDown::Clicked, this, [this, which](SpinDirection dir) {
      model_.ChangeSupply(which, dir);
      Sync();
    });
  for (auto [spinner, which] : {std::pair{spinners[2][0], Model::MoneySpinner::ud_money10},
                                std::pair{spinners[2][1], Model::MoneySpinner::ud_money100}})
    connect(spinner, &UpDown::Clicked, this, [this, which](SpinDirection dir) {
      model_.ChangeMoney(which, dir);
      Sync();
    });
  auto [ok, cancel] = AddOkCancel(this, Model::clientwidth, Model::clientheight);
  connect(ok, &QPushButton::clicked, this, &QtFleetToFleet::OK);
  connect(cancel, &QPushButton::clicked, this, &QtFleetToFleet::Cancel);
  // The labels are created without the model's texts, so this first call fills them before the
  // dialog is shown.
  Sync();
}

void QtFleetToFleet::Sync() {
  SetGameText(flt1ships_, model_.lbl_flt1ships);
  SetGameText(flt1supply_, model_.lbl_flt1supply);
  SetGameText(flt1money_, model_.lbl_flt1money);
  SetGameText(flt2ships_, model_.lbl_flt2ships);
  SetGameText(flt2supply_, model_.lbl_flt2supply);
  SetGameText(flt2money_, model_.lbl_flt2money);
}

void QtFleetToFleet::OK() {
  // The model writes the fleets back first, so that the main window is refreshed from the new
  // figures; accept() then ends exec().
  model_.OK();
  RefreshMainWindow(this);
  accept();
}

// Reached from the Cancel button and, through the reject() override, from Escape and the close
// box. QDialog::reject() is named in full because a plain reject() would call the override and
// come back here without end.
void QtFleetToFleet::Cancel() {
  model_.Cancel();
  QDialog::reject();
}

namespace {

// The dialog only refers to the model, which belongs to the caller. exec() returns once the dialog
// is closed, so the reference is not used after the handler ends.
const bool viewRegistered = RegisterDialogView<Model>([](Model& model, QWidget* parent) {
  QtFleetToFleet dialog(model, parent);
  dialog.exec();
});

const bool screenshotRegistered =
    RegisterScreenshot({58, QStringLiteral("TFleetToFleet"), [](ScreenshotSession& session) {
                          GameContext game = session.Form().Context();
                          ScreenshotScene scene(game);
                          UnitMapSelection selection = scene.FleetBesideCapital(40, 90);
                          scene.FleetBeside(selection.fltnum, 25, 100);
                          Model model(game, selection.fltnum);
                          // One step down moves ships from the first fleet to the second. It is
                          // made before the dialog is built, so the constructor's Sync already
                          // shows the result.
                          model.ChangeShips(Model::ShipSpinner::ud_ships10, SpinDirection::Down);
                          QtFleetToFleet dialog(model, &session.Form());
                          session.Save(&dialog, QStringLiteral("TFleetToFleet"));
                        }});

}  // namespace

}  // namespace marevast::ui
