/*
 * Builds the closing report for a human leader: three wrapped lines of text, then a frame
 * comparing the nation in two columns, then an OK button. Everything happens in the constructor,
 * which copies the report's texts into labels and keeps no reference to it. The height of the text
 * decides where the frame goes, so the text is stacked first. Nothing changes afterwards, and OK
 * simply closes the dialog.
 */
#include "ui/QtHumanFalls.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "ui/DialogWidgets.h"
#include "ui/GameFont.h"
#include "ui/GameText.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"

namespace marevast::ui {

// The report is read only while the constructor runs, so a temporary will do, as in the screenshot
// below.
QtHumanFalls::QtHumanFalls(const THumanFalls& report, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("THumanFalls"));
  setWindowTitle(QStringLiteral("End of Game"));
  setFixedSize(clientwidth, clientheight);
  move(10, 60);

  // Labels are children of the dialog, which deletes them. Word wrap is on for all of them; the
  // report lines get an empty rectangle here, as StackWrapped sets their place.
  auto label = [this](const char* name, const std::string& text, QRect where, QFont font, Qt::Alignment align) {
    auto* l = new QLabel(FromGameText(text), this);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(where);
    l->setFont(font);
    l->setAlignment(align);
    l->setWordWrap(true);
    return l;
  };
  const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter, left = Qt::AlignLeft | Qt::AlignVCenter;
  // The three report lines name the leader and the nation and wrap as their length needs; each
  // keeps at least the room of two lines and the figures' frame follows them.
  const int top = StackWrapped({label("lbl_result1", report.result1, {}, GameFont(12, true), centred),
                                label("lbl_result2", report.result2, {}, GameFont(11), centred),
                                label("lbl_changes", report.changes, {}, GameFont(10), centred)},
                               16, 10, clientwidth - 32, 38, 4);

  auto* frame = new QFrame(this);
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  // The frame stands at 158 or lower. If the texts end at 132 it stays at 158; if they wrap down
  // to 170 it moves to 172.
  const int frametop = std::max(158, top + 2);
  frame->setGeometry(16, frametop, clientwidth - 32, 124);
  // Each column is (450 - 48) / 2 = 201 wide, so they start at 24 and 233 and the second ends at
  // 434, the frame's right edge.
  const int columnwidth = (clientwidth - 48) / 2;
  const int lefts[2] = {24, 24 + columnwidth + 8};
  // Both tables share one order, nation, population, cities and money, so that a text and its
  // object name have the same indices. The pointers refer to the report's own strings and are not
  // kept.
  const std::string* columns[2][4] = {{&report.nat1, &report.pop1, &report.cities1, &report.money1},
                                      {&report.nat2, &report.pop2, &report.cities2, &report.money2}};
  const char* names[2][4] = {{"lbl_nat1", "lbl_pop1", "lbl_cities1", "lbl_money1"},
                             {"lbl_nat2", "lbl_pop2", "lbl_cities2", "lbl_money2"}};
  // Rows are 27 apart: with the frame at 158 they start at 166, 193, 220 and 247, and the last
  // ends at 271, inside the frame's lower edge at 282. Only the nation's name in row 0 is bold.
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < 4; ++r)
      label(names[c][r], *columns[c][r], {lefts[c], frametop + 8 + r * 27, columnwidth, 24}, GameFont(10, r == 0),
            left);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btn_ok"));
  ok->setDefault(true);
  ok->setGeometry(clientwidth / 2 - 50, clientheight - 50, 100, 30);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

namespace {
const bool screenshotRegistered = RegisterScreenshot(
    {12, QStringLiteral("THumanFalls"), [](ScreenshotSession& session) {
       // The report temporary lasts until the dialog is constructed, which is as long as its
       // strings are needed.
       QtHumanFalls dialog(THumanFalls(session.Form().State(), ScreenshotSession::humanNation), &session.Form());
       session.Save(&dialog, QStringLiteral("THumanFalls"));
     }});
}  // namespace

}  // namespace marevast::ui
