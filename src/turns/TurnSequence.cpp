#include "turns/TurnSequence.h"

#include <algorithm>

#include "combat/Conquest.h"
#include "combat/TBattleMap.h"
#include "computer/ComputerMovement.h"
#include "computer/ComputerTurn.h"
#include "maps/Movement.h"
#include "policy/Relations.h"
#include "policy/Taxation.h"
#include "state/SharedOps.h"
#include "turns/WeeklyProcessing.h"
#include "turns/WorldProcessing.h"

namespace marevast {

namespace {

bool HumanOnTurn(const GameState& s) { return ValidNation(s.turn) && s.nations[s.turn].human != 0; }

// The game's allotted years are over: its last year has come, or the calendar's last week.
bool AllottedYearsOver(const GameState& s) { return s.year == lastyear || CalendarAtItsEnd(s); }

void PlayUntilHuman(GameContext& ctx, PlayControl& control);

// A routine of the turn sequence at work. Only the outermost event of a game runs the turn loop,
// and only after its own work (Finish); a NextPlayer asked for inside it marks play as pending.
class PlayEvent {
 public:
  explicit PlayEvent(GameContext& ctx) : ctx_(ctx), control_(ctx.play) {
    outermost_ = control_.events == 0 && control_.processing == 0;
    ++control_.events;
  }
  ~PlayEvent() { --control_.events; }
  PlayEvent(const PlayEvent&) = delete;
  PlayEvent& operator=(const PlayEvent&) = delete;

  void RequestPlay() { control_.pending = true; }
  bool Outermost() const { return outermost_; }

  // Ends a turn whose leader fell while this event was at work (endturndue), then runs the turn
  // loop as often as play was asked for. A battle stops it; the battle's end resumes play
  // (ResumeAfterBattle), so a request still pending then is met there.
  //
  // A battle no player at this desk takes part in (a game by mail) is fought here, once the turn
  // that started it has stopped, just as a player's last click on the battlefield would end it;
  // its end asks for play again.
  void Finish() {
    if (!outermost_) return;
    for (;;) {
      while ((control_.pending || control_.endturndue) && !ctx_.state().battleon) {
        if (control_.endturndue) {
          control_.endturndue = false;
          EndTurn(ctx_);
          continue;
        }
        control_.pending = false;
        PlayUntilHuman(ctx_, control_);
      }
      if (!BattleOfAbsentPlayers(ctx_)) break;
      FightAbsentBattle(ctx_);
    }
    control_.pending = false;
    control_.endturndue = false;
  }

 private:
  GameContext& ctx_;
  PlayControl& control_;
  bool outermost_ = false;
};

// The turn loop: computer nations play until a human nation's turn, a battle, or no human left.
// Requests for play made while computer nations are playing are met by this loop itself; only one
// made during the start of the human turn (the end-of-game tests ending it) runs the loop again.
void PlayUntilHuman(GameContext& ctx, PlayControl& control) {
  GameState& s = ctx.state();
  if (s.battleon) return;  // packing now would renumber the battle's armies
  PackArmiesAndFleets(s);
  while (!s.battleon && ValidNation(s.turn) && !s.nations[s.turn].human && GameInProgress(s)) {
    PackArmiesAndFleets(s);
    const int16_t before = s.playpos;
    ComputerTurn(ctx);
    // A computer turn hands the turn on unless a battle began; one that did neither would stall
    // the loop for ever, so the turn is passed on here.
    if (!s.battleon && s.playpos == before) AdvanceTurn(ctx);
  }
  control.pending = false;
  if (s.battleon || !HumanOnTurn(s)) return;
  // The player on turn is not at this desk: the turn begins where that player opens it.
  if (control.Away(s.turn)) {
    if (control.awayTurn) control.awayTurn->AwayTurnReached(ctx);
    return;
  }
  StartHumanTurn(ctx);
}

// What the new-game dialog leaves behind for New player and New nation.
void AfterPickLeaders(GameContext& ctx) {
  if (GameInProgress(ctx.state())) {
    if (!HumanOnTurn(ctx.state())) EndTurn(ctx);
  } else {
    LeaderLeaves(ctx, 0);
  }
}

}  // namespace

void AttachTurnSequence(GameContext& ctx) {
  ctx.play.resumeAfterBattle = ResumeAfterBattle;
  ctx.play.humanLeaderFalls = HumanLeaderFalls;
}

void NextPlayer(GameContext& ctx) {
  PlayEvent event(ctx);
  event.RequestPlay();
  event.Finish();
}

void ComputerTurn(GameContext& ctx) {
  GameState& s = ctx.state();
  if (ValidNation(s.turn) && s.nations[s.turn].unity > 0) {
    SetTurnTitle(ctx);
    // A computer nation's record is kept only when a tool watches it.
    if (ctx.since[s.turn].watched) EndSinceLastTurn(ctx, s.turn);
    PlayComputerNation(ctx);
    if (ctx.since[s.turn].watched) BeginSinceLastTurn(ctx, s.turn);
  }
  if (s.battleon) return;
  AdvanceTurn(ctx);
}

void PlayComputerCycle(GameContext& ctx) {
  GameState& s = ctx.state();
  do {
    PackArmiesAndFleets(s);
    ComputerTurn(ctx);
  } while (s.playpos != 0 && !s.battleon);
}

void AdvanceTurn(GameContext& ctx) {
  GameState& s = ctx.state();
  s.playpos = static_cast<int16_t>(((s.playpos + 1) % nationcount + nationcount) % nationcount);
  s.turn = s.playorder[s.playpos];
  if (s.playpos == 0) WeeklyProcessing(ctx);
}

void StartHumanTurn(GameContext& ctx) {
  GameState& s = ctx.state();
  const int t = s.turn;
  if (!ValidNation(t)) return;
  s.proposal.nation = -1;
  const int r = ctx.rng.Random(nationcount);
  const TNation& me = s.nations[t];
  const TNation& other = s.nations[r];
  if (me.relations[r] == relPeace && other.unity > 0 && ctx.rng.Random(3) == 0 && !other.human) {
    int m = 0;
    if (TradeCount(s, t) >= maxtradepartners) {
      m = 20000;
      for (int i = 0; i < nationcount; ++i)
        if (me.relations[i] == relTrade) m = std::min<int>(m, s.nations[i].tribute);
    }
    if (m < other.tribute)
      for (int i = 0; i < nationcount; ++i)
        if (other.relations[i] == relTrade && s.nations[i].tribute < me.tribute) s.proposal = TProposal{int16_t(r), 1};
    if (me.InEnemies(r) && !AtWar(s, t)) s.proposal = TProposal{int16_t(r), 2};
  }
  StartTurn(ctx);
  if (AllottedYearsOver(s) || me.citytot > maxcities || me.unity < deposingunity || BeyondDebtLimit(me))
    DeposeLeader(ctx, t);
}

void BeginHumanTurn(GameContext& ctx) {
  PlayEvent event(ctx);
  if (!ctx.state().battleon && HumanOnTurn(ctx.state())) StartHumanTurn(ctx);
  event.Finish();
}

void StartTurn(GameContext& ctx) {
  GameState& s = ctx.state();
  Frontend& ui = ctx.ui();
  const int t = s.turn;
  if (!ValidNation(t)) return;
  ui.SetBusyCursor(false);
  EndSinceLastTurn(ctx, t);
  s.nations[t].shownat = static_cast<int16_t>(t);
  ui.SelectNation(t);
  ui.ShowNews();
  ui.OpenAllForms();
  SetTurnTitle(ctx);
  ui.SetHints(s.nations[t].hints != 0);
  s.selarmy = -1;
  s.selfleet = -1;
  const std::string offer = OfferMessage(s);
  if (!offer.empty()) ui.ShowMessage(offer);
}

bool EndTurn(GameContext& ctx) {
  PlayEvent event(ctx);
  const EndTurnCheck check = CheckEndOfTurn(ctx.state());
  const bool endturnok = !check.fails || ctx.ui().EndTurnWarning(check);
  if (!endturnok) return false;
  BeginSinceLastTurn(ctx, ctx.state().turn);
  ctx.ui().SetBusyCursor(true);
  ctx.ui().CloseAllForms();
  AdvanceTurn(ctx);
  NextPlayer(ctx);
  event.Finish();
  return true;
}

void LeaderLeaves(GameContext& ctx, int nation) {
  PlayEvent event(ctx);
  GameState& s = ctx.state();
  if (!ValidNation(nation)) return;
  const bool turnWasHuman = HumanOnTurn(s);
  TNation& n = s.nations[nation];
  n.human = 0;
  SetText(n.leader, Text(s.leadernames[nation][ctx.rng.Random(leadernamecount)]));
  if (GameInProgress(s)) {
    // Reached in the middle of a computer turn, this only marks play as pending: the running
    // loop goes on with the next nation once that turn (and any battle) is over.
    if (!turnWasHuman) NextPlayer(ctx);
  } else {
    ctx.ui().CloseAllForms();
    ctx.ui().TurnMenusOff();
    ctx.ui().SetBusyCursor(false);
    ctx.ui().SetTurnTitle("Marevast 2");
  }
  event.Finish();
}

void NewPlayer(GameContext& ctx) {
  PlayEvent event(ctx);
  ctx.ui().PickLeaders();
  AfterPickLeaders(ctx);
  event.Finish();
}

void NewNation(GameContext& ctx) {
  PlayEvent event(ctx);
  if (ctx.ui().Confirm("Are you sure you want to lead a different nation ?") != Answer::Yes) return;
  LeaderLeaves(ctx, ctx.state().turn);
  ctx.ui().PickLeaders();
  AfterPickLeaders(ctx);
  event.Finish();
}

void Abdicate(GameContext& ctx) {
  PlayEvent event(ctx);
  if (ctx.ui().Confirm("Are you sure you want to abdicate ?") != Answer::Yes) return;
  LeaderLeaves(ctx, ctx.state().turn);
  if (GameInProgress(ctx.state())) EndTurn(ctx);
  event.Finish();
}

void HumanLeaderFalls(GameContext& ctx, int fallen) {
  PlayEvent event(ctx);
  GameState& s = ctx.state();
  if (!ValidNation(fallen)) return;
  ctx.ui().HumanLeaderFalls(fallen);
  LeaderLeaves(ctx, fallen);
  // A leader who falls in the weekly processing has not begun the turn that is due: the nation
  // plays it under the computer.
  if (fallen == s.turn && GameInProgress(s) && ctx.play.processing == 0) {
    // Mend: a fall met while another routine of play is at work (the deposition at the start of
    // a human turn) ends the turn once that routine's work is done. Ended at once, the turn's end
    // ran the quarter in the middle of the deposition, which found the nation, computer-led and
    // still in debt, and deposed it again; the first deposition then saw the cleared treasury
    // and added 1,000 talents.
    if (event.Outermost())
      EndTurn(ctx);
    else
      ctx.play.endturndue = true;
  }
  event.Finish();
}

namespace {

// Mend: the computer turn a battle interrupted goes on where it stopped. Played again from the
// start, the nation made its diplomacy, recruiting, taxes, fleet orders and merges twice in one
// cycle. What is left is told by the tables alone (the armies and fleets that have not moved), so
// a game saved during the battle goes on the same way.
void ResumeComputerTurn(GameContext& ctx) {
  GameState& s = ctx.state();
  if (s.battleon) return;
  if (ValidNation(s.turn) && s.nations[s.turn].unity > 0) {
    SetTurnTitle(ctx);
    ResumeComputerNation(ctx);
  }
  if (s.battleon) return;
  AdvanceTurn(ctx);
}

}  // namespace

void ResumeAfterBattle(GameContext& ctx) {
  PlayEvent event(ctx);
  if (HumanOnTurn(ctx.state())) {
    ctx.ui().OpenAllForms();
  } else {
    ResumeComputerTurn(ctx);
    NextPlayer(ctx);
  }
  event.Finish();
}

std::string TurnTitle(const GameState& s) {
  if (!ValidNation(s.turn)) return "Marevast 2";
  const TNation& n = s.nations[s.turn];
  return "Marevast 2    " + std::string(Text(n.name)) + "'s turn" + "   (" + std::string(Text(n.leader)) + ")";
}

void SetTurnTitle(GameContext& ctx) { ctx.ui().SetTurnTitle(TurnTitle(ctx.state())); }

std::string OfferMessage(const GameState& s) {
  const int r = s.proposal.nation;
  if (!ValidNation(r) || !ValidNation(s.turn)) return {};
  const TNation& me = s.nations[s.turn];
  if (me.relations[r] == s.proposal.kind) return {};
  return std::string(Text(s.nations[r].name)) + " wants to " + (s.proposal.kind == 1 ? "trade" : "form an alliance") +
         " with " + std::string(Text(me.name)) + ".";
}

ArmyNeedsResult ArmyNeeds(const GameState& s, int army) {
  ArmyNeedsResult needs;
  if (army < 0 || army >= maxarmies) return needs;
  const TArmy& a = s.armies[army];
  needs.ratio = a.supply * 10000 / TotalTroops(s, army);
  for (const TArmyUnit& u : a.units)
    if (u.merc > 0 && u.troops > 0) needs.pay += MercenaryPay(s, u);
  return needs;
}

// ---------------------------------------------------------------------------------------------
// The end-of-turn check

namespace {

void CheckArmy(const GameState& s, int army, int16_t supplycity, EndTurnCheck& check) {
  const ArmyNeedsResult needs = ArmyNeeds(s, army);
  const TCoords square = s.armies[army].crds;
  if (needs.ratio < 20 && supplycity >= 0) {
    check.findings.push_back({"An army of yours needs supplies.", square});
    check.fails = true;
  }
  if (s.armies[army].money < needs.pay) {
    check.findings.push_back({"An army of yours cannot afford to pay its mercenary units.", square});
    check.fails = true;
  }
}

}  // namespace

EndTurnCheck CheckEndOfTurn(const GameState& s) {
  EndTurnCheck check;
  const int t = s.turn;
  if (!ValidNation(t) || !s.nations[t].human) return check;
  for (int a = 0; a < s.armiestotal && a < maxarmies; ++a) {
    const TArmy& army = s.armies[a];
    if (army.nat == t && army.under != -1 && !ArmyMoved(s, a)) CheckArmy(s, a, ArmySupplyCity(s, a), check);
  }
  for (int f = 0; f < s.fleetstotal && f < maxfleets; ++f) {
    const TFleet& fleet = s.fleets[f];
    if (fleet.nat != t || fleet.weekno != -1 || FleetMoved(s, f)) continue;
    const int16_t city = FleetSupplyCity(s, f);
    if (fleet.cond < 65) check.findings.push_back({"A fleet of yours needs repairing.", fleet.crds});
    if (OwnCityNear(s, t, fleet.crds) == -1) {
      check.findings.push_back({"One of your fleets is not docked at its own city.", fleet.crds});
      check.fails = true;
    }
    if (fleet.supply < fleet.ships / 5 && city >= 0) {
      check.findings.push_back({"A fleet of yours needs supplies.", fleet.crds});
      check.fails = true;
    }
    if (fleet.army >= 0 && fleet.army < maxarmies && s.armies[fleet.army].nat >= 0)
      CheckArmy(s, fleet.army, city, check);
  }
  return check;
}

// ---------------------------------------------------------------------------------------------
// The fall of a human leader

LeaderFall WhyLeaderFell(const GameState& s, int nation) {
  const TNation& n = s.nations[nation];
  if (n.citytot >= citycount) return LeaderFall::MediterraneanConquered;
  if (AllottedYearsOver(s)) return LeaderFall::YearsRunOut;
  // Deposed with the unity of a leader the army would keep: the army was not paid.
  if (n.conqueror < 0) return n.unity >= deposingunity ? LeaderFall::ArmyUnpaid : LeaderFall::Unpopular;
  return LeaderFall::NationConquered;
}

}  // namespace marevast
