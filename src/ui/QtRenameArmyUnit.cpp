/*
 * Shows the renaming model as a modal dialog with the old name as fixed text and an edit field for
 * the new one. Typing writes to the model at each change, so OK only has to tell the model to
 * finish and then accept. Cancel, which reject also leads to, tells the model and closes with the
 * rejected result. The registrations at the end tie the dialog to its model type and build a
 * sample unit for the screenshot.
 */
#include "ui/QtRenameArmyUnit.h"

#include <QLineEdit>

#include "ui/DialogWidgets.h"
#include "ui/GameText.h"
#include "ui/QtPremierForm.h"
#include "ui/ScreenshotScenes.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"
#include "views/TChangeArmyUnits.h"
#include "views/TRenameArmyUnit.h"

namespace marevast::ui {

namespace {
using Model = TRenameArmyUnit;
constexpr int margin = 20;
}  // namespace

QtRenameArmyUnit::QtRenameArmyUnit(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  SetUpDialog(this, {"TRenameArmyUnit", QString::fromLatin1(Model::caption), Model::clientwidth, Model::clientheight,
                     Model::left, Model::top});
  const int width = Model::clientwidth - 2 * margin;
  AddCaption(this, nullptr, QStringLiteral("Current name"), margin, 14, width);
  // A name of 23 wide letters takes two lines.
  QLabel* oldname = AddFigure(this, "lbl_oldname", margin, 34, width);
  oldname->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  oldname->setWordWrap(true);
  oldname->resize(width, 2 * lineheight + 4);
  SetGameText(oldname, model_.lbl_oldname);
  AddCaption(this, nullptr, QStringLiteral("New name"), margin, 84, width);
  // The field is filled before textChanged is connected, so this first text is not written back to
  // the model.
  newname_ = new QLineEdit(FromGameText(model_.ed_newname), this);
  newname_->setObjectName(QStringLiteral("ed_newname"));
  newname_->setGeometry(margin, 104, width, 26);
  newname_->setMaxLength(Model::maxlength);
  // Only what a unit's name field holds: the files' code page, at most 23 characters.
  newname_->setValidator(new GameTextValidator(Model::maxlength, newname_));
  // With the whole name selected, the first key typed replaces it.
  newname_->selectAll();
  connect(newname_, &QLineEdit::textChanged, this,
          [this](const QString& text) { model_.ed_newname = ToGameText(text); });
  auto [ok, cancel] = AddOkCancel(this, Model::clientwidth, Model::clientheight);
  connect(ok, &QPushButton::clicked, this, &QtRenameArmyUnit::OK);
  connect(cancel, &QPushButton::clicked, this, &QtRenameArmyUnit::Cancel);
}

void QtRenameArmyUnit::OK() {
  model_.OK();
  accept();
}

void QtRenameArmyUnit::Cancel() {
  model_.Cancel();
  // The base class is named outright because this class's reject calls Cancel, and a plain reject
  // here would recurse without end.
  QDialog::reject();
}

namespace {

const bool viewRegistered = RegisterDialogView<Model>([](Model& model, QWidget* parent) {
  QtRenameArmyUnit dialog(model, parent);
  dialog.exec();
});

const bool screenshotRegistered = RegisterScreenshot(
    {56, QStringLiteral("TRenameArmyUnit"), [](ScreenshotSession& session) {
       GameContext game = session.Form().Context();
       ScreenshotScene scene(game);
       UnitMapSelection selection = scene.ArmyBesideCapital({{1, 3000, 6}});
       // The model is built on this owner, so the owner is declared first and outlives it.
       TChangeArmyUnits owner(game, selection.armynum, session.Form().Dialogs());
       Model model(owner, 0);
       QtRenameArmyUnit dialog(model, &session.Form());
       // setText emits textChanged, so the sample name reaches the model as typed text would.
       dialog.findChild<QLineEdit*>(QStringLiteral("ed_newname"))->setText(QStringLiteral("Hamilcar's Guard"));
       session.Save(&dialog, QStringLiteral("TRenameArmyUnit"));
     }});

}  // namespace

}  // namespace marevast::ui
