/*
 * Builds the delays dialog as two like columns, shot and attack, each with a value label above a
 * fine and a coarse spinner. A spinner click goes to the model as a control and a direction; the
 * model changes the delay and its label texts, and Sync copies both texts back to the screen. The
 * dialog itself does no arithmetic on the delays. OK and Cancel tell the model first and then
 * close the dialog.
 */
#include "ui/QtBattleDelays.h"

#include <QLabel>
#include <QPushButton>

#include "ui/BattleScreenshot.h"
#include "ui/GameFont.h"
#include "ui/GameText.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/UpDown.h"
#include "ui/WindowRegistry.h"
#include "views/TBattleDelays.h"

namespace marevast::ui {

namespace {

// Two columns with a gap of 8 start at 12 and 145 and end at 137 and 270, which leaves a margin of
// 12 on both sides of the 282 pixel window.
constexpr int columnwidth = 125;

// The align argument sets the horizontal placing; vertical centring is added to whatever is
// passed.
QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& rect, Qt::Alignment align = Qt::AlignHCenter) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(rect);
  label->setAlignment(align | Qt::AlignVCenter);
  return label;
}

}  // namespace

QtBattleDelays::QtBattleDelays(TBattleDelays& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TBattleDelays"));
  setWindowTitle(QStringLiteral("Change delays"));
  setFixedSize(clientwidth, clientheight);
  move(20, 20);
  setFont(GameFont(10));

  using Control = TBattleDelays::Control;
  struct Column {
    const char* title;
    const char* value;
    const char* fine;    // the 0.1 second spinner
    const char* coarse;  // the 1.0 second spinner
    Control finecontrol, coarsecontrol;
  };
  // Each spinner name is paired with the control the model knows it by; a mismatch here would make
  // a spinner change the wrong delay or step.
  const Column columns[2] = {
      {"Shot delay (secs)", "lbl_shot", "ud_shot1", "ud_shot10", Control::ud_shot1, Control::ud_shot10},
      {"Attack delay (secs)", "lbl_attack", "ud_attack1", "ud_attack10", Control::ud_attack1, Control::ud_attack10},
  };
  for (int c = 0; c < 2; ++c) {
    const int left = 12 + c * (columnwidth + 8);
    // The title may take two lines where the font runs wide.
    QLabel* title = AddLabel(this, QString::fromLatin1(columns[c].title), {left, 4, columnwidth, 38});
    title->setFont(GameFont(10, true));
    title->setWordWrap(true);
    QLabel* value = AddLabel(this, {}, {left, 44, columnwidth, 22});
    value->setObjectName(QString::fromLatin1(columns[c].value));
    value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    (c == 0 ? shot_ : attack_) = value;
    for (int s = 0; s < 2; ++s) {
      // The spinners stand 28 pixels either side of the column's middle: in the first column the
      // middle is 12 + 62 = 74, so the centres are 46 and 102.
      const int centre = left + columnwidth / 2 + (s == 0 ? -28 : 28);
      QLabel* caption =
          AddLabel(this, s == 0 ? QStringLiteral("0.1") : QStringLiteral("1.0"), {centre - 20, 72, 40, 18});
      auto* spinner = new UpDown(s == 0 ? columns[c].fine : columns[c].coarse, centre - UpDown::width / 2, 92, this);
      spinner->SetCaption(caption);
      // Copied into the handler by value, because columns and the loop counters are gone by the
      // time a spinner is clicked.
      const Control control = s == 0 ? columns[c].finecontrol : columns[c].coarsecontrol;
      connect(spinner, &UpDown::Clicked, this, [this, control](SpinDirection dir) {
        model_.ChangeDelay(control, dir == SpinDirection::Up);
        Sync();
      });
    }
  }

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btn_ok"));
  ok->setDefault(true);
  ok->setGeometry(clientwidth / 2 - 100, clientheight - 46, 90, 30);
  connect(ok, &QPushButton::clicked, this, &QtBattleDelays::OK);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btn_cancel"));
  cancel->setGeometry(clientwidth / 2 + 10, clientheight - 46, 90, 30);
  connect(cancel, &QPushButton::clicked, this, &QtBattleDelays::Cancel);
  // Shows the model's texts before the first click, so the model must have been through
  // InitializeForm before the dialog is built.
  Sync();
}

void QtBattleDelays::OK() {
  model_.OK();
  accept();
}

void QtBattleDelays::Cancel() {
  model_.Cancel();
  reject();
}

// Both labels are rewritten whichever spinner was clicked, so the handler need not know which
// column it belongs to.
void QtBattleDelays::Sync() {
  shot_->setText(FromGameText(model_.lbl_shot));
  attack_->setText(FromGameText(model_.lbl_attack));
}

namespace {
// The delays of the human side's nation, as a new game sets them.
const bool screenshot = RegisterScreenshot({41, QStringLiteral("TBattleDelays"), [](ScreenshotSession& session) {
                                              ScreenshotBattle battle(session.Form().Context());
                                              TBattleDelays model(battle.ctx);
                                              // Has to run before the dialog is constructed, since
                                              // the constructor copies the label texts.
                                              model.InitializeForm();
                                              QtBattleDelays dialog(model, &session.Form());
                                              session.Save(&dialog, QStringLiteral("TBattleDelays"));
                                            }});
}  // namespace

}  // namespace marevast::ui
