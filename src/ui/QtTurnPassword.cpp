/*
 * Asks for a nation's password before a mailed turn is played. The constructor lays out the texts
 * it is given, the password field and two buttons tied directly to accept and reject. The dialog
 * compares nothing itself: the caller runs it, looks at the result and then takes the entry from
 * Password. The screenshot scene at the end fills it from the session's game state.
 */
#include "ui/QtTurnPassword.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "mail/TurnFile.h"
#include "ui/GameFont.h"
#include "ui/GameText.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"

namespace marevast::ui {

QtTurnPassword::QtTurnPassword(const QString& nation, const QString& leader, const QString& turn, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("TTurnPassword"));
  setWindowTitle(QStringLiteral("Turn by mail"));
  constexpr int clientwidth = 380, clientheight = 170;
  setFixedSize(clientwidth, clientheight);
  // Both names go into one arg call, which fills the places in a single pass, so a percent sign
  // and digit inside a nation's name is left alone.
  auto* title = new QLabel(QStringLiteral("%1's turn   (%2)").arg(nation, leader), this);
  title->setObjectName(QStringLiteral("lbl_nation"));
  title->setFont(GameFont(12, true));
  title->setGeometry(12, 10, clientwidth - 24, 24);
  auto* when = new QLabel(turn, this);
  when->setObjectName(QStringLiteral("lbl_turn"));
  when->setFont(GameFont(10));
  when->setGeometry(12, 38, clientwidth - 24, 20);
  auto* ask = new QLabel(QStringLiteral("The password of %1:").arg(nation), this);
  ask->setFont(GameFont(10));
  ask->setGeometry(12, 70, clientwidth - 24, 20);
  password_ = new QLineEdit(this);
  password_->setObjectName(QStringLiteral("ed_password"));
  // This changes only what is drawn; text() still returns the characters typed.
  password_->setEchoMode(QLineEdit::Password);
  password_->setGeometry(12, 94, clientwidth - 24, 26);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btn_ok"));
  ok->setDefault(true);
  // OK covers 80 to 180 and Cancel 200 to 300, evenly about the centre at 190.
  ok->setGeometry(clientwidth / 2 - 110, clientheight - 38, 100, 28);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btn_cancel"));
  cancel->setGeometry(clientwidth / 2 + 10, clientheight - 38, 100, 28);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The player can type at once and finish with Enter, as OK is the default button.
  password_->setFocus();
}

// Reads the field itself, so it works after the dialog has closed but only while the dialog object
// exists.
QString QtTurnPassword::Password() const { return password_->text(); }

}  // namespace marevast::ui

namespace marevast::ui {
namespace {
const bool screenshotRegistered = RegisterScreenshot(
    {18, QStringLiteral("TTurnPassword"), [](ScreenshotSession& session) {
       const GameState& s = session.Form().State();
       const int nation = ScreenshotSession::humanNation;
       // Names and date come from the game state, while the turn number is fixed text for the
       // picture.
       QtTurnPassword dialog(FromGameText(Text(s.nations[nation].name)), FromGameText(Text(s.nations[nation].leader)),
                             QStringLiteral("Turn 7 of the game by mail, ") + FromGameText(TurnDate(s)),
                             &session.Form());
       session.Save(&dialog, QStringLiteral("TTurnPassword"));
     }});
}  // namespace
}  // namespace marevast::ui
