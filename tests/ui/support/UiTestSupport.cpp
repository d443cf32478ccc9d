/*
 * Builds the main window for a test and answers the modal windows that its commands open. File
 * choices come from queued answers, while ModalScript polls for the modal window in front and
 * passes it to a handler. NewGameWith and EndTurnCarryingOn trigger a menu item or a button inside
 * Run, with CarryOn taking whatever follows. Files the window writes are read back as bytes or
 * decoded to the turn they hold.
 */
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

#include "combat/BattleChecks.h"
#include "state/SavedGame.h"
#include "state/Tables.h"
#include "support/TestFiles.h"
#include "ui/GameData.h"
#include "ui/QtPickLeaders.h"

namespace marevast::ui::testing {

namespace {

constexpr const char* nationNames[] = {"Rome",    "Carthage", "Seleucid",   "Ptolemaic", "Macedonia", "Numidia",
                                       "Gaul",    "Greece",   "Celtiberia", "Illyria",   "Dacia",     "Bithynia",
                                       "Galatia", "Armenia",  "Media",      "Thracia"};

}  // namespace

QString ScriptedFileDialogs::OpenGame(QWidget*, const QString& folder) {
  ++opens;
  lastFolder = folder;
  // An empty queue cancels, just as a queued empty text does; the call has been counted by then.
  if (openAnswers.empty()) return {};
  QString answer = openAnswers.front();
  openAnswers.pop_front();
  return answer;
}

QString ScriptedFileDialogs::SaveGame(QWidget*, const QString& folder) {
  ++saves;
  lastFolder = folder;
  if (saveAnswers.empty()) return {};
  QString answer = saveAnswers.front();
  saveAnswers.pop_front();
  return answer;
}

QString ScriptedFileDialogs::SaveTurn(QWidget*, const QString& folder, const QString& name) {
  ++turnSaves;
  lastFolder = folder;
  offeredTurnName = name;
  if (turnAnswers.empty()) return {};
  QString answer = turnAnswers.front();
  turnAnswers.pop_front();
  return answer;
}

MainWindowFixture::MainWindowFixture() : MainWindowFixture(std::optional<uint32_t>{}) {}

MainWindowFixture::MainWindowFixture(uint32_t newGameSeed) : MainWindowFixture(std::optional<uint32_t>{newGameSeed}) {}

MainWindowFixture::MainWindowFixture(std::optional<uint32_t> newGameSeed) {
  QtPremierForm::Options options;
  // Without a seed clockSeed keeps its default; with one, each call returns that same number.
  if (newGameSeed) options.clockSeed = [seed = *newGameSeed] { return seed; };
  options.gameDirectory = QStringLiteral(MAREVAST_GAME_DIR);
  // The dialogs and the folder are members declared before form, so they outlive it.
  options.fileDialogs = &dialogs;
  options.autosaveDirectory = folder.filePath(QStringLiteral("autosaves"));
  form = std::make_unique<QtPremierForm>(options);
  form->CreateGameWindows();
  form->resize(1024, 200);
  form->show();
}

MainWindowFixture::~MainWindowFixture() = default;

void ModalScript::Run(const std::function<void()>& action) {
  QPointer<QWidget> last;
  QTimer watch;
  watch.setInterval(10);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    // A window is handed over once while it stays in front, not again at each 10 ms tick. As a
    // QPointer, last turns null when that window is destroyed, so a later dialog at the same
    // address still counts as new.
    if (!modal || modal == last || !modal->isVisible()) return;
    last = modal;
    seen.append(modal->objectName());
    if (handlers_.empty() && otherwise_) {
      otherwise_(modal);
      return;
    }
    if (handlers_.empty()) {
      ++unexpected;
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      return;
    }
    // Taken off the queue before the call, so a dialog that opens while the handler runs cannot
    // meet the same handler again.
    Handler handler = std::move(handlers_.front());
    handlers_.pop_front();
    ++handled;
    handler(modal);
  });
  // The timer fires only while an event loop runs, which a modal window provides during the
  // action.
  watch.start();
  action();
  watch.stop();
}

QString NationButton(int nation) {
  return nation < nationcount ? QStringLiteral("sb_") + nationNames[nation] : QStringLiteral("sb_Allnations");
}

QString NationItem(int nation) {
  return nation < nationcount ? QStringLiteral("mn_") + nationNames[nation] : QStringLiteral("mn_Allnations");
}

QString LeaderBox(int nation) { return QStringLiteral("cbx_") + QString::fromLatin1(nationNames[nation]).toLower(); }

ModalScript::Handler TickLeaders(std::vector<int> nations) {
  return [nations](QWidget* dialog) {
    // A click toggles the box, so a nation that was already ticked would be unticked.
    for (int n : nations) Child<QCheckBox>(dialog, LeaderBox(n))->click();
    Child<QAbstractButton>(dialog, QStringLiteral("btn_ok"))->click();
  };
}

ModalScript::Handler Press(const QString& buttonName) {
  return [buttonName](QWidget* window) { Child<QAbstractButton>(window, buttonName)->click(); };
}

ModalScript::Handler Answer(int standardButton) {
  return [standardButton](QWidget* window) {
    auto* box = qobject_cast<QMessageBox*>(window);
    box->button(static_cast<QMessageBox::StandardButton>(standardButton))->click();
  };
}

ModalScript::Handler CarryOn() {
  return [](QWidget* window) {
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
      // This is null when the box has no Yes button, and then OK is pressed.
      QAbstractButton* yes = box->button(QMessageBox::Yes);
      (yes ? yes : box->button(QMessageBox::Ok))->click();
    } else if (window->objectName() == QStringLiteral("TToEndTurn") ||
               window->objectName() == QStringLiteral("THumanFalls")) {
      Child<QAbstractButton>(window, QStringLiteral("btn_ok"))->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(window)) {
      dialog->accept();
    }
  };
}

QStringList NewGameWith(QtPremierForm& form, std::vector<int> humans) {
  ModalScript script;
  // The leaders dialog must be the first modal window, since TickLeaders takes that one; later
  // ones go to CarryOn.
  script.Then(TickLeaders(std::move(humans))).Otherwise(CarryOn());
  script.Run([&] { form.Item(QStringLiteral("mn_Newgame"))->trigger(); });
  return script.seen;
}

QStringList EndTurnCarryingOn(QtPremierForm& form) {
  ModalScript script;
  script.Otherwise(CarryOn());
  script.Run([&] { form.Button(QStringLiteral("sb_Endturn"))->click(); });
  return script.seen;
}

std::vector<uint8_t> WrittenBytes(const QString& path) {
  std::vector<uint8_t> bytes = FileBytes(LocalPath(path));
  EXPECT_FALSE(bytes.empty()) << path.toStdString() << " cannot be read";
  return bytes;
}

Turn TurnOf(const GameState& s) { return {s.year, s.season, s.week, s.turn}; }

std::optional<Turn> TurnIn(const QString& path, const GameState& like) {
  // The decoder writes into a copy on the heap, so like stays as it was even when decoding fails.
  auto s = std::make_unique<GameState>(like);
  if (!DecodeSavedGame(FileBytes(LocalPath(path)), *s, "autosave", CheckBattleInProgress)) return std::nullopt;
  return TurnOf(*s);
}

}  // namespace marevast::ui::testing
