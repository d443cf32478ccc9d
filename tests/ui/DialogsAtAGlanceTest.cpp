// Every dialog as the screenshots open it (the shipped scenario, Carthage on turn), worked with
// the keyboard and read at a glance: Enter presses the focused button, and the default one only
// when no button has the focus; Tab goes through the controls in reading order; each spinner
// takes the focus and answers the arrow and page keys as its arrows; F1 opens the window's own
// page and the help caption names it; every text fits its label. The peace and battle dialogs
// are read for every pair of nations, and the dialogs that show a city, leader or unit name with
// the longest names there are.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>

#include "combat/BattleEnd.h"
#include "support/UiTestSupport.h"
#include "ui/BattleScreenshot.h"
#include "ui/GameFont.h"
#include "ui/GameText.h"
#include "ui/HelpWindow.h"
#include "ui/QtBattleOver.h"
#include "ui/QtBattlePols.h"
#include "ui/QtFrontend.h"
#include "ui/QtHVHBatPols.h"
#include "ui/QtHumanFalls.h"
#include "ui/QtPremierForm.h"
#include "ui/QtRenameArmyUnit.h"
#include "ui/QtSplitArmyUnit.h"
#include "ui/ScreenshotScenes.h"
#include "ui/Screenshots.h"
#include "ui/UpDown.h"
#include "ui/WindowRegistry.h"
#include "views/TBattleOver.h"
#include "views/TBattlePols.h"
#include "views/TChangeArmyUnits.h"
#include "views/THVHBatPols.h"
#include "views/TInformation.h"
#include "views/TRenameArmyUnit.h"
#include "views/TSplitArmyUnit.h"

namespace marevast::ui::testing {
namespace {

// The texts of a window wider than their labels (a wrapping label: taller than its height, or a
// word wider than a line); buttons, check boxes and radio buttons whose caption is cut.
QStringList TextsThatDoNotFit(QWidget* window) {
  QStringList cut;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull()) continue;
    if (label->window() != window) continue;
    const QString text = label->textFormat() == Qt::RichText
                             ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                             : label->text();
    const QFontMetrics metrics(label->font());
    const int room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
    const QString what = QStringLiteral("%1 \"%2\"").arg(label->objectName(), text);
    if (label->wordWrap()) {
      for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > room) cut << what + QStringLiteral(" (a word is wider than the label)");
      const int needed = label->heightForWidth(label->width());
      if (needed > label->height())
        cut << what + QStringLiteral(" needs %1 px of height, has %2").arg(needed).arg(label->height());
    } else {
      for (const QString& line : text.split('\n')) {
        const int needed = metrics.horizontalAdvance(line);
        if (needed > room) cut << what + QStringLiteral(" needs %1 px, has %2").arg(needed).arg(room);
      }
    }
  }
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(window) || button->text().isEmpty() || button->window() != window) continue;
    // A check box or radio button needs its indicator too; a push or tool button its margins.
    const bool indicator = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    const int needed = indicator ? button->sizeHint().width()
                                 : button->fontMetrics().horizontalAdvance(button->text()) +
                                       2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    if (needed > button->width())
      cut << QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                 .arg(button->objectName(), button->text())
                 .arg(needed)
                 .arg(button->width());
  }
  return cut;
}

// Where a label's text is drawn (its lines as wrapped, placed by the label's alignment), in the
// window's coordinates.
QRect DrawnText(QLabel* label, QWidget* window) {
  const QRect room =
      label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
  const QFontMetrics metrics(label->font());
  const QSize size = label->wordWrap()
                         ? metrics.boundingRect(room, Qt::TextWordWrap | int(label->alignment()), label->text()).size()
                         : metrics.size(0, label->text());
  const QRect drawn =
      QStyle::alignedRect(label->layoutDirection(), label->alignment(), size.boundedTo(room.size()), room);
  return QRect(label->mapTo(window, drawn.topLeft()), drawn.size());
}

// Texts drawn over one another, or over a control: two labels' texts, or a label's text and a
// button, a spinner, a list or an edit box.
QStringList TextsOverOthers(QWidget* window) {
  QStringList found;
  QList<QLabel*> labels;
  for (QLabel* label : window->findChildren<QLabel*>())
    if (label->isVisibleTo(window) && !label->text().isEmpty() && label->pixmap().isNull() && label->window() == window)
      labels << label;
  QList<QWidget*> controls;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (w->isVisibleTo(window) && w->window() == window && w->parentWidget() == window &&
        (qobject_cast<QAbstractButton*>(w) || qobject_cast<UpDown*>(w) || qobject_cast<QAbstractItemView*>(w) ||
         qobject_cast<QLineEdit*>(w)))
      controls << w;
  // Two pixels of the line boxes may meet (captions two lines to the figure, set close): no glyph
  // reaches there.
  auto over = [](const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.height() > 2 && both.width() > 2;
  };
  for (int i = 0; i < labels.size(); ++i) {
    const QRect text = DrawnText(labels[i], window);
    for (int k = i + 1; k < labels.size(); ++k)
      if (over(text, DrawnText(labels[k], window)))
        found << QStringLiteral("\"%1\" over \"%2\"").arg(labels[i]->text(), labels[k]->text());
    for (QWidget* control : controls)
      if (over(text, QRect(control->mapTo(window, QPoint()), control->size())))
        found << QStringLiteral("\"%1\" over %2").arg(labels[i]->text(), control->objectName());
  }
  return found;
}

// The controls Tab visits, in order, from the first one, once round.
QList<QWidget*> TabChain(QWidget* window) {
  QList<QWidget*> chain;
  QWidget* first = nullptr;
  for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
    if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
      continue;
    first = w;
    break;
  }
  if (!first) return chain;
  first->setFocus(Qt::TabFocusReason);
  for (int guard = 0; guard < 200; ++guard) {
    QWidget* now = QApplication::focusWidget();
    if (!now || chain.contains(now)) break;
    chain << now;
    QTest::keyClick(now, Qt::Key_Tab);
  }
  return chain;
}

// A step of the Tab order that goes back against the reading order: up within the same column,
// or left within the same row.
QStringList StepsAgainstReading(const QList<QWidget*>& chain, QWidget* window) {
  QStringList back;
  for (int i = 1; i < chain.size(); ++i) {
    const QRect a(chain[i - 1]->mapTo(window, QPoint()), chain[i - 1]->size());
    const QRect b(chain[i]->mapTo(window, QPoint()), chain[i]->size());
    const bool sameColumn = b.left() < a.right() && a.left() < b.right();
    const bool sameRow = b.top() < a.bottom() && a.top() < b.bottom();
    if ((sameColumn && b.bottom() < a.top()) || (sameRow && !sameColumn && b.right() < a.left()))
      back << chain[i - 1]->objectName() + QStringLiteral(" -> ") + chain[i]->objectName();
  }
  return back;
}

// The screenshots' game reads its scenario from the working directory, as the program does.
struct InGameDirectory {
  InGameDirectory() { QDir::setCurrent(QStringLiteral(MAREVAST_GAME_DIR)); }
  ~InGameDirectory() { QDir::setCurrent(before); }
  QString before = QDir::currentPath();
};

QString ManualFolder() { return QStringLiteral(MAREVAST_GAME_DIR "/help"); }

std::map<QString, QString> WindowPages() {
  std::map<QString, QString> pages;
  QFile file(QDir(ManualFolder()).filePath(QStringLiteral("windows.tsv")));
  if (!file.open(QIODevice::ReadOnly)) return pages;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    const QStringList fields = line.trimmed().split('\t');
    if (fields.size() == 2) pages[fields[0]] = fields[1];
  }
  return pages;
}

// The heading of the section an anchor of a page opens.
QString SectionHeading(const QString& target) {
  QFile file(QDir(ManualFolder()).filePath(target.section('#', 0, 0)));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString html = QString::fromUtf8(file.readAll());
  const QRegularExpression heading(
      QStringLiteral("<h[1-6]><a name=\"%1\"></a>(.*?)</h[1-6]>").arg(target.section('#', 1)));
  return QTextDocumentFragment::fromHtml(heading.match(html).captured(1)).toPlainText().simplified();
}

// The button of each dialog that Enter presses when no button has the focus.
const std::map<QString, QString> defaultButtons = {
    {"TPickLeaders", "btn_ok"},
    {"TToEndTurn", "Button1"},
    {"THumanFalls", "btn_ok"},
    {"TAboutMarevast", "btn_ok"},
    {"TPolitics", "btn_ok"},
    {"TChangeTax", "btn_ok"},
    {"TBalanceSheet", "btn_ok"},
    {"TArmyRecruits", "btn_ok"},
    {"TBuildFleet", "btn_ok"},
    {"TFindCity", "btn_ok"},
    {"TAFSupply", "btn_ok"},
    {"TFortifyCity", "btn_ok"},
    {"TRepairFleet", "btn_ok"},
    {"TRecruitMercs", "btn_ok"},
    {"TArmyToArmy", "btn_ok"},
    {"TChangeArmyUnits", "btn_ok"},
    {"TRenameArmyUnit", "btn_ok"},
    {"TSplitArmyUnit", "btn_ok"},
    {"TFleetToFleet", "btn_ok"},
    {"TBattleOver", "btn_ok"},
    {"TBattlePols", "btn_no"},
    {"THVHBatPols", "btn_ok"},
    {"TBattleDelays", "btn_ok"},
    {"TMailPlayers", "btn_ok"},
    {"TTurnPassword", "btn_ok"},
    // Windows without push buttons.
    {"TCellAuto", ""},
    {"HotSeatCover", ""},
};

struct Findings {
  QStringList problems;
  QStringList dialogs;
};

void InspectDialog(QtPremierForm& form, QDialog* dialog, const QString& name, Findings& found) {
  found.dialogs << name;
  auto problem = [&](const QString& what) { found.problems << name + QStringLiteral(": ") + what; };
  QApplication::setActiveWindow(dialog);
  // A message box a key brings up (a spinner's refusal) is noted and closed.
  QTimer boxes;
  QObject::connect(&boxes, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      std::fprintf(stderr, "%s: box \"%s\"\n", qPrintable(name), qPrintable(box->text()));
      box->done(QMessageBox::Cancel);
    }
  });
  boxes.start(20);
  std::fprintf(stderr, "inspecting %s\n", qPrintable(name));

  for (const QString& text : TextsThatDoNotFit(dialog)) problem(QStringLiteral("cut text ") + text);
  for (const QString& text : TextsOverOthers(dialog)) problem(QStringLiteral("text drawn over ") + text);

  // The default button.
  QPushButton* byDefault = nullptr;
  for (QPushButton* b : dialog->findChildren<QPushButton*>())
    if (b->isDefault()) byDefault = b;
  const auto expected = defaultButtons.find(name);
  if (expected == defaultButtons.end())
    problem(QStringLiteral("has no default button on the list"));
  else if ((byDefault ? byDefault->objectName() : QString()) != expected->second)
    problem(QStringLiteral("default button %1, not %2")
                .arg(byDefault ? byDefault->objectName() : QStringLiteral("none"), expected->second));

  // Tab order, and every spinner in it.
  const QList<QWidget*> chain = TabChain(dialog);
  for (const QString& step : StepsAgainstReading(chain, dialog)) problem(QStringLiteral("Tab goes back: ") + step);
  for (UpDown* spinner : dialog->findChildren<UpDown*>()) {
    if (!spinner->isVisibleTo(dialog) || !spinner->isEnabled()) continue;
    if (!chain.contains(spinner)) problem(spinner->objectName() + QStringLiteral(" is not reached with Tab"));
    // The clicks reach the rules; the copies they change are the screenshot's own.
    QSignalSpy clicks(spinner, &UpDown::Clicked);
    spinner->setFocus(Qt::TabFocusReason);
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Down, Qt::Key_PageDown}) QTest::keyClick(spinner, key);
    QList<SpinDirection> seen;
    for (const QList<QVariant>& click : clicks) seen << click.at(0).value<SpinDirection>();
    if (seen != QList<SpinDirection>{SpinDirection::Up, SpinDirection::Up, SpinDirection::Down, SpinDirection::Down})
      problem(spinner->objectName() + QStringLiteral(" does not answer the arrow and page keys"));
  }

  // F1: the window's own page, named in the help's caption.
  QWidget* focus = chain.isEmpty() ? static_cast<QWidget*>(dialog) : chain.front();
  focus->setFocus();
  QTest::keyClick(focus, Qt::Key_F1);
  HelpWindow* help = form.findChild<HelpWindow*>();
  const auto pages = WindowPages();
  QString page;
  for (const QString& key : {name + '/' + QString::number(HelpContextOf(dialog)), name})
    if (page.isEmpty() && pages.count(key)) page = pages.at(key);
  if (page.isEmpty()) problem(QStringLiteral("has no page in windows.tsv"));
  if (!help || !help->isVisible()) {
    problem(QStringLiteral("F1 opened no help"));
  } else {
    const QUrl shown = help->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"))->source();
    if (shown.fileName() + '#' + shown.fragment() != page)
      problem(QStringLiteral("F1 opened %1, not %2").arg(shown.fileName() + '#' + shown.fragment(), page));
    if (help->windowTitle() != QStringLiteral("Marevast 2 Help - ") + SectionHeading(page))
      problem(QStringLiteral("help caption \"%1\"").arg(help->windowTitle()));
    help->hide();
  }
  QApplication::setActiveWindow(dialog);

  // Enter on each button presses that button and no other; on a control that is no button, the
  // default. The buttons are cut from their actions first: the look is all that is tested here.
  QList<QPushButton*> buttons;
  for (QPushButton* b : dialog->findChildren<QPushButton*>())
    if (b->isVisibleTo(dialog) && b->isEnabled()) {
      QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
      buttons << b;
    }
  auto pressedBy = [&](QWidget* target) {
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QPushButton* b : buttons) spies.push_back(std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked));
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, Qt::Key_Return);
    QStringList pressed;
    for (size_t i = 0; i < spies.size(); ++i)
      if (!spies[i]->isEmpty()) pressed << buttons[static_cast<int>(i)]->objectName();
    return pressed;
  };
  for (QPushButton* b : buttons)
    if (const QStringList pressed = pressedBy(b); pressed != QStringList{b->objectName()})
      problem(QStringLiteral("Enter on %1 pressed [%2]").arg(b->objectName(), pressed.join(',')));
  for (QWidget* w : chain)
    if (!qobject_cast<QAbstractButton*>(w) && expected != defaultButtons.end() && !expected->second.isEmpty()) {
      if (const QStringList pressed = pressedBy(w); pressed != QStringList{expected->second})
        problem(QStringLiteral("Enter on %1 pressed [%2]").arg(w->objectName(), pressed.join(',')));
      break;
    }
}

// The game's font and the stand-ins it falls back on, each test once per family. Every test runs
// in a process of its own, so the family asked for is the one its windows get.
class EveryDialog : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    QFont::removeSubstitutions(QStringLiteral("Book Antiqua"));
    QFont::insertSubstitution(QStringLiteral("Book Antiqua"), QString::fromLatin1(GetParam()));
    QFontDatabase::removeAllApplicationFonts();  // forgets the fonts matched so far
    const QString family = QFontInfo(GameFont(10)).family();
    if (!family.startsWith(QString::fromLatin1(GetParam())))
      GTEST_SKIP() << GetParam() << " is not installed (got " << family.toStdString() << ")";
  }
};

INSTANTIATE_TEST_SUITE_P(Fonts, EveryDialog, ::testing::Values("P052", "TeX Gyre Pagella", "DejaVu Serif"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           std::erase(name, ' ');
                           return name;
                         });

TEST_P(EveryDialog, WorksWithTheKeyboardAndShowsItsTextsWhole) {
  QTemporaryDir pictures;
  InGameDirectory here;
  ScreenshotSession session(pictures.path());
  ASSERT_FALSE(session.Failed());
  Findings found;
  session.InspectInstead([&](QWidget* window, const QString& name) {
    if (auto* dialog = qobject_cast<QDialog*>(window)) InspectDialog(session.Form(), dialog, name, found);
  });
  for (const ScreenshotRegistration& shot : ScreenshotRegistrations()) shot.shoot(session);
  EXPECT_EQ(found.problems.join(QLatin1Char(10)).toStdString(), "");
  for (const auto& [name, button] : defaultButtons)
    EXPECT_TRUE(found.dialogs.contains(name)) << name.toStdString() << " was not seen";
}

// The message boxes show the buttons their questions name, and the default (Enter) and Escape
// give the answer that changes nothing.
TEST(MessageBoxes, ShowTheirButtonsAndDefaultToTheHarmlessAnswer) {
  MainWindowFixture f;
  QtFrontend& frontend = dynamic_cast<QtFrontend&>(*f.form->Context().frontend);
  struct Case {
    const char* what;
    std::function<marevast::Answer()> ask;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton byDefault;
    marevast::Answer enter, escape;
  };
  const Case cases[] = {
      {"disband", [&] { return frontend.Confirm("Are you sure you want to disband this army ?"); },
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No, marevast::Answer::No,
       marevast::Answer::Cancel},
      {"surrender", [&] { return frontend.ConfirmYesNo("Are you sure you want to surrender ?"); },
       QMessageBox::Yes | QMessageBox::No, QMessageBox::No, marevast::Answer::No, marevast::Answer::No},
      {"refusal",
       [&] {
         frontend.ShowMessage("This army already has 20 units.");
         return marevast::Answer::Yes;
       },
       QMessageBox::Ok, QMessageBox::Ok, marevast::Answer::Yes, marevast::Answer::Yes},
  };
  for (const Case& c : cases) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
      SCOPED_TRACE(std::string(c.what) + (key == Qt::Key_Return ? " Enter" : " Escape"));
      QMessageBox::StandardButtons shown;
      QMessageBox::StandardButton byDefault = QMessageBox::NoButton;
      ModalScript script;
      script.Then([&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) shown |= box->standardButton(b);
        if (box->defaultButton()) byDefault = box->standardButton(box->defaultButton());
        QTest::keyClick(box, key);
      });
      marevast::Answer answer = marevast::Answer::Yes;
      script.Run([&] { answer = c.ask(); });
      EXPECT_EQ(shown, c.buttons);
      EXPECT_EQ(byDefault, c.byDefault);
      EXPECT_EQ(answer, key == Qt::Key_Return ? c.enter : c.escape);
    }
  }
}

// The peace and battle dialogs name two nations: every ordered pair, each side human in turn.
TEST_P(EveryDialog, ThePeaceAndBattleDialogsFitEveryPairOfNations) {
  QTemporaryDir pictures;
  InGameDirectory here;
  ScreenshotSession session(pictures.path());
  ASSERT_FALSE(session.Failed());
  QWidget* parent = &session.Form();
  QStringList cut;
  ScreenshotBattle battle(session.Form().Context());
  battle.Fight();
  GameState& s = battle.ctx.state();
  const int attacker = s.armies[s.attarmy].nat, defender = s.armies[s.defarmy].nat;
  const GameState names = s;
  for (int a = 0; a < nationcount; ++a)
    for (int b = 0; b < nationcount; ++b) {
      if (a == b) continue;
      std::copy(std::begin(names.nations[a].name), std::end(names.nations[a].name), s.nations[attacker].name);
      std::copy(std::begin(names.nations[b].name), std::end(names.nations[b].name), s.nations[defender].name);
      const QString pair = FromGameText(Text(s.nations[attacker].name)) + QStringLiteral(" v ") +
                           FromGameText(Text(s.nations[defender].name));
      for (bool attackerHuman : {true, false}) {
        s.nations[attacker].human = attackerHuman ? 1 : 0;
        s.nations[defender].human = attackerHuman ? 0 : 1;
        const TBattlePols offer(s, OfferPeace(battle.ctx, attacker, defender));
        QtBattlePols offerDialog(offer, parent);
        for (const QString& text : TextsThatDoNotFit(&offerDialog) + TextsOverOthers(&offerDialog))
          cut << pair + QStringLiteral(" TBattlePols ") + text;
      }
      s.nations[attacker].human = s.nations[defender].human = 1;
      THVHBatPols humans(s, PeaceBetweenHumansTerms(battle.ctx, attacker, defender));
      QtHVHBatPols humansDialog(humans, parent);
      for (const QString& text : TextsThatDoNotFit(&humansDialog) + TextsOverOthers(&humansDialog))
        cut << pair + QStringLiteral(" THVHBatPols ") + text;
      const TBattleOver over(s, FindBattleOutcome(s));
      QtBattleOver overDialog(over, parent);
      for (const QString& text : TextsThatDoNotFit(&overDialog)) cut << pair + QStringLiteral(" TBattleOver ") + text;
    }
  EXPECT_EQ(cut.join(QLatin1Char(10)).toStdString(), "");
}

// The news a new game opens with fits the information window as each nation's layout first
// places it, its scroll bar shown.
TEST_P(EveryDialog, TheOpeningNewsFitsTheInformationWindow) {
  QTemporaryDir pictures;
  InGameDirectory here;
  ScreenshotSession session(pictures.path());
  ASSERT_FALSE(session.Failed());
  const GameState& s = session.Form().State();
  using Info = TInformation;
  const int room = s.nations[s.turn].infopos[3] - Info::margin - Info::barsize;
  const QFontMetrics metrics(GameFont(Info::textfontsize));
  QStringList past;
  for (int i = 0; i <= s.newslast; ++i) {
    const QString line = FromGameText(Text(s.news[i]));
    if (metrics.horizontalAdvance(line) > room)
      past << QStringLiteral("\"%1\" needs %2 px, has %3").arg(line).arg(metrics.horizontalAdvance(line)).arg(room);
  }
  ASSERT_GT(s.newslast, 10);
  EXPECT_EQ(past.join(QLatin1Char(10)).toStdString(), "");
}

// The longest names a player can type: a leader's 26 characters, a unit's 23, of wide letters.
constexpr const char* longestLeader = "Mwmwmwm Mwmwmwmw Mwmwmwmwm";
constexpr const char* longestUnit = "Mwmwmw Mwmwmwmw Mwmwmwm";

// The dialogs that show a city, leader or unit name, with the widest city name of the scenario
// on every city and the longest typed leader and unit names.
TEST_P(EveryDialog, TheDialogsThatNameACityALeaderOrAUnitFitTheLongest) {
  QTemporaryDir pictures;
  InGameDirectory here;
  ScreenshotSession session(pictures.path());
  ASSERT_FALSE(session.Failed());
  GameState& s = session.Form().State();
  ASSERT_EQ(std::string(longestLeader).size() + 1, sizeof(s.nations[0].leader));
  ASSERT_EQ(std::string(longestUnit).size() + 1, sizeof(s.armies[0].units[0].name));
  const QFontMetrics bold(GameFont(10, true));
  std::string widestCity;
  for (const TCity& city : s.cities)
    if (bold.horizontalAdvance(FromGameText(Text(city.name))) > bold.horizontalAdvance(FromGameText(widestCity)))
      widestCity = std::string(Text(city.name));
  for (TCity& city : s.cities) SetText(city.name, widestCity);
  for (TNation& nation : s.nations) SetText(nation.leader, longestLeader);

  QStringList cut;
  session.InspectInstead([&](QWidget* window, const QString& name) {
    for (const QString& text : TextsThatDoNotFit(window) + TextsOverOthers(window)) cut << name + ' ' + text;
  });
  const QStringList naming = {"TArmyRecruits", "TAFSupply",   "TFortifyCity",
                              "TRecruitMercs", "TBuildFleet", "THumanFalls"};
  for (const ScreenshotRegistration& shot : ScreenshotRegistrations())
    if (naming.contains(shot.className)) shot.shoot(session);

  // The end of the game names the leader, the nation and its conqueror: every nation, conquered
  // by every other in turn, and every year count.
  for (int n = 0; n < nationcount; ++n)
    for (int by = 0; by < nationcount; ++by) {
      if (by == n) continue;
      GameState fallen = s;
      fallen.nations[n].conqueror = static_cast<int16_t>(by);
      fallen.nations[n].money = -123456;
      fallen.year = 251;
      QtHumanFalls report(THumanFalls(fallen, n), &session.Form());
      for (const QString& text : TextsThatDoNotFit(&report) + TextsOverOthers(&report))
        cut << QStringLiteral("THumanFalls ") + text;
    }

  GameContext game = session.Form().Context();
  ScreenshotScene scene(game);
  UnitMapSelection selection = scene.ArmyBesideCapital({{1, 3000, 6}});
  TChangeArmyUnits owner(game, selection.armynum, session.Form().Dialogs());
  SetText(owner.army.units[0].name, longestUnit);
  TRenameArmyUnit rename(owner, 0);
  QtRenameArmyUnit renameDialog(rename, &session.Form());
  for (const QString& text : TextsThatDoNotFit(&renameDialog) + TextsOverOthers(&renameDialog))
    cut << QStringLiteral("TRenameArmyUnit ") + text;
  TSplitArmyUnit split(owner, 0);
  QtSplitArmyUnit splitDialog(split, &session.Form());
  for (const QString& text : TextsThatDoNotFit(&splitDialog) + TextsOverOthers(&splitDialog))
    cut << QStringLiteral("TSplitArmyUnit ") + text;
  EXPECT_EQ(cut.join(QLatin1Char(10)).toStdString(), "") << "widest city: " << widestCity;
}

}  // namespace
}  // namespace marevast::ui::testing
