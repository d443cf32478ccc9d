// The tactical battlefield: a 14 x 12 field on which the two armies of an army-against-army
// conflict with a human-led side fight it out (the battle state itself lives in GameState:
// battleon, attarmy, defarmy, batside, deployed, batturn, batunits, batmap).
//
// TBattleMap holds the window state the rules need and has the battlefield's handlers as its
// methods, so a test (or the Qt window, which only paints and forwards clicks) drives a whole
// battle headless. Squares, sounds, pauses, highlights and the information text go through the
// frontend. The combat rules are in BattleRules.h, the computer general in ComputerGeneral.h and
// the end-of-battle dialogs in BattleEnd.h.
//
// Deployment (defender, then attacker) -> alternating turns, attacker first -> batover (a side
// has no unit left, or surrendered) -> FinishBattle (end-of-battle dialog, then play resumes).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/GameContext.h"

namespace marevast {

inline constexpr int16_t attackerFirst = 0;   // records 0..19: the attacking army
inline constexpr int16_t defenderFirst = 20;  // records 20..39: the defending army
inline constexpr int battlesideunits = 20;

class TBattleMap {
 public:
  explicit TBattleMap(GameContext& context);

  GameContext& ctx;

  // Window state (not saved; reset when a battle opens).
  std::array<bool, 2> compgen{};                   // computer general on for the attacking, the defending side
  bool batover = false;                            // one side has no unit left, or a side surrendered
  bool cginterrupt = false;                        // the player took the turn back from the computer general
  int16_t selunit = -1;                            // selected record, -1 none
  int16_t batnat = -1;                             // the moving nation
  int16_t ownfirst = 0;                            // first record of the moving side (0 or 20)
  int16_t enemyfirst = 20;                         // first record of the other side
  std::array<int16_t, battleunitcount> cgnotes{};  // the general's objective per record, -1 none
  TCoords cursorsq{-1, -1};                        // cursor square, xcrd -1 none
  std::string caption = "Battlefield";
  // The information window position of the human side stored at the start and put back at the end.
  int16_t savedinfopos[4] = {};
  int16_t infonation = -1;

  // When false, FinishBattle stops after clearing the battle flags and the caller runs the
  // end of the battle itself (tests, the battle balance); when true it shows the battle's end,
  // concludes it with its peace dialogs and then lets play continue.
  bool concludeBattle = true;
  // Called after every completed action on the field (a step, a shot, a fight, a placement, a
  // removal), when the battle state is whole again: the consistency checks hook in here.
  std::function<void()> afterAction;
  // A battle played by the computer on both sides (the balance, tests) stops, still on, once
  // batturn passes this many side turns; 0 = no limit. In the game a player can always step in.
  int turnlimit = 0;

  // Handlers of the battlefield window. StartBattle opens the field on the battle the rules set
  // up (battleon; a saved battle likewise), at the start of the side's turn; a battle only chosen
  // (attarmy/defarmy, as tests and the battle balance do) is set up first.
  void StartBattle();
  void OnMapClick(TCoords square, MouseButton button);
  void SelectUnit(TCoords square);
  void PlaceUnit(TCoords square);
  void MoveHumanUnit(TCoords square);
  void UnitsSetMoves();
  void MyUnitDetails();
  void EnemyUnitDetails();
  void CancelSelection();
  void EndTurn();
  void ComputerGeneral();
  void Surrender();
  void FinishBattle();

  // Internal routines.
  // The battle state of attarmy against defarmy: computer sides sorted and encouraged, both
  // armies' units on their rows, battleon, the defender to deploy first.
  void SetUpBattle();
  void SortUnitsForBattle(int army);
  void SetBattleSquare(int unit);
  void AutoDeploy();
  void StartSideTurn();
  void NextPhase();
  void RunComputerTurns();
  void ComputerSideTurn();
  // The highest-numbered record in the battle standing on the square, -1 when none.
  int UnitAt(TCoords square) const;
  bool IsOwnUnit(int unit) const;
  bool IsComputerSide() const;
  void ShowBattleUnit(int unit);
  void ClearSelection();
  void HighlightUnits(int a, int b);
  // The information window's table of the moving side's units, moves, shots and targets.
  void BattleUnitMoves();

  // Queries and helpers shared by the rules and the computer general.
  GameState& s() { return ctx.state(); }
  const GameState& s() const { return ctx.state(); }
  TBattleUnit& Unit(int unit) { return s().batunits[unit]; }
  const TBattleUnit& Unit(int unit) const { return s().batunits[unit]; }
  bool InBattle(int unit) const { return unit >= 0 && unit < battleunitcount && s().batunits[unit].troops > 0; }
  static int SideFirst(int unit) { return unit < defenderFirst ? attackerFirst : defenderFirst; }
  static bool SameSide(int a, int b) { return SideFirst(a) == SideFirst(b); }
  // The nation of a record's army (-1 when the army number is damaged).
  int NationOfRecord(int unit) const;
  int AttackingNation() const;
  int DefendingNation() const;
  // The unit type of a record; a damaged type number is read as the nearest valid one.
  const TUnitType& TypeOf(int unit) const;
  int TypeIndex(int unit) const;
  // matchups[a][b], the worth of a unit of type a against one of type b.
  int Matchup(int a, int b) const;
  int16_t& Square(TCoords c) { return s().batmap[c.xcrd][c.ycrd]; }
  int16_t Square(TCoords c) const { return s().batmap[c.xcrd][c.ycrd]; }
  void RedrawSquare(TCoords c);
  // The unit's name, followed by " mercenaries" for a mercenary unit.
  std::string UnitTitle(int unit) const;
  // The code a record shows on the field: side base + utype x 3 + size class.
  int16_t UnitCode(int unit) const;
  bool AnyInBattle(int first) const;
  // Replaces the information text and prints it.
  void ShowInfo(const std::vector<std::string>& lines);
  void ActionDone();

 private:
  int QualityIndex(int quality) const;
  int MoraleIndex(int morale) const;
};

// The rules set a battle up when an army with a human side attacks (ArmyAttacksArmy); the
// battlefield window then only shows it.
void SetUpBattle(GameContext& ctx);

// A game by mail (PlayControl::away): the battle in progress has no side led by a player at this
// desk. It is not shown; once the turn that started it has stopped, the turn sequence fights it
// with FightAbsentBattle: the computer general leads every side, the end-of-battle questions get
// the answers the frontend gives for absent players, and play resumes as after any battle.
bool BattleOfAbsentPlayers(const GameContext& ctx);
inline constexpr int absentbattleturns = 400;
void FightAbsentBattle(GameContext& ctx);

inline bool OnField(int x, int y) { return x >= 0 && x < battlecols && y >= 0 && y < battlerows; }
inline bool OnField(TCoords c) { return OnField(c.xcrd, c.ycrd); }
inline int16_t ClampCol(int x) { return static_cast<int16_t>(std::clamp(x, 0, battlecols - 1)); }
inline int16_t ClampRow(int y) { return static_cast<int16_t>(std::clamp(y, 0, battlerows - 1)); }

}  // namespace marevast
