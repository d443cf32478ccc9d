// How fast the play surface paints, on the offscreen platform, during Carthage's first turn on
// the shipped scenario: the unit map grown to 1920 x 1080 repainted whole and one of its squares
// redrawn, and the area map repainted with a full display list of 50 requests.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "maps/Reach.h"
#include "state/NewGame.h"
#include "state/ScenarioFile.h"
#include "ui/GameFont.h"
#include "ui/QtAreaMap.h"
#include "ui/QtPremierForm.h"
#include "ui/QtUnitMap.h"
#include "views/TPickLeaders.h"

namespace marevast::ui {
namespace {

constexpr int carthage = 1;

struct Session {
  QTemporaryDir autosaves;
  std::unique_ptr<QtPremierForm> form;
  QtUnitMap* unitmap = nullptr;
  QtAreaMap* areamap = nullptr;
};

std::unique_ptr<Session>& SessionSlot() {
  static std::unique_ptr<Session> session;
  return session;
}

Session& Game() {
  std::unique_ptr<Session>& session = SessionSlot();
  if (session) return *session;
  session = std::make_unique<Session>();
  Session& s = *session;
  QtPremierForm::Options options;
  options.gameDirectory = QStringLiteral(MAREVAST_GAME_DIR);
  options.autosaveDirectory = s.autosaves.path();
  s.form = std::make_unique<QtPremierForm>(options);
  s.form->CreateGameWindows();
  s.form->show();
  // The game the window set up at its start came from the clock; this one starts from the
  // scenario as read, so that every run meets the same first turn.
  if (!ReadScenario(s.form->Context())) std::abort();
  SetUpNewGameWithSeed(s.form->Context(), 270);
  TPickLeaders leaders(s.form->Context());
  leaders.HumanOrComputer(carthage);
  leaders.OK();
  s.form->BeginPlay();
  s.unitmap = dynamic_cast<QtUnitMap*>(s.form->Windows().unitMap->Widget());
  s.areamap = dynamic_cast<QtAreaMap*>(s.form->Windows().areaMap->Widget());
  return s;
}

void UnitMapFullRepaint(benchmark::State& state) {
  QtUnitMap& map = *Game().unitmap;
  map.resize(1920, 1080);
  QCoreApplication::processEvents();
  map.Model().AreaMapClicked(20, 20);
  for (auto _ : state) {
    map.Model().PaintForm();
    map.repaint();
  }
  state.counters["squares"] = (map.Model().Cols() + 1) * (map.Model().Rows() + 1);
}
BENCHMARK(UnitMapFullRepaint)->Unit(benchmark::kMillisecond);

// The same repaint with Carthage's first army selected (its mark and buttons redrawn by every
// repaint), with its reach marked and the way to one of its squares drawn over the pictures, or
// with the marks turned off: the difference is what the marks cost.
void UnitMapFullRepaintSelected(benchmark::State& state, bool reach) {
  QtUnitMap& map = *Game().unitmap;
  map.resize(1920, 1080);
  QCoreApplication::processEvents();
  TUnitMap& model = map.Model();
  const GameState& s = Game().form->State();
  int army = -1;
  for (int a = 0; a < ArmiesInUse(s) && army < 0; ++a)
    if (s.armies[a].nat == carthage && s.armies[a].under >= 0 && s.armies[a].moves > 0) army = a;
  if (army < 0) {
    state.SkipWithError("Carthage has no army that can move");
    return;
  }
  const TCoords c = s.armies[army].crds;
  model.AreaMapClicked(std::max(0, c.xcrd - model.Cols() / 2), std::max(0, c.ycrd - model.Rows() / 2));
  model.UnitMapClick(MouseButton::Left, c);
  if (model.Reach().Empty()) {
    state.SkipWithError("the army has no reach");
    return;
  }
  model.Hover(model.Reach().squares.back());
  model.ShowReach(reach);
  for (auto _ : state) {
    model.PaintForm();
    map.repaint();
  }
  state.counters["squares"] = (model.Cols() + 1) * (model.Rows() + 1);
  state.counters["marked"] = double(model.Reach().squares.size());
  model.ShowReach(true);
  model.EndUMSelection();
  model.Hover(TCoords{-1, -1});
}
BENCHMARK_CAPTURE(UnitMapFullRepaintSelected, reach_marked, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UnitMapFullRepaintSelected, reach_off, false)->Unit(benchmark::kMillisecond);

// Working out the reach of an army and of a fleet afresh (a new selection, a move).
void ReachOfASelection(benchmark::State& state, bool fleet) {
  const GameState& s = Game().form->State();
  int unit = -1;
  for (int n = 0; n < (fleet ? FleetsInUse(s) : ArmiesInUse(s)) && unit < 0; ++n)
    if (fleet ? OrderableFleet(s, n) && s.fleets[n].moves > 0 : OrderableArmy(s, n) && s.armies[n].moves > 0) unit = n;
  if (unit < 0) {
    state.SkipWithError("no unit of Carthage can move");
    return;
  }
  size_t squares = 0;
  for (auto _ : state) squares = (fleet ? FleetReach(s, unit) : ArmyReach(s, unit)).squares.size();
  state.counters["reached"] = double(squares);
}
BENCHMARK_CAPTURE(ReachOfASelection, army, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReachOfASelection, fleet, true)->Unit(benchmark::kMicrosecond);

void UnitMapOneSquare(benchmark::State& state) {
  QtUnitMap& map = *Game().unitmap;
  map.resize(1920, 1080);
  QCoreApplication::processEvents();
  const TNation& n = Game().form->State().nations[carthage];
  const TCoords square{static_cast<int16_t>(n.viewx + 5), static_cast<int16_t>(n.viewy + 5)};
  for (auto _ : state) {
    map.PrintMapSquare(square);
    map.repaint(map.SquareRect(square));
  }
}
BENCHMARK(UnitMapOneSquare)->Unit(benchmark::kMicrosecond);

void AreaMapFullDisplayList(benchmark::State& state) {
  QtAreaMap& area = *Game().areamap;
  TAreaMap& model = area.Model();
  TNation& n = Game().form->State().nations[carthage];
  n.shownat = TAreaMap::allnations;
  // Cities, capitals, fleets and armies of every nation, and the mercenary bands, until the list
  // holds its 50 requests.
  while (model.drawlast < TAreaMap::drawlistsize - 1) {
    model.ShowAll();
    model.ShowMercsAll();
  }
  for (auto _ : state) {
    model.PaintForm();
    area.repaint();
  }
}
BENCHMARK(AreaMapFullDisplayList)->Unit(benchmark::kMillisecond);

}  // namespace

// The game's windows close before the application object goes.
void CloseTheGame() { SessionSlot().reset(); }

}  // namespace marevast::ui

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  marevast::ui::InstallGameFontFallbacks();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  marevast::ui::CloseTheGame();
  return 0;
}
