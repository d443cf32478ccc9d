/*
 * Shows the repair model as a modal dialog with three figures and two spinners. A spinner click
 * passes its step and direction to the model, and Sync then copies the model's texts back, so the
 * dialog does no arithmetic of its own. OK and Cancel both inform the model before closing. The
 * registrations at the end connect the dialog to its model type and add a screenshot scene.
 */
#include "ui/QtRepairFleet.h"

#include "ui/DialogWidgets.h"
#include "ui/QtPremierForm.h"
#include "ui/ScreenshotScenes.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"
#include "views/TRepairFleet.h"

namespace marevast::ui {

namespace {
using Model = TRepairFleet;
}  // namespace

QtRepairFleet::QtRepairFleet(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  SetUpDialog(this, {"TRepairFleet", QString::fromLatin1(Model::caption), Model::clientwidth, Model::clientheight,
                     Model::left, Model::top, Model::helpcontext});
  const FigureRow row =
      AddFigureRow(this, {{"Original state", "of repair"}, "lbl_initrep"}, {"ud_1s", "1s"}, {"ud_10s", "10s"},
                   {{"New state", "of repair"}, "lbl_newrep"}, {{"Cost of", "repairs"}, "lbl_cost"});
  initrep_ = row.first;
  newrep_ = row.second;
  cost_ = row.third;
  // Each spinner is paired with the model's name for its step. The lambda captures that name by
  // value, as the loop variable is gone by the time a click arrives.
  for (auto [spinner, which] :
       {std::pair{row.small, Model::Spinner::ud_1s}, std::pair{row.large, Model::Spinner::ud_10s}})
    connect(spinner, &UpDown::Clicked, this, [this, which](SpinDirection dir) {
      model_.ChangeRepair(which, dir);
      Sync();
    });
  auto [ok, cancel] = AddOkCancel(this, Model::clientwidth, Model::clientheight);
  connect(ok, &QPushButton::clicked, this, &QtRepairFleet::OK);
  connect(cancel, &QPushButton::clicked, this, &QtRepairFleet::Cancel);
  Sync();
}

void QtRepairFleet::Sync() {
  SetGameText(initrep_, model_.lbl_initrep);
  SetGameText(newrep_, model_.lbl_newrep);
  SetGameText(cost_, model_.lbl_cost);
}

void QtRepairFleet::OK() {
  model_.OK();
  // The refresh comes after the model's OK, so the main window is drawn from the state the repair
  // has left. Cancel does without one.
  RefreshMainWindow(this);
  accept();
}

void QtRepairFleet::Cancel() {
  model_.Cancel();
  // Calling this class's own reject here would lead straight back into Cancel.
  QDialog::reject();
}

namespace {

const bool viewRegistered = RegisterDialogView<Model>([](Model& model, QWidget* parent) {
  QtRepairFleet dialog(model, parent);
  dialog.exec();
});

const bool screenshotRegistered =
    RegisterScreenshot({52, QStringLiteral("TRepairFleet"), [](ScreenshotSession& session) {
                          GameContext game = session.Form().Context();
                          ScreenshotScene scene(game);
                          UnitMapSelection selection = scene.FleetBesideCapital(30, 55);
                          Model model(game, selection.fltnum);
                          // Three steps up are made on the model before the dialog exists, so the
                          // first Sync shows their result.
                          for (int i = 0; i < 3; ++i) model.ChangeRepair(Model::Spinner::ud_10s, SpinDirection::Up);
                          QtRepairFleet dialog(model, &session.Form());
                          session.Save(&dialog, QStringLiteral("TRepairFleet"));
                        }});

}  // namespace

}  // namespace marevast::ui
