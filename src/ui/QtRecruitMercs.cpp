/*
 * Puts the hiring model on screen as a modal dialog. The constructor builds the widgets, Sync
 * copies the model's texts and band list into them, and each choice or hiring goes to the model
 * first and is shown by a Sync after it. OK is the one way out, shared by the button, by reject
 * and by a hiring that leaves the model closed. Two constants at the end register the dialog for
 * its model type and add a screenshot scene.
 */
#include "ui/QtRecruitMercs.h"

#include "ui/ColumnList.h"
#include "ui/DialogWidgets.h"
#include "ui/GameFont.h"
#include "ui/QtPremierForm.h"
#include "ui/ScreenshotScenes.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"
#include "views/TRecruitMercs.h"

namespace marevast::ui {

namespace {
using Model = TRecruitMercs;
// The side column starts 12 pixels right of the list: 10 + 370 = 380, against 392.
constexpr int listleft = 10, listwidth = 370, sideleft = 392, sidewidth = 88;
}  // namespace

QtRecruitMercs::QtRecruitMercs(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  SetUpDialog(this, {"TRecruitMercs", QString::fromLatin1(Model::caption), Model::clientwidth, Model::clientheight,
                     Model::left, Model::top, Model::helpcontext});
  city_ = AddCaption(this, "lbl_city", {}, listleft, 6, listwidth);
  city_->setFont(GameFont(10, true));
  // Starting at 28 and 38 shorter than the client area, the list leaves 10 pixels free below it.
  mercs_ = AddListBox(this, "lbx_mercs", {listleft, 28, listwidth, Model::clientheight - 38}, false);
  ShowInColumns(mercs_,
                {QStringLiteral("Band"), QStringLiteral("Type"), QStringLiteral("Troops"), QStringLiteral("Quality")});
  connect(mercs_, &QListWidget::itemSelectionChanged, this, [this] {
    const int row = ChosenRow(mercs_);
    // Without a chosen row there is no band to pass on, so the model keeps the one it had.
    if (row < 0) return;
    model_.ChangeUnit(row);
    Sync();
  });
  AddCaptionLines(this, {"Quarterly", "cost"}, sideleft, 26, sidewidth);
  cost_ = AddFigure(this, "lbl_cost", sideleft, 62, sidewidth);
  QPushButton* recruit = AddButton(this, "btn_recruit", QStringLiteral("Recruit unit"), {sideleft, 94, sidewidth, 26});
  connect(recruit, &QPushButton::clicked, this, &QtRecruitMercs::RecruitMercUnit);
  QPushButton* ok =
      AddButton(this, "btn_ok", QStringLiteral("OK"), {sideleft, Model::clientheight - 38, sidewidth, 28});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QtRecruitMercs::OK);
  Sync();
}

void QtRecruitMercs::RecruitMercUnit() {
  model_.RecruitMercUnit();
  Sync();
  // Hiring the last band listed, or filling the army's last slot, closes the dialog as OK does.
  if (model_.Closed()) OK();
}

void QtRecruitMercs::Sync() {
  SetGameText(city_, model_.lbl_city);
  SetGameText(cost_, model_.lbl_cost);
  ShowList(mercs_, model_.lbx_mercs);
}

void QtRecruitMercs::OK() {
  // A hiring may have closed the model already, and then its OK must not run a second time.
  if (!model_.Closed()) model_.OK();
  RefreshMainWindow(this);
  accept();
}

namespace {

const bool viewRegistered = RegisterDialogView<Model>([](Model& model, QWidget* parent) {
  QtRecruitMercs dialog(model, parent);
  dialog.exec();
});

const bool screenshotRegistered =
    RegisterScreenshot({53, QStringLiteral("TRecruitMercs"), [](ScreenshotSession& session) {
                          GameContext game = session.Form().Context();
                          ScreenshotScene scene(game);
                          UnitMapSelection selection = scene.ArmyAtBands();
                          Model model(game, selection.armynum);
                          // Row 1, the second band, is chosen before the dialog is built, so the
                          // constructor's Sync already shows its figures.
                          model.ChangeUnit(1);
                          QtRecruitMercs dialog(model, &session.Form());
                          session.Save(&dialog, QStringLiteral("TRecruitMercs"));
                        }});

}  // namespace

}  // namespace marevast::ui
