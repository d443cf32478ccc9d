#include "ui/QtRepairFleet.h"

#include "ui/DialogWidgets.h"
#include "ui/ScreenshotScenes.h"
#include "ui/Screenshots.h"
#include "ui/QtPremierForm.h"
#include "ui/WindowRegistry.h"
#include "views/TRepairFleet.h"

namespace marevast::ui {

namespace {
using Rules = TRepairFleet;
}  // namespace

QtRepairFleet::QtRepairFleet(Rules& rules, QWidget* parent) : QDialog(parent), rules_(rules) {
  SetUpDialog(this, {"TRepairFleet", QString::fromLatin1(Rules::caption), Rules::clientwidth, Rules::clientheight,
                     Rules::left, Rules::top, Rules::helpcontext});
  const FigureRow row = AddFigureRow(this, {{"Original state", "of repair"}, "lbl_initrep"}, {"ud_1s", "1s"}, {"ud_10s", "10s"},
                                     {{"New state", "of repair"}, "lbl_newrep"}, {{"Cost of", "repairs"}, "lbl_cost"});
  initrep_ = row.first;
  newrep_ = row.second;
  cost_ = row.third;
  for (auto [spinner, which] : {std::pair{row.small, Rules::Spinner::ud_1s}, std::pair{row.large, Rules::Spinner::ud_10s}})
    connect(spinner, &UpDown::Clicked, this, [this, which](SpinDirection dir) {
      rules_.ChangeRepair(which, dir);
      Sync();
    });
  auto [ok, cancel] = AddOkCancel(this, Rules::clientwidth, Rules::clientheight);
  connect(ok, &QPushButton::clicked, this, &QtRepairFleet::OK);
  connect(cancel, &QPushButton::clicked, this, &QtRepairFleet::Cancel);
  Sync();
}

void QtRepairFleet::Sync() {
  SetGameText(initrep_, rules_.lbl_initrep);
  SetGameText(newrep_, rules_.lbl_newrep);
  SetGameText(cost_, rules_.lbl_cost);
}

void QtRepairFleet::OK() {
  rules_.OK();
  RefreshMainWindow(this);
  accept();
}

void QtRepairFleet::Cancel() {
  rules_.Cancel();
  QDialog::reject();
}

namespace {

const bool viewRegistered = RegisterDialogView<Rules>([](Rules& rules, QWidget* parent) {
  QtRepairFleet dialog(rules, parent);
  dialog.exec();
});

const bool screenshotRegistered = RegisterScreenshot({52, QStringLiteral("TRepairFleet"), [](ScreenshotSession& session) {
  GameContext game = session.Form().Context();
  ScreenshotScene scene(game);
  UnitMapSelection selection = scene.FleetBesideCapital(30, 55);
  Rules rules(game, selection.fltnum);
  for (int i = 0; i < 3; ++i) rules.ChangeRepair(Rules::Spinner::ud_10s, SpinDirection::Up);
  QtRepairFleet dialog(rules, &session.Form());
  session.Save(&dialog, QStringLiteral("TRepairFleet"));
}});

}  // namespace

}  // namespace marevast::ui
