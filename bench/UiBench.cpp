// Benchmarks of the program's windows on the offscreen platform, on the shipped scenario: the start
// (main window shown with the scenario read), a human turn ended to the next human turn with
// fourteen computer nations between, a full repaint of the unit map at 1920 x 1080, and opening and
// closing each dialog the program has. The game plays without sounds and pauses here, and every
// dialog that opens on the way is answered at once, as a quick player would.
//
// Run: <build>/bench/marevast-bench-ui (a benchmark whose window is not in the build says so).
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <optional>

#include "state/GameContext.h"
#include "state/NewGame.h"
#include "state/ScenarioFile.h"
#include "state/SharedOps.h"
#include "turns/TurnSequence.h"
#include "ui/ProgramStart.h"
#include "ui/WindowRegistry.h"
#include "views/TUnitMap.h"

namespace marevast::ui {
namespace {

// Answers each modal window as soon as it has been painted: "End turn" in the end-of-turn warning,
// the default button of a message box, OK elsewhere.
class QuickPlayer : public QObject {
 public:
  QuickPlayer() { qApp->installEventFilter(this); }
  ~QuickPlayer() override { qApp->removeEventFilter(this); }

  // Once set, a dialog is closed with Cancel instead (opening and closing a dialog).
  bool cancel = false;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Paint || !object->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(object)->window();
    if (!window->isModal() || answering_.contains(window)) return false;
    answering_.insert(window);
    QTimer::singleShot(0, window, [this, window = QPointer<QWidget>(window)] {
      if (!window) return;
      answering_.remove(window.data());
      Answer(window);
    });
    return false;
  }

 private:
  void Answer(QWidget* window) {
    auto* dialog = qobject_cast<QDialog*>(window);
    if (!dialog) return;
    if (cancel) {
      dialog->reject();
    } else if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      QAbstractButton* button = box->defaultButton();
      if (!button) button = box->buttons().value(0);
      if (button) button->click();
    } else if (auto* ok = dialog->findChild<QAbstractButton*>(QStringLiteral("btn_ok"))) {
      ok->click();
    } else {
      dialog->accept();
    }
  }
  QSet<QWidget*> answering_;
};

QtPremierForm::Options BenchOptions(const QTemporaryDir& folder) {
  QtPremierForm::Options options;
  options.gameDirectory = QStringLiteral(MAREVAST_GAME_DIR);
  options.autosaveDirectory = folder.filePath(QStringLiteral("autosaves"));
  options.soundsAndPauses = false;
  // The players' cover between two human turns waits for a click; the turn itself is measured.
  options.hotSeatCover = false;
  options.clockSeed = [] { return 1u; };
  return options;
}

// One pass of the event loop as the running program has it: the posted events, and the objects
// deleted later. processEvents() outside exec() leaves the deferred deletes (the main window's
// tool bar animations among them) to pile up as children of the windows, which slows every paint
// and every posted event after; the program's own event loop deletes them as it goes.
void ProcessEvents() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WaitUntilExposed(QWidget* window) {
  while (!window->windowHandle() || !window->windowHandle()->isExposed()) ProcessEvents();
  ProcessEvents();
}

// The main window on a game the computer has played for two years; then the two nations last in
// the order of play are made human, so ending the last one's turn runs the world's processing and
// fourteen computer nations before the other's turn. The human turn of the last nation is open.
// A game in which those fourteen turns bring a battle against a human army would measure the
// battle's start instead, so the seed is chosen where they do not.
struct Program {
  Program() {
    form = OpenProgramWindows(BenchOptions(folder));
    WaitUntilExposed(form.get());
    GameContext& ctx = form->Context();
    GameState& s = form->State();
    QuickPlayer player;
    for (uint32_t seed = 1; seed <= 16 && !start; ++seed) {
      if (!ReadScenario(ctx)) return;
      SetUpNewGameWithSeed(ctx, seed);
      for (int cycle = 0; cycle < 2 * 24; ++cycle) PlayComputerCycle(ctx);
      first = s.playorder[nationcount - 2];
      last = s.playorder[nationcount - 1];
      if (s.nations[first].unity == 0 || s.nations[last].unity == 0) continue;
      s.nations[first].human = s.nations[last].human = 1;
      s.playpos = nationcount - 1;
      s.turn = static_cast<int16_t>(last);
      form->BeginPlay();
      GameContext candidate(ctx);
      form->EndTurn();
      if (s.turn == first && !s.battleon) start.emplace(candidate);
      if (s.battleon) form->ResetBattle();
      form->CloseAllForms();
    }
  }
  QTemporaryDir folder;
  std::unique_ptr<QtPremierForm> form;
  int first = -1, last = -1;
  std::optional<GameContext> start;  // the game as the last human's turn begins
};

std::unique_ptr<Program>& ProgramSlot() {
  static std::unique_ptr<Program> program;
  return program;
}

Program& TheProgram() {
  std::unique_ptr<Program>& program = ProgramSlot();
  if (!program) program = std::make_unique<Program>();
  return *program;
}

void BM_StartToMainWindowShown(benchmark::State& state) {
  QTemporaryDir folder;
  for (auto _ : state) {
    auto form = OpenProgramWindows(BenchOptions(folder));
    WaitUntilExposed(form.get());
    state.PauseTiming();
    form.reset();
    ProcessEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToMainWindowShown)->Unit(benchmark::kMillisecond);

void BM_HumanTurnToHumanTurn(benchmark::State& state) {
  Program& program = TheProgram();
  if (!program.start) {
    state.SkipWithError("the game could not be set up on the shipped scenario");
    return;
  }
  QuickPlayer player;
  for (auto _ : state) {
    state.PauseTiming();
    program.form->Context() = *program.start;
    program.form->OpenAllForms();
    ProcessEvents();
    state.ResumeTiming();
    program.form->EndTurn();
    ProcessEvents();  // the next player's windows painted
    state.PauseTiming();
    if (program.form->State().turn != program.first) {
      state.SkipWithError("the turn did not pass to the other human player");
      break;
    }
    program.form->CloseAllForms();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HumanTurnToHumanTurn)->Unit(benchmark::kMillisecond);

// The one human player's turn ended to his next one: the world's processing and fifteen computer
// nations between, his windows staying on the screen.
void BM_HumanTurnToSamePlayersNextTurn(benchmark::State& state) {
  Program& program = TheProgram();
  if (!program.start) {
    state.SkipWithError("the game could not be set up on the shipped scenario");
    return;
  }
  GameContext alone(*program.start);
  alone.state().nations[program.first].human = 0;
  QuickPlayer player;
  for (auto _ : state) {
    state.PauseTiming();
    program.form->Context() = alone;
    program.form->OpenAllForms();
    ProcessEvents();
    state.ResumeTiming();
    program.form->EndTurn();
    ProcessEvents();  // the player's windows painted
    state.PauseTiming();
    if (program.form->State().turn != program.last || program.form->State().battleon) {
      state.SkipWithError("the turn did not come back to the player");
      break;
    }
    program.form->CloseAllForms();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HumanTurnToSamePlayersNextTurn)->Unit(benchmark::kMillisecond);

// Every square of the unit map at 1920 x 1080 redrawn and on screen, Qt painting what the window
// asked for as the event loop does: redrawn where the view stands (a new turn, a loaded game), or
// the view moved a square and back as a scroll does (the scroll bars and the area map's frame
// follow).
void BM_UnitMapFullRepaint(benchmark::State& state, bool scroll) {
  Program& program = TheProgram();
  UnitMapWindow* map = program.form ? program.form->Windows().unitMap : nullptr;
  if (!program.start || !map) {
    state.SkipWithError("the unit map window is not in this build");
    return;
  }
  program.form->Context() = *program.start;
  program.form->OpenAllForms();
  QWidget* window = map->Widget();
  window->show();
  window->resize(1920, 1080);
  WaitUntilExposed(window);
  TUnitMap& model = map->Model();
  model.AreaMapClicked(20, 20);
  ProcessEvents();
  int step = 0;
  for (auto _ : state) {
    if (scroll)
      model.AreaMapClicked(20 + (++step & 1), 20);
    else
      model.PaintForm();
    ProcessEvents();
  }
  state.counters["squares"] = (model.Cols() + 1) * (model.Rows() + 1);
  program.form->CloseAllForms();
}
BENCHMARK_CAPTURE(BM_UnitMapFullRepaint, in_place, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UnitMapFullRepaint, scrolled, true)->Unit(benchmark::kMillisecond);

// One dialog opened by its menu item and closed with Cancel once it has been painted.
void BM_OpenAndCloseDialog(benchmark::State& state, const QString& item) {
  Program& program = TheProgram();
  if (!program.start) {
    state.SkipWithError("the game could not be set up on the shipped scenario");
    return;
  }
  program.form->Context() = *program.start;
  program.form->OpenAllForms();
  ProcessEvents();
  QuickPlayer player;
  player.cancel = true;
  for (auto _ : state) {
    if (item == QStringLiteral("TPickLeaders"))
      program.form->PickLeaders();
    else if (item == QStringLiteral("TAboutMarevast"))
      program.form->About();
    else
      program.form->StrategicDecision(item);
  }
  program.form->CloseAllForms();
}

// The dialogs of the Strategy and Area map menus that exist in this build, and the main window's own.
void RegisterDialogBenchmarks() {
  for (const char* item :
       {"mn_Politics", "mn_Taxation", "mn_Balancesheet", "mn_Newunit", "mn_Buildfleet", "mn_Findcity"})
    if (FindCommand(QString::fromLatin1(item)))
      benchmark::RegisterBenchmark((std::string("BM_OpenAndCloseDialog/") + item).c_str(), BM_OpenAndCloseDialog,
                                   QString::fromLatin1(item))
          ->Unit(benchmark::kMillisecond);
  for (const char* dialog : {"TPickLeaders", "TAboutMarevast"})
    benchmark::RegisterBenchmark((std::string("BM_OpenAndCloseDialog/") + dialog).c_str(), BM_OpenAndCloseDialog,
                                 QString::fromLatin1(dialog))
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

// The program's windows close before the application object goes.
void CloseTheProgram() { ProgramSlot().reset(); }

}  // namespace marevast::ui

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QApplication app(argc, argv);
  marevast::ui::SetUpApplication();
  marevast::ui::RegisterDialogBenchmarks();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  marevast::ui::CloseTheProgram();
  return 0;
}
