/*
 * Lays out a fixed-size dialog in which two human players settle a sum of money after a battle,
 * and runs it modally for a yes or no answer. A spinner press goes to the rules object, which
 * keeps the amount and composes the texts; Sync then copies its four changing labels into the
 * window, so no money is computed here. The rules' texts must be filled in before the dialog is
 * constructed, because the constructor reads them. The rules must also outlive the dialog, which
 * holds them by reference.
 */
#include "ui/THVHBatPols.h"

#include <QLabel>
#include <QPushButton>

#include "combat/BattleEnd.h"
#include "ui/BattleScreenshot.h"
#include "ui/GameFont.h"
#include "ui/GameText.h"
#include "ui/PeaceTerms.h"
#include "ui/Screenshots.h"
#include "ui/TPremierForm.h"
#include "ui/UpDownSpinner.h"
#include "ui/WindowRegistry.h"

namespace marevast::ui {

namespace {

// The three columns share one line without touching: names end at 150, the give column runs from
// 156 to 256 and the money from 262 to 386. That leaves the same 20 pixels on the right of the 406
// wide window as on the left.
constexpr int natleft = 20, natwidth = 130, giveleft = 156, givewidth = 100, monleft = 262, monwidth = 124;
constexpr int firstnationtop = 256, nationrowheight = 28;

// The parent owns the label; the pointer is returned so the caller can set a font or keep it for
// Sync. The align argument gives the horizontal side, and vertical centring is added to it.
QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& rect, const char* name = nullptr,
                 Qt::Alignment align = Qt::AlignLeft) {
  auto* label = new QLabel(text, parent);
  if (name) label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(rect);
  label->setAlignment(align | Qt::AlignVCenter);
  return label;
}

}  // namespace

THVHBatPols::THVHBatPols(marevast::THVHBatPols& rules, QWidget* parent) : QDialog(parent), rules_(rules) {
  setObjectName(QStringLiteral("THVHBatPols"));
  setWindowTitle(QStringLiteral("Peace offers between 2 human players"));
  setFixedSize(clientwidth, clientheight);
  move(10, 65);
  setFont(GameFont(10));

  const int width = clientwidth - 40;
  QLabel* result1 = AddLabel(this, FromGameText(rules.lbl_result1), {20, 14, width, 24}, "lbl_result1");
  result1->setFont(GameFont(10, true));
  QLabel* result2 =
      AddLabel(this, QString::fromLatin1(marevast::THVHBatPols::lbl_result2), {20, 40, width, 24}, "lbl_result2");
  result2->setFont(GameFont(10, true));

  AddPeaceTerms(this, {20, 74, width, 112}, {rules.lbl_terms1, rules.lbl_terms2, rules.lbl_terms3});

  AddLabel(this, QStringLiteral("If the two nations want to transfer money as reparations"), {20, 200, width, 22});
  AddLabel(this, QStringLiteral("they should use the controls below."), {20, 222, width, 22});

  const QFont bold = GameFont(10, true);
  // The nation names are read once, here. Sync does not refresh them, so they must not change
  // while the dialog is open.
  AddLabel(this, FromGameText(rules.lbl_nat1), {natleft, firstnationtop, natwidth, 24}, "lbl_nat1")->setFont(bold);
  AddLabel(this, FromGameText(rules.lbl_nat2), {natleft, firstnationtop + nationrowheight, natwidth, 24}, "lbl_nat2")
      ->setFont(bold);
  // These four start empty and get their first texts from the Sync call that ends the constructor.
  give1_ = AddLabel(this, {}, {giveleft, firstnationtop, givewidth, 24}, "lbl_give1");
  give2_ = AddLabel(this, {}, {giveleft, firstnationtop + nationrowheight, givewidth, 24}, "lbl_give2");
  mon1_ = AddLabel(this, {}, {monleft, firstnationtop, monwidth, 24}, "lbl_mon1", Qt::AlignRight);
  mon2_ = AddLabel(this, {}, {monleft, firstnationtop + nationrowheight, monwidth, 24}, "lbl_mon2", Qt::AlignRight);

  // ud_100s and ud_1000s, each under its caption.
  const int spinnertop = firstnationtop + 2 * nationrowheight + 28;
  // The pass for false places the 100s at 113 and the pass for true the 1000s at 233. With
  // captions 60 wide their centres are 143 and 263, each 60 pixels from the middle of the window
  // at 203.
  for (bool thousands : {false, true}) {
    const int left = thousands ? clientwidth / 2 + 30 : clientwidth / 2 - 90;
    AddLabel(this, thousands ? QStringLiteral("1000s") : QStringLiteral("100s"), {left, spinnertop - 22, 60, 20}, nullptr,
             Qt::AlignHCenter);
    auto* spinner = new UpDownSpinner(this);
    spinner->setObjectName(thousands ? QStringLiteral("ud_1000s") : QStringLiteral("ud_100s"));
    spinner->move(left + 30 - UpDownSpinner::width / 2, spinnertop);
    // The flag is captured by value because the loop variable is gone by the time a press arrives.
    connect(spinner, &UpDownSpinner::Clicked, this, [this, thousands](bool up) { ChangeMoney(thousands, up); });
  }

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btn_ok"));
  ok->setDefault(true);
  ok->setGeometry(clientwidth / 2 - 110, clientheight - 50, 100, 30);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btn_cancel"));
  cancel->setGeometry(clientwidth / 2 + 10, clientheight - 50, 100, 30);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  Sync();
}

void THVHBatPols::ChangeMoney(bool thousands, bool up) {
  // The rules change first and the labels are read back afterwards, so the players see the amount
  // the rules accepted, whatever they did with the step.
  rules_.ChangeMoney(thousands, up);
  Sync();
}

void THVHBatPols::Sync() {
  give1_->setText(FromGameText(rules_.lbl_give1));
  give2_->setText(FromGameText(rules_.lbl_give2));
  mon1_->setText(FromGameText(rules_.lbl_mon1));
  mon2_->setText(FromGameText(rules_.lbl_mon2));
}

// Blocks in a nested event loop until the dialog closes. Escape and the close button end in
// reject, so they count as Cancel and give false.
bool THVHBatPols::Agree() { return exec() == QDialog::Accepted; }

namespace {
// The constant exists so that its initializer registers the view during static initialization. The
// temporary dialog lives until Agree has returned.
const bool registered = RegisterDialogView<marevast::THVHBatPols, bool>(
    [](marevast::THVHBatPols& rules, QWidget* parent) { return THVHBatPols(rules, parent).Agree(); });

// The human army has won against another human nation's army; the players settle a sum.
const bool screenshot = RegisterScreenshot({44, QStringLiteral("THVHBatPols"), [](ScreenshotSession& session) {
  ScreenshotBattle battle(session.Form().Context());
  const GameState& s = battle.ctx.state();
  marevast::THVHBatPols rules(battle.ctx, s.armies[s.attarmy].nat, s.armies[s.defarmy].nat);
  // InitializeForm has to fill the texts before the dialog reads them, and one step up of the
  // 1000s makes the picture show a sum being paid.
  rules.InitializeForm();
  rules.ChangeMoney(true, true);
  THVHBatPols dialog(rules, &session.Form());
  session.Save(&dialog, QStringLiteral("THVHBatPols"));
}});
}  // namespace

}  // namespace marevast::ui
