/*
 * Shows the splitting model as a modal dialog: the unit's description on top, the sizes of the two
 * parts below, and two spinners that move men between them. Each click goes to the model as a step
 * and a direction, and Sync then shows both sizes again, so they come from the same state of the
 * model. OK and Cancel inform the model before the dialog closes. The constants at the end
 * register the dialog and a screenshot scene.
 */
#include "ui/QtSplitArmyUnit.h"

#include "ui/DialogWidgets.h"
#include "ui/QtPremierForm.h"
#include "ui/ScreenshotScenes.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"
#include "views/TChangeArmyUnits.h"
#include "views/TSplitArmyUnit.h"

namespace marevast::ui {

namespace {
using Model = TSplitArmyUnit;
constexpr int margin = 20, figurewidth = 84;
}  // namespace

QtSplitArmyUnit::QtSplitArmyUnit(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  SetUpDialog(this, {"TSplitArmyUnit", QString::fromLatin1(Model::caption), Model::clientwidth, Model::clientheight,
                     Model::left, Model::top});
  const int width = Model::clientwidth - 2 * margin;
  AddCaption(this, nullptr, QStringLiteral("Unit to split"), margin, 10, width);
  // A name of 23 wide letters takes two lines.
  QLabel* oldunit = AddFigure(this, "lbl_oldunit", margin, 30, width);
  oldunit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  oldunit->setWordWrap(true);
  // Room for two text lines and 4 pixels to spare, replacing the height AddFigure gave the label.
  oldunit->resize(width, 2 * lineheight + 4);
  SetGameText(oldunit, model_.lbl_oldunit);
  AddCaption(this, nullptr, QStringLiteral("Size of new units"), margin, 78, width, Qt::AlignCenter);
  unit1_ = AddFigure(this, "lbl_unit1", margin, 100, figurewidth);
  // Placed from the right edge, so the second figure keeps the same 20 pixel margin there as the
  // first does on the left.
  unit2_ = AddFigure(this, "lbl_unit2", Model::clientwidth - margin - figurewidth, 100, figurewidth);
  // Up brings men to the first unit, down to the second.
  const int centre = Model::clientwidth / 2;
  UpDown* hundreds = AddSpinner(this, "ud_100s", "100s", centre - 26, 130);
  UpDown* thousands = AddSpinner(this, "ud_1000s", "1000s", centre + 10, 130);
  // One loop connects both spinners, and the captured step tells the model whether hundreds or
  // thousands were clicked.
  for (auto [spinner, which] :
       {std::pair{hundreds, Model::Spinner::ud_100s}, std::pair{thousands, Model::Spinner::ud_1000s}})
    connect(spinner, &UpDown::Clicked, this, [this, which](SpinDirection dir) {
      model_.ChangeSizes(which, dir);
      Sync();
    });
  auto [ok, cancel] = AddOkCancel(this, Model::clientwidth, Model::clientheight);
  connect(ok, &QPushButton::clicked, this, &QtSplitArmyUnit::OK);
  connect(cancel, &QPushButton::clicked, this, &QtSplitArmyUnit::Cancel);
  Sync();
}

void QtSplitArmyUnit::Sync() {
  SetGameText(unit1_, model_.lbl_unit1);
  SetGameText(unit2_, model_.lbl_unit2);
}

void QtSplitArmyUnit::OK() {
  // The main window is not refreshed, because the split goes into the copy of the army held by
  // "Change units".
  model_.OK();
  accept();
}

void QtSplitArmyUnit::Cancel() {
  model_.Cancel();
  // The qualified call skips this class's reject, which would call Cancel again.
  QDialog::reject();
}

namespace {

const bool viewRegistered = RegisterDialogView<Model>([](Model& model, QWidget* parent) {
  QtSplitArmyUnit dialog(model, parent);
  dialog.exec();
});

const bool screenshotRegistered =
    RegisterScreenshot({57, QStringLiteral("TSplitArmyUnit"), [](ScreenshotSession& session) {
                          GameContext game = session.Form().Context();
                          ScreenshotScene scene(game);
                          UnitMapSelection selection = scene.ArmyBesideCapital({{1, 3000, 6}});
                          // The model works on this owner's army, so the owner has to be declared
                          // before it and live longer.
                          TChangeArmyUnits owner(game, selection.armynum, session.Form().Dialogs());
                          Model model(owner, 0);
                          // One step on the hundreds, taken before the dialog is built, shows in
                          // its first figures.
                          model.ChangeSizes(Model::Spinner::ud_100s, SpinDirection::Up);
                          QtSplitArmyUnit dialog(model, &session.Form());
                          session.Save(&dialog, QStringLiteral("TSplitArmyUnit"));
                        }});

}  // namespace

}  // namespace marevast::ui
