/*
 * Lays out the peace terms and the sum of money between two human players, and reports whether
 * they agreed. The constructor stacks the wrapped texts from the top and places the nations' lines
 * and the spinners below wherever the texts end. Spinner clicks pass through ChangeMoney to the
 * model and return to the labels through Sync. The agreed sum stays in the model: the registered
 * handler returns only yes or no, and the caller reads the money from the model after a yes.
 */
#include "ui/QtHVHBatPols.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "ui/BattleScreenshot.h"
#include "ui/DialogWidgets.h"
#include "ui/GameFont.h"
#include "ui/GameText.h"
#include "ui/PeaceTerms.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/UpDown.h"
#include "ui/WindowRegistry.h"
#include "views/THVHBatPols.h"

namespace marevast::ui {

namespace {

// The three columns leave gaps of 6 and fill the width between margins of 20: 20 to 150, 156 to
// 256 and 262 to 386, in a dialog 406 wide.
constexpr int natleft = 20, natwidth = 130, giveleft = 156, givewidth = 100, monleft = 262, monwidth = 124;
constexpr int firstnationtop = 256, nationrowheight = 28;
constexpr const char* reparationsNote = "If the two nations want to transfer money as reparations";
constexpr const char* controlsNote = "they should use the controls below.";

QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& rect, const char* name = nullptr,
                 Qt::Alignment align = Qt::AlignLeft) {
  // The parent owns the label and deletes it, so callers need not keep the pointer. An empty
  // rectangle is passed for labels that StackWrapped places afterwards.
  auto* label = new QLabel(text, parent);
  if (name) label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(rect);
  label->setAlignment(align | Qt::AlignVCenter);
  return label;
}

}  // namespace

QtHVHBatPols::QtHVHBatPols(THVHBatPols& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("THVHBatPols"));
  setWindowTitle(QStringLiteral("Peace offers between 2 human players"));
  setFixedSize(clientwidth, clientheight);
  move(10, 65);
  setFont(GameFont(10));

  // The lines above the figures wrap where names or the font make them long, and push the
  // figures down; the two notes run on as one sentence.
  const int width = clientwidth - 40;
  QLabel* result1 = AddLabel(this, FromGameText(model.lbl_result1), {}, "lbl_result1");
  result1->setFont(GameFont(10, true));
  QLabel* result2 = AddLabel(this, QString::fromLatin1(THVHBatPols::lbl_result2), {}, "lbl_result2");
  result2->setFont(GameFont(10, true));
  // The stack's lower edge decides where the terms begin, so result lines that wrap push down the
  // terms, the notes and, if need be, the figures.
  const int termstop = StackWrapped({result1, result2}, 20, 14, width, 24) + 8;
  AddPeaceTerms(this, {20, termstop, width, 112}, {model.lbl_terms1, model.lbl_terms2, model.lbl_terms3});
  QLabel* notes =
      AddLabel(this, QStringLiteral("%1 %2").arg(QLatin1String(reparationsNote), QLatin1String(controlsNote)), {});
  const int notesend = StackWrapped({notes}, 20, termstop + 112 + 12, width, 44);
  // The figures never start above 256. With termstop at 70 the notes begin at 194; if they end at
  // 238, 248 is too high and 256 is used, but if they end at 260 the figures move down to 270.
  const int nationtop = std::max(firstnationtop, notesend + 10);

  const QFont bold = GameFont(10, true);
  AddLabel(this, FromGameText(model.lbl_nat1), {natleft, nationtop, natwidth, 24}, "lbl_nat1")->setFont(bold);
  AddLabel(this, FromGameText(model.lbl_nat2), {natleft, nationtop + nationrowheight, natwidth, 24}, "lbl_nat2")
      ->setFont(bold);
  // The giving and money labels start empty, because their texts change with each click; Sync at
  // the end of the constructor fills them for the first time.
  give1_ = AddLabel(this, {}, {giveleft, nationtop, givewidth, 24}, "lbl_give1");
  give2_ = AddLabel(this, {}, {giveleft, nationtop + nationrowheight, givewidth, 24}, "lbl_give2");
  mon1_ = AddLabel(this, {}, {monleft, nationtop, monwidth, 24}, "lbl_mon1", Qt::AlignRight);
  mon2_ = AddLabel(this, {}, {monleft, nationtop + nationrowheight, monwidth, 24}, "lbl_mon2", Qt::AlignRight);

  // ud_100s and ud_1000s, each under its caption.
  const int spinnertop = nationtop + 2 * nationrowheight + 28;
  // The pair stands evenly about the middle of the dialog: the captions start at 113 and 233 and
  // are 60 wide, so the spinners are centred on 143 and 263, each 60 from the centre at 203.
  for (bool thousands : {false, true}) {
    const int left = thousands ? clientwidth / 2 + 30 : clientwidth / 2 - 90;
    AddLabel(this, thousands ? QStringLiteral("1000s") : QStringLiteral("100s"), {left, spinnertop - 22, 60, 20},
             nullptr, Qt::AlignHCenter);
    auto* spinner = new UpDown(thousands ? "ud_1000s" : "ud_100s", left + 30 - UpDown::width / 2, spinnertop, this);
    connect(spinner, &UpDown::Clicked, this,
            [this, thousands](SpinDirection dir) { ChangeMoney(thousands, dir == SpinDirection::Up); });
  }

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btn_ok"));
  ok->setDefault(true);
  ok->setGeometry(clientwidth / 2 - 110, clientheight - 50, 100, 30);
  // OK only closes with the accepted result; the model already holds the sum, as each click
  // changed it at once.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btn_cancel"));
  cancel->setGeometry(clientwidth / 2 + 10, clientheight - 50, 100, 30);
  // Cancel does not set the model's sum back. That does no harm to the caller in QtFrontend, which
  // reads peacemoney only when the dialog was accepted.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  Sync();
}

void QtHVHBatPols::ChangeMoney(bool thousands, bool up) {
  model_.ChangeMoney(thousands, up);
  Sync();
}

// One click can change who gives and who receives as well as the amount, so all four labels are
// set again together.
void QtHVHBatPols::Sync() {
  give1_->setText(FromGameText(model_.lbl_give1));
  give2_->setText(FromGameText(model_.lbl_give2));
  mon1_->setText(FromGameText(model_.lbl_mon1));
  mon2_->setText(FromGameText(model_.lbl_mon2));
}

// Escape and the close box end exec() with the rejected result, so they count as no agreement,
// just like Cancel.
bool QtHVHBatPols::Agree() { return exec() == QDialog::Accepted; }

namespace {
// The dialog is a temporary that lives until Agree() has returned. The model is taken by non-const
// reference, which is how the sum gets back to the caller.
const bool registered = RegisterDialogView<THVHBatPols, bool>(
    [](THVHBatPols& model, QWidget* parent) { return QtHVHBatPols(model, parent).Agree(); });

// The human army has won against another human nation's army; the players settle a sum.
const bool screenshot = RegisterScreenshot(
    {44, QStringLiteral("THVHBatPols"), [](ScreenshotSession& session) {
       ScreenshotBattle battle(session.Form().Context());
       const GameState& s = battle.ctx.state();
       // The attacking army's nation is passed first and the defending army's second.
       THVHBatPols model(s, PeaceBetweenHumansTerms(battle.ctx, s.armies[s.attarmy].nat, s.armies[s.defarmy].nat));
       // One step up on the 1000s spinner, made before the dialog is built so that the first Sync
       // shows it.
       model.ChangeMoney(true, true);
       QtHVHBatPols dialog(model, &session.Form());
       session.Save(&dialog, QStringLiteral("THVHBatPols"));
     }});
}  // namespace

}  // namespace marevast::ui
