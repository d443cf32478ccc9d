/*
 * Lays out the result of a finished battle: the victory text, a table of six rows by four columns,
 * and two lines for money and supplies. The constructor copies the model's texts into labels and
 * keeps no reference to it, so nothing is refreshed afterwards. The numbers come from one flat
 * array, read column by column. The dialog is reached through a registered view for TBattleOver,
 * which blocks until the player closes it; a screenshot entry shows the same dialog after a sample
 * battle.
 */
#include "ui/QtBattleOver.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/BattleScreenshot.h"
#include "ui/GameFont.h"
#include "ui/GameText.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"
#include "views/TBattleOver.h"

namespace marevast::ui {

namespace {

// The table: the row captions, then the winner's start and finish and the loser's start and
// finish, one column each.
constexpr int captionleft = 20, captionwidth = 118, columnleft = 140, columnwidth = 72;
// The rows start at 128 and are 24 apart, so the fifth begins at 128 + 4 * 24 = 224.
constexpr int headingtop = 76, subheadingtop = 100, firstrow = 128, rowheight = 24;

// Without a name the label gets no object name; the table's numbers are named afterwards, by their
// position.
QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& rect, Qt::Alignment align, bool bold = false,
                 const char* name = nullptr) {
  auto* label = new QLabel(text, parent);
  if (name) label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(rect);
  label->setAlignment(align | Qt::AlignVCenter);
  label->setFont(GameFont(10, bold));
  return label;
}

}  // namespace

QtBattleOver::QtBattleOver(const TBattleOver& model, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TBattleOver"));
  setWindowTitle(QStringLiteral("Battle ended"));
  setFixedSize(clientwidth, clientheight);
  move(10, 65);

  QLabel* victory = AddLabel(this, FromGameText(model.lbl_victory), {12, 14, clientwidth - 24, 48}, Qt::AlignHCenter,
                             true, "lbl_victory");
  // Replaces the 10 point font AddLabel has just set.
  victory->setFont(GameFont(12, true));
  victory->setWordWrap(true);

  // Each nation's heading spans its start and finish columns: 2 * 72 = 144. The loser's begins at
  // 140 + 144 + 6 = 290, the same left edge columnRect gives column 2.
  const int blockwidth = 2 * columnwidth;
  AddLabel(this, FromGameText(model.lbl_winner), {columnleft, headingtop, blockwidth, 22}, Qt::AlignHCenter, true,
           "lbl_winner");
  AddLabel(this, FromGameText(model.lbl_loser), {columnleft + blockwidth + 6, headingtop, blockwidth, 22},
           Qt::AlignHCenter, true, "lbl_loser");
  // Columns 2 and 3 are shifted 6 pixels to part the loser from the winner: column 3 starts at 140
  // + 216 + 6 = 362. The 8 pixels taken off the width keep right-aligned numbers clear of the next
  // column.
  auto columnRect = [](int column, int top) {
    const int left = columnleft + column * columnwidth + (column >= 2 ? 6 : 0);
    return QRect(left, top, columnwidth - 8, 22);
  };
  for (int column = 0; column < 4; ++column)
    AddLabel(this, column % 2 == 0 ? QStringLiteral("start") : QStringLiteral("finish"),
             columnRect(column, subheadingtop), Qt::AlignRight);

  for (int row = 0; row < 6; ++row) {
    const bool total = row == 5;
    // The total sits 8 pixels lower, at 128 + 120 + 8 = 256, which makes room for the rule at 250.
    const int top = firstrow + row * rowheight + (total ? 8 : 0);
    if (total) {
      auto* rule = new QFrame(this);
      rule->setFrameShape(QFrame::HLine);
      rule->setFrameShadow(QFrame::Sunken);
      rule->setGeometry(captionleft, top - 6, clientwidth - 2 * captionleft, 2);
    }
    AddLabel(this, QString::fromLatin1(TBattleOver::rowCaptions[row]), {captionleft, top, captionwidth, 22},
             Qt::AlignLeft, total);
    // lbl_no1..6 the winner at the start, lbl_no7..12 at the finish, lbl_no13..18 the loser at
    // the start; the loser has nothing left at the finish.
    for (int column = 0; column < 3; ++column) {
      // The array runs down a column before moving to the next: column 2, row 5 is 2 * 6 + 5 = 17,
      // and the label is named lbl_no18 because names count from 1.
      const int index = column * 6 + row;
      QLabel* number =
          AddLabel(this, FromGameText(model.lbl_no[index]), columnRect(column, top), Qt::AlignRight, total);
      number->setObjectName(QStringLiteral("lbl_no%1").arg(index + 1));
    }
    AddLabel(this, QStringLiteral("0"), columnRect(3, top), Qt::AlignRight, total);
  }

  // Works out at 128 + 144 + 26 = 298, 20 pixels below the end of the total row at 278.
  const int spoilstop = firstrow + 6 * rowheight + 26;
  AddLabel(this, FromGameText(model.lbl_money), {captionleft, spoilstop, clientwidth - 2 * captionleft, 22},
           Qt::AlignLeft, false, "lbl_money");
  AddLabel(this, FromGameText(model.lbl_supply), {captionleft, spoilstop + 26, clientwidth - 2 * captionleft, 22},
           Qt::AlignLeft, false, "lbl_supply");

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btn_ok"));
  ok->setDefault(true);
  ok->setGeometry(clientwidth / 2 - 50, clientheight - 46, 100, 30);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

namespace {
// The rules write the result back after the dialog has closed (with OK or its close button).
const bool registered = RegisterDialogView<const TBattleOver>([](const TBattleOver& model, QWidget* parent) {
  QtBattleOver dialog(model, parent);
  // The return value is ignored: OK and the close button both simply end the dialog.
  dialog.exec();
});

const bool screenshot =
    RegisterScreenshot({42, QStringLiteral("TBattleOver"), [](ScreenshotSession& session) {
                          ScreenshotBattle battle(session.Form().Context());
                          battle.Fight();
                          // Built after Fight, because the outcome is looked up in the state the
                          // fight leaves behind, and that state is read through the sample
                          // battle's own context.
                          const TBattleOver model(battle.ctx.state(), FindBattleOutcome(battle.ctx.state()));
                          QtBattleOver dialog(model, &session.Form());
                          session.Save(&dialog, QStringLiteral("TBattleOver"));
                        }});
}  // namespace

}  // namespace marevast::ui
