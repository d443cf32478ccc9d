/*
 * Builds the balance sheet from constant tables of rows and fills its figures from the texts in
 * the model. AddColumn lays out one framed column and hands back its figure labels in row order;
 * the constructor joins both columns and the two bottom lines into figures_. Sync then pairs
 * labels with texts purely by position, so the tables, the order of the AddColumn calls and the
 * list in Sync have to stay in step. Each time the sheet is shown the model recomputes before its
 * texts are copied. The menu command and the screenshot entry at the end register themselves
 * during static initialisation.
 */
#include "ui/QtBalanceSheet.h"

#include <QGroupBox>

#include "ui/DialogWidgets.h"
#include "ui/GameFont.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"
#include "views/TBalanceSheet.h"

namespace marevast::ui {

namespace {

// Every figure is in talents; the tool tips say so, and what each one counts.
struct Row {
  // Goes to AddFigure for the figure's label; the caption beside it is added with a null name.
  const char* name;
  const char* caption;
  const char* tip;
};
// The order matters: Sync expects tax, tribute and trade first, and the constructor passes the row
// count 3 by hand, so a new row needs changes in both places.
constexpr Row revenue[] = {
    {"lbl_tax", "Taxes", "Talents a quarter: the nation's tribute base taken at the tax rate."},
    {"lbl_tribute", "Tribute", "Talents a quarter: a quarter of the nation's tribute base."},
    {"lbl_trade", "Trade", "Talents a quarter from trade partners and allies: a twelfth of each one's tribute base."}};
constexpr Row expenditure[] = {
    {"lbl_admin", "Administration", "Talents a quarter: 7 for each city and 1 for every 20,000 people."},
    {"lbl_fleets", "Fleets", "Talents a quarter: 3 for every ship, fleets still being built included."},
    {"lbl_recruits", "Army recruits",
     "Talents a quarter for the recruits in training: their type's upkeep for every 200 men."},
    {"lbl_regs", "Regular units",
     "Talents a quarter for the regular units of every army: their type's upkeep for every 200 men."},
    {"lbl_mercs", "Mercenary units",
     "Talents a quarter each army pays its mercenaries from its own money: the upkeep for every 200 men, times their "
     "quality, "
     "divided by 5."}};
// Entry 0 closes the revenue column and entry 1 the expenditure column.
constexpr Row totals[] = {{"lbl_totrev", "Total", "Talents the nation takes in each quarter."},
                          {"lbl_totexp", "Total", "Talents the nation and its armies pay out each quarter."}};
constexpr Row bottom[] = {
    {"lbl_balance", "Balance", "The treasury: the talents the nation holds now; below 0 it is in debt."},
    {"lbl_debtlimit", "Debt limit",
     "How far the treasury may fall below 0: a debt beyond this leaves the army unpaid, and it overthrows the "
     "leader."}};

constexpr int frametop = 10, rowtop = 34, rowheight = 28, framewidth = 196;
// Within a frame the caption runs from 12 to 112 and the figure starts at 196 - 72 - 12 = 112, so
// the two meet exactly; widening one means narrowing the other.
constexpr int captionindent = 12, captionwidth = 100, figurewidth = 72;

// A framed column of rows and its total; returns the figure labels in order.
void AddColumn(QWidget* parent, const QString& title, const Row* rows, int count, const Row& totalRow, int left,
               std::vector<QLabel*>& figures) {
  auto* frame = new QGroupBox(title, parent);
  frame->setFont(GameFont(10, true));
  // Room for the rows, the total and a margin: with 3 rows the height is 24 + 4 * 28 + 14 = 150,
  // with 5 rows 206.
  frame->setGeometry(left, frametop, framewidth, rowtop - frametop + (count + 1) * rowheight + 14);
  // The labels are siblings of the frame, not its children, so they use dialog coordinates and the
  // frame has to lie beneath them.
  frame->lower();
  const int figureleft = left + framewidth - figurewidth - 12;
  // Runs one step past the rows: the step i == count is the total, taken from totalRow, so
  // rows[count] is never read.
  for (int i = 0; i <= count; ++i) {
    // The total stands 6 pixels lower to set it apart: with 3 rows its top is 34 + 84 + 6 = 124.
    const int top = rowtop + i * rowheight + (i == count ? 6 : 0);
    const bool total = i == count;
    const Row& row = total ? totalRow : rows[i];
    QLabel* caption =
        AddCaption(parent, nullptr, QString::fromLatin1(row.caption), left + captionindent, top + 1, captionwidth);
    if (total) caption->setFont(GameFont(9, true));
    QLabel* figure = AddFigure(parent, row.name, figureleft, top, figurewidth);
    for (QLabel* label : {caption, figure}) label->setToolTip(QString::fromLatin1(row.tip));
    figures.push_back(figure);
  }
}

}  // namespace

QtBalanceSheet::QtBalanceSheet(TBalanceSheet& model, QWidget* parent) : QDialog(parent), model_(model) {
  SetUpDialog(this, {"TBalanceSheet", QStringLiteral("Balance sheet"), clientwidth, clientheight, 20, 20});

  std::vector<QLabel*> income, expenses;
  AddColumn(this, QStringLiteral("Revenue"), revenue, 3, totals[0], 10, income);
  AddColumn(this, QStringLiteral("Expenditure"), expenditure, 5, totals[1], clientwidth - 10 - framewidth, expenses);
  // The joined list holds 4 revenue labels, 6 expenditure labels and, after the loop below, 2
  // more: 12, as many as Sync has texts.
  figures_ = income;
  figures_.insert(figures_.end(), expenses.begin(), expenses.end());

  // The same sums as in AddColumn with left = 10, so the treasury and debt limit line up under the
  // revenue column.
  const int left = 10 + captionindent, figureleft = 10 + framewidth - figurewidth - 12;
  const int balancetop = 256;
  for (int i = 0; i < 2; ++i) {
    QLabel* caption = AddCaption(this, nullptr, QString::fromLatin1(bottom[i].caption), left,
                                 balancetop + i * rowheight + 1, captionwidth);
    caption->setFont(GameFont(9, true));
    QLabel* figure = AddFigure(this, bottom[i].name, figureleft, balancetop + i * rowheight, figurewidth);
    for (QLabel* label : {caption, figure}) label->setToolTip(QString::fromLatin1(bottom[i].tip));
    figures_.push_back(figure);
  }

  QPushButton* ok = AddButton(this, "btn_ok", QStringLiteral("OK"), {clientwidth / 2 - 45, clientheight - 44, 90, 28});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  Sync();
}

// Paint has to come before Sync, which merely copies the texts the model holds at that moment.
void QtBalanceSheet::showEvent(QShowEvent* event) {
  model_.Paint();
  Sync();
  QDialog::showEvent(event);
}

void QtBalanceSheet::Sync() {
  const TBalanceSheet::Texts& t = model_.texts;
  // In the order of figures_, each column's total straight after its rows. The loop below is
  // bounded by the labels, not by this list, so a label added without a text here would read past
  // its end.
  const std::string* texts[] = {&t.tax,      &t.tribute, &t.trade, &t.totrev, &t.admin,   &t.fleets,
                                &t.recruits, &t.regs,    &t.mercs, &t.totexp, &t.balance, &t.debtlimit};
  for (size_t i = 0; i < figures_.size(); ++i) SetGameText(figures_[i], *texts[i]);
}

namespace {

const bool commandRegistered = RegisterCommand(QStringLiteral("mn_Balancesheet"), [](QtPremierForm& form) {
  // The dialog keeps a reference to the model, so the model is declared first and outlives it;
  // both go when exec returns.
  TBalanceSheet model(form.State(), form.State().turn);
  QtBalanceSheet dialog(model, &form);
  dialog.exec();
});

const bool screenshotRegistered =
    RegisterScreenshot({42, QStringLiteral("TBalanceSheet"), [](ScreenshotSession& session) {
                          TBalanceSheet model(session.Form().State(), session.Form().State().turn);
                          QtBalanceSheet dialog(model, &session.Form());
                          session.Save(&dialog, QStringLiteral("TBalanceSheet"));
                        }});

}  // namespace

}  // namespace marevast::ui
