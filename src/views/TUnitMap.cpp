/*
 * Turns clicks on map squares and tool bar commands into game orders for the nation on turn,
 * keeping the selection, the view position and the status line in step with them. A click on a
 * city, army or fleet goes to Select, which may attack or embark; a click on another square goes
 * to CheckForMove, which moves or lands the selected unit. `selected` is what the window shows,
 * while selarmy and selfleet in the game state are the units that act on the next click. PaintForm
 * re-selects by square, so selected.crds has to follow a unit before a repaint.
 */
#include "views/TUnitMap.h"

#include <algorithm>

#include "combat/StrategicCombat.h"
#include "forces/FleetOrders.h"
#include "forces/Orders.h"
#include "forces/Supply.h"
#include "maps/Movement.h"
#include "maps/Reach.h"
#include "policy/Relations.h"
#include "state/BlockQueries.h"
#include "state/Geometry.h"
#include "state/MercenaryMarket.h"
#include "state/SharedOps.h"
#include "views/DialogRunner.h"
#include "views/Information.h"
#include "views/ShownNationName.h"
#include "views/TAFSupply.h"
#include "views/TArmyToArmy.h"
#include "views/TChangeArmyUnits.h"
#include "views/TFleetToFleet.h"
#include "views/TFortifyCity.h"
#include "views/TRecruitMercs.h"
#include "views/TRepairFleet.h"

namespace marevast {

namespace {

// Home positions of the seven army buttons, 24 pixels apart. AllButtonsOff puts the buttons back
// here after FleetButtonsOn has shifted them to the right.
constexpr int armyButtonLefts[7] = {3, 27, 51, 75, 99, 123, 147};

// Runs a dialog through the window and makes sure it has closed (a split is confirmed or undone).
template <typename Dialog>
void RunModal(DialogRunner& dialogs, Dialog& dialog) {
  dialogs.Run(dialog);
  CloseUnlessClosed(dialog);
}

// What a move order reads besides the unit's own square: the unit, the nation on turn and the map.
uint64_t ReachKey(const GameState& s, int army, int fleet) {
  // Each value is xored in and the key then multiplied, so the order of the values counts as well
  // as the values themselves. RefreshReach compares keys to decide whether the stored reach still
  // holds.
  uint64_t key = 1469598103934665603ull;
  auto mix = [&key](int64_t value) { key = (key ^ static_cast<uint64_t>(value)) * 1099511628211ull; };
  mix(s.turn);
  mix(army);
  mix(fleet);
  // A number of -1 means no such unit. It is mixed in above like any other number but must not
  // index the array.
  if (army >= 0) {
    const TArmy& a = s.armies[army];
    // Moves are part of the key because a unit that spends them without changing square still has
    // a different reach.
    mix(a.crds.xcrd), mix(a.crds.ycrd), mix(a.moves), mix(a.under);
  }
  if (fleet >= 0) {
    const TFleet& f = s.fleets[fleet];
    mix(f.crds.xcrd), mix(f.crds.ycrd), mix(f.moves), mix(f.army);
  }
  // A change on any square of the map gives a new key, since a unit far away may open or close a
  // way.
  for (int y = 0; y < mapheight; ++y)
    for (int x = 0; x < maplength; ++x) mix(s.Square(x, y));
  return key;
}

}  // namespace

// Returns an empty string when the army, the city or the enemy army cannot be found, and also for
// a code that is neither city nor army. Fleet against fleet has its own function below.
std::string AttackOdds(const GameState& s, int army, int16_t code, TCoords target) {
  if (!ArmyInUse(s, army)) return {};
  const std::string men = CommaNumberSigned(TotalTroops(s, army)) + " men";
  if (IsCityCode(code)) {
    const int city = CityAt(s, target);
    if (!ValidCity(city)) return {};
    const TCity& c = s.cities[city];
    // A fort value above 100 is shown by its remainder: 130 gives walls of 30 %, while 100 itself
    // stays 100 %.
    const int walls = c.fort > 100 ? c.fort % 100 : c.fort;
    return "Your assault: " + CommaNumberSigned(AssaultStrength(s, army)) + " (" + men + "). " +
           std::string(Text(c.name)) + "'s defence: " + CommaNumberSigned(AssaultedDefence(s, army, city)) +
           " (walls " + std::to_string(walls) + " %).";
  }
  if (IsArmyCode(code)) {
    const int enemy = ArmyAt(s, target);
    if (!ArmyInUse(s, enemy)) return {};
    return "Your army: " + men + ". The army of " + ShownNationName(s, s.armies[enemy].nat) + ": " +
           CommaNumberSigned(TotalTroops(s, enemy)) + " men.";
  }
  return {};
}

std::string FleetAttackOdds(const GameState& s, int fleet, int enemy) {
  if (!FleetInUse(s, fleet) || !FleetInUse(s, enemy)) return {};
  return "Your fleet: " + std::to_string(s.fleets[fleet].ships) + " ships. The fleet of " +
         ShownNationName(s, s.fleets[enemy].nat) + ": " + std::to_string(s.fleets[enemy].ships) + " ships.";
}

// The entries must stand in the order of the Button enum, because the code reaches them by index
// (buttons[sb_cancel] and the loops from one enum value to another). The lefts of the army buttons
// repeat armyButtonLefts.
TUnitMap::TUnitMap(GameContext& ctx, UnitMapView& view, DialogRunner& dialogs)
    : buttons{{{"sb_supplyarmy", "Supply army", false, 3},
               {"sb_recruitmercs", "Recruit mercenaries", false, 27},
               {"sb_transferunit", "Transfer units", false, 51},
               {"sb_splitarmy", "Split army", false, 75},
               {"sb_joinarmies", "Join armies", false, 99},
               {"sb_changeunit", "Change units", false, 123},
               {"sb_disbandarmy", "Disband army", false, 147},
               {"sb_supplyfleet", "Supply fleet", false, 3},
               {"sb_repairfleet", "Repair fleet", false, 27},
               {"sb_transferships", "Transfer ships", false, 51},
               {"sb_splitfleet", "Split fleet", false, 75},
               {"sb_joinfleets", "Join fleets", false, 99},
               {"sb_scuttle", "Scuttle fleet", false, 123},
               {"sb_fortifycity", "Fortify city", false, 3},
               {"sb_cancel", "Cancel selection", false, 0}}},
      ctx_(ctx),
      view_(view),
      dialogs_(dialogs) {}

// ---- Window geometry and view ----

void TUnitMap::InitializeForm() {
  // The stored layout belongs to the nation on turn, so this has to run again when another
  // player's turn begins. Its four numbers are left, top, height and width, in that order.
  TNation& n = ctx_.state().nations[ctx_.state().turn];
  left = n.unitmappos[0];
  top = n.unitmappos[1];
  // A player without a stored layout (zero size) keeps the design size.
  if (n.unitmappos[2] > 0 && n.unitmappos[3] > 0) {
    clientheight = n.unitmappos[2];
    clientwidth = n.unitmappos[3];
  }
  // The size must be set before this, because ScrollHMax and ScrollVMax are worked out from it.
  // The clamp brings back a stored view that lies too far east or south for the present window.
  scrollh = std::clamp<int>(n.viewx, 0, ScrollHMax());
  scrollv = std::clamp<int>(n.viewy, 0, ScrollVMax());
  selected = UnitMapSelection{};
  reason_.clear();
  // With the selection just emptied, this drops the reach marks left from the unit selected
  // before.
  RefreshReach();
  view_.ViewChanged();
}

void TUnitMap::PaintForm() {
  TNation& n = ctx_.state().nations[ctx_.state().turn];
  // Mend: the view stopped at 319 - cols and 139 - rows, with the scroll bars at 310 and 130
  // whatever the window's size, so the last column and row (319, 139) never came whole into the
  // window: an army mobilised at Memphis, on row 139, could be neither seen nor clicked. The
  // view now goes as far as the last column and row, and the scroll bars' maxima follow the size.
  n.viewx = std::max<int16_t>(0, std::min(static_cast<int16_t>(scrollh), static_cast<int16_t>(ScrollHMax())));
  n.viewy = std::max<int16_t>(0, std::min(static_cast<int16_t>(scrollv), static_cast<int16_t>(ScrollVMax())));
  // The view position is stored before the squares are drawn, so that whoever draws them can read
  // the new viewx and viewy.
  view_.RepaintSquares();
  // A bar pushed past the end is pulled back to it. With a client width of 264 there are 7 columns
  // and the maximum is 313, so a position of 315 gives a view at 313 and the bar is set to 313.
  if (n.viewx == ScrollHMax()) scrollh = ScrollHMax();
  if (n.viewy == ScrollVMax()) scrollv = ScrollVMax();
  // Redrawing the squares loses the selection mark, so the selection is made again. This cannot
  // recurse: Select calls PaintForm in its attack and embarkation branches, and those need a real
  // click.
  if (selected.crds.xcrd >= 0) Reselect();
  view_.ViewChanged();
}

void TUnitMap::ResizeForm() {
  // Trims the client area to whole squares, leaving out the same 15 and 45 pixels as Cols and
  // Rows. A size of 264 by 364 is first cut to 239 by 333; the width then holds 7 squares, fewer
  // than eight, so it becomes 271, while the height holds 9 and stays.
  clientwidth -= (clientwidth - 15) % squaresize;
  clientheight -= (clientheight - 45) % squaresize;
  if (clientwidth - 15 < 256) clientwidth = minclientwidth;
  if (clientheight - 45 < 256) clientheight = minclientheight;
}

void TUnitMap::AreaMapClicked(int x, int y) {
  TNation& n = ctx_.state().nations[ctx_.state().turn];
  // x and y name the square for the top left corner of the view, not its centre; CentreOn
  // subtracts half the window before it calls this.
  n.viewx = std::min(static_cast<int16_t>(x), static_cast<int16_t>(320 - Cols()));
  n.viewy = std::min(static_cast<int16_t>(y), static_cast<int16_t>(140 - Rows()));
  // Mend: the scroll bars hold positions up to their maxima only; the view is put where the
  // bars can keep it, so the next repaint, reading them, leaves it where the click put it.
  scrollh = std::clamp<int>(n.viewx, 0, ScrollHMax());
  scrollv = std::clamp<int>(n.viewy, 0, ScrollVMax());
  PaintForm();
}

// Adds the view's origin to the square counted inside the window. With the view at (10, 5), the
// point (70, 100) is 70 / 32 = 2 columns and (100 - 30) / 32 = 2 rows in, so the result is (12,
// 7). The result is not checked against the map's edges; UnitMapClick and RefreshHover do that
// with OnMap.
TCoords TUnitMap::SquareAt(int x, int y) const {
  const TNation& n = ctx_.state().nations[ctx_.state().turn];
  return TCoords{static_cast<int16_t>(x / squaresize + n.viewx),
                 static_cast<int16_t>((y - maptop) / squaresize + n.viewy)};
}

bool TUnitMap::SquareVisible(TCoords c) const {
  const TNation& n = ctx_.state().nations[ctx_.state().turn];
  // Both upper bounds are inclusive, so one column and one row beyond the whole squares count as
  // visible: with 8 columns and viewx at 10, columns 10 to 18 pass.
  return c.xcrd >= n.viewx && c.xcrd <= n.viewx + Cols() && c.ycrd >= n.viewy && c.ycrd <= n.viewy + Rows();
}

// ---- Clicks and the selection ----

bool TUnitMap::OwnArmy(int army) const {
  const GameState& s = ctx_.state();
  // The unit is checked to be in use before its record is read, which lets callers hand in -1 for
  // no army. OwnFleet works the same way.
  return ArmyInUse(s, army) && s.armies[army].nat == s.turn;
}

bool TUnitMap::OwnFleet(int fleet) const {
  const GameState& s = ctx_.state();
  return FleetInUse(s, fleet) && s.fleets[fleet].nat == s.turn;
}

// Routes a click by the code of its square. The message of the previous click goes first, so that
// one set from here on belongs to this click.
void TUnitMap::UnitMapClick(MouseButton button, TCoords c) {
  GameState& s = ctx_.state();
  if (!OnMap(c)) return;
  if (!reason_.empty()) {
    reason_.clear();
    view_.OverlayChanged();
  }
  int code = s.Square(c);
  // Squares without a city, army or fleet are targets for a move, whichever mouse button was used.
  if (code < codeCityBase || code > codeLastFleet) {
    CheckForMove(c);
    return;
  }
  if (button == MouseButton::Left) {
    if (IsCityCode(code)) ShowCityDetails(ctx_, c);
    if (IsArmyCode(code)) ShowArmyDetails(ctx_, c);
    if (IsFleetCode(code)) ShowFleetDetails(ctx_, c);
  } else if (button == MouseButton::Right) {
    if (IsCityCode(code)) ShowCityUnits(ctx_, c);
    if (IsArmyCode(code)) ShowArmyUnits(ctx_, c);
    if (IsFleetCode(code)) ShowFleetUnits(ctx_, c);
    // A right click only looks: it never starts an attack or an embarkation.
    int16_t army = ArmyAt(s, c), fleet = FleetAt(s, c);
    // With no acting army, `ready` is false in Select, and with neither army nor fleet
    // AttackRefused finds nothing to say. A unit of the player's own on the square may stay, as
    // that is the one being selected.
    if (!(army >= 0 && s.armies[army].nat == s.turn)) s.selarmy = -1;
    if (!(fleet >= 0 && s.fleets[fleet].nat == s.turn)) s.selfleet = -1;
  }
  SelectUnit(c);
}

void TUnitMap::SelectUnit(TCoords c) { Select(c, true); }

void TUnitMap::Reselect() { Select(selected.crds, false); }

// Gives leave for an attack: at once if the nations are at war, otherwise after the player
// confirms, and then war is declared before the attack runs. Callers put it last in their
// conditions, so the question comes up only when the attack could really follow.
bool TUnitMap::AskOrAtWar(int owner, const char* question, const std::string& odds) {
  GameState& s = ctx_.state();
  // An owner of -1 (nothing found on the square) would index outside the relations table.
  if (owner < 0 || owner >= nationcount) return false;
  if (s.nations[s.turn].relations[owner] == relWar) return true;
  if (ctx_.ui().ConfirmWithDetail(question, odds) != Answer::Yes) return false;
  SetRelation(ctx_, s.turn, owner, relWar);
  return true;
}

// Makes c the selected square and, on a real click, first lets the army or fleet chosen earlier
// act on what stands there. With clicked false it only restores numbers, mark and buttons.
void TUnitMap::Select(TCoords c, bool clicked) {
  GameState& s = ctx_.state();
  if (!OnMap(c)) return;
  int turn = s.turn;
  // Kept from before the branches change selarmy and selfleet, since the refusal messages are
  // about the units that were to act.
  const int16_t actingarmy = s.selarmy, actingfleet = s.selfleet;
  // True when the acting army has moves left and stands beside c. It covers attacks on cities and
  // armies and boarding; attacks by a fleet are checked in the fleet branch.
  bool ready = clicked && ArmyInUse(s, s.selarmy) && s.armies[s.selarmy].moves > 0 &&
               AdjacentSquares(s.armies[s.selarmy].crds, c);
  int16_t code = s.Square(c);
  // Redrawing the old square removes its mark. This has to happen before selected.crds is
  // overwritten, or the old mark would stay on the map.
  if (selected.crds.xcrd >= 0) view_.PrintMapSquare(selected.crds);
  selected.crds = c;
  selected.square = code;
  if (SquareVisible(c)) view_.DrawSelectionMark(c);
  int owner = -1;
  if (IsCityCode(code)) {
    selected.citynum = CityAt(s, c);
    selected.armynum = selected.fltnum = -1;
    owner = selected.citynum >= 0 ? s.cities[selected.citynum].nat : -1;
    if (ready && owner != turn && selected.citynum >= 0 &&
        AskOrAtWar(owner, "Are you sure you want to attack this city ?", AttackOdds(s, s.selarmy, code, c))) {
      ArmyAttacksCity(ctx_, s.selarmy, selected.citynum);
      // The attack is fought first because ending the selection sets both selarmy and
      // selected.citynum to -1.
      EndUMSelection();
      ctx_.ui().ShowNews();
    } else if (clicked && !ready && owner != turn) {
      // If the player answers no to the question, `ready` is still true and this branch is
      // skipped, so declining shows no refusal.
      Say(AttackRefused(actingarmy, actingfleet, c, code));
    }
    // A click on any city, the player's own included, ends the turn of the acting units: a later
    // click needs a new choice of army or fleet.
    s.selarmy = s.selfleet = -1;
  } else if (IsArmyCode(code)) {
    selected.armynum = ArmyAt(s, c);
    selected.citynum = selected.fltnum = -1;
    owner = selected.armynum >= 0 ? s.armies[selected.armynum].nat : -1;
    if (owner == turn) {
      s.selarmy = selected.armynum;
    } else {
      if (ready && selected.armynum >= 0 &&
          AskOrAtWar(owner, "Are you sure you want to attack this army ?", AttackOdds(s, s.selarmy, code, c))) {
        ArmyAttacksArmy(ctx_, s.selarmy, selected.armynum);
        EndUMSelection();
      } else if (clicked && !ready) {
        Say(AttackRefused(actingarmy, actingfleet, c, code));
      }
      s.selarmy = s.selfleet = -1;
    }
  } else if (IsFleetCode(code)) {
    selected.fltnum = FleetAt(s, c);
    selected.armynum = selected.citynum = -1;
    int16_t fleet = selected.fltnum;
    owner = fleet >= 0 ? s.fleets[fleet].nat : -1;
    if (owner == turn) {
      s.selfleet = fleet;
      // Tells why an army did not board, naming the first obstacle only: moves, then distance,
      // then a fleet already loaded. The army that is already aboard this fleet is left out, as it
      // has nothing to board.
      if (clicked && OwnArmy(actingarmy) && actingarmy != s.fleets[fleet].army) {
        if (s.armies[actingarmy].moves <= 0)
          Say("The army cannot board: it has no moves left.");
        else if (!AdjacentSquares(s.armies[actingarmy].crds, c))
          Say("The army cannot board: this fleet is not beside it.");
        else if (s.fleets[fleet].army != -1)
          Say("The army cannot board: this fleet already carries an army.");
      }
      if (ready && s.fleets[fleet].army == -1) {
        if (!FleetCanCarry(s.fleets[fleet].ships, TotalTroops(s, s.selarmy))) {
          // A box with the question icon and an OK button only: to the player it is a message.
          ctx_.ui().ShowQuestion("The army is too large for this fleet ?");
        } else {
          Embark(ctx_, s.selarmy, fleet);
          // The army is aboard by now, so the button row is laid out again with the army's buttons
          // added. The repaint then finds the fleet on the selected square and keeps it selected.
          FleetButtonsOn();
          PaintForm();
          ShowFleetDetails(ctx_, s.fleets[fleet].crds);
        }
      }
      // Cleared only now, because the embarkation above still needs the acting army.
      s.selarmy = -1;
    } else if (!FleetInUse(s, s.selfleet) || s.fleets[s.selfleet].moves <= 0 ||
               !AdjacentSquares(s.fleets[s.selfleet].crds, c)) {
      if (clicked) Say(AttackRefused(actingarmy, actingfleet, c, code));
      // The acting fleet cannot reach this one, so nothing is left to act. When it can, selfleet
      // is kept until the attack is made: a repaint, a docked target or a declined question leaves
      // it ready for another click.
      s.selarmy = s.selfleet = -1;
    } else if (clicked) {
      // The city searched for is one of the target's owner, so the harbour protects the fleet
      // under attack, not the attacker.
      if (OwnCityNear(s, owner, c) >= 0) {
        ctx_.ui().ShowMessage("You cannot attack a fleet docked at its own city !");
      } else if (fleet >= 0 && AskOrAtWar(owner, "Are you sure you want to attack this fleet ?",
                                          FleetAttackOdds(s, s.selfleet, fleet))) {
        FleetAttacksFleet(ctx_, s.selfleet, fleet);
        // The selection is ended before the repaint so that PaintForm has nothing to re-select, as
        // the fight may have removed either fleet.
        EndUMSelection();
        PaintForm();
        ctx_.ui().ShowNews();
      }
    }
  } else {
    // Reached when the selected square no longer holds a city or unit, for example on a repaint
    // after the unit there has gone. Returning here skips the buttons, which depend on an owner.
    selected.armynum = selected.citynum = selected.fltnum = -1;
    AllButtonsOff();
    RefreshReach();
    return;
  }
  if (owner == turn) {
    if (selected.citynum >= 0)
      CityButtonsOn();
    else if (selected.armynum >= 0)
      ArmyButtonsOn();
    else if (selected.fltnum >= 0)
      FleetButtonsOn();
    else
      AllButtonsOff();
  } else {
    AllButtonsOff();
  }
  RefreshReach();
}

// Gives the selected army or fleet an order to a square with no city or unit on it. Codes up to
// codeStorm take a fleet's sailing order, and those above it take an army's march or, up to
// codeLastLand, a landing.
void TUnitMap::CheckForMove(TCoords c) {
  GameState& s = ctx_.state();
  if (!OnMap(c)) return;
  int16_t code = s.Square(c);
  // Copied because the move functions may end the selection, and the message afterwards still
  // needs to know which unit was ordered.
  const int16_t movingarmy = selected.armynum, movingfleet = selected.fltnum;
  if (OwnArmy(movingarmy) && code > codeStorm) {
    // The unit's square before the order. MoveRefused compares it with the square afterwards to
    // tell whether the unit moved at all.
    const TCoords before = s.armies[movingarmy].crds;
    MoveHumanArmy(c);
    Say(MoveRefused(c, code, movingarmy, -1, before));
  } else if (OwnFleet(movingfleet)) {
    const TFleet& f = s.fleets[movingfleet];
    if (code <= codeStorm) {
      const TCoords before = f.crds;
      MoveHumanFleet(c);
      Say(MoveRefused(c, code, -1, movingfleet, before));
    } else if (code <= codeLastLand && (SquareDistance(c, f.crds) != 1 || f.army < 0)) {
      Say(MoveRefused(c, code, -1, movingfleet, f.crds));
    } else if (code <= codeLastLand && SquareDistance(c, f.crds) == 1 && f.army >= 0) {
      // Read before landing, since f refers to the live fleet record and the army will no longer
      // be aboard.
      int16_t army = f.army;
      Land(ctx_, selected.fltnum, c);
      // Ending the selection redraws the fleet's square only, so the square landed on is drawn
      // separately.
      view_.PrintMapSquare(c);
      EndUMSelection();
      if (ArmyInUse(s, army)) ShowArmyDetails(ctx_, s.armies[army].crds);
    }
  } else {
    Say(MoveRefused(c, code, movingarmy, movingfleet, c));
  }
}

void TUnitMap::MoveHumanArmy(TCoords c) {
  GameState& s = ctx_.state();
  int16_t army = selected.armynum;
  OrderArmyMove(ctx_, army, c);
  if (!ArmyInUse(s, army)) {  // lost in an attack on the way
    EndUMSelection();
    return;
  }
  // The selection follows the army before the repaint. With the old square, Reselect would find
  // empty land there and drop the selection. MoveHumanFleet does the same for a fleet.
  selected.crds = s.armies[army].crds;
  UpdateUMSelection();
  // Comes after the update, so the details still show the army where it stopped before the spent
  // army is let go.
  if (s.armies[army].moves == 0) EndUMSelection();
}

void TUnitMap::MoveHumanFleet(TCoords c) {
  GameState& s = ctx_.state();
  int16_t fleet = selected.fltnum;
  OrderFleetMove(ctx_, fleet, c);
  // A fleet that no longer exists must not be read for its square or moves, so the selection ends
  // here.
  if (!FleetInUse(s, fleet)) {
    EndUMSelection();
    return;
  }
  selected.crds = s.fleets[fleet].crds;
  UpdateUMSelection();
  if (s.fleets[fleet].moves == 0) EndUMSelection();
}

// Refreshes details, map and information after an order. The details are looked up by square, so
// selected.crds must already be right.
void TUnitMap::UpdateUMSelection() {
  if (selected.citynum >= 0) ShowCityDetails(ctx_, selected.crds);
  if (selected.armynum >= 0) ShowArmyDetails(ctx_, selected.crds);
  if (selected.fltnum >= 0) ShowFleetDetails(ctx_, selected.crds);
  PaintForm();
  ctx_.ui().PrintInfo();
}

void TUnitMap::EndUMSelection() {
  GameState& s = ctx_.state();
  // Redrawn while the square is still known, to take the mark off.
  if (selected.crds.xcrd >= 0) view_.PrintMapSquare(selected.crds);
  selected.armynum = selected.citynum = selected.fltnum = -1;
  // An xcrd of -1 is the sign for no selection, which PaintForm, Select and CentreOnSelection
  // test. The ycrd is left as it is and means nothing then.
  selected.crds.xcrd = -1;
  s.selarmy = s.selfleet = -1;
  AllButtonsOff();
  RefreshReach();
}

// ---- Reach, way and status line ----

void TUnitMap::ShowReach(bool shown) {
  showreach_ = shown;
  // RefreshReach returns early when there is nothing to change, so the hover text and the overlay
  // are refreshed here in any case.
  RefreshReach();
  RefreshHover();
  view_.OverlayChanged();
}

void TUnitMap::RefreshReach() {
  const GameState& s = ctx_.state();
  // A fleet goes before an army. Both can be set for a while, as SupplyArmy puts the army aboard
  // into armynum while its fleet is still selected.
  const int16_t fleet = OrderableFleet(s, selected.fltnum) ? selected.fltnum : int16_t{-1};
  const int16_t army = fleet < 0 && OrderableArmy(s, selected.armynum) ? selected.armynum : int16_t{-1};
  if (!showreach_ || (army < 0 && fleet < 0)) {
    // Nothing was marked and nothing is to be marked, so the window is spared a redraw.
    if (reach_.army < 0 && reach_.fleet < 0) return;
    reach_ = UnitReach{};
    reachkey_ = 0;
  } else {
    const uint64_t key = ReachKey(s, army, fleet);
    // The unit numbers are compared as well as the key, so an emptied reach, whose numbers are
    // negative, does not pass for a valid one.
    if (key == reachkey_ && reach_.army == army && reach_.fleet == fleet) return;
    reachkey_ = key;
    reach_ = army >= 0 ? ArmyReach(s, army) : FleetReach(s, fleet);
  }
  RefreshHover();
  view_.OverlayChanged();
}

void TUnitMap::Hover(TCoords c) {
  // The mouse moving about inside one square costs nothing; a path is worked out again only when
  // the square changes.
  if (c == hovered_) return;
  hovered_ = c;
  RefreshHover();
  view_.OverlayChanged();
}

void TUnitMap::RefreshHover() {
  const GameState& s = ctx_.state();
  // Everything is emptied first, so each early return below leaves no way or text behind from the
  // previous square.
  hoverpath_ = MovePath{};
  hoverblocked_ = false;
  hovertext_.clear();
  if (!OnMap(hovered_)) return;
  const int16_t code = s.Square(hovered_);
  // An enemy beside the army or fleet that would attack it: the figures of that attack.
  const int owner = IsCityCode(code)   ? (ValidCity(CityAt(s, hovered_)) ? s.cities[CityAt(s, hovered_)].nat : -1)
                    : IsArmyCode(code) ? (ArmyInUse(s, ArmyAt(s, hovered_)) ? s.armies[ArmyAt(s, hovered_)].nat : -1)
                    : IsFleetCode(code)
                        ? (FleetInUse(s, FleetAt(s, hovered_)) ? s.fleets[FleetAt(s, hovered_)].nat : -1)
                        : -1;
  if (ValidNation(owner) && owner != s.turn) {
    // The same conditions as for an attack in Select (own unit, moves left, beside the target), so
    // the figures appear when a left click would lead to that attack.
    if (!IsFleetCode(code) && OwnArmy(s.selarmy) && s.armies[s.selarmy].moves > 0 &&
        AdjacentSquares(s.armies[s.selarmy].crds, hovered_))
      hovertext_ = AttackOdds(s, s.selarmy, code, hovered_);
    if (IsFleetCode(code) && OwnFleet(s.selfleet) && s.fleets[s.selfleet].moves > 0 &&
        AdjacentSquares(s.fleets[s.selfleet].crds, hovered_))
      hovertext_ = FleetAttackOdds(s, s.selfleet, FleetAt(s, hovered_));
    // A foreign city or unit is never a place to move to, so no way is worked out, whether or not
    // there are figures to show.
    return;
  }
  const bool army = reach_.army >= 0;
  if ((!army && reach_.fleet < 0) || hovered_ == reach_.from) return;
  // Armies are ordered over land and fleets over water. Other squares get neither a way nor a text
  // about being out of reach.
  if (!(army ? IsLandCode(code) : IsWaterCode(code))) return;
  hoverpath_ = army ? ArmyPath(s, reach_.army, hovered_) : FleetPath(s, reach_.fleet, hovered_);
  if (hoverpath_.arrives) return;
  // The path is kept although it does not arrive, so HoverPath and HoverBlocked have to be read
  // together.
  hoverblocked_ = true;
  const int moves = army ? s.armies[reach_.army].moves : s.fleets[reach_.fleet].moves;
  hovertext_ = std::string(army ? "This army" : "This fleet") +
               (moves <= 0 ? " has no moves left." : " cannot get there this turn.");
}

void TUnitMap::Say(std::string reason) {
  // The refusal functions return an empty text for nothing to report, and that must not wipe out a
  // message already set. SetStatus, by contrast, takes an empty text as it is.
  if (reason.empty()) return;
  reason_ = std::move(reason);
  view_.OverlayChanged();
}

void TUnitMap::SetStatus(const std::string& text) {
  reason_ = text;
  view_.OverlayChanged();
}

// Works out the message after a click on a foreign target that led to no attack. Missing moves are
// named before distance, so a spent army far from a city is told that it has no moves left. With
// no acting unit of the player's own the result is empty.
std::string TUnitMap::AttackRefused(int army, int fleet, TCoords c, int16_t code) const {
  const GameState& s = ctx_.state();
  std::string target;
  if (IsCityCode(code)) {
    const int city = CityAt(s, c);
    target = ValidCity(city) ? std::string(Text(s.cities[city].name)) : std::string("That city");
  } else if (IsArmyCode(code)) {
    const int enemy = ArmyAt(s, c);
    target = "The army of " + ShownNationName(s, ArmyInUse(s, enemy) ? s.armies[enemy].nat : -1);
  } else {
    const int enemy = FleetAt(s, c);
    target = "The fleet of " + ShownNationName(s, FleetInUse(s, enemy) ? s.fleets[enemy].nat : -1);
  }
  if (IsFleetCode(code)) {
    // Against a fleet the acting fleet is answered for first, and the army only when there is no
    // such fleet; against cities and armies it is the other way round.
    if (OwnFleet(fleet)) {
      if (s.fleets[fleet].moves <= 0) return "This fleet has no moves left.";
      if (!AdjacentSquares(s.fleets[fleet].crds, c)) return target + " is not beside this fleet.";
    } else if (OwnArmy(army)) {
      return "An army cannot attack a fleet.";
    }
    return {};
  }
  if (OwnArmy(army)) {
    if (s.armies[army].moves <= 0) return "This army has no moves left.";
    if (!AdjacentSquares(s.armies[army].crds, c)) return target + " is not beside this army.";
  } else if (OwnFleet(fleet)) {
    return IsCityCode(code) ? "A fleet cannot attack a city." : "A fleet cannot attack an army.";
  }
  return {};
}

std::string TUnitMap::MoveRefused(TCoords c, int16_t code, int army, int fleet, TCoords before) const {
  const GameState& s = ctx_.state();
  if (OwnArmy(army)) {
    if (IsWaterCode(code)) return "An army cannot march onto the sea.";
    // Any change of square counts as success, even if the unit stopped short of c, so a march over
    // several turns brings no complaint.
    if (s.armies[army].crds != before) return {};
    if (s.armies[army].moves <= 0) return "This army has no moves left.";
    return IsLandCode(code) ? "This army cannot go that way this turn." : "An army cannot go there.";
  }
  if (OwnFleet(fleet)) {
    const TFleet& f = s.fleets[fleet];
    if (IsWaterCode(code)) {
      if (f.crds != before) return {};
      return f.moves <= 0 ? "This fleet has no moves left." : "This fleet cannot sail that way this turn.";
    }
    if (f.army < 0) return "This fleet carries no army to land.";
    if (SquareDistance(c, f.crds) != 1) return "An army lands only on a square beside its fleet.";
    // A fleet with an army aboard and land beside it has no obstacle here: CheckForMove carries
    // out that landing itself.
    return {};
  }
  if (selected.armynum >= 0 || selected.fltnum >= 0) return "Only your own armies and fleets take orders.";
  return "Select one of your armies or fleets to move it.";
}

// ---- Keyboard and pointing ----

void TUnitMap::CentreOn(TCoords c) {
  if (!OnMap(c)) return;
  // With 8 columns and 8 rows, centring on (100, 50) puts the corner at (96, 46). Near the west
  // and north edges the corner would be negative and is held at 0; AreaMapClicked sees to the east
  // and south.
  AreaMapClicked(std::max(0, c.xcrd - Cols() / 2), std::max(0, c.ycrd - Rows() / 2));
}

void TUnitMap::SelectAndCentre(TCoords c) {
  if (!OnMap(c)) return;
  // Selecting is all it does: no army or fleet chosen before acts on what is there.
  EndUMSelection();
  // The view moves before the click, so the square is visible by the time Select decides whether
  // to draw the mark.
  CentreOn(c);
  UnitMapClick(MouseButton::Left, c);
}

void TUnitMap::CentreOnSelection() {
  if (selected.crds.xcrd >= 0) CentreOn(selected.crds);
}

bool TUnitMap::SelectNextUnitWithMoves() {
  const GameState& s = ctx_.state();
  // Armies on the map first, then fleets, in number order, starting after the selection.
  const int armies = ArmiesInUse(s), count = armies + FleetsInUse(s);
  int current = -1;
  if (selected.fltnum >= 0)
    current = armies + selected.fltnum;
  else if (selected.armynum >= 0)
    current = selected.armynum;
  for (int k = 1; k <= count; ++k) {
    // Goes round once and ends with the current unit itself. With 3 armies and 2 fleets and fleet
    // 0 selected, current is 3, and the order is 4 (fleet 1), 0, 1, 2 and 3. With no units the
    // loop does not run, so there is no division by zero.
    const int n = (current + k + count) % count;
    const bool army = n < armies;
    const UnitReach reach = army ? ArmyReach(s, n) : FleetReach(s, n - armies);
    // The owner is not tested in this loop: it counts on an empty reach for units that cannot be
    // ordered.
    if (reach.Empty()) continue;
    SelectAndCentre(reach.from);
    return true;
  }
  Say("None of your armies and fleets can move any further this turn.");
  return false;
}

// ---- Tool bar ----

void TUnitMap::AllButtonsOff() {
  for (ToolButton& b : buttons) b.visible = false;
  // Undoes the shift FleetButtonsOn gives the army buttons when an army is aboard.
  for (int i = 0; i < 7; ++i) buttons[sb_supplyarmy + i].left = armyButtonLefts[i];
  view_.ButtonsChanged();
}

void TUnitMap::ArmyButtonsOn() {
  AllButtonsOff();
  for (int i = sb_supplyarmy; i <= sb_disbandarmy; ++i) buttons[i].visible = true;
  // The last army button stands at 147; one step of 24 and a gap of 3 bring the cancel button to
  // 174. The fleet row (123 to 150) and the city row (3 to 30) follow the same sum.
  buttons[sb_cancel].left = 174;
  buttons[sb_cancel].visible = true;
  view_.ButtonsChanged();
}

void TUnitMap::FleetButtonsOn() {
  AllButtonsOff();
  for (int i = sb_supplyfleet; i <= sb_scuttle; ++i) buttons[i].visible = true;
  buttons[sb_cancel].left = 150;
  buttons[sb_cancel].visible = true;
  const GameState& s = ctx_.state();
  if (FleetInUse(s, selected.fltnum) && s.fleets[selected.fltnum].army >= 0) {
    // The army aboard is managed from the fleet's selection.
    for (int i = 0; i < 7; ++i) {
      buttons[sb_supplyarmy + i].visible = true;
      // The army buttons continue to the right of the fleet's, from 153 to 153 + 24 * 6 = 297,
      // which puts the cancel button at 297 + 24 + 3 = 324.
      buttons[sb_supplyarmy + i].left = 153 + 24 * i;
    }
    buttons[sb_cancel].left = 324;
  }
  view_.ButtonsChanged();
}

void TUnitMap::CityButtonsOn() {
  AllButtonsOff();
  buttons[sb_fortifycity].visible = true;
  buttons[sb_cancel].left = 30;
  buttons[sb_cancel].visible = true;
  view_.ButtonsChanged();
}

// ---- Order handlers ----
//
// Each order works on the army, fleet or city it is given (the army aboard a selected fleet for
// the army orders). "Supply army", "Recruit mercenaries" and "Change units" make their army the
// selected army as their dialog opens; a refused order leaves the selection as it was, so a
// following click on land still lands a fleet's army.

int16_t TUnitMap::OrderArmy() const {
  const GameState& s = ctx_.state();
  int16_t army = selected.armynum;
  // A selected fleet overrides armynum, so with a foreign or empty fleet there is no army to
  // order, even if armynum still holds one. A result of -1 makes the handlers return without doing
  // anything.
  if (selected.fltnum >= 0) army = OwnFleet(selected.fltnum) ? s.fleets[selected.fltnum].army : int16_t{-1};
  return OwnArmy(army) ? army : int16_t{-1};
}

void TUnitMap::AfterDialog() {
  const GameState& s = ctx_.state();
  // A dialog may have removed what was selected (every unit disbanded, every ship moved away).
  if (selected.armynum >= 0 && !ArmyInUse(s, selected.armynum)) selected.armynum = -1;
  // Each number is checked on its own, as a fleet can remain when the army aboard it is gone, and
  // the selection ends only when nothing is left.
  if (selected.fltnum >= 0 && !FleetInUse(s, selected.fltnum)) selected.fltnum = -1;
  if (selected.armynum < 0 && selected.citynum < 0 && selected.fltnum < 0)
    EndUMSelection();
  else
    UpdateUMSelection();
}

void TUnitMap::SelectAfterTransfer(int16_t army, int16_t fleet) {
  const GameState& s = ctx_.state();
  // The selection names one thing only.
  selected.armynum = army;
  selected.fltnum = fleet;
  selected.citynum = -1;
  // Exactly one of the two numbers must be valid: with both at -1 this would read the fleet array
  // at -1. The callers make sure by testing selectafter first.
  selected.crds = army >= 0 ? s.armies[army].crds : s.fleets[fleet].crds;
}

void TUnitMap::SupplyArmy() {
  const GameState& s = ctx_.state();
  int16_t army = OrderArmy();
  if (army < 0) return;
  TCoords sq = s.armies[army].crds;
  // Supplies come from a provider city or a fleet of the player's own nearby. Without either the
  // order ends silently, before the selection is touched.
  if (ProviderCityNear(s, s.turn, sq) < 0 && OwnFleetNear(s, s.turn, sq) < 0) return;
  selected.armynum = army;
  TAFSupply dialog(ctx_, army, -1);
  RunModal(dialogs_, dialog);
  AfterDialog();
}

void TUnitMap::RecruitMercenaries() {
  int16_t army = OrderArmy();
  if (army < 0) return;
  const int16_t fleet = OwnFleet(selected.fltnum) ? selected.fltnum : int16_t{-1};
  // Checked before armynum is changed, so a refusal leaves a selected fleet ready to land its
  // army.
  if (!ShowOrderResult(ctx_, CanRecruitMercenaries(ctx_.state(), army, fleet))) return;
  selected.armynum = army;
  TRecruitMercs dialog(ctx_, army);
  RunModal(dialogs_, dialog);
  AfterDialog();
}

void TUnitMap::TransferBetweenArmies(int16_t army) {
  TArmyToArmy dialog(ctx_, army, selected.fltnum);
  RunModal(dialogs_, dialog);
  // Read after RunModal has closed the dialog, since closing settles a split one way or the other.
  // A value of -1 keeps the selection as it was, and AfterDialog then checks that it still exists.
  if (dialog.selectafter >= 0) SelectAfterTransfer(dialog.selectafter, -1);
  AfterDialog();
}

void TUnitMap::ArmyToArmyTransfer() {
  int16_t army = OrderArmy();
  if (army < 0 || AdjacentArmy(ctx_.state(), army) < 0) return;
  TransferBetweenArmies(army);
}

void TUnitMap::SplitArmy() {
  int16_t army = OrderArmy();
  // The namespace is needed because the member function of the same name hides the free one. The
  // split is made first, and the dialog then shares out the units between the two armies.
  if (army < 0 || !ShowOrderResult(ctx_, marevast::SplitArmy(ctx_, army))) return;
  TransferBetweenArmies(army);
}

void TUnitMap::JoinArmies() {
  GameState& s = ctx_.state();
  int16_t army = OrderArmy();
  if (army < 0) return;
  int16_t other = AdjacentArmy(s, army);
  if (other < 0) return;
  if (ShowOrderResult(ctx_, marevast::JoinArmies(ctx_, army, other))) {
    // Joining may change what the map shows on the square, so the stored code is read again.
    selected.square = s.Square(s.armies[army].crds);
    UpdateUMSelection();
  }
}

void TUnitMap::ChangeUnitDetails() {
  int16_t army = OrderArmy();
  if (army < 0) return;
  selected.armynum = army;
  TChangeArmyUnits dialog(ctx_, army, dialogs_);
  RunModal(dialogs_, dialog);
  AfterDialog();
}

void TUnitMap::DisbandArmy() {
  int16_t army = selected.armynum;
  // Uses the selected army directly instead of OrderArmy, so an army aboard a selected fleet is
  // not disbanded by this order.
  if (selected.fltnum >= 0 || !OwnArmy(army)) return;
  if (ShowOrderResult(ctx_, marevast::DisbandArmy(ctx_, army))) EndUMSelection();
}

void TUnitMap::SupplyFleet() {
  const GameState& s = ctx_.state();
  int16_t fleet = selected.fltnum;
  if (!OwnFleet(fleet)) return;
  TCoords sq = s.fleets[fleet].crds;
  if (ProviderCityNear(s, s.turn, sq) < 0 && OwnFleetNear(s, s.turn, sq, fleet) < 0) return;
  selected.armynum = -1;  // the fleet itself is supplied, not an army selected before
  TAFSupply dialog(ctx_, -1, fleet);
  RunModal(dialogs_, dialog);
  AfterDialog();
}

void TUnitMap::RepairFlt() {
  int16_t fleet = selected.fltnum;
  if (!OwnFleet(fleet) || !ShowOrderResult(ctx_, CanRepairFleet(ctx_.state(), fleet))) return;
  TRepairFleet dialog(ctx_, fleet);
  RunModal(dialogs_, dialog);
  AfterDialog();
}

void TUnitMap::TransferBetweenFleets(int16_t fleet) {
  TFleetToFleet dialog(ctx_, fleet);
  RunModal(dialogs_, dialog);
  // As with armies, the dialog names the fleet to select afterwards, and the selection moves to
  // that fleet's square before AfterDialog repaints.
  if (dialog.selectafter >= 0) SelectAfterTransfer(-1, dialog.selectafter);
  AfterDialog();
}

void TUnitMap::FleetToFleetTransfer() {
  int16_t fleet = selected.fltnum;
  if (!OwnFleet(fleet) || AdjacentFleet(ctx_.state(), fleet) < 0) return;
  TransferBetweenFleets(fleet);
}

void TUnitMap::SplitFleet() {
  int16_t fleet = selected.fltnum;
  // A refused split shows its reason and opens no dialog; after a successful one the same dialog
  // as for a transfer divides the ships.
  if (!OwnFleet(fleet) || !ShowOrderResult(ctx_, marevast::SplitFleet(ctx_, fleet))) return;
  TransferBetweenFleets(fleet);
}

void TUnitMap::JoinFleets() {
  GameState& s = ctx_.state();
  int16_t fleet = selected.fltnum;
  if (!OwnFleet(fleet)) return;
  int16_t other = AdjacentFleet(s, fleet);
  if (other < 0) return;
  if (ShowOrderResult(ctx_, marevast::JoinFleets(ctx_, fleet, other))) {
    selected.square = s.Square(s.fleets[fleet].crds);
    UpdateUMSelection();
  }
}

void TUnitMap::ScuttleFleet() {
  int16_t fleet = selected.fltnum;
  if (!OwnFleet(fleet)) return;
  // On success the fleet is gone, so the selection ends instead of being refreshed; a refusal
  // keeps it.
  if (ShowOrderResult(ctx_, marevast::ScuttleFleet(ctx_, fleet))) EndUMSelection();
}

void TUnitMap::Fortify() {
  const int16_t city = selected.citynum;
  // The city number may be -1 when no city is selected. It is passed on as it is, and this check
  // is what stands between it and the dialog.
  if (!ShowOrderResult(ctx_, CanFortifyCity(ctx_.state(), ctx_.state().turn, city))) return;
  TFortifyCity dialog(ctx_, city);
  RunModal(dialogs_, dialog);
  AfterDialog();
}

}  // namespace marevast
