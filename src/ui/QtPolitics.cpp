/*
 * Shows the nations against four relations and lets the player mark one for each. A click goes
 * through ChangeIR to the TPolitics model, and Sync then rewrites all rows from the model's
 * answers, so the buttons show its state and not the click. The column numbers 0 to 3 serve as
 * button ids and as the values exchanged with the model. OK and Cancel tell the model first and
 * close the dialog after.
 */
#include "ui/QtPolitics.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

#include "ui/DialogWidgets.h"
#include "ui/GameFont.h"
#include "ui/GameText.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"
#include "views/TPolitics.h"

namespace marevast::ui {

namespace {

// The name labels in nation order.
constexpr std::array<const char*, nationcount> nameLabels = {
    "lbl_rom", "lbl_car", "lbl_sel", "lbl_pto", "lbl_mac", "lbl_num", "lbl_gau", "lbl_gre",
    "lbl_cel", "lbl_ill", "lbl_dac", "lbl_bit", "lbl_gal", "lbl_arm", "lbl_med", "lbl_thr"};
constexpr std::array<const char*, QtPolitics::columns> columnCaptions = {"peace", "trade", "ally", "war"};

constexpr int headingtop = 8, firstrow = 30, rowheight = 23;
constexpr int nameleft = 16, namewidth = 130, firstcolumn = 170, columnwidth = 44;

}  // namespace

QtPolitics::QtPolitics(TPolitics& model, QWidget* parent) : QDialog(parent), model_(model) {
  SetUpDialog(this,
              {"TPolitics", QStringLiteral("International Relations"), clientwidth, clientheight, 20, 20, helpcontext});

  for (int c = 0; c < columns; ++c)
    AddCaption(this, nullptr, QString::fromLatin1(columnCaptions[c]), firstcolumn + c * columnwidth - 12, headingtop,
               columnwidth, Qt::AlignCenter)
        ->setFont(GameFont(9, true));

  for (int b = 0; b < nationcount; ++b) {
    const int top = firstrow + b * rowheight;
    names_[b] = AddCaption(this, nameLabels[b], FromGameText(model_.RowName(b)), nameleft, top, namewidth);
    // The four buttons of a row are one group: one of them is marked.
    auto* group = new QButtonGroup(this);
    for (int c = 0; c < columns; ++c) {
      auto* button = new QRadioButton(this);
      // Names count from 1 along the rows: row 2, column 3 gives 2 * 4 + 3 + 1 = 12, so
      // RadioButton12.
      button->setObjectName(QStringLiteral("RadioButton%1").arg(b * columns + c + 1));
      button->setGeometry(firstcolumn + c * columnwidth, top, 20, lineheight);
      group->addButton(button, c);
      // clicked is not sent by setChecked, so Sync can rewrite the marks without starting another
      // change.
      connect(button, &QRadioButton::clicked, this, [this, b, c] { ChangeIR(b, c); });
      buttons_[b][c] = button;
    }
  }

  // The rows end at 30 + 16 * 23 = 398 and the buttons start at 436 - 34 = 402, so higher rows
  // need a higher window.
  const int buttonstop = clientheight - 34;
  QPushButton* ok = AddButton(this, "btn_ok", QStringLiteral("OK"), {clientwidth / 2 - 100, buttonstop, 90, 28});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QtPolitics::OK);
  QPushButton* cancel =
      AddButton(this, "btn_cancel", QStringLiteral("Cancel"), {clientwidth / 2 + 10, buttonstop, 90, 28});
  connect(cancel, &QPushButton::clicked, this, &QtPolitics::Cancel);

  Sync();
}

void QtPolitics::ChangeIR(int nation, int column) {
  model_.ChangeIR(nation, column);
  Sync();
}

void QtPolitics::Sync() {
  for (int b = 0; b < nationcount; ++b) {
    names_[b]->setEnabled(!model_.NameGreyed(b));
    const int marked = model_.MarkedColumn(b);
    QButtonGroup* group = buttons_[b][0]->group();
    // A disabled row shows no mark, which an exclusive group would not allow.
    group->setExclusive(false);
    for (int c = 0; c < columns; ++c) {
      buttons_[b][c]->setEnabled(model_.RowEnabled(b));
      // A marked column outside 0 to 3 matches no button and leaves the row without a mark.
      buttons_[b][c]->setChecked(c == marked);
    }
    // Exclusive again once the row is set, so that Qt clears the old mark at the next click.
    group->setExclusive(true);
  }
}

void QtPolitics::OK() {
  model_.OK();  // commits the relations and refreshes the main window's forms
  accept();
}

// Also reached through the overridden reject, so the base version is called by its full name to
// avoid endless recursion.
void QtPolitics::Cancel() {
  model_.Cancel();
  QDialog::reject();
}

namespace {

// The menu command finds this entry by its name. The model is declared first because the dialog
// refers to it until its own destruction.
const bool commandRegistered = RegisterCommand(QStringLiteral("mn_Politics"), [](QtPremierForm& form) {
  TPolitics model(form.Context());
  QtPolitics dialog(model, &form);
  dialog.exec();
});

const bool screenshotRegistered = RegisterScreenshot({40, QStringLiteral("TPolitics"), [](ScreenshotSession& session) {
                                                        TPolitics model(session.Form().Context());
                                                        QtPolitics dialog(model, &session.Form());
                                                        session.Save(&dialog, QStringLiteral("TPolitics"));
                                                      }});

}  // namespace

}  // namespace marevast::ui
