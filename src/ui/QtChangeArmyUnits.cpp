#include "ui/QtChangeArmyUnits.h"

#include "ui/ColumnList.h"
#include "ui/DialogWidgets.h"
#include "ui/GameFont.h"
#include "ui/ScreenshotScenes.h"
#include "ui/Screenshots.h"
#include "ui/QtPremierForm.h"
#include "ui/WindowRegistry.h"
#include "views/TChangeArmyUnits.h"

namespace marevast::ui {

namespace {
using Rules = TChangeArmyUnits;
constexpr int margin = 10, listwidth = 300, buttonleft = 326, buttonwidth = 114;
}  // namespace

QtChangeArmyUnits::QtChangeArmyUnits(Rules& rules, QWidget* parent) : QDialog(parent), rules_(rules) {
  SetUpDialog(this, {"TChangeArmyUnits", QString::fromLatin1(Rules::caption), Rules::clientwidth, Rules::clientheight,
                     Rules::left, Rules::top, Rules::helpcontext});
  AddCaption(this, nullptr, QStringLiteral("Units in army"), margin, 6, listwidth)->setFont(GameFont(9, true));
  units_ = AddListBox(this, "lbx_units", {margin, 28, listwidth, Rules::clientheight - 38}, true);
  ShowInColumns(units_, UnitLineFields());
  connect(units_, &QListWidget::itemSelectionChanged, this, [this] { TakeSelection(units_, rules_.lbx_units); });

  const struct {
    const char* name;
    const char* caption;
    void (*handler)(Rules&);
  } buttons[] = {{"btn_rename", "Rename unit", [](Rules& r) { r.RenameUnit(); }},
                 {"btn_split", "Split unit", [](Rules& r) { r.SplitUnit(); }},
                 {"btn_join", "Join units", [](Rules& r) { r.JoinUnits(); }},
                 {"btn_disband", "Disband", [](Rules& r) { r.Disband(); }}};
  int top = 28;
  for (const auto& b : buttons) {
    QPushButton* button = AddButton(this, b.name, QString::fromLatin1(b.caption), {buttonleft, top, buttonwidth, 26});
    connect(button, &QPushButton::clicked, this, [this, handler = b.handler] {
      handler(rules_);
      Sync();
    });
    top += 34;
  }
  QPushButton* ok = AddButton(this, "btn_ok", QStringLiteral("OK"), {buttonleft, Rules::clientheight - 74, buttonwidth, 28});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QtChangeArmyUnits::OK);
  QPushButton* cancel = AddButton(this, "btn_cancel", QStringLiteral("Cancel"), {buttonleft, Rules::clientheight - 40, buttonwidth, 28});
  connect(cancel, &QPushButton::clicked, this, &QtChangeArmyUnits::Cancel);
  Sync();
}

void QtChangeArmyUnits::Sync() { ShowList(units_, rules_.lbx_units); }

void QtChangeArmyUnits::OK() {
  rules_.OK();
  RefreshMainWindow(this);
  accept();
}

void QtChangeArmyUnits::Cancel() {
  rules_.Cancel();
  QDialog::reject();
}

namespace {

const bool viewRegistered = RegisterDialogView<Rules>([](Rules& rules, QWidget* parent) {
  QtChangeArmyUnits dialog(rules, parent);
  dialog.exec();
});

const bool screenshotRegistered = RegisterScreenshot({55, QStringLiteral("TChangeArmyUnits"), [](ScreenshotSession& session) {
  GameContext game = session.Form().Context();
  ScreenshotScene scene(game);
  UnitMapSelection selection = scene.ArmyBesideCapital({{0, 2400, 5}, {0, 1600, 4}, {1, 3000, 6}, {4, 800, 7}});
  Rules rules(game, selection.armynum, session.Form().Dialogs());
  rules.lbx_units.Select(0);
  rules.lbx_units.Select(1);
  QtChangeArmyUnits dialog(rules, &session.Form());
  session.Save(&dialog, QStringLiteral("TChangeArmyUnits"));
}});

}  // namespace

}  // namespace marevast::ui
