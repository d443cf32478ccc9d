/*
 * Lets the user choose which nations are played by people and type their leaders' names. The
 * TPickLeaders model holds the state: a click on a box goes through HumanOrComputer to the model,
 * and Sync then copies all rows back into the widgets, while typed text goes to the model without
 * a Sync. The widget arrays and the model's rows share the nation number as index. A caller reads
 * PlayByMail after exec.
 */
#include "ui/QtPickLeaders.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/ComputerPlayers.h"
#include "ui/GameFont.h"
#include "ui/GameText.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"
#include "views/TPickLeaders.h"

namespace marevast::ui {

namespace {

// The rows' object names: pnl_rome, cbx_rome, ed_rome ... in nation order.
constexpr std::array<const char*, nationcount> rowNames = {
    "rome",       "carthage", "seleucid", "ptolemaic", "macedonia", "numidia", "gaul",  "greece",
    "celtiberia", "illyria",  "dacia",    "bithynia",  "galatia",   "armenia", "media", "thracia"};

// The sixteen rows end at 32 + 16 * 22 = 384, and the block for the computer players starts 4
// pixels lower, at 388.
constexpr int headingtop = 8, firstrow = 32, rowheight = 22;
constexpr int panelleft = 12, panelwidth = 130, boxleft = 168, fieldleft = 210, fieldwidth = 236;

}  // namespace

QtPickLeaders::QtPickLeaders(TPickLeaders& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TPickLeaders"));
  setWindowTitle(QStringLiteral("Human and computer leaders"));
  setFixedSize(clientwidth, clientheight);
  move(10, 60);

  const QFont heading = GameFont(10, true);
  const std::pair<const char*, int> headings[] = {
      {"Nation", panelleft}, {"human", boxleft - 10}, {"Leader's name", fieldleft}};
  for (const auto& [text, left] : headings) {
    auto* label = new QLabel(QString::fromLatin1(text), this);
    label->setFont(heading);
    label->move(left, headingtop);
  }

  for (int n = 0; n < nationcount; ++n) {
    const int top = firstrow + n * rowheight;
    auto* panel = new QLabel(this);
    panel->setObjectName(QStringLiteral("pnl_") + rowNames[n]);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(panelleft, top, panelwidth, rowheight - 2);
    panel->setFont(GameFont(10));
    panels_[n] = panel;

    auto* box = new QCheckBox(this);
    box->setObjectName(QStringLiteral("cbx_") + rowNames[n]);
    box->move(boxleft, top + 1);
    // clicked reports the user's own presses and not setChecked, so a tick set by Sync does not
    // come back as a press.
    connect(box, &QCheckBox::clicked, this, [this, n] { HumanOrComputer(n); });
    boxes_[n] = box;

    auto* field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("ed_") + rowNames[n]);
    field->setGeometry(fieldleft, top, fieldwidth, rowheight - 2);
    field->setMaxLength(leadertextlength);
    // Only what a saved game can hold: the files' code page, at most 25 characters.
    field->setValidator(new GameTextValidator(leadertextlength, field));
    // textEdited is sent for typing and not for setText, so a name written by Sync is not sent
    // back to the model.
    connect(field, &QLineEdit::textEdited, this,
            [this, n](const QString& text) { model_.SetLeaderText(n, ToGameText(text)); });
    fields_[n] = field;
  }

  // The choice of computer, in a block of its own under the rows.
  computerPlayers_ = new ComputerPlayersBlock(this);
  computerPlayers_->setGeometry(panelleft, firstrow + nationcount * rowheight + 4, clientwidth - 2 * panelleft,
                                ComputerPlayersBlock::blockheight);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btn_ok"));
  ok->setDefault(true);
  ok->setGeometry(clientwidth / 2 - 110, clientheight - 40, 100, 28);
  connect(ok, &QPushButton::clicked, this, &QtPickLeaders::OK);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btn_cancel"));
  cancel->setGeometry(clientwidth / 2 + 10, clientheight - 40, 100, 28);
  connect(cancel, &QPushButton::clicked, this, &QtPickLeaders::Cancel);
  // The widgets above have no captions, ticks or names yet; this first pass fills them from the
  // model.
  Sync();
}

// A game by mail, beside the buttons; only File > New has the box.
void QtPickLeaders::OfferPlayByMail() {
  if (bymail_) return;
  bymail_ = new QCheckBox(QStringLiteral("By mail"), this);
  bymail_->setObjectName(QStringLiteral("cbx_bymail"));
  bymail_->setToolTip(QStringLiteral("Each human player plays on his own computer; the turns travel as files"));
  // The width stops 6 pixels short of OK: 460 / 2 - 110 - 12 - 6 = 102, so the box runs from 12 to
  // 114 and OK starts at 120.
  bymail_->setGeometry(panelleft, clientheight - 36, clientwidth / 2 - 110 - panelleft - 6, 22);
  // Qt keeps a child hidden when it is added to a window already on the screen, so it is shown
  // explicitly.
  bymail_->show();
  // In reading order: the box comes before the buttons it stands beside.
  auto* ok = findChild<QPushButton*>(QStringLiteral("btn_ok"));
  // By default the tab order follows creation, which would put this box after Cancel; the two
  // calls chain box, OK and Cancel.
  QWidget::setTabOrder(bymail_, ok);
  QWidget::setTabOrder(ok, findChild<QPushButton*>(QStringLiteral("btn_cancel")));
}

// False as well when the box was not offered, so the caller need not remember whether it was.
bool QtPickLeaders::PlayByMail() const { return bymail_ && bymail_->isChecked(); }

// Qt has already flipped the box when this runs; Sync then sets it to what the model decided.
void QtPickLeaders::HumanOrComputer(int nation) {
  model_.HumanOrComputer(nation);
  Sync();
}

void QtPickLeaders::Sync() {
  for (int n = 0; n < nationcount; ++n) {
    const TPickLeaders::Row& row = model_.rows[n];
    panels_[n]->setText(FromGameText(row.caption));
    const QSignalBlocker block(boxes_[n]);
    boxes_[n]->setEnabled(row.boxEnabled);
    boxes_[n]->setChecked(row.ticked);
    // setText moves the cursor and drops the selection, so a field that already agrees with the
    // model is left alone.
    if (fields_[n]->text() != FromGameText(row.text)) fields_[n]->setText(FromGameText(row.text));
    fields_[n]->setEnabled(row.textEnabled);
    if (row.focused) {
      // The focus follows setEnabled because a disabled field cannot take it. With the whole name
      // selected, the first key typed replaces it.
      fields_[n]->setFocus();
      fields_[n]->selectAll();
    }
  }
}

// Hiding the dialog before play begins is enough for nothing of it to stay on the screen.
void QtPickLeaders::OK() {
  // QtPremierForm::PickLeaders applies the stored computer players as soon as exec returns, so the
  // choice is committed before accept.
  computerPlayers_->Commit();
  model_.OK();
  accept();
}

// The overridden reject calls this method, so Escape and the window's close button reach the model
// too. The base version must be named in full below: a plain reject() would call back here without
// end.
void QtPickLeaders::Cancel() {
  model_.Cancel();
  QDialog::reject();
}

namespace {
const bool screenshotRegistered =
    RegisterScreenshot({10, QStringLiteral("TPickLeaders"), [](ScreenshotSession& session) {
                          // Declared before the dialog, which keeps a reference to it, so that it
                          // is destroyed after the dialog.
                          TPickLeaders model(session.Form().Context());
                          QtPickLeaders dialog(model, &session.Form());
                          dialog.OfferPlayByMail();  // as File > New shows it
                          session.Save(&dialog, QStringLiteral("TPickLeaders"));
                        }});
}  // namespace

}  // namespace marevast::ui
