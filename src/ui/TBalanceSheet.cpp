/*
 * Shows a nation's quarterly accounts as two framed columns, revenue and expenditure, with the
 * balance and the debt limit below. The constructor builds the labels and collects the figure
 * labels in figures_; Sync then fills them by position from the texts the rules hold. Each show
 * event has the rules recompute those texts first. Two static registrations at the end open the
 * sheet from a command of the main window and for a screenshot.
 */
#include "ui/TBalanceSheet.h"

#include <QGroupBox>

#include "policy/Taxation.h"
#include "ui/DialogWidgets.h"
#include "ui/GameFont.h"
#include "ui/Screenshots.h"
#include "ui/TPremierForm.h"
#include "ui/WindowRegistry.h"

namespace marevast::ui {

namespace {

struct Row {
  const char* name;
  const char* caption;
};
constexpr Row revenue[] = {{"lbl_tax", "Taxes"}, {"lbl_tribute", "Tribute"}, {"lbl_trade", "Trade"}};
constexpr Row expenditure[] = {{"lbl_admin", "Administration"}, {"lbl_fleets", "Fleets"},
                               {"lbl_recruits", "Army recruits"}, {"lbl_regs", "Regular units"},
                               {"lbl_mercs", "Mercenary units"}};

constexpr int frametop = 10, rowtop = 34, rowheight = 28, framewidth = 196;
constexpr int captionindent = 12, captionwidth = 100, figurewidth = 72;

// A framed column of rows and its total; returns the figure labels in order.
void AddColumn(QWidget* parent, const QString& title, const Row* rows, int count, const char* totalName, int left,
               std::vector<QLabel*>& figures) {
  auto* frame = new QGroupBox(title, parent);
  frame->setFont(GameFont(10, true));
  // Room for the rows, the total and a 14-pixel foot: with 3 rows 24 + 4 * 28 + 14 = 150 pixels,
  // with 5 rows 206, which ends at 216, above the balance line at 256.
  frame->setGeometry(left, frametop, framewidth, rowtop - frametop + (count + 1) * rowheight + 14);
  // The labels are children of the dialog, not of the frame, so they use dialog coordinates and
  // the frame has to stay beneath them.
  frame->lower();
  const int figureleft = left + framewidth - figurewidth - 12;
  // The loop runs one step past the rows: i == count is the total, which must not index rows and
  // stands 6 pixels lower.
  for (int i = 0; i <= count; ++i) {
    const int top = rowtop + i * rowheight + (i == count ? 6 : 0);
    const bool total = i == count;
    QLabel* caption = AddCaption(parent, nullptr, QString::fromLatin1(total ? "Total" : rows[i].caption),
                                 left + captionindent, top + 1, captionwidth);
    if (total) caption->setFont(GameFont(9, true));
    figures.push_back(AddFigure(parent, total ? totalName : rows[i].name, figureleft, top, figurewidth));
  }
}

}  // namespace

TBalanceSheet::TBalanceSheet(marevast::TBalanceSheet& rules, QWidget* parent) : QDialog(parent), rules_(rules) {
  SetUpDialog(this, {"TBalanceSheet", QStringLiteral("Balance sheet"), clientwidth, clientheight, 20, 20});

  std::vector<QLabel*> income, expenses;
  AddColumn(this, QStringLiteral("Revenue"), revenue, 3, "lbl_totrev", 10, income);
  AddColumn(this, QStringLiteral("Expenditure"), expenditure, 5, "lbl_totexp", clientwidth - 10 - framewidth, expenses);
  // Sync pairs labels with texts by index alone, so this order is fixed: 4 revenue figures, 6
  // expenditure figures, then balance and debt limit, 12 in all.
  figures_ = income;
  figures_.insert(figures_.end(), expenses.begin(), expenses.end());

  const int left = 10 + captionindent, figureleft = 10 + framewidth - figurewidth - 12;
  const int balancetop = 256;
  const std::pair<const char*, const char*> bottom[] = {{"lbl_balance", "Balance"}, {"lbl_debtlimit", "Debt limit"}};
  for (int i = 0; i < 2; ++i) {
    AddCaption(this, nullptr, QString::fromLatin1(bottom[i].second), left, balancetop + i * rowheight + 1, captionwidth)
        ->setFont(GameFont(9, true));
    figures_.push_back(AddFigure(this, bottom[i].first, figureleft, balancetop + i * rowheight, figurewidth));
  }

  QPushButton* ok = AddButton(this, "btn_ok", QStringLiteral("OK"), {clientwidth / 2 - 45, clientheight - 44, 90, 28});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  Sync();
}

void TBalanceSheet::showEvent(QShowEvent* event) {
  // Paint comes first, since Sync only copies the texts the rules already hold.
  rules_.Paint();
  Sync();
  QDialog::showEvent(event);
}

void TBalanceSheet::Sync() {
  const marevast::TBalanceSheet::Texts& t = rules_.texts;
  const std::string* texts[] = {&t.tax,  &t.tribute, &t.trade,  &t.totrev, &t.admin,   &t.fleets,
                                &t.recruits, &t.regs, &t.mercs, &t.totexp, &t.balance, &t.debtlimit};
  for (size_t i = 0; i < figures_.size(); ++i) SetGameText(figures_[i], *texts[i]);
}

namespace {

const bool commandRegistered = RegisterCommand(QStringLiteral("mn_Balancesheet"), [](TPremierForm& form) {
  // The dialog keeps a reference to these rules, so they are declared first and destroyed last.
  marevast::TBalanceSheet rules(form.State(), form.State().turn);
  TBalanceSheet dialog(rules, &form);
  dialog.exec();
});

const bool screenshotRegistered = RegisterScreenshot({42, QStringLiteral("TBalanceSheet"), [](ScreenshotSession& session) {
  marevast::TBalanceSheet rules(session.Form().State(), session.Form().State().turn);
  TBalanceSheet dialog(rules, &session.Form());
  session.Save(&dialog, QStringLiteral("TBalanceSheet"));
}});

}  // namespace

}  // namespace marevast::ui
