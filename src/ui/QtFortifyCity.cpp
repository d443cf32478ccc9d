/*
 * Lets the player set a city's new fortification with two spinners and see the cost change with
 * it. Each spinner click is passed to the model, and Sync then shows the three texts the model has
 * worked out. The dialog does no arithmetic itself; OK and Cancel hand the decision to the model
 * and then close.
 */
#include "ui/QtFortifyCity.h"

#include "ui/DialogWidgets.h"
#include "ui/GameText.h"
#include "ui/QtPremierForm.h"
#include "ui/ScreenshotScenes.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"
#include "views/TFortifyCity.h"

namespace marevast::ui {

namespace {
using Model = TFortifyCity;
}  // namespace

QtFortifyCity::QtFortifyCity(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  SetUpDialog(this, {"TFortifyCity", FromGameText(model_.caption), Model::clientwidth, Model::clientheight, Model::left,
                     Model::top, Model::helpcontext});
  // The shared helper lays out the whole row and returns its three figures and two spinners; the
  // figures are kept for Sync, the spinners are needed only for the connections below.
  const FigureRow row =
      AddFigureRow(this, {{"Initial", "fortification"}, "lbl_initfort"}, {"ud_1s", "1s"}, {"ud_10s", "10s"},
                   {{"New", "fortification"}, "lbl_newfort"}, {{"Cost of", "modification"}, "lbl_cost"});
  initfort_ = row.first;
  newfort_ = row.second;
  cost_ = row.third;
  for (auto [spinner, which] :
       {std::pair{row.small, Model::Spinner::ud_1s}, std::pair{row.large, Model::Spinner::ud_10s}})
    connect(spinner, &UpDown::Clicked, this, [this, which](SpinDirection dir) {
      model_.ChangeFortification(which, dir);
      // All three figures are read again after a click, since the model may have clipped the step
      // and the cost follows from what it accepted.
      Sync();
    });
  auto [ok, cancel] = AddOkCancel(this, Model::clientwidth, Model::clientheight);
  connect(ok, &QPushButton::clicked, this, &QtFortifyCity::OK);
  connect(cancel, &QPushButton::clicked, this, &QtFortifyCity::Cancel);
  Sync();
}

void QtFortifyCity::Sync() {
  SetGameText(initfort_, model_.lbl_initfort);
  SetGameText(newfort_, model_.lbl_newfort);
  SetGameText(cost_, model_.lbl_cost);
}

// The order is committed before the refresh, so the main window is redrawn from the state after
// the order, and the dialog closes last.
void QtFortifyCity::OK() {
  model_.OK();
  RefreshMainWindow(this);
  accept();
}

// Also the way out for Escape and the close box, which arrive through the reject() override. The
// qualified base call closes the dialog without entering that override again.
void QtFortifyCity::Cancel() {
  model_.Cancel();
  QDialog::reject();
}

namespace {

const bool viewRegistered = RegisterDialogView<Model>([](Model& model, QWidget* parent) {
  QtFortifyCity dialog(model, parent);
  dialog.exec();
});

const bool screenshotRegistered =
    RegisterScreenshot({51, QStringLiteral("TFortifyCity"), [](ScreenshotSession& session) {
                          GameContext game = session.Form().Context();
                          ScreenshotScene scene(game);
                          UnitMapSelection selection = scene.CityToFortify();
                          Model model(game, selection.citynum);
                          // Two steps up on the 10s spinner ask for 20 more points in all, subject
                          // to the model's clipping, so the picture shows a changed figure and its
                          // cost.
                          for (int i = 0; i < 2; ++i)
                            model.ChangeFortification(Model::Spinner::ud_10s, SpinDirection::Up);
                          QtFortifyCity dialog(model, &session.Form());
                          session.Save(&dialog, QStringLiteral("TFortifyCity"));
                        }});

}  // namespace

}  // namespace marevast::ui
