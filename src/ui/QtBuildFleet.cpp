/*
 * Lets the player set a fleet's size with two spinners and shows the resulting figures. A spinner
 * click changes the model, and Sync then copies the model's texts into the labels, so no figure is
 * worked out here. OK and Cancel pass the decision to the model before closing the dialog. The
 * menu command and the sample picture are registered during static initialisation.
 */
#include "ui/QtBuildFleet.h"

#include "forces/Recruitment.h"
#include "ui/DialogWidgets.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"
#include "views/TBuildFleet.h"

namespace marevast::ui {

namespace {
using Model = TBuildFleet;
constexpr int captionleft = 16, figureleft = 122, figurewidth = 82;
}  // namespace

QtBuildFleet::QtBuildFleet(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  SetUpDialog(this, {"TBuildFleet", QString::fromLatin1(Model::caption), Model::clientwidth, Model::clientheight,
                     Model::left, Model::top, Model::helpcontext});

  UpDown* ones = AddSpinner(this, "ud_1s", "1s", 36, 12);
  UpDown* tens = AddSpinner(this, "ud_10s", "10s", 76, 12);
  // The handler keeps its own copy of which, since the loop's pair is gone by the time a click
  // arrives.
  for (auto [spinner, which] :
       {std::pair{ones, Model::SizeSpinner::ud_1s}, std::pair{tens, Model::SizeSpinner::ud_10s}})
    connect(spinner, &UpDown::Clicked, this, [this, which](SpinDirection dir) {
      model_.ChangeFleetSize(which, dir);
      Sync();
    });
  AddCaption(this, nullptr, QStringLiteral("Ships"), figureleft, 12, figurewidth, Qt::AlignRight | Qt::AlignVCenter);
  ships_ = AddFigure(this, "lbl_ships", figureleft, 34, figurewidth);

  // Each row holds the address of a label member, which the loop below fills in. The members have
  // no value before that, so Sync may run only after the loop.
  const std::pair<const char*, QLabel**> rows[] = {
      {"Initial cost", &initcost_}, {"Quarterly cost", &runcost_}, {"Troop capacity", &capacity_}};
  const char* names[] = {"lbl_initcost", "lbl_runcost", "lbl_capacity"};
  // The rates are written into these strings, not read from the model, so a change of rate must be
  // made here too. For 20 ships they amount to 200 talents now, 60 a quarter and 10000 men.
  const char* tips[] = {"Talents paid now: 10 for every ship.",
                        "Talents a quarter once the fleet is in service: 3 for every ship.",
                        "Men the fleet can carry: 500 for every ship."};
  for (int i = 0; i < 3; ++i) {
    // The rows start at 90, 124 and 158.
    const int top = 90 + i * 34;
    AddCaption(this, nullptr, QString::fromLatin1(rows[i].first), captionleft, top + 1, figureleft - captionleft - 4);
    *rows[i].second = AddFigure(this, names[i], figureleft, top, figurewidth);
    (*rows[i].second)->setToolTip(QString::fromLatin1(tips[i]));
  }

  const int buttonstop = Model::clientheight - 44;
  QPushButton* ok = AddButton(this, "btn_ok", QStringLiteral("OK"), {captionleft, buttonstop, 88, 28});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QtBuildFleet::OK);
  QPushButton* cancel = AddButton(this, "btn_cancel", QStringLiteral("Cancel"),
                                  {Model::clientwidth - captionleft - 88, buttonstop, 88, 28});
  connect(cancel, &QPushButton::clicked, this, &QtBuildFleet::Cancel);

  Sync();
}

void QtBuildFleet::Sync() {
  SetGameText(ships_, model_.lbl_ships);
  SetGameText(initcost_, model_.lbl_initcost);
  SetGameText(runcost_, model_.lbl_runcost);
  SetGameText(capacity_, model_.lbl_capacity);
}

void QtBuildFleet::OK() {
  // Hidden first, so the message naming the building city stands alone.
  hide();
  model_.OK();  // orders the fleet, names its city and refreshes the main window's forms
  accept();
}

// Escape and the close box also arrive here, through the reject override. The base class's reject
// is named explicitly because a plain reject() would call Cancel again without end.
void QtBuildFleet::Cancel() {
  model_.Cancel();
  QDialog::reject();
}

namespace {

// The checks come first, so a refusal opens no window. The model is declared before the dialog,
// which holds a reference to it and must be destroyed first.
const bool commandRegistered = RegisterCommand(QStringLiteral("mn_Buildfleet"), [](QtPremierForm& form) {
  if (!BuildFleetOpeningChecks(form.Context())) return;
  Model model(form.Context());
  QtBuildFleet dialog(model, &form);
  dialog.exec();
});

const bool screenshotRegistered =
    RegisterScreenshot({44, QStringLiteral("TBuildFleet"), [](ScreenshotSession& session) {
                          GameContext game = session.Form().Context();
                          Model model(game);
                          // The size is raised on the model before the dialog exists; the
                          // constructor's Sync then brings the figures into the picture.
                          for (int i = 0; i < 3; ++i)
                            model.ChangeFleetSize(Model::SizeSpinner::ud_10s, SpinDirection::Up);
                          QtBuildFleet dialog(model, &session.Form());
                          session.Save(&dialog, QStringLiteral("TBuildFleet"));
                        }});

}  // namespace

}  // namespace marevast::ui
