#include "ui/QtRecruitMercs.h"

#include "ui/ColumnList.h"
#include "ui/DialogWidgets.h"
#include "ui/GameFont.h"
#include "ui/ScreenshotScenes.h"
#include "ui/Screenshots.h"
#include "ui/QtPremierForm.h"
#include "ui/WindowRegistry.h"
#include "views/TRecruitMercs.h"

namespace marevast::ui {

namespace {
using Rules = TRecruitMercs;
constexpr int listleft = 10, listwidth = 370, sideleft = 392, sidewidth = 88;
}  // namespace

QtRecruitMercs::QtRecruitMercs(Rules& rules, QWidget* parent) : QDialog(parent), rules_(rules) {
  SetUpDialog(this, {"TRecruitMercs", QString::fromLatin1(Rules::caption), Rules::clientwidth, Rules::clientheight,
                     Rules::left, Rules::top, Rules::helpcontext});
  city_ = AddCaption(this, "lbl_city", {}, listleft, 6, listwidth);
  city_->setFont(GameFont(10, true));
  mercs_ = AddListBox(this, "lbx_mercs", {listleft, 28, listwidth, Rules::clientheight - 38}, false);
  ShowInColumns(mercs_, {QStringLiteral("Band"), QStringLiteral("Type"), QStringLiteral("Troops"), QStringLiteral("Quality")});
  connect(mercs_, &QListWidget::itemSelectionChanged, this, [this] {
    const int row = ChosenRow(mercs_);
    if (row < 0) return;
    rules_.ChangeUnit(row);
    Sync();
  });
  AddCaptionLines(this, {"Quarterly", "cost"}, sideleft, 26, sidewidth);
  cost_ = AddFigure(this, "lbl_cost", sideleft, 62, sidewidth);
  QPushButton* recruit = AddButton(this, "btn_recruit", QStringLiteral("Recruit unit"), {sideleft, 94, sidewidth, 26});
  connect(recruit, &QPushButton::clicked, this, &QtRecruitMercs::RecruitMercUnit);
  QPushButton* ok = AddButton(this, "btn_ok", QStringLiteral("OK"), {sideleft, Rules::clientheight - 38, sidewidth, 28});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QtRecruitMercs::OK);
  Sync();
}

void QtRecruitMercs::RecruitMercUnit() {
  rules_.RecruitMercUnit();
  Sync();
  // Hiring the last band listed, or filling the army's last slot, closes the dialog as OK does.
  if (rules_.Closed()) OK();
}

void QtRecruitMercs::Sync() {
  SetGameText(city_, rules_.lbl_city);
  SetGameText(cost_, rules_.lbl_cost);
  ShowList(mercs_, rules_.lbx_mercs);
}

void QtRecruitMercs::OK() {
  if (!rules_.Closed()) rules_.OK();
  RefreshMainWindow(this);
  accept();
}

namespace {

const bool viewRegistered = RegisterDialogView<Rules>([](Rules& rules, QWidget* parent) {
  QtRecruitMercs dialog(rules, parent);
  dialog.exec();
});

const bool screenshotRegistered = RegisterScreenshot({53, QStringLiteral("TRecruitMercs"), [](ScreenshotSession& session) {
  GameContext game = session.Form().Context();
  ScreenshotScene scene(game);
  UnitMapSelection selection = scene.ArmyAtBands();
  Rules rules(game, selection.armynum);
  rules.ChangeUnit(1);
  QtRecruitMercs dialog(rules, &session.Form());
  session.Save(&dialog, QStringLiteral("TRecruitMercs"));
}});

}  // namespace

}  // namespace marevast::ui
