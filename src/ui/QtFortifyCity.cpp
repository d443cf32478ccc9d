#include "ui/QtFortifyCity.h"

#include "ui/DialogWidgets.h"
#include "ui/GameText.h"
#include "ui/ScreenshotScenes.h"
#include "ui/Screenshots.h"
#include "ui/QtPremierForm.h"
#include "ui/WindowRegistry.h"
#include "views/TFortifyCity.h"

namespace marevast::ui {

namespace {
using Rules = TFortifyCity;
}  // namespace

QtFortifyCity::QtFortifyCity(Rules& rules, QWidget* parent) : QDialog(parent), rules_(rules) {
  SetUpDialog(this, {"TFortifyCity", FromGameText(rules_.caption), Rules::clientwidth, Rules::clientheight, Rules::left,
                     Rules::top, Rules::helpcontext});
  const FigureRow row = AddFigureRow(this, {{"Initial", "fortification"}, "lbl_initfort"}, {"ud_1s", "1s"}, {"ud_10s", "10s"},
                                     {{"New", "fortification"}, "lbl_newfort"}, {{"Cost of", "modification"}, "lbl_cost"});
  initfort_ = row.first;
  newfort_ = row.second;
  cost_ = row.third;
  for (auto [spinner, which] : {std::pair{row.small, Rules::Spinner::ud_1s}, std::pair{row.large, Rules::Spinner::ud_10s}})
    connect(spinner, &UpDown::Clicked, this, [this, which](SpinDirection dir) {
      rules_.ChangeFortification(which, dir);
      Sync();
    });
  auto [ok, cancel] = AddOkCancel(this, Rules::clientwidth, Rules::clientheight);
  connect(ok, &QPushButton::clicked, this, &QtFortifyCity::OK);
  connect(cancel, &QPushButton::clicked, this, &QtFortifyCity::Cancel);
  Sync();
}

void QtFortifyCity::Sync() {
  SetGameText(initfort_, rules_.lbl_initfort);
  SetGameText(newfort_, rules_.lbl_newfort);
  SetGameText(cost_, rules_.lbl_cost);
}

void QtFortifyCity::OK() {
  rules_.OK();
  RefreshMainWindow(this);
  accept();
}

void QtFortifyCity::Cancel() {
  rules_.Cancel();
  QDialog::reject();
}

namespace {

const bool viewRegistered = RegisterDialogView<Rules>([](Rules& rules, QWidget* parent) {
  QtFortifyCity dialog(rules, parent);
  dialog.exec();
});

const bool screenshotRegistered = RegisterScreenshot({51, QStringLiteral("TFortifyCity"), [](ScreenshotSession& session) {
  GameContext game = session.Form().Context();
  ScreenshotScene scene(game);
  UnitMapSelection selection = scene.CityToFortify();
  Rules rules(game, selection.citynum);
  for (int i = 0; i < 2; ++i) rules.ChangeFortification(Rules::Spinner::ud_10s, SpinDirection::Up);
  QtFortifyCity dialog(rules, &session.Form());
  session.Save(&dialog, QStringLiteral("TFortifyCity"));
}});

}  // namespace

}  // namespace marevast::ui
