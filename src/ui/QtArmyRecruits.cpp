/*
 * Lets the player choose a unit's type, size and city, recruit it, and mobilise or disband waiting
 * recruits. Buttons, spinners and the city list go through Forward, which calls the model and then
 * has Sync copy the labels and lists back, so the window keeps no figures of its own. A selection
 * in the unit list goes the other way: it is written into the model's list without a Sync and
 * waits there for a button. The model must outlive the dialog, which holds a reference to it.
 */
#include "ui/QtArmyRecruits.h"

#include "ui/ColumnList.h"
#include "ui/DialogWidgets.h"
#include "ui/GameFont.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"
#include "views/TArmyRecruits.h"

namespace marevast::ui {

namespace {

using Model = TArmyRecruits;

// A row's index is the type number given to NewUnitType, so row 0 recruits light infantry and row
// 3 light cavalry. Changing the order would put captions on the wrong types.
struct TypeButton {
  const char* name;
  const char* caption;
};
constexpr TypeButton typeButtons[unittypecount] = {{"btn_litinf", "Light infantry"},
                                                   {"btn_hvyinf", "Heavy infantry"},
                                                   {"btn_archers", "Archers"},
                                                   {"btn_litcav", "Light cavalry"},
                                                   {"btn_hvycav", "Heavy cavalry"}};

// The type buttons stand 32 pixels apart from 36, so the fifth is at 36 + 4 * 32 = 164 and ends at
// 190, clear of the unit list's heading at 212. "Recruit unit" uses the same sum and lines up with
// that fifth button.
constexpr int typeleft = 12, typetop = 36, typewidth = 130, typestep = 32;
constexpr int middle = 160, listleft = 396, listwidth = 152;

}  // namespace

QtArmyRecruits::QtArmyRecruits(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  SetUpDialog(this, {"TArmyRecruits", QString::fromLatin1(Model::caption), Model::clientwidth, Model::clientheight,
                     Model::left, Model::top, Model::helpcontext});

  // The width, 396 - 12 - 10 = 374, ends the text 10 pixels short of the city list.
  create_ = AddCaption(this, "lbl_create", {}, typeleft, 8, listleft - typeleft - 10);
  create_->setFont(GameFont(10, true));
  for (int type = 0; type < unittypecount; ++type) {
    QPushButton* button = AddButton(this, typeButtons[type].name, QString::fromLatin1(typeButtons[type].caption),
                                    {typeleft, typetop + type * typestep, typewidth, 26});
    connect(button, &QPushButton::clicked, this, [this, type] { Forward([=, this] { model_.NewUnitType(type); }); });
  }

  // The size spinners under "100s" and "1000s", above "Troops".
  UpDown* hundreds = AddSpinner(this, "ud_100s", "100s", middle + 8, typetop);
  UpDown* thousands = AddSpinner(this, "ud_1000s", "1000s", middle + 48, typetop);
  AddCaption(this, nullptr, QStringLiteral("Troops"), middle, typetop + 48, 80, Qt::AlignCenter);
  // The window passes on which spinner was clicked and in which direction; the new size is worked
  // out by the model.
  connect(hundreds, &UpDown::Clicked, this, [this](SpinDirection dir) {
    Forward([=, this] { model_.ChangeUnitSize(Model::SizeSpinner::ud_100s, dir); });
  });
  connect(thousands, &UpDown::Clicked, this, [this](SpinDirection dir) {
    Forward([=, this] { model_.ChangeUnitSize(Model::SizeSpinner::ud_1000s, dir); });
  });

  AddCaption(this, nullptr, QStringLiteral("New unit"), middle + 100, typetop, 120);
  newunit_ = AddFigure(this, "lbl_newunit", middle + 100, typetop + lineheight, 120);
  newunit_->setToolTip(QStringLiteral("The unit to recruit: its type and its men."));
  AddCaption(this, nullptr, QStringLiteral("Initial cost"), middle, typetop + 76, 100);
  initcost_ = AddFigure(this, "lbl_initcost", middle, typetop + 96, 90);
  initcost_->setToolTip(QStringLiteral("Talents paid now: the type's cost for every 200 men."));
  AddCaption(this, nullptr, QStringLiteral("Quarterly cost"), middle + 100, typetop + 76, 120);
  runcost_ = AddFigure(this, "lbl_runcost", middle + 100, typetop + 96, 90);
  runcost_->setToolTip(QStringLiteral("Talents a quarter, from training on: the type's upkeep for every 200 men."));
  QPushButton* recruit =
      AddButton(this, "btn_recruit", QStringLiteral("Recruit unit"), {middle, typetop + 4 * typestep, 210, 26});
  connect(recruit, &QPushButton::clicked, this, [this] { Forward([this] { model_.RecruitUnit(); }); });

  AddCaptionLines(this, {"Cities to", "recruit at"}, listleft, 4, listwidth);
  cities_ = AddListBox(this, "lbx_cities", {listleft, 40, listwidth, 160}, false);
  // A negative row means that no city is chosen, and the model is then left with the city it has.
  connect(cities_, &QListWidget::itemSelectionChanged, this, [this] {
    const int row = ChosenRow(cities_);
    if (row >= 0) Forward([=, this] { model_.ChangeCity(row); });
  });

  // The lower half hangs from this one figure: heading, list and the two buttons beside it move
  // together. The list's height is what remains of the window below it.
  const int unitstop = 212;
  cityat_ = AddCaption(this, "lbl_cityat", {}, typeleft, unitstop, listleft - typeleft - 10);
  cityat_->setFont(GameFont(10, true));
  units_ = AddListBox(this, "lbx_units",
                      {typeleft, unitstop + 22, listleft - typeleft - 16, Model::clientheight - unitstop - 34}, true);
  ShowInColumns(units_, {QStringLiteral("Type"), QStringLiteral("Troops"), QStringLiteral("Readiness"),
                         QStringLiteral("Raised at")});
  // The selection has to reach the model's list before Mobilize or Disband is pressed, as those
  // calls carry no rows themselves.
  connect(units_, &QListWidget::itemSelectionChanged, this, [this] { TakeSelection(units_, model_.lbx_units); });
  QPushButton* mobilize =
      AddButton(this, "btn_mobilize", QStringLiteral("Mobilize"), {listleft, unitstop + 22, listwidth, 26});
  connect(mobilize, &QPushButton::clicked, this, [this] { Forward([this] { model_.MobilizeUnits(); }); });
  QPushButton* disband =
      AddButton(this, "btn_disband", QStringLiteral("Disband"), {listleft, unitstop + 56, listwidth, 26});
  connect(disband, &QPushButton::clicked, this, [this] { Forward([this] { model_.DisbandUnits(); }); });
  QPushButton* ok =
      AddButton(this, "btn_ok", QStringLiteral("OK"), {listleft, Model::clientheight - 40, listwidth, 28});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QtArmyRecruits::OK);

  // This comes last because Sync writes to every label and list pointer, and they have no value
  // until the lines above have created the widgets.
  Sync();
}

// Refreshing everything after each call spares the handlers from knowing which labels and lists
// the model changed. Handlers take no arguments, so a spinner's direction or a chosen row is
// captured by the caller.
template <class Handler>
void QtArmyRecruits::Forward(Handler handler) {
  handler();
  Sync();
}

// Copies from the model to the window only; nothing typed or shown here is read back.
void QtArmyRecruits::Sync() {
  SetGameText(create_, model_.lbl_create);
  SetGameText(cityat_, model_.lbl_cityat);
  SetGameText(newunit_, model_.lbl_newunit);
  SetGameText(initcost_, model_.lbl_initcost);
  SetGameText(runcost_, model_.lbl_runcost);
  ShowList(cities_, model_.lbx_cities);
  ShowList(units_, model_.lbx_units);
}

// The Escape key ends here as well, since QDialog answers it with reject(), which the class turns
// into OK().
void QtArmyRecruits::OK() {
  model_.OK();  // refreshes the main window's forms
  accept();
}

namespace {

// The model is declared before the dialog, so it is destroyed after it and the dialog's reference
// stays valid throughout exec().
const bool commandRegistered = RegisterCommand(QStringLiteral("mn_Newunit"), [](QtPremierForm& form) {
  Model model(form.Context());
  QtArmyRecruits dialog(model, &form);
  dialog.exec();
});

const bool screenshotRegistered =
    RegisterScreenshot({43, QStringLiteral("TArmyRecruits"), [](ScreenshotSession& session) {
                          // On a copy of the game: two recruits raised at the capital, one ready to mobilise, and one
                          // at the second city; all cities listed, so the lines show their four columns.
                          GameContext game = session.Form().Context();
                          // The scene drives the model directly, with no window yet; the dialog
                          // built at the end picks up the finished state in its first Sync.
                          Model model(game);
                          // Type 1 is heavy infantry, by the order of typeButtons.
                          model.NewUnitType(1);
                          model.ChangeUnitSize(Model::SizeSpinner::ud_1000s, SpinDirection::Up);
                          model.RecruitUnit();
                          model.NewUnitType(3);
                          model.RecruitUnit();
                          // With a single line in the city list there is no second city to choose,
                          // and the picture then shows the first recruits alone.
                          if (model.lbx_cities.Count() > 1) {
                            model.ChangeCity(1);
                            model.NewUnitType(2);
                            model.RecruitUnit();
                            model.ChangeCity(0);  // "All cities", put at the top by the recruit elsewhere
                          }
                          // Refers to the nation in the copied game, so the running game is not
                          // touched by the change below.
                          TNation& nation = game.state().nations[game.state().turn];
                          nation.recruits[0].ready = 18;
                          // The line above changes the recruit without the model's knowledge, so
                          // the model's lists are brought up to date before the dialog copies
                          // them.
                          model.SetCityRecruits();
                          QtArmyRecruits dialog(model, &session.Form());
                          session.Save(&dialog, QStringLiteral("TArmyRecruits"));
                        }});

}  // namespace

}  // namespace marevast::ui
