/*
 * Shows an army's units in a list and applies the four unit commands to the selected ones.
 * Selection changes go from the list widget to the model, a button runs the model's command, and
 * Sync then shows the model's list again. The window keeps no unit data itself, so the model must
 * outlive it. OK and Cancel each inform the model before the dialog closes.
 */
#include "ui/QtChangeArmyUnits.h"

#include "ui/ColumnList.h"
#include "ui/DialogWidgets.h"
#include "ui/GameFont.h"
#include "ui/QtPremierForm.h"
#include "ui/ScreenshotScenes.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"
#include "views/TChangeArmyUnits.h"

namespace marevast::ui {

namespace {
using Model = TChangeArmyUnits;
// The list ends at 310, which leaves 16 pixels before the buttons.
constexpr int margin = 10, listwidth = 300, buttonleft = 326, buttonwidth = 114;
}  // namespace

QtChangeArmyUnits::QtChangeArmyUnits(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  SetUpDialog(this, {"TChangeArmyUnits", QString::fromLatin1(Model::caption), Model::clientwidth, Model::clientheight,
                     Model::left, Model::top, Model::helpcontext});
  AddCaption(this, nullptr, QStringLiteral("Units in army"), margin, 6, listwidth)->setFont(GameFont(9, true));
  units_ = AddListBox(this, "lbx_units", {margin, 28, listwidth, Model::clientheight - 38}, true);
  ShowInColumns(units_, UnitLineFields());
  // The command handlers below receive only the model, so the selection has to reach it before a
  // button is pressed.
  connect(units_, &QListWidget::itemSelectionChanged, this, [this] { TakeSelection(units_, model_.lbx_units); });

  // The lambdas capture nothing, which is what lets them be stored as plain function pointers.
  const struct {
    const char* name;
    const char* caption;
    void (*handler)(Model&);
  } buttons[] = {{"btn_rename", "Rename unit", [](Model& r) { r.RenameUnit(); }},
                 {"btn_split", "Split unit", [](Model& r) { r.SplitUnit(); }},
                 {"btn_join", "Join units", [](Model& r) { r.JoinUnits(); }},
                 {"btn_disband", "Disband", [](Model& r) { r.Disband(); }}};
  // The command buttons start at 28, 62, 96 and 130.
  int top = 28;
  for (const auto& b : buttons) {
    QPushButton* button = AddButton(this, b.name, QString::fromLatin1(b.caption), {buttonleft, top, buttonwidth, 26});
    // The handler pointer is copied into the closure because the buttons table ends with the
    // constructor, while clicks come later. Sync follows every command, since a command may have
    // changed the list.
    connect(button, &QPushButton::clicked, this, [this, handler = b.handler] {
      handler(model_);
      Sync();
    });
    top += 34;
  }
  QPushButton* ok =
      AddButton(this, "btn_ok", QStringLiteral("OK"), {buttonleft, Model::clientheight - 74, buttonwidth, 28});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QtChangeArmyUnits::OK);
  QPushButton* cancel =
      AddButton(this, "btn_cancel", QStringLiteral("Cancel"), {buttonleft, Model::clientheight - 40, buttonwidth, 28});
  connect(cancel, &QPushButton::clicked, this, &QtChangeArmyUnits::Cancel);
  Sync();
}

void QtChangeArmyUnits::Sync() { ShowList(units_, model_.lbx_units); }

// The model finishes first, so the main window is refreshed from the state it leaves behind.
void QtChangeArmyUnits::OK() {
  model_.OK();
  RefreshMainWindow(this);
  accept();
}

// Also reached through the reject override, hence the explicit base class call, which avoids
// endless recursion.
void QtChangeArmyUnits::Cancel() {
  model_.Cancel();
  QDialog::reject();
}

namespace {

// The caller owns the model and can read it after exec returns; the window itself lives only for
// this call.
const bool viewRegistered = RegisterDialogView<Model>([](Model& model, QWidget* parent) {
  QtChangeArmyUnits dialog(model, parent);
  dialog.exec();
});

const bool screenshotRegistered = RegisterScreenshot(
    {55, QStringLiteral("TChangeArmyUnits"), [](ScreenshotSession& session) {
       GameContext game = session.Form().Context();
       ScreenshotScene scene(game);
       UnitMapSelection selection = scene.ArmyBesideCapital({{0, 2400, 5}, {0, 1600, 4}, {1, 3000, 6}, {4, 800, 7}});
       Model model(game, selection.armynum, session.Form().Dialogs());
       // The first two entries are selected on the model before the window is built, and the
       // constructor's Sync passes them to the list.
       model.lbx_units.Select(0);
       model.lbx_units.Select(1);
       QtChangeArmyUnits dialog(model, &session.Form());
       session.Save(&dialog, QStringLiteral("TChangeArmyUnits"));
     }});

}  // namespace

}  // namespace marevast::ui
