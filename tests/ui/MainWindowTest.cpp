// The main window driven through its real menus, buttons and keys on the offscreen platform, on
// the shipped scenario.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>
#include <cstring>

#include "combat/BattleChecks.h"
#include "state/FileIO.h"
#include "state/SavedGame.h"
#include "state/SharedOps.h"
#include "support/UiTestSupport.h"
#include "turns/TurnSequence.h"
#include "ui/Autosave.h"
#include "ui/GameData.h"
#include "ui/GameText.h"

namespace marevast::ui::testing {
namespace {

// Drives the main window through its named items, buttons and key events, and checks what the
// player sees against the game state behind it. Each test makes its own MainWindowFixture;
// NewGameWith starts a game with the given nations played by humans, ModalScript answers the modal
// windows, and f.dialogs holds the queued answers of the file dialogs and counts their calls.
// ExpectMenus is the shared check of what responds, fed by the tables items and turnButtons, so a
// new item is covered there only once it has a row. Tests that expect no change copy the whole
// state first and compare it afterwards.
constexpr int carthage = 1, numidia = 5;

// Every item of the main menu, with whether it responds outside a game and during a human turn.
struct ItemCase {
  const char* name;
  bool idle;
  bool turn;
};
// All rows respond during a turn; what tells them apart is the idle column, true for just six:
// New, Open, Close and the three help items.
const ItemCase items[] = {
    {"mn_Newgame", true, true},        {"mn_Open", true, true},
    {"mn_Save", false, true},          {"mn_SaveAs", false, true},
    {"mn_Exit", true, true},           {"mn_Endturn", false, true},
    {"mn_Newplayer", false, true},     {"mn_Newnation", false, true},
    {"mn_Abdicate", false, true},      {"mn_News", false, true},
    {"mn_Politics", false, true},      {"mn_Taxation", false, true},
    {"mn_Balancesheet", false, true},  {"mn_Newunit", false, true},
    {"mn_Buildfleet", false, true},    {"mn_Rome", false, true},
    {"mn_Carthage", false, true},      {"mn_Thracia", false, true},
    {"mn_Allnations", false, true},    {"mn_Showcities", false, true},
    {"mn_Showcapital", false, true},   {"mn_Showarmies", false, true},
    {"mn_Showfleets", false, true},    {"mn_Showall", false, true},
    {"mn_Mercenaries", false, true},   {"mn_Lightinfantry", false, true},
    {"mn_Heavyinfantry", false, true}, {"mn_Archers", false, true},
    {"mn_Lightcavalry", false, true},  {"mn_Heavycavalry", false, true},
    {"mn_Allmercs", false, true},      {"mn_Findcity", false, true},
    {"mn_Army", false, true},          {"mn_Supplyarmy", false, true},
    {"mn_Recruitmercs", false, true},  {"mn_Transferunit", false, true},
    {"mn_Splitarmy", false, true},     {"mn_Joinarmies", false, true},
    {"mn_Changeunits", false, true},   {"mn_Disbandarmy", false, true},
    {"mn_Fleet", false, true},         {"mn_Supplyfleet", false, true},
    {"mn_Repairfleet", false, true},   {"mn_Transferships", false, true},
    {"mn_Splitfleet", false, true},    {"mn_Joinfleets", false, true},
    {"mn_Scuttlefleet", false, true},  {"mn_City", false, true},
    {"mn_Fortifycity", false, true},   {"mn_Cancelselection", false, true},
    {"mn_Helptopics", true, true},     {"mn_Showhints", true, true},
    {"mn_About", true, true},
};

// Captions and shortcuts as the player sees them.
struct CaptionCase {
  const char* name;
  const char* caption;
  // An empty string stands for no shortcut: it makes an empty QKeySequence, which equals that of
  // an item without one.
  const char* shortcut;
};
const CaptionCase captions[] = {
    {"mn_Newgame", "New", "Ctrl+Shift+N"},
    {"mn_Open", "Open", "Ctrl+O"},
    {"mn_Save", "Save", "Ctrl+S"},
    {"mn_Endturn", "End turn", "Ctrl+E"},
    {"mn_Sincelastturn", "Since your last turn", "Ctrl+T"},
    {"mn_Nextunit", "Next army or fleet", "Ctrl+U"},
    {"mn_Centreselection", "Centre on selection", "Ctrl+G"},
    {"mn_Showreach", "Show reach", "Ctrl+R"},
    {"mn_Exit", "Close", ""},
    {"mn_News", "News", "Shift+W"},
    {"mn_Balancesheet", "Balance sheet", "Shift+B"},
    {"mn_Showcities", "Show cities", "Shift+C"},
    {"mn_Showcapital", "Show capital", "Shift+P"},
    {"mn_Showarmies", "Show armies", "Shift+A"},
    {"mn_Showfleets", "Show fleets", "Shift+F"},
    {"mn_Showall", "Show all", "Shift+L"},
    {"mn_Lightinfantry", "Light infantry", "Shift+1"},
    {"mn_Heavycavalry", "Heavy cavalry", "Shift+5"},
    {"mn_Allmercs", "All mercenaries", "Shift+M"},
    {"mn_Findcity", "Find a city", "Shift+D"},
    {"mn_Cancelselection", "Cancel selection", "Shift+X"},
    {"mn_Mercenaries", "Show mercenaries", ""},
    {"mn_About", "About Marevast", ""},
    {"mn_Allnations", "All nations", ""},
};

// The buttons after sb_Open, shown only during a game.
const char* const turnButtons[] = {"sb_Save",    "sb_Endturn",  "sb_News", "sb_Pols",    "sb_Tax",       "sb_Balance",
                                   "sb_Newunit", "sb_Newfleet", "sb_Rome", "sb_Thracia", "sb_Allnations"};

// Menu items are always there and are only disabled outside a turn, while the buttons after
// sb_Open disappear. The visibility checks need the form itself to be shown, because a child of a
// hidden window does not count as visible.
void ExpectMenus(QtPremierForm& form, bool inTurn) {
  for (const ItemCase& c : items) {
    QAction* item = form.Item(QString::fromLatin1(c.name));
    ASSERT_NE(item, nullptr) << c.name;
    EXPECT_EQ(item->isEnabled(), inTurn ? c.turn : c.idle) << c.name << (inTurn ? " in a turn" : " idle");
  }
  EXPECT_TRUE(form.Button(QStringLiteral("sb_Open"))->isVisible());
  for (const char* name : turnButtons) EXPECT_EQ(form.Button(QString::fromLatin1(name))->isVisible(), inTurn) << name;
}

// Records what the main window asks of the area map.
class RecordingAreaMap : public AreaMapWindow {
 public:
  // A real, empty widget, so that code asking for the map's widget gets a valid pointer.
  QWidget* Widget() override { return &widget; }
  // Commands are kept in the order of the calls, so tests can compare the whole sequence.
  void Show(AreaMapCommand command) override { commands.push_back(command); }
  QWidget widget;
  std::vector<AreaMapCommand> commands;
};

// The press goes straight to the window, past Qt's shortcut handling, so it tests the form's own
// reaction to keys and not the shortcuts of the menu items. No release follows.
void SendKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(window, &press);
}

TEST(MainWindow, CaptionsAndShortcutsAreThePlayersOwn) {
  MainWindowFixture f;
  for (const CaptionCase& c : captions) {
    QAction* item = f.form->Item(QString::fromLatin1(c.name));
    ASSERT_NE(item, nullptr) << c.name;
    EXPECT_EQ(item->text(), QString::fromLatin1(c.caption)) << c.name;
    // Both sides are compared as key sequences, so the way a shortcut is spelt in the table does
    // not matter once Qt has parsed it.
    EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut))) << c.name;
  }
  EXPECT_EQ(f.form->Button(QStringLiteral("sb_Endturn"))->toolTip(), QStringLiteral("End player's turn"));
  EXPECT_EQ(f.form->Button(QStringLiteral("sb_Carthage"))->toolTip(), QStringLiteral("Carthage"));
  EXPECT_TRUE(f.form->Item(QStringLiteral("mn_Showhints"))->isChecked());
}

TEST(MainWindow, AtStartOnlyNewOpenCloseAndHelpRespondAndCtrlADoesNothing) {
  MainWindowFixture f;
  RecordingAreaMap areaMap;
  // The form keeps only a pointer to this local recorder. It is set back to null at the end of the
  // test, since the recorder is destroyed before the form.
  f.form->Windows().areaMap = &areaMap;
  ExpectMenus(*f.form, false);
  EXPECT_EQ(f.form->windowTitle(), QStringLiteral("Marevast 2"));

  // The comparison with this copy shows that the keys changed nothing in the state, beyond sending
  // no command to the map.
  const GameState before = f.form->State();
  SendKey(f.form.get(), Qt::Key_A, Qt::ControlModifier);
  SendKey(f.form.get(), Qt::Key_N, Qt::ShiftModifier);
  EXPECT_TRUE(areaMap.commands.empty());
  EXPECT_TRUE(f.form->State() == before);
  f.form->Windows().areaMap = nullptr;
}

TEST(MainWindow, NewWithCarthageTickedStartsCarthagesTurnAfterTheComputerNationsBeforeIt) {
  MainWindowFixture f;
  const QStringList seen = NewGameWith(*f.form, {carthage});
  ASSERT_FALSE(seen.isEmpty());
  // Only the first window is fixed; others may follow while the nations before Carthage play.
  EXPECT_EQ(seen.front(), QStringLiteral("TPickLeaders"));

  const GameState& s = f.form->State();
  EXPECT_EQ(s.turn, carthage);
  // The turn is held twice, as the nation itself and as a place in the play order, and the two
  // must agree.
  EXPECT_EQ(s.playorder[s.playpos], carthage);
  EXPECT_EQ(s.year, startyear);
  EXPECT_EQ(s.week, 1);  // the nations before Carthage played within the first cycle
  EXPECT_EQ(s.nations[carthage].human, 1);
  ExpectMenus(*f.form, true);
  // The first check ties the caption to TurnTitle, and the next one to the literal text, so a
  // mistake inside TurnTitle would still show.
  EXPECT_EQ(f.form->windowTitle(), FromGameText(TurnTitle(s)));
  EXPECT_TRUE(f.form->windowTitle().startsWith(QStringLiteral("Marevast 2    Carthage's turn   (")));
  EXPECT_TRUE(f.form->Item(QStringLiteral("mn_Carthage"))->isChecked());
  EXPECT_TRUE(f.form->Button(QStringLiteral("sb_Carthage"))->isChecked());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the hourglass is gone once the player is on
}

TEST(MainWindow, CtrlAndShiftKeysNeedExactlyTheirModifier) {
  MainWindowFixture f;
  RecordingAreaMap areaMap;
  NewGameWith(*f.form, {carthage});
  // Put in place only after the game has started, so that the list holds just what the keys below
  // ask for.
  f.form->Windows().areaMap = &areaMap;
  // With a second modifier held, neither key may count as its Ctrl command; the same A with Ctrl
  // alone is accepted further down.
  SendKey(f.form.get(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  SendKey(f.form.get(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(areaMap.commands.empty());
  SendKey(f.form.get(), Qt::Key_A, Qt::ControlModifier);
  SendKey(f.form.get(), Qt::Key_Q, Qt::ControlModifier);
  SendKey(f.form.get(), Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(areaMap.commands, (std::vector<AreaMapCommand>{AreaMapCommand::ShowArmies, AreaMapCommand::ShowCapital,
                                                           AreaMapCommand::ShowAll}));
  f.form->Windows().areaMap = nullptr;
}

TEST(MainWindow, EndTurnWithAnUnsuppliedArmyOpensTheWarningAndMakeMoreMovesChangesNothing) {
  MainWindowFixture f;
  NewGameWith(*f.form, {carthage});
  // A reference to the live state, so the supplies set below are the ones that End turn finds.
  GameState& s = f.form->State();
  // Short of supplies (15 tons for 10,000 men), though not so short that its moves are cut.
  for (int a = 0; a < s.armiestotal; ++a)
    if (s.armies[a].nat == carthage) s.armies[a].supply = static_cast<int16_t>(TotalTroops(s, a) * 15 / 10000 + 1);
  // Makes sure the supplies really are too short, or the warning would not be due. An army of
  // 10,000 men was given 10000 * 15 / 10000 + 1 = 16, and one of 100 men 0 + 1 = 1, since the
  // division drops the fraction and the added one keeps the supply above zero.
  ASSERT_TRUE(CheckEndOfTurn(s).fails);
  const GameState before = s;

  ModalScript script;
  script.Then([](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("End turn ?"));
    EXPECT_NE(Child<QWidget>(dialog, QStringLiteral("lbl_line1")), nullptr);
    // Button1 is the answer that goes back to the turn, so the state must afterwards equal the
    // copy, short supplies included.
    Press(QStringLiteral("Button1"))(dialog);
  });
  script.Run([&] { f.form->Button(QStringLiteral("sb_Endturn"))->click(); });
  EXPECT_EQ(script.seen, QStringList{QStringLiteral("TToEndTurn")});
  EXPECT_TRUE(s == before);
  ExpectMenus(*f.form, true);
}

TEST(MainWindow, SaveOnANeverSavedGameAsksForAFileAndASecondSaveWritesWithoutAsking) {
  MainWindowFixture f;
  NewGameWith(*f.form, {carthage});
  const QString path = f.FilePath(QStringLiteral("first.sav"));
  // Just one answer is queued, as the second save must not open the dialog.
  f.dialogs.saveAnswers = {path};
  f.form->Item(QStringLiteral("mn_Save"))->trigger();
  EXPECT_EQ(f.dialogs.saves, 1);
  ASSERT_TRUE(QFile::exists(path));
  EXPECT_TRUE(f.form->State().hasfile);

  f.form->State().nations[carthage].money += 1234;  // something to save the second time
  f.form->Button(QStringLiteral("sb_Save"))->click();
  EXPECT_EQ(f.dialogs.saves, 1);
  // The whole file is compared with a fresh encoding of the state; as the money changed in
  // between, the file of the first save would not match.
  EXPECT_EQ(WrittenBytes(path), EncodeSavedGame(f.form->State()));
}

TEST(MainWindow, CancellingTheSaveDialogSavesNothing) {
  MainWindowFixture f;
  NewGameWith(*f.form, {carthage});
  // An empty path is how the dialog reports that it was cancelled.
  f.dialogs.saveAnswers = {QString()};
  f.form->Item(QStringLiteral("mn_SaveAs"))->trigger();
  EXPECT_EQ(f.dialogs.saves, 1);
  EXPECT_FALSE(f.form->State().hasfile);
  EXPECT_TRUE(f.form->State().savepath.empty());
}

TEST(MainWindow, ASaveThatCannotBeWrittenIsReportedAndTheNextSaveAsksAgain) {
  MainWindowFixture f;
  NewGameWith(*f.form, {carthage});
  // The first path lies in a folder that does not exist, so the write fails; the empty second
  // answer cancels the dialog of the next save.
  f.dialogs.saveAnswers = {f.FilePath(QStringLiteral("no such folder/game.sav")), QString()};
  ModalScript script;
  script.Then(Answer(QMessageBox::Ok));
  script.Run([&] { f.form->Item(QStringLiteral("mn_Save"))->trigger(); });
  EXPECT_EQ(script.seen, QStringList{QStringLiteral("MessageBox")});
  // The failed path must not count as the game's file, or the next Save would try it again without
  // asking.
  EXPECT_FALSE(f.form->State().hasfile);
  f.form->Item(QStringLiteral("mn_Save"))->trigger();
  EXPECT_EQ(f.dialogs.saves, 2);
}

TEST(MainWindow, SaveThenOpenRestoresTheGameByteForByte) {
  MainWindowFixture f;
  NewGameWith(*f.form, {carthage});
  const QString path = f.FilePath(QStringLiteral("kept.sav"));
  f.dialogs.saveAnswers = {path};
  f.form->Item(QStringLiteral("mn_SaveAs"))->trigger();
  // Kept in memory as the measure for the reopened game, so the later comparison does not depend
  // on the file staying untouched.
  const std::vector<uint8_t> saved = WrittenBytes(path);

  EndTurnCarryingOn(*f.form);  // play on: a whole cycle of the other nations
  // Without a difference here, the match after opening would prove nothing.
  ASSERT_NE(EncodeSavedGame(f.form->State()), saved);

  f.dialogs.openAnswers = {path};
  ModalScript script;
  // The number of windows that opening a game brings up is not fixed, so each is simply carried
  // on.
  script.Otherwise(CarryOn());
  script.Run([&] { f.form->Button(QStringLiteral("sb_Open"))->click(); });
  EXPECT_EQ(f.dialogs.opens, 1);
  EXPECT_EQ(EncodeSavedGame(f.form->State()), saved);
  // The path of the opened file becomes the game's own, so a later Save has a file to go to.
  EXPECT_EQ(f.form->State().savepath, LocalPath(path));
  EXPECT_TRUE(f.form->State().hasfile);
  EXPECT_EQ(f.dialogs.lastFolder, f.folder.path());  // the dialog opened where the game was saved
  ExpectMenus(*f.form, true);
}

TEST(MainWindow, ALoadedGameWithFallenNationsKeepsTheirButtonsAndItemsDisabled) {
  MainWindowFixture f;
  NewGameWith(*f.form, {carthage});
  GameState fallen = f.form->State();
  // A unity of 0 marks the nation as fallen. Only the copy is changed, so the running game still
  // has Numidia until the file is opened.
  fallen.nations[numidia].unity = 0;
  const QString path = f.FilePath(QStringLiteral("fallen.sav"));
  ASSERT_TRUE(ReplaceFile(LocalPath(path), EncodeSavedGame(fallen)));

  f.dialogs.openAnswers = {path};
  ModalScript script;
  script.Otherwise(CarryOn());
  script.Run([&] { f.form->Item(QStringLiteral("mn_Open"))->trigger(); });
  // Goes through every nation, so the test also fails if a nation that still stands were disabled
  // along with Numidia.
  for (int n = 0; n < nationcount; ++n) {
    EXPECT_EQ(f.form->Item(NationItem(n))->isEnabled(), n != numidia) << n;
    EXPECT_EQ(f.form->Button(NationButton(n))->isEnabled(), n != numidia) << n;
  }
  EXPECT_FALSE(f.form->Item(NationItem(numidia))->isChecked());
}

TEST(MainWindow, AFileThatIsNoSavedGameLeavesTheGameAsItWas) {
  MainWindowFixture f;
  NewGameWith(*f.form, {carthage});
  const QString path = f.FilePath(QStringLiteral("broken.sav"));
  // A thousand bytes of the same value: the file exists and can be read, but its content is no
  // saved game.
  ASSERT_TRUE(ReplaceFile(LocalPath(path), std::vector<uint8_t>(1000, 7)));
  // State and caption are both kept, because a refused file must leave neither the game nor the
  // window half changed.
  const GameState before = f.form->State();
  const QString caption = f.form->windowTitle();

  f.dialogs.openAnswers = {path};
  ModalScript script;
  QString message;
  script.Then([&](QWidget* box) {
    message = qobject_cast<QMessageBox*>(box)->text();
    Answer(QMessageBox::Ok)(box);
  });
  script.Run([&] { f.form->Item(QStringLiteral("mn_Open"))->trigger(); });
  EXPECT_TRUE(message.contains(QStringLiteral("is not a saved game of Marevast 2"))) << message.toStdString();
  EXPECT_TRUE(f.form->State() == before);
  EXPECT_EQ(f.form->windowTitle(), caption);
  ExpectMenus(*f.form, true);
}

TEST(MainWindow, HintsToggledTwiceAreAsBeforeAndTheChoiceIsRememberedForThatNation) {
  MainWindowFixture f;
  NewGameWith(*f.form, {carthage});
  QAction* hints = f.form->Item(QStringLiteral("mn_Showhints"));
  ASSERT_TRUE(f.form->HintsShown());
  hints->trigger();
  hints->trigger();
  EXPECT_TRUE(f.form->HintsShown());
  EXPECT_TRUE(hints->isChecked());
  // The choice is held in the nation's own record, as 1 for shown and 0 for hidden.
  EXPECT_EQ(f.form->State().nations[carthage].hints, 1);

  hints->trigger();
  EXPECT_FALSE(f.form->HintsShown());
  EXPECT_FALSE(hints->isChecked());
  EXPECT_EQ(f.form->State().nations[carthage].hints, 0);
  // The hints are shown again between the turns; Carthage's next turn sets them from its record.
  f.form->SetHints(true);
  // The change just made applies to the window only. Had it reached Carthage's record too, the
  // hints would still be shown when its turn comes round again.
  EndTurnCarryingOn(*f.form);
  // The hints are read only if Carthage is really on turn again, since each turn sets them for its
  // own nation.
  ASSERT_EQ(f.form->State().turn, carthage);
  EXPECT_FALSE(f.form->HintsShown());
  EXPECT_FALSE(hints->isChecked());
}

TEST(MainWindow, HintsCannotBeToggledOutsideAGame) {
  MainWindowFixture f;
  // The item is enabled here, and triggering a checkable item flips its tick, so the form has to
  // put the tick back.
  f.form->Item(QStringLiteral("mn_Showhints"))->trigger();
  EXPECT_TRUE(f.form->HintsShown());
  EXPECT_TRUE(f.form->Item(QStringLiteral("mn_Showhints"))->isChecked());
}

TEST(MainWindow, AbdicatingTheOnlyHumanLeavesTheProgramIdle) {
  MainWindowFixture f;
  NewGameWith(*f.form, {carthage});
  ModalScript script;
  script.Then([](QWidget* box) {
    EXPECT_EQ(qobject_cast<QMessageBox*>(box)->text(), QStringLiteral("Are you sure you want to abdicate ?"));
    Answer(QMessageBox::Yes)(box);
  });
  // Answers whatever follows the confirmed question, so the run can go on until the program is
  // idle.
  script.Otherwise(CarryOn());
  script.Run([&] { f.form->Item(QStringLiteral("mn_Abdicate"))->trigger(); });
  EXPECT_FALSE(GameInProgress(f.form->State()));
  EXPECT_EQ(f.form->windowTitle(), QStringLiteral("Marevast 2"));
  ExpectMenus(*f.form, false);
  // An hourglass left over would show here as an override cursor.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(MainWindow, AnsweringNoToAbdicateOrToANewGameChangesNothing) {
  MainWindowFixture f;
  NewGameWith(*f.form, {carthage});
  const GameState before = f.form->State();
  // Both items ask first, and the list of windows must hold that one question alone: with No, a
  // new game may not get as far as the leaders dialog. The state is compared once after both.
  for (const char* item : {"mn_Abdicate", "mn_Newgame"}) {
    ModalScript script;
    script.Then(Answer(QMessageBox::No));
    script.Run([&] { f.form->Item(QString::fromLatin1(item))->trigger(); });
    EXPECT_EQ(script.seen, QStringList{QStringLiteral("ConfirmBox")}) << item;
  }
  EXPECT_TRUE(f.form->State() == before);
  ExpectMenus(*f.form, true);
}

TEST(MainWindow, ClosingDuringAGameAsksAndNoKeepsTheWindowOpen) {
  MainWindowFixture f;
  NewGameWith(*f.form, {carthage});
  ModalScript script;
  QString question;
  // The text is only stored here and compared after the run, so a question that never appears
  // fails as an empty string.
  script.Then([&](QWidget* box) {
    question = qobject_cast<QMessageBox*>(box)->text();
    Answer(QMessageBox::No)(box);
  });
  script.Run([&] { f.form->Item(QStringLiteral("mn_Exit"))->trigger(); });
  EXPECT_EQ(question, QStringLiteral("Are you sure you want to quit ?"));
  EXPECT_TRUE(f.form->isVisible());
  EXPECT_FALSE(f.form->MayClose());
}

TEST(MainWindow, ChoosingAllNationsPressesItsButtonAndLeavesTheInformationAsItWas) {
  MainWindowFixture f;
  NewGameWith(*f.form, {carthage});
  const GameState before = f.form->State();
  f.form->Button(QStringLiteral("sb_Allnations"))->click();
  EXPECT_TRUE(f.form->Button(QStringLiteral("sb_Allnations"))->isChecked());
  EXPECT_TRUE(f.form->Item(QStringLiteral("mn_Allnations"))->isChecked());
  EXPECT_FALSE(f.form->Button(QStringLiteral("sb_Carthage"))->isChecked());
  EXPECT_FALSE(f.form->Item(QStringLiteral("mn_Carthage"))->isChecked());
  // nationcount, one past the last nation, stands for all nations in this field.
  EXPECT_EQ(f.form->State().nations[carthage].shownat, nationcount);
  // Compares the information lines byte for byte; memcmp gives 0 when nothing differs.
  EXPECT_EQ(0, std::memcmp(f.form->State().infolines, before.infolines, sizeof before.infolines));

  // Moves from all nations to a single one: the old button must come up as the new one goes down,
  // and the field takes Rome's index, 0.
  f.form->Item(QStringLiteral("mn_Rome"))->trigger();
  EXPECT_TRUE(f.form->Button(QStringLiteral("sb_Rome"))->isChecked());
  EXPECT_FALSE(f.form->Button(QStringLiteral("sb_Allnations"))->isChecked());
  EXPECT_EQ(f.form->State().nations[carthage].shownat, 0);
}

TEST(MainWindow, EveryHumanTurnIsAutosavedAndThePreviousOneKept) {
  MainWindowFixture f;
  NewGameWith(*f.form, {carthage});
  // The files are looked at only after the autosave has been finished, here and again after the
  // next turn.
  f.form->FinishAutosave();
  const QDir autosaves(f.FilePath(QStringLiteral("autosaves")));
  const QString current = autosaves.filePath(autosaveName), previous = autosaves.filePath(previousAutosaveName);
  ASSERT_TRUE(QFile::exists(current));
  // There is nothing to keep yet after the first human turn, so the second file must not exist.
  EXPECT_FALSE(QFile::exists(previous));
  const std::vector<uint8_t> first = WrittenBytes(current);
  // Decoded into a copy, so that checking the autosave does not touch the running game.
  GameState loaded = f.form->State();
  ASSERT_TRUE(DecodeSavedGame(first, loaded, "autosave", CheckBattleInProgress));
  EXPECT_EQ(loaded.turn, carthage);
  EXPECT_EQ(loaded.year, startyear);
  EXPECT_TRUE(f.form->State().savepath.empty());  // the game's own file name is not the autosave

  EndTurnCarryingOn(*f.form);
  f.form->FinishAutosave();
  // The file that was current a turn ago must now be found under the previous name with the same
  // bytes, while the current name holds a newer game.
  EXPECT_EQ(WrittenBytes(previous), first);
  EXPECT_NE(WrittenBytes(current), first);
}

TEST(MainWindow, WithTwoHumansEachTurnOpensBehindTheCoverNamingTheNation) {
  MainWindowFixture f;
  QString shown;
  ModalScript script;
  script.Then(TickLeaders({carthage, numidia}));
  // The order of windows before the first human turn is not fixed, so the cover is recognised by
  // its object name. As soon as the name is noted, later covers go to CarryOn like the other
  // windows.
  script.Otherwise([&](QWidget* window) {
    if (window->objectName() == QStringLiteral("HotSeatCover") && shown.isEmpty()) {
      shown = Child<QLabel>(window, QStringLiteral("lbl_nation"))->text();
      EXPECT_FALSE(f.form->Item(QStringLiteral("mn_Endturn"))->isEnabled());  // nothing of the turn yet
      // The click takes the cover away; the return after it keeps CarryOn from answering the same
      // window a second time.
      QTest::mouseClick(window, Qt::LeftButton);
      return;
    }
    CarryOn()(window);
  });
  script.Run([&] { f.form->Item(QStringLiteral("mn_Newgame"))->trigger(); });
  ASSERT_TRUE(script.seen.contains(QStringLiteral("HotSeatCover")));
  const GameState& s = f.form->State();
  // The cover is compared with the nation that is on turn after the run, so the test holds
  // whichever of the two plays first.
  EXPECT_EQ(shown, FromGameText(Text(s.nations[s.turn].name)) + QStringLiteral("'s turn"));
  ExpectMenus(*f.form, true);
}

TEST(MainWindow, WithOneHumanNoCoverComes) {
  MainWindowFixture f;
  // NewGameWith returns the names of the windows it met, so the absence of the cover can be read
  // from that list.
  EXPECT_FALSE(NewGameWith(*f.form, {carthage}).contains(QStringLiteral("HotSeatCover")));
}

}  // namespace
}  // namespace marevast::ui::testing
