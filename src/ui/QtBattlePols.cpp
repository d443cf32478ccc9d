/*
 * Builds the fixed-size peace offer window from the model's texts, asks for a yes or no, and
 * registers the window and its sample picture. The constructor lays out the offer lines, the terms
 * and the two buttons, whose clicks end the dialog through accept or reject. Ask runs the dialog
 * modally and turns its result code into an Answer. Both registrations run during static
 * initialisation.
 */
#include "ui/QtBattlePols.h"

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
#include "ui/WindowRegistry.h"
#include "views/TBattlePols.h"

namespace marevast::ui {

QtBattlePols::QtBattlePols(const TBattlePols& model, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TBattlePols"));
  setWindowTitle(QStringLiteral("Offer of peace"));
  setFixedSize(clientwidth, clientheight);
  move(10, 65);
  setFont(GameFont(10));

  // The first line names a nation and wraps when the pair of names makes it too long for one
  // line; the fixed line below follows it.
  const int width = clientwidth - 40;
  auto* result1 = new QLabel(FromGameText(model.lbl_result1), this);
  result1->setObjectName(QStringLiteral("lbl_result1"));
  result1->setFont(GameFont(11, true));
  auto* result2 = new QLabel(QString::fromLatin1(TBattlePols::lbl_result2), this);
  result2->setObjectName(QStringLiteral("lbl_result2"));
  result2->setFont(GameFont(11, true));
  // Both labels must have their text and font before they are stacked, because the wrapped height
  // depends on them.
  const int top = StackWrapped({result1, result2}, 20, 18, width, 0, 0) + 4;  // one paragraph

  // The terms give up height as the offer grows, so their lower edge stays at 222, clear of the
  // note at 240. With top = 72 the box starts at 86 and is 136 high; with top = 90 it starts at
  // 104 and is 118 high.
  AddPeaceTerms(this, {20, std::max(86, top + 14), width, 136 - std::max(0, top - 72)},
                {model.lbl_terms1, model.lbl_terms2, model.lbl_terms3});

  auto* yesnote = new QLabel(QString::fromLatin1(TBattlePols::lbl_yesnote), this);
  yesnote->setGeometry(20, 240, width, 22);
  auto* nonote = new QLabel(QString::fromLatin1(TBattlePols::lbl_nonote), this);
  nonote->setGeometry(20, 264, width, 22);

  auto* yes = new QPushButton(QStringLiteral("Yes"), this);
  yes->setObjectName(QStringLiteral("btn_yes"));
  yes->setGeometry(clientwidth / 2 - 110, clientheight - 50, 100, 30);
  connect(yes, &QPushButton::clicked, this, &QDialog::accept);
  auto* no = new QPushButton(QStringLiteral("No"), this);
  no->setObjectName(QStringLiteral("btn_no"));
  // Enter answers No, so a stray key press cannot accept the peace.
  no->setDefault(true);
  no->setGeometry(clientwidth / 2 + 10, clientheight - 50, 100, 30);
  connect(no, &QPushButton::clicked, this, &QDialog::reject);
}

// Any result other than Accepted counts as No, which covers Escape and the close box as well as
// the No button.
Answer QtBattlePols::Ask() { return exec() == QDialog::Accepted ? Answer::Yes : Answer::No; }

namespace {
const bool registered = RegisterDialogView<const TBattlePols, Answer>(
    [](const TBattlePols& model, QWidget* parent) { return QtBattlePols(model, parent).Ask(); });

// A computer nation has beaten the human army and offers peace: of all the nations, the one
// whose name makes the offer's first line longest, so the picture shows it wrapped whole.
const bool screenshot = RegisterScreenshot(
    {43, QStringLiteral("TBattlePols"), [](ScreenshotSession& session) {
       ScreenshotBattle battle(session.Form().Context());
       const GameState& s = battle.ctx.state();
       const int human = s.armies[s.attarmy].nat;
       // Must be the font of lbl_result1, or the widths measured here would not match the line as
       // drawn.
       const QFontMetrics metrics(GameFont(11, true));
       // Starting at -1 lets the first nation measured take the lead; on equal widths the earlier
       // nation stays.
       int widest = -1, winner = -1;
       for (int n = 0; n < nationcount; ++n) {
         if (n == human) continue;
         const TBattlePols offer(s, OfferPeace(battle.ctx, n, human));
         if (const int width = metrics.horizontalAdvance(FromGameText(offer.lbl_result1)); width > widest) {
           widest = width;
           winner = n;
         }
       }
       const TBattlePols model(s, OfferPeace(battle.ctx, winner, human));
       QtBattlePols dialog(model, &session.Form());
       session.Save(&dialog, QStringLiteral("TBattlePols"));
     }});
}  // namespace

}  // namespace marevast::ui
