// A hot-seat campaign played through the real windows: Rome and Carthage led by people, the other
// fourteen nations by the computer, for three game years from a fixed seed. Each human turn the
// script reads the tables for what can be done and does it with clicks and keys as a player would;
// the game's invariants are checked after every input event and every command.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <queue>
#include <sstream>

#include "combat/BattleChecks.h"
#include "combat/TBattleMap.h"
#include "forces/Recruitment.h"
#include "state/BlockQueries.h"
#include "state/FileIO.h"
#include "state/Geometry.h"
#include "state/Invariants.h"
#include "state/MercenaryMarket.h"
#include "state/SavedGame.h"
#include "state/SharedOps.h"
#include "support/DialogTestSupport.h"
#include "support/InputHook.h"
#include "support/UiTestSupport.h"
#include "ui/Autosave.h"
#include "ui/GameData.h"
#include "ui/GameText.h"
#include "ui/QtBattleMap.h"
#include "ui/QtUnitMap.h"
#include "views/DialogControls.h"
#include "views/TArmyRecruits.h"

namespace marevast::ui::testing {
namespace {

// Another campaign is played with MAREVAST_CAMPAIGN_SEED set (a seed in which a human leader
// falls before the end cannot finish with the abdication).
const uint32_t campaignSeed = qEnvironmentVariableIsSet("MAREVAST_CAMPAIGN_SEED")
                                  ? uint32_t(qEnvironmentVariable("MAREVAST_CAMPAIGN_SEED").toULong())
                                  : 270;
// Years are BC and count down, so Run plays on while the year is above startyear minus this
// number. The year is looked at between turns only.
constexpr int yearsToPlay = 3;
// Tactical battles the players seek out themselves (those the computer nations bring come on top):
// enough to use every order of the field, few enough for a short run.
constexpr int battlesSought = 2;
// Turns played by the one human leader left after Finish has made the other abdicate. They show
// that the turn comes back to the same nation each time.
constexpr int turnsAloneAfterAbdication = 2;

// Everything a player does in the campaign; each must happen at least once.
const char* const actions[] = {"recruit",
                               "mobilise",
                               "supply",
                               "hire mercenaries",
                               "march",
                               "embark",
                               "sail",
                               "land",
                               "assault a city",
                               "battle: deploy",
                               "battle: move",
                               "battle: attack",
                               "battle: end turn",
                               "battle: computer general",
                               "battle: general hands back",
                               "set taxes",
                               "change a treaty",
                               "balance sheet",
                               "save and open in a turn",
                               "save and open in a battle",
                               "end turn warning: make more moves",
                               "end turn warning: end turn",
                               "abdicate",
                               "play on alone"};

// The Qt frontend with the sounds and the battle's pauses left out. A sound may also be the moment
// the player clicks the information window to take a battle back from the computer general.
class QuietFrontend : public QtFrontend {
 public:
  using QtFrontend::QtFrontend;
  // Nothing is passed on to QtFrontend, so the run is silent. The hook is tested first because it
  // is empty except while GeneralForAWhile is watching the computer general.
  void MakeSound(int) override {
    if (onSound) onSound();
  }
  void Pause(int) override {}
  // GeneralForAWhile sets this to a lambda that holds references to its own locals, so it must be
  // emptied again before that method returns.
  std::function<void()> onSound;
};

QString Name(const GameState& s, int nation) { return FromGameText(Text(s.nations[nation].name)); }

// A failed ASSERT leaves only this helper, not its caller. A missing or hidden widget is therefore
// reported and the script carries on without the click.
void Tap(QWidget* widget) {
  ASSERT_NE(widget, nullptr);
  ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}
void TapChild(QWidget* window, const QString& name) { Tap(Child<QWidget>(window, name)); }

// One scripted campaign. The play methods decide from the state tables what to do and send every
// command through Do, which runs it with a modal script and checks the invariants. Count records
// what succeeded in done, and the test reads done, violation and unexpected after Run. The member
// f is declared before quiet_ because quiet_ is built from the form in f.
class Campaign {
 public:
  // The hook is set last, when the form and the quiet frontend are both in place, because Check
  // reads the game state through the form.
  Campaign() : f(campaignSeed), quiet_(*f.form) {
    own_ = f.form->Context().frontend;
    f.form->Context().frontend = &quiet_;
    SetAfterInputHook([this] { Check(); });
  }
  // The hook captures this object, so it is removed first. The form then gets its own frontend
  // back before quiet_ is destroyed, which happens while the form still lives because members are
  // destroyed in reverse order.
  ~Campaign() {
    SetAfterInputHook({});
    f.form->Context().frontend = own_;
  }

  GameState& s() { return f.form->State(); }
  QtUnitMap& unitmap() { return *dynamic_cast<QtUnitMap*>(f.form->Windows().unitMap->Widget()); }
  QtBattleMap& battlemap() { return *dynamic_cast<QtBattleMap*>(f.form->Windows().battleMap); }
  TBattleMap& field() { return battlemap().Model(); }

  // A turn is PlayTurn followed by EndTurn, and EndTurn also plays any battle that stands before
  // the next human turn. Each pass therefore starts with a human nation on the unit map.
  void Run() {
    NewGame();
    while (GameInProgress(s()) && s().year > startyear - yearsToPlay) {
      PlayTurn();
      EndTurn();
    }
    Finish();
  }

  // ---- what happened
  std::map<std::string, int> done;
  // Counted on every call of Check, even after a violation has been found, so the total shows that
  // the input hook really ran.
  int checks = 0;
  std::vector<std::string> violation;  // the first one found, with the step that led to it
  std::string violationStep;
  QStringList unexpected;
  MainWindowFixture f;

 private:
  // ---- checking and logging

  void Check() {
    ++checks;
    // Only the first violation is kept. Later ones may just follow from it, and the step stored
    // with it must stay the one that led to it.
    if (!violation.empty()) return;
    std::vector<std::string> found = CheckInvariants(s());
    if (found.empty()) return;
    violation = std::move(found);
    violationStep = Where() + ": " + step_;
  }
  // The nation is left out when turn is not a valid nation, because Name would otherwise index the
  // nations table with it.
  std::string Where() {
    std::ostringstream where;
    where << s().year << " BC season " << s().season << " week " << s().week;
    if (ValidNation(s().turn)) where << " " << Name(s(), s().turn).toStdString();
    return where.str();
  }
  // The action must be spelt exactly as in the actions list, since the test looks it up there.
  // Several methods also ask done.count for an action to do it only once, so call this only when
  // the action has really happened.
  void Count(const std::string& action, const std::string& detail = {}) {
    ++done[action];
    notes_.push_back(detail.empty() ? action : action + " (" + detail + ")");
  }
  void Log(const std::string& line) { std::cout << "[campaign] " << line << std::endl; }
  // Starts the part of the log that the following notes belong to (a turn, a battle between turns).
  void BeginChapter(const std::string& label) {
    // Notes still waiting belong to the previous chapter and are printed under its label before
    // the label changes.
    if (!notes_.empty()) FlushNotes();
    chapter_ = label;
    // Respond compares this with the nation on turn to tell whether a message box already speaks
    // to the next player.
    chapterNation_ = s().turn;
  }
  // Prints one line, for example "label: first; second", and empties the notes so that the next
  // flush does not repeat them.
  void FlushNotes() {
    std::string line = chapter_ + ":";
    for (std::size_t i = 0; i < notes_.size(); ++i) line += (i ? "; " : " ") + notes_[i];
    if (notes_.empty()) line += " nothing to do";
    Log(line);
    notes_.clear();
  }

  // ---- the modal windows

  // Runs the command; the modal windows it opens go to the expected handlers when their names
  // match, in order, and are otherwise answered as a player carrying on would.
  QStringList Do(const std::string& step, const std::function<void()>& command,
                 std::vector<std::pair<QString, ModalScript::Handler>> expected = {}) {
    // Set before the command runs, because Check and Respond name this step when something goes
    // wrong during it.
    step_ = step;
    std::deque<std::pair<QString, ModalScript::Handler>> queue(expected.begin(), expected.end());
    ModalScript script;
    // Only the front of the queue is compared, so expected windows must be listed in the order
    // they open. A window that comes before its turn goes to Respond, and the queue stays as it
    // is.
    script.Otherwise([this, &queue](QWidget* window) {
      if (!queue.empty() && queue.front().first == window->objectName()) {
        // The handler is taken out and removed from the queue before it runs. Should its click
        // open a further window, that one is matched against the next entry and not against this
        // one again.
        ModalScript::Handler handler = std::move(queue.front().second);
        queue.pop_front();
        handler(window);
        Check();
        return;
      }
      Respond(window);
      Check();
    });
    script.Run(command);
    Check();
    // An expected window that did not open counts as a failure too: the test requires the
    // unexpected list to be empty at the end.
    for (const auto& left : queue)
      unexpected << QStringLiteral("%1 never opened in %2").arg(left.first, QString::fromStdString(step));
    return script.seen;
  }

  // What a player carrying on answers.
  void Respond(QWidget* window) {
    const QString name = window->objectName();
    if (name == QStringLiteral("HotSeatCover")) {
      QTest::mouseClick(window, Qt::LeftButton);
    } else if (name == QStringLiteral("TToEndTurn")) {
      // The first warning of the campaign is answered "Make more moves", every other "End turn".
      if (!done.count("end turn warning: make more moves")) {
        // Counted before the click, so that from now on the other branch answers this warning. The
        // flag tells EndTurn that the turn was kept and the button has to be pressed again.
        Count("end turn warning: make more moves");
        warningKeptTurn_ = true;
        TapChild(window, QStringLiteral("Button1"));
      } else {
        Count("end turn warning: end turn");
        TapChild(window, QStringLiteral("btn_ok"));
      }
    } else if (auto* box = qobject_cast<QMessageBox*>(window)) {
      // The next human turn's greetings come before this turn's notes are printed.
      const std::string told = s().turn == chapterNation_ ? "" : Name(s(), s().turn).toStdString() + " told ";
      // While the nation on turn is still the chapter's, the text is noted alone. After the turn
      // has passed it reads, for example, Carthage told "...", although it is printed in Rome's
      // chapter.
      notes_.push_back(told + "\"" + box->text().toStdString() + "\"");
      // Yes is preferred so that the command in progress goes through. A box without Yes is
      // answered with OK, and one with neither fails in Tap on the null button.
      QAbstractButton* yes = box->button(QMessageBox::Yes);
      Tap(yes ? yes : box->button(QMessageBox::Ok));
    } else if (name == QStringLiteral("TBattlePols")) {
      notes_.push_back("peace offered and refused");
      TapChild(window, QStringLiteral("btn_no"));
    } else if (name == QStringLiteral("THumanFalls")) {
      QStringList report;
      for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->text().trimmed().isEmpty()) report << label->text().simplified();
      notes_.push_back("the leader falls: " + report.join(QStringLiteral(" / ")).toStdString());
      TapChild(window, QStringLiteral("btn_ok"));
    } else if (name == QStringLiteral("TBattleOver") || name == QStringLiteral("THVHBatPols")) {
      notes_.push_back(name.toStdString());
      TapChild(window, QStringLiteral("btn_ok"));
    } else {
      // An unknown window is recorded for the final check and rejected, so that its modal loop
      // ends and the campaign can go on to the report.
      unexpected << QStringLiteral("%1 in %2").arg(name, QString::fromStdString(step_));
      if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->reject();
    }
  }

  // ---- the game's frame

  void NewGame() {
    const QStringList seen = Do("File > New", [&] { f.form->Item(QStringLiteral("mn_Newgame"))->trigger(); },
                                {{QStringLiteral("TPickLeaders"), [](QWidget* dialog) {
                                    for (int n : {rome, carthage}) Tap(Child<QCheckBox>(dialog, LeaderBox(n)));
                                    TapChild(dialog, QStringLiteral("btn_ok"));
                                  }}});
    // The list is checked for being empty first, because front may not be called on an empty list.
    ASSERT_FALSE(seen.isEmpty());
    ASSERT_EQ(seen.front(), QStringLiteral("TPickLeaders"));
    for (int n = 0; n < nationcount; ++n) ASSERT_EQ(s().nations[n].human != 0, n == rome || n == carthage) << n;
    Log("new game: Rome and Carthage human, seed " + std::to_string(campaignSeed));
    StartOfTurn();
  }

  // A battle may stand between the end of one human turn and the start of the next.
  void StartOfTurn() {
    // A loop and not a single test, because when one battle is over another may already be waiting
    // before the human turn begins.
    while (s().battleon) {
      BeginChapter(Where() + "'s turn, a battle");
      PlayBattle();
      FlushNotes();
    }
  }

  void EndTurn() {
    const int nation = s().turn;
    // Cleared before the click so that the flag can only come from this turn's warning.
    warningKeptTurn_ = false;
    Do("End turn", [&] { Tap(f.form->Button(QStringLiteral("sb_Endturn"))); });
    // The turn was kept by "Make more moves", so the button is pressed a second time. Respond has
    // counted that answer by now and would meet a repeated warning with "End turn".
    if (warningKeptTurn_) {
      ASSERT_EQ(s().turn, nation) << "Make more moves keeps the turn";
      notes_.push_back("more moves made");
      FlushNotes();
      Do("End turn again", [&] { Tap(f.form->Button(QStringLiteral("sb_Endturn"))); });
    }
    FlushNotes();
    StartOfTurn();
  }

  void Finish() {
    ASSERT_TRUE(GameInProgress(s()));
    // Either nation can be on turn when the years are over, so the one that abdicates is read from
    // the state and the other one is expected to stay.
    const int leaving = s().turn, staying = leaving == rome ? carthage : rome;
    ASSERT_TRUE(leaving == rome || leaving == carthage);
    BeginChapter(Where());
    const QStringList seen = Do("Abdicate", [&] { f.form->Item(QStringLiteral("mn_Abdicate"))->trigger(); },
                                {{QStringLiteral("ConfirmBox"), [](QWidget* box) {
                                    Tap(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes));
                                  }}});
    ASSERT_TRUE(seen.contains(QStringLiteral("ConfirmBox")));
    Count("abdicate", Name(s(), leaving).toStdString());
    FlushNotes();
    // The abdication can pass the turn on through a battle, which has to be played before the
    // nation tables and the turn are checked.
    StartOfTurn();
    EXPECT_EQ(s().nations[leaving].human, 0);
    for (int turns = 0; turns < turnsAloneAfterAbdication && GameInProgress(s()); ++turns) {
      ASSERT_EQ(s().turn, staying);
      PlayTurn();
      Count("play on alone", Name(s(), staying).toStdString());
      EndTurn();
    }
    EXPECT_TRUE(GameInProgress(s()));
    EXPECT_EQ(s().turn, staying);
  }

  // ---- one human turn

  void PlayTurn() {
    const int n = s().turn;
    ASSERT_TRUE(n == rome || n == carthage) << n;
    ASSERT_TRUE(unitmap().isVisible());
    BeginChapter(Where());
    ExpectAutosaveOfThisTurn();
    // Raised before Policies runs, so a nation's first turn counts as 1 in every rule that depends
    // on the turn number.
    ++turnsPlayed_[n];
    Policies(n);
    Recruiting(n);
    FieldArmy(n);
    // The field army may have fought a battle, and after it the game can be over or the turn can
    // have moved on. The voyage would then act for a nation that is not on turn.
    if (!GameInProgress(s()) || s().turn != n) return;
    SeaVoyage(n);
    // The first of the two nations to reach its third turn does this. The action is then in done,
    // and the other nation skips it.
    if (!done.count("save and open in a turn") && turnsPlayed_[n] == 3) SaveAndOpen("save and open in a turn");
  }

  // The turn has just been written to the autosave: opened, it is this very turn.
  void ExpectAutosaveOfThisTurn() {
    // Completes the autosave before its file is read, so the check does not depend on how far the
    // writing has come.
    f.form->FinishAutosave();
    std::vector<uint8_t> bytes;
    const QString path = QDir(f.FilePath(QStringLiteral("autosaves"))).filePath(autosaveName);
    ASSERT_TRUE(ReadWholeFile(LocalPath(path), 1 << 22, bytes)) << path.toStdString();
    // The file is decoded into a copy, which leaves the running game untouched. The read is
    // limited to 4 MiB (1 << 22 bytes).
    GameState autosaved = s();
    ASSERT_TRUE(DecodeSavedGame(bytes, autosaved, "autosave", CheckBattleInProgress));
    EXPECT_EQ(autosaved.turn, s().turn);
    EXPECT_EQ(autosaved.week, s().week);
    EXPECT_EQ(autosaved.year, s().year);
  }

  void Policies(int n) {
    const int turn = turnsPlayed_[n];
    if (s().week == 1) {  // the first cycle of each season: the books are read
      Do("Balance sheet", [&] { Tap(f.form->Button(QStringLiteral("sb_Balance"))); },
         {{QStringLiteral("TBalanceSheet"), Work([this](QWidget* dialog) {
             notes_.push_back("balance " + LabelText(dialog, QStringLiteral("lbl_balance")).trimmed().toStdString());
             TapChild(dialog, QStringLiteral("btn_ok"));
           })}});
      Count("balance sheet");
    }
    if (turn % 12 == 2) {  // twice a year the tax changes, up one time and down the next
      // The tax changes on turns 2, 14, 26 and so on. Turns 2 and 26 leave remainder 2 when
      // divided by 24 and go up, while turn 14 leaves 14 and goes down.
      const bool up = turn % 24 == 2;
      const int before = s().nations[n].taxrate;
      Do("Taxation", [&] { Tap(f.form->Button(QStringLiteral("sb_Tax"))); },
         {{QStringLiteral("TChangeTax"), Work([up](QWidget* dialog) {
             auto* bar = Child<QSlider>(dialog, QStringLiteral("tb_settax"));
             bar->setFocus();
             QTest::keyClick(bar, up ? Qt::Key_Right : Qt::Key_Left);
             QTest::keyClick(bar, up ? Qt::Key_Right : Qt::Key_Left);
             TapChild(dialog, QStringLiteral("btn_ok"));
           })}});
      Count("set taxes", std::to_string(before) + " -> " + std::to_string(s().nations[n].taxrate));
    }
    // Tried again on each later turn until it succeeds, because a turn may offer no suitable
    // partner.
    if (turn >= 4 && !done.count("change a treaty")) TradeTreaty(n);
  }

  int Trades(int nation) {
    const int16_t* relations = s().nations[nation].relations;
    return int(std::count(relations, relations + nationcount, relTrade));
  }

  // Opens trade with the first computer nation at peace that has room for another partner.
  void TradeTreaty(int n) {
    if (Trades(n) >= 3) return;
    int partner = -1;
    // The loop stops at the first match, so the partner is the suitable nation with the lowest
    // number. Both sides need fewer than three trade treaties: this nation was tested above, the
    // other one here.
    for (int other = 0; other < nationcount && partner < 0; ++other)
      if (other != n && ComputerNation(other) && s().nations[n].relations[other] == relPeace && Trades(other) < 3)
        partner = other;
    if (partner < 0) return;
    Do("International relations", [&] { Tap(f.form->Button(QStringLiteral("sb_Pols"))); },
       {{QStringLiteral("TPolitics"), Work([partner](QWidget* dialog) {
           // The button names advance by four for each nation, and the trade button is number
           // partner * 4 + 2: RadioButton2 for nation 0, RadioButton22 for nation 5.
           auto* trade = Child<QRadioButton>(dialog, QStringLiteral("RadioButton%1").arg(partner * 4 + 2));
           // A radio button reacts only on its indicator and label, and the centre of a wide one
           // can lie beyond both. The click therefore goes near the left edge at half height.
           QTest::mouseClick(trade, Qt::LeftButton, {}, QPoint(8, trade->height() / 2));
           TapChild(dialog, QStringLiteral("btn_ok"));
         })}});
    // Counted only when the relation has really become trade. Otherwise the treaty is tried again
    // next turn.
    if (s().nations[n].relations[partner] == relTrade)
      Count("change a treaty", "trade with " + Name(s(), partner).toStdString());
  }

  // Raises a unit at the capital when none is training, and mobilises those that are ready.
  void Recruiting(int n) {
    // A reference to the live table, so the money tested further down is what is left after any
    // mobilising. The training flag is not read again: a turn that mobilises raises no new unit,
    // even if every slot has become free.
    const TNation& nation = s().nations[n];
    bool training = false, ready = false;
    for (const TRecruit& r : nation.recruits) {
      if (r.troops <= 0) continue;
      training = true;
      ready = ready || r.ready >= readyToMobilise;
    }
    if (ready) {
      const int armiesBefore = ArmiesInUse(s());
      Do("Recruit unit: mobilise", [&] { Tap(f.form->Button(QStringLiteral("sb_Newunit"))); },
         {{QStringLiteral("TArmyRecruits"), Work([this, n](QWidget* dialog) {
             // "All cities" lists every recruit in slot order; with one city its own list does.
             const QStringList cities = Lines(dialog, QStringLiteral("lbx_cities"));
             if (!cities.isEmpty() && cities.front() == QStringLiteral("All cities"))
               ClickRows(dialog, QStringLiteral("lbx_cities"), {0});
             // The list shows only slots with troops, so line advances only for those. With slot 0
             // ready, slot 1 empty, slot 2 in training and slot 3 ready, the rows clicked are 0
             // and 2.
             int line = 0;
             for (const TRecruit& r : s().nations[n].recruits) {
               if (r.troops <= 0) continue;
               if (r.ready >= readyToMobilise) ClickRows(dialog, QStringLiteral("lbx_units"), {line});
               ++line;
             }
             TapChild(dialog, QStringLiteral("btn_mobilize"));
             TapChild(dialog, QStringLiteral("btn_ok"));
           })}});
      int waiting = 0;
      for (const TRecruit& r : s().nations[n].recruits) waiting += r.troops > 0 && r.ready >= readyToMobilise;
      Count("mobilise", std::to_string(ArmiesInUse(s()) - armiesBefore) + " new armies, " + std::to_string(waiting) +
                            " ready units left");
    }
    if (!training && nation.money > 2000) {
      Do("Recruit unit", [&] { Tap(f.form->Button(QStringLiteral("sb_Newunit"))); },
         {{QStringLiteral("TArmyRecruits"), Work([](QWidget* dialog) {
             TapChild(dialog, QStringLiteral("btn_hvyinf"));
             ClickArrow(dialog, QStringLiteral("ud_1000s"), SpinDirection::Up, 2);
             TapChild(dialog, QStringLiteral("btn_recruit"));
             TapChild(dialog, QStringLiteral("btn_ok"));
           })}});
      // No slot held troops before the dialog opened, so the first one that does now is the new
      // unit. If the recruiting was refused, nothing is counted.
      for (const TRecruit& r : s().nations[n].recruits)
        if (r.troops > 0) {
          Count("recruit", std::to_string(r.troops) + " heavy infantry");
          break;
        }
    }
  }

  // ---- the unit map

  void LookAt(TCoords c) {
    // Puts the square in the middle of the view by passing the top left corner. With 20 columns
    // shown, column 30 gives 20, while column 5 would give -5 and is held at 0.
    TUnitMap& model = unitmap().Model();
    model.AreaMapClicked(std::max(0, c.xcrd - model.Cols() / 2), std::max(0, c.ycrd - model.Rows() / 2));
  }
  // A click on the square of the unit map, brought into view first.
  void ClickSquare(TCoords c) {
    if (!unitmap().Model().SquareVisible(c)) LookAt(c);
    QWidget* map = &unitmap();
    const QPoint at = unitmap().SquareRect(c).center();
    // QTest sends the click straight to the widget it is given, without looking for a child on
    // top. The child under the point is looked up here as Qt would do for a real mouse, and the
    // point is converted to its coordinates.
    QWidget* target = map->childAt(at);
    if (!target) target = map;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(map, at));
  }
  QStringList ClickStep(const std::string& step, TCoords c,
                        std::vector<std::pair<QString, ModalScript::Handler>> expected = {}) {
    return Do(
        step, [&] { ClickSquare(c); }, std::move(expected));
  }
  void Select(TCoords c) { ClickStep("select", c); }
  void UnitMapButton(TUnitMap::Button b, const std::string& step,
                     std::vector<std::pair<QString, ModalScript::Handler>> expected) {
    Do(
        step, [&] { Tap(unitmap().Button(b)); }, std::move(expected));
  }

  bool FreeLand(TCoords c) {
    // The map test comes first because the square's code is read from the table by its
    // coordinates.
    if (!OnMap(c)) return false;
    const int code = s().Square(c);
    return IsLandCode(code) && s().terrains[code].cost < neverEntered;
  }
  bool FreeSea(TCoords c) { return OnMap(c) && s().Square(c) == codeSea; }

  // Gives up to eight neighbours, three in a corner of the map, column by column from the west.
  // Callers that take the first match depend on this order, which keeps the campaign the same for
  // a given seed.
  static std::vector<TCoords> Around(TCoords c) {
    std::vector<TCoords> out;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const TCoords n{static_cast<int16_t>(c.xcrd + dx), static_cast<int16_t>(c.ycrd + dy)};
        if ((dx || dy) && OnMap(n)) out.push_back(n);
      }
    return out;
  }

  // The squares of the shortest walk from the start over squares `open` lets through to a square
  // next to one `goal` accepts (the start itself when it is one); empty when there is none.
  std::vector<TCoords> Path(TCoords start, const std::function<bool(TCoords)>& open,
                            const std::function<bool(TCoords)>& goal) {
    // Numbers a square as x * mapheight + y, and the way back below undoes it with / and %. If
    // mapheight were 100, square 3,7 would be 307, and 307 gives 3 and 7 again.
    auto index = [](TCoords c) { return c.xcrd * mapheight + c.ycrd; };
    // Holds for each square the index of the one it was reached from. -2 means not reached yet and
    // -1 marks the start.
    std::vector<int> from(maplength * mapheight, -2);
    std::queue<TCoords> frontier;
    frontier.push(start);
    from[index(start)] = -1;
    while (!frontier.empty()) {
      const TCoords c = frontier.front();
      frontier.pop();
      const std::vector<TCoords> around = Around(c);
      // The goal is tested on the neighbours and not on the square itself, so an army or a city
      // can be a goal though `open` would refuse it. Squares leave the queue in order of distance,
      // which makes the first hit a shortest walk.
      if (std::any_of(around.begin(), around.end(), goal)) {
        std::vector<TCoords> path;
        // Follows the links back to the start, putting each square in front of the last. The start
        // ends the loop and is added afterwards; a start already beside a goal gives a path of one
        // square.
        for (int at = index(c); from[at] != -1; at = from[at])
          path.insert(path.begin(),
                      TCoords{static_cast<int16_t>(at / mapheight), static_cast<int16_t>(at % mapheight)});
        path.insert(path.begin(), start);
        return path;
      }
      for (TCoords n : around)
        if (from[index(n)] == -2 && open(n)) {
          // Marked when queued and not when taken out, so that no square enters the queue twice.
          from[index(n)] = index(c);
          frontier.push(n);
        }
    }
    return {};
  }

  bool ComputerNation(int nation) {
    return ValidNation(nation) && !s().nations[nation].human && s().nations[nation].unity > 0;
  }
  bool ComputerArmyOn(TCoords c) {
    if (!IsArmyCode(s().Square(c))) return false;
    const int a = ArmyAt(s(), c);
    return a >= 0 && ComputerNation(s().armies[a].nat);
  }
  bool ComputerCityOn(TCoords c) {
    if (!IsCityCode(s().Square(c))) return false;
    const int city = CityAt(s(), c);
    return city >= 0 && ComputerNation(s().cities[city].nat);
  }
  bool BandCityOn(int n, TCoords c) {
    if (!IsCityCode(s().Square(c))) return false;
    const int city = CityAt(s(), c);
    // An unowned city is accepted. The owner is tested for validity before it is used as an index,
    // and only a city whose owner is at war with nation n is refused.
    if (city < 0 || (ValidNation(s().cities[city].nat) && s().nations[s().cities[city].nat].relations[n] == relWar))
      return false;
    for (int b = 0; b < mercbandcount; ++b)
      if (BandInUse(s().MercBand(b)) && s().MercBand(b).crds == c) return true;
    return false;
  }

  // The nation's largest army on land, leaving out the one chosen for the voyage.
  int LargestArmy(int n, int except) {
    // Returns -1 when the nation has no such army. Of two equal armies the one with the lower
    // number stays, and an `except` of -1 leaves none out.
    int best = -1;
    for (int a = 0; a < ArmiesInUse(s()); ++a)
      if (a != except && s().armies[a].nat == n && s().armies[a].under >= 0 &&
          (best < 0 || TotalTroops(s(), a) > TotalTroops(s(), best)))
        best = a;
    return best;
  }

  // Walks the army along the path while it has moves; true when it stands at the path's end.
  bool March(int army, const std::vector<TCoords>& path) {
    // Starts at 1 because path[0] is the square the army stands on. The army is looked up again
    // after every click, since a step can cost its existence, and a click that does not move it
    // ends the march.
    for (std::size_t i = 1; i < path.size(); ++i) {
      if (!ArmyInUse(s(), army) || s().armies[army].moves <= 0) return false;
      const TCoords here = s().armies[army].crds;
      Select(here);
      ClickStep("march", path[i]);
      if (!ArmyInUse(s(), army) || s().armies[army].crds == here) return false;
      Count("march", "army " + std::to_string(army) + " to " + std::to_string(path[i].xcrd) + "," +
                         std::to_string(path[i].ycrd));
    }
    return true;
  }

  // The field army: supplied where it can be, it seeks mercenaries, then battle, then cities.
  void FieldArmy(int n) {
    const int army = LargestArmy(n, voyage_[n].army);
    if (army < 0) return;
    SupplyIfShort(army);
    HireIfAtBands(army);

    const auto open = [this](TCoords c) { return FreeLand(c); };
    const bool wantBattle = battles_ < battlesSought;
    // Goals in order of preference. The march goes toward the first kind that can be reached at
    // all, even if a goal of a later kind is nearer.
    std::vector<std::function<bool(TCoords)>> goals;
    if (!done.count("hire mercenaries")) goals.push_back([this, n](TCoords c) { return BandCityOn(n, c); });
    if (wantBattle) goals.push_back([this](TCoords c) { return ComputerArmyOn(c); });
    goals.push_back([this](TCoords c) { return ComputerCityOn(c); });
    for (const auto& goal : goals) {
      const std::vector<TCoords> path = Path(s().armies[army].crds, open, goal);
      if (path.empty()) continue;
      // The result is not needed: whether the army arrived or ran out of moves, the code below
      // looks at what surrounds it where it now stands.
      March(army, path);
      break;
    }
    if (!ArmyInUse(s(), army)) return;
    SupplyIfShort(army);
    HireIfAtBands(army);
    if (s().armies[army].moves <= 0) return;
    const TCoords at = s().armies[army].crds;
    for (TCoords c : Around(at))
      if (wantBattle && ComputerArmyOn(c)) {
        AttackArmy(army, c);
        return;
      }
    for (TCoords c : Around(at))
      if (ComputerCityOn(c)) {
        AssaultCity(army, c);
        return;
      }
  }

  void SupplyIfShort(int army) {
    const TArmy& a = s().armies[army];
    const int n = a.nat;
    const int32_t troops = TotalTroops(s(), army);
    // Supply per 10,000 men, in whole numbers. With 3,000 men, 20 tons give 66 and nothing is
    // bought, while 15 tons give 50 and the army is supplied.
    if (a.supply * 10000 / troops >= 60) return;
    if (ProviderCityNear(s(), n, a.crds) < 0 && OwnFleetNear(s(), n, a.crds) < 0) return;
    // A copy, because `a` refers to the live army and its supply changes with the purchase.
    const int before = a.supply;
    Select(a.crds);
    UnitMapButton(TUnitMap::sb_supplyarmy, "Supply army",
                  {{QStringLiteral("TAFSupply"), Work([](QWidget* dialog) {
                      // The dialog has two sets of controls, and the one that is visible decides
                      // how supplies are taken. Tap refuses a hidden control, so the branch has to
                      // follow what is shown.
                      if (Child<QWidget>(dialog, QStringLiteral("ud_supp100"))->isVisible()) {
                        ClickArrow(dialog, QStringLiteral("ud_supp100"), SpinDirection::Up, 2);
                        ClickArrow(dialog, QStringLiteral("ud_supp10"), SpinDirection::Up, 3);
                        ClickArrow(dialog, QStringLiteral("ud_mon100"), SpinDirection::Up);  // pay for the march
                      } else {
                        ClickArrow(dialog, QStringLiteral("ud_buy100"), SpinDirection::Up, 2);
                        TapChild(dialog, QStringLiteral("btn_buy"));
                      }
                      TapChild(dialog, QStringLiteral("btn_ok"));
                    })}});
    if (ArmyInUse(s(), army) && s().armies[army].supply > before)
      Count("supply", "army " + std::to_string(army) + " " + std::to_string(before) + " -> " +
                          std::to_string(s().armies[army].supply) + " tons");
  }

  // Hires a band where the market would take the army: a city not at war with it, supplies enough.
  void HireIfAtBands(int army) {
    const int city = BandCityNear(s(), army);
    if (city < 0 || UnitCount(s(), army) >= armyunitslots - 1) return;
    const int owner = s().cities[city].nat, n = s().armies[army].nat;
    if (ValidNation(owner) && s().nations[owner].relations[n] == relWar) return;
    // The same measure as in SupplyIfShort with a lower limit. With 2,000 men, 3 tons give 15 and
    // are enough, while 2 tons give 10 and are not.
    if (s().armies[army].supply * 10000 / TotalTroops(s(), army) < 15) return;
    const int units = UnitCount(s(), army);
    Select(s().armies[army].crds);
    UnitMapButton(TUnitMap::sb_recruitmercs, "Recruit mercenaries",
                  {{QStringLiteral("TRecruitMercs"), Work([](QWidget* dialog) {
                      ClickRows(dialog, QStringLiteral("lbx_mercs"), {0});
                      TapChild(dialog, QStringLiteral("btn_recruit"));
                      // Recruiting may already have closed the dialog, and tapping a button in a
                      // hidden window would fail.
                      if (dialog->isVisible()) TapChild(dialog, QStringLiteral("btn_ok"));
                    })}});
    if (ArmyInUse(s(), army) && UnitCount(s(), army) > units)
      Count("hire mercenaries",
            "army " + std::to_string(army) + " now " + std::to_string(UnitCount(s(), army)) + " units");
  }

  void AttackArmy(int army, TCoords enemy) {
    // The enemy's number and nation are read before the click, because the battle can remove the
    // army from the table.
    const int target = ArmyAt(s(), enemy);
    const std::string whom = Name(s(), s().armies[target].nat).toStdString();
    Select(s().armies[army].crds);
    ClickStep("attack an army", enemy);
    notes_.push_back("army " + std::to_string(army) + " attacks an army of " + whom);
    // Only an attack that opens the battlefield counts toward battlesSought. The battle is played
    // to its end here, so the army may be gone when this method returns.
    if (s().battleon) {
      ++battles_;
      PlayBattle();
    }
  }

  void AssaultCity(int army, TCoords city) {
    const int c = CityAt(s(), city);
    const std::string name = FromGameText(Text(s().cities[c].name)).toStdString();
    // The owner before the assault. Comparing it with the owner after the click tells whether the
    // city held or fell.
    const int owner = s().cities[c].nat;
    Select(s().armies[army].crds);
    ClickStep("assault a city", city);
    Count("assault a city", name + (s().cities[c].nat == owner ? ", which holds" : ", which falls"));
  }

  // ---- the sea: an army embarks, sails and lands

  struct Voyage {
    // A voyage lasts over several turns, so it is kept for each nation. -1 means none chosen yet,
    // and `over` is set by a successful landing, after which the nation seeks no other.
    int fleet = -1, army = -1;
    bool over = false;
  };

  void SeaVoyage(int n) {
    Voyage& v = voyage_[n];
    if (v.over) return;
    // Chosen again when the fleet was lost or its slot now belongs to another nation, because the
    // number alone does not show that it is still the same fleet.
    if (v.fleet < 0 || !FleetInUse(s(), v.fleet) || s().fleets[v.fleet].nat != n) ChooseVoyage(n);
    if (v.fleet < 0) return;
    TFleet& fleet = s().fleets[v.fleet];
    if (fleet.army < 0) {
      // The army was lost, changed hands or is no longer on land. Dropping the fleet makes the
      // next turn choose a new pair.
      if (!ArmyInUse(s(), v.army) || s().armies[v.army].nat != n || s().armies[v.army].under < 0) {
        v.fleet = -1;
        return;
      }
      const TCoords camp = s().armies[v.army].crds;
      // Path stops beside its goal, so with the camp as the only goal it ends on a sea square next
      // to the army. It is worked out afresh each turn, which allows for an army or a fleet that
      // has moved.
      const std::vector<TCoords> path = Path(
          fleet.crds, [this](TCoords c) { return FreeSea(c); }, [camp](TCoords c) { return c == camp; });
      if (path.empty()) {
        v.fleet = -1;
        return;
      }
      // False means that the fleet ran out of moves or could not go on. The voyage keeps its fleet
      // and army, and the next turn continues it.
      if (!Sail(v.fleet, path)) return;
      if (s().armies[v.army].moves <= 0) return;
      Select(camp);
      ClickStep("embark", s().fleets[v.fleet].crds);
      if (s().fleets[v.fleet].army == v.army)
        Count("embark", "army " + std::to_string(v.army) + " on fleet " + std::to_string(v.fleet));
      return;
    }
    // Aboard: a square along the coast, then ashore.
    const TCoords at = fleet.crds;
    // Moves to the first neighbouring sea square that touches free land. If there is none, the
    // fleet stays and the landing is tried from where it lies.
    for (TCoords sea : Around(at)) {
      if (!FreeSea(sea)) continue;
      const std::vector<TCoords> shore = Around(sea);
      if (std::none_of(shore.begin(), shore.end(), [this](TCoords c) { return FreeLand(c); })) continue;
      if (!Sail(v.fleet, {at, sea})) return;
      break;
    }
    for (TCoords land : Around(s().fleets[v.fleet].crds)) {
      if (!FreeLand(land)) continue;
      // Read before the click, because a successful landing leaves the fleet without an army.
      const int army = s().fleets[v.fleet].army;
      Select(s().fleets[v.fleet].crds);
      ClickStep("land", land);
      if (s().fleets[v.fleet].army < 0 && ArmyInUse(s(), army)) {
        Count("land",
              "army " + std::to_string(army) + " at " + std::to_string(land.xcrd) + "," + std::to_string(land.ycrd));
        v.over = true;
      }
      // Only one square is tried in a turn. If the landing did not succeed, `over` stays false and
      // the next turn tries again.
      return;
    }
  }

  // The nation's empty fleet in service with the shortest way by sea to one of its armies on land
  // (not its largest) that the fleet can carry.
  void ChooseVoyage(int n) {
    Voyage& v = voyage_[n];
    v.fleet = v.army = -1;
    const int field = LargestArmy(n, -1);
    std::size_t shortest = 0;
    for (int fl = 0; fl < FleetsInUse(s()); ++fl) {
      const TFleet& fleet = s().fleets[fl];
      if (fleet.nat != n || fleet.weekno != -1 || fleet.army >= 0) continue;
      const auto carried = [&](TCoords c) {
        if (!IsArmyCode(s().Square(c))) return false;
        const int a = ArmyAt(s(), c);
        return a >= 0 && a != field && s().armies[a].nat == n && s().armies[a].under >= 0 &&
               TotalTroops(s(), a) / shipRoom <= fleet.ships;
      };
      const std::vector<TCoords> path = Path(
          fleet.crds, [this](TCoords c) { return FreeSea(c); }, carried);
      // `shortest` means something only once a fleet has been chosen, hence the test of v.fleet.
      // Of two equal ways the earlier fleet keeps its place.
      if (path.empty() || (v.fleet >= 0 && path.size() >= shortest)) continue;
      const std::vector<TCoords> around = Around(path.back());
      v.fleet = fl;
      // Path ends only beside a square that `carried` accepts, and nothing has changed since, so
      // the search always finds one and its result can be used without a test.
      v.army = ArmyAt(s(), *std::find_if(around.begin(), around.end(), carried));
      shortest = path.size();
    }
  }

  bool Sail(int fleet, const std::vector<TCoords>& path) {
    for (std::size_t i = 1; i < path.size(); ++i) {
      if (!FleetInUse(s(), fleet) || s().fleets[fleet].moves <= 0) return false;
      const TCoords here = s().fleets[fleet].crds;
      Select(here);
      ClickStep("sail", path[i]);
      if (!FleetInUse(s(), fleet) || s().fleets[fleet].crds == here) return false;
      Count("sail", "fleet " + std::to_string(fleet) + " to " + std::to_string(path[i].xcrd) + "," +
                        std::to_string(path[i].ycrd));
    }
    return true;
  }

  // ---- saving and opening

  void SaveAndOpen(const std::string& action) {
    // Save As where the menu allows it; during a battle only the Save button, which writes the
    // game's own file without asking once it has one.
    const bool saveAs = f.form->Item(QStringLiteral("mn_SaveAs"))->isEnabled();
    // During a battle the game's own file is used if it has one. Otherwise the name comes from the
    // action, for example save-and-open-in-a-turn.sav.
    const QString path = !saveAs && s().hasfile
                             ? FromLocalPath(s().savepath)
                             : f.FilePath(QString::fromStdString(action).replace(' ', '-') + QStringLiteral(".sav"));
    f.dialogs.saveAnswers = {path};
    Do("Save", [&] {
      if (saveAs)
        f.form->Item(QStringLiteral("mn_SaveAs"))->trigger();
      else
        Tap(f.form->Button(QStringLiteral("sb_Save")));
    });
    ASSERT_TRUE(QFile::exists(path));
    // Encoded before opening, because the open command replaces the live state that is compared
    // with it below.
    const std::vector<uint8_t> saved = EncodeSavedGame(s());
    const int turn = s().turn;
    const bool battle = s().battleon;
    f.dialogs.openAnswers = {path};
    Do("Open", [&] { Tap(f.form->Button(QStringLiteral("sb_Open"))); });
    EXPECT_EQ(s().turn, turn);
    EXPECT_EQ(s().battleon, battle);
    EXPECT_EQ(s().savepath, LocalPath(path));
    // What the turn's start or the battle's return writes (window places, the information text)
    // aside, the game is the one saved: the same tables of armies, cities and nations.
    GameState reread = s();
    // The snapshot is decoded again so that both sides of the comparison have been through the
    // saved form.
    ASSERT_TRUE(DecodeSavedGame(saved, reread, "saved", CheckBattleInProgress));
    for (int a = 0; a < ArmiesInUse(s()); ++a) EXPECT_EQ(s().armies[a], reread.armies[a]) << "army " << a;
    for (int c = 0; c < citycount; ++c) EXPECT_EQ(s().cities[c], reread.cities[c]) << "city " << c;
    EXPECT_EQ(0, std::memcmp(s().batmap, reread.batmap, sizeof reread.batmap));
    Count(action, FromLocalPath(s().savepath).section('/', -1).toStdString());
  }

  // ---- the battlefield

  std::vector<int> Live(int first) {
    std::vector<int> out;
    for (int r = first; r < first + battlesideunits; ++r)
      if (field().InBattle(r)) out.push_back(r);
    return out;
  }
  void FieldClick(const std::string& step, TCoords c) {
    Do(step,
       [&] { QTest::mouseClick(&battlemap(), Qt::LeftButton, {}, QtBattleMap::SquareRect(c.xcrd, c.ycrd).center()); });
  }
  void FieldButton(const std::string& step, QtBattleMap::Button b) {
    Do(step, [&] { Tap(battlemap().ToolButton(b)); });
  }
  bool EmptyField(TCoords c) {
    // The bounds are tested before the table is read, because MoveSide asks about squares beyond
    // the edge of the field.
    return c.xcrd >= 0 && c.xcrd < battlecols && c.ycrd >= 0 && c.ycrd < battlerows &&
           s().batmap[c.xcrd][c.ycrd] == battleemptysquare;
  }

  void PlayBattle() {
    const std::string title = battlemap().windowTitle().toStdString();
    // Keeps the title up to the gap after the second name. In "Rome  v  Carthage          Rome to
    // place units." the search for " v " gives 5, so the gap is sought from 9, where Carthage
    // begins, and "Rome  v  Carthage" is left.
    notes_.push_back("battle: " + title.substr(0, title.find("  ", title.find(" v ") + 4)));
    int sideTurns = 0;
    while (s().battleon) {
      // Each pass is one deployment, one turn of a side or one spell of the computer general. The
      // limit turns a battle that makes no progress into a failure.
      ASSERT_LT(++sideTurns, 300) << "the battle does not end";
      ASSERT_TRUE(battlemap().isVisible());
      // Tested on every pass, because when both sides are led by people each has its own
      // deployment.
      if (!s().deployed) {
        Deploy();
        FieldButton("battle: end the deployment", QtBattleMap::sb_endturn);
        continue;
      }
      if (!done.count("save and open in a battle")) {
        SaveAndOpen("save and open in a battle");
        if (!s().battleon) return;
      }
      // Waits for the fourth pass, so that the deployment and some moves by hand come before the
      // general. Afterwards the loop looks at the battle afresh, since the general may have ended
      // it or handed the side back.
      if (!done.count("battle: computer general") && sideTurns > 3) {
        GeneralForAWhile();
        continue;
      }
      MoveSide();
      if (!s().battleon) break;
      FieldButton("battle: end turn", QtBattleMap::sb_endturn);
      Count("battle: end turn");
    }
    notes_.push_back("battle over");
  }

  // One unit of the side that places its units moves to another square of its rows.
  void Deploy() {
    const std::vector<int> own = Live(field().ownfirst);
    if (own.empty()) return;
    const bool attacker = field().ownfirst == attackerFirst;
    // The attacker places its units on rows 0 to 2 and the defender on the last three. The first
    // empty square found is used and the method returns, even if the unit did not go there.
    for (int y = attacker ? 0 : battlerows - 3; y <= (attacker ? 2 : battlerows - 1); ++y)
      for (int x = 0; x < battlecols; ++x) {
        const TCoords c{static_cast<int16_t>(x), static_cast<int16_t>(y)};
        if (!EmptyField(c)) continue;
        const int unit = own.front();
        FieldClick("battle: select", field().Unit(unit).crds);
        FieldClick("battle: deploy", c);
        if (field().Unit(unit).crds == c) Count("battle: deploy", field().UnitTitle(unit));
        return;
      }
  }

  // Every unit of the side on move attacks an enemy beside it or steps toward the nearest one.
  void MoveSide() {
    for (int unit : Live(field().ownfirst)) {
      // The list of units was made before any of them moved, so each pass asks again whether this
      // one is still in the battle. The guard limits a unit to eight tries.
      for (int guard = 0; guard < 8 && s().battleon && field().InBattle(unit) && field().Unit(unit).moves > 0;
           ++guard) {
        const std::vector<int> enemies = Live(field().enemyfirst);
        if (enemies.empty()) return;
        const TCoords at = field().Unit(unit).crds;
        int nearest = enemies.front();
        for (int e : enemies)
          if (SquareDistance(at, field().Unit(e).crds) < SquareDistance(at, field().Unit(nearest).crds)) nearest = e;
        const TCoords goal = field().Unit(nearest).crds;
        if (AdjacentSquares(at, goal)) {
          // This unit already has its order. The attack is carried out when the turn ends, so
          // there is nothing more to click for it.
          if (field().Unit(unit).target >= 0) break;
          FieldClick("battle: select", at);
          FieldClick("battle: attack", goal);
          if (field().Unit(unit).target == nearest) Count("battle: attack", field().UnitTitle(unit));
          break;
        }
        TCoords step{-1, -1};
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy) {
            const TCoords c{static_cast<int16_t>(at.xcrd + dx), static_cast<int16_t>(at.ycrd + dy)};
            if (EmptyField(c) && (step.xcrd < 0 || SquareDistance(c, goal) < SquareDistance(step, goal))) step = c;
          }
        // Steps are taken only when they bring the unit nearer. Without this a blocked unit would
        // wander from side to side until its moves were spent.
        if (step.xcrd < 0 || SquareDistance(step, goal) >= SquareDistance(at, goal)) break;
        FieldClick("battle: select", at);
        FieldClick("battle: move", step);
        if (!(field().Unit(unit).crds == step)) break;
        Count("battle: move");
      }
    }
  }

  // The computer general plays the side until the player, a few of its actions later, clicks
  // the information window to take the battle back.
  void GeneralForAWhile() {
    QWidget* information = f.form->Windows().information->Widget();
    int sounds = 0;
    quiet_.onSound = [&] {
      // Acts on the third sound only, so the general has done something by then and a single click
      // is posted.
      if (++sounds != 3) return;
      const QPointF at(20, 20);
      // Posted and not sent: the press waits in the event queue until the general's run next lets
      // events through, as a real click would. The queue takes ownership of the event and deletes
      // it.
      QCoreApplication::postEvent(
          information, new QMouseEvent(QEvent::MouseButtonPress, at, information->mapToGlobal(at), Qt::LeftButton,
                                       Qt::LeftButton, Qt::NoModifier));
    };
    FieldButton("battle: computer general", QtBattleMap::sb_compgen);
    quiet_.onSound = nullptr;
    Count("battle: computer general", std::to_string(sounds) + " sounds");
    // The flag tells that the click stopped the general. A battle that the general finished first
    // does not count as handed back.
    if (s().battleon && field().cginterrupt) Count("battle: general hands back");
  }

  QuietFrontend quiet_;
  // The form's original frontend, put back by the destructor.
  Frontend* own_ = nullptr;
  std::string step_;
  std::string chapter_;
  int chapterNation_ = -1;
  std::vector<std::string> notes_;
  std::array<int, nationcount> turnsPlayed_{};
  std::array<Voyage, nationcount> voyage_{};
  int battles_ = 0;
  bool warningKeptTurn_ = false;
};

TEST(HotSeatCampaign, RomeAndCarthagePlayThreeYearsThroughTheWindows) {
  Campaign c;
  c.Run();
  std::cout << "[campaign] action                              times\n";
  // Reading done with [] adds a zero for an action that never happened, so the table lists it with
  // 0 times. This is done only after the run, because done.count would find such an entry.
  for (const char* action : actions)
    std::cout << "[campaign] " << std::left << std::setw(36) << action << c.done[action] << "\n";
  std::cout << "[campaign] invariant checks: " << c.checks << std::endl;
  for (const char* action : actions) EXPECT_GE(c.done[action], 1) << action;
  // The first violation is looked up only when there is one, since the message is built from
  // front, which needs a list that is not empty.
  EXPECT_TRUE(c.violation.empty()) << c.violationStep << ": " << (c.violation.empty() ? "" : c.violation.front());
  EXPECT_TRUE(c.unexpected.isEmpty()) << c.unexpected.join(QStringLiteral("; ")).toStdString();
  EXPECT_GT(c.checks, 0);
}

}  // namespace
}  // namespace marevast::ui::testing
