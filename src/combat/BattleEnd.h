// The end of a tactical battle and its peace terms, as rule classes of the dialogs "Battle
// ended" (TBattleOver), "Offer of peace" (TBattlePols), "Peace offers between 2 human players"
// (THVHBatPols) and "Change delays" (TBattleDelays). Each class does its work when created
// (InitializeForm), holds the texts of its labels under the labels' names, and commits on OK.
// The Qt dialogs only show these texts and forward the buttons.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/GameContext.h"

namespace marevast {

// The comparison every peace rule makes between a winner and a loser.
struct PeaceComparison {
  int64_t pw = 0, pl = 0;  // population div 100 x unity (64 bits: it passes 2^31 for a large nation)
  int64_t fw = 0, fl = 0;  // the sum of ArmyStrength over all the nation's armies
  bool Honourable() const { return pw < pl || fw < fl; }
};
PeaceComparison ComparePeace(const GameState& s, int winner, int loser);
// The sum of ArmyStrength over the nation's armies in use.
int64_t NationArmyStrength(const GameState& s, int nation);
// The reparation a beaten nation pays: citytot x 10 + tribute div 4 + Random(tribute div 4) (16-bit).
int16_t ReparationSum(GameContext& ctx, int loser);
// A nation's paying limit in the peace between two humans: tribute div 2 + citytot x 20.
int16_t PayingLimit(const GameState& s, int nation);

// Which peace dialog follows the end-of-battle dialog.
enum class PeaceDialog { None, ComputerOffer, BetweenHumans };

class TBattleOver {
 public:
  explicit TBattleOver(GameContext& context) : ctx(context) {}
  GameContext& ctx;

  // The battle result (set by InitializeForm).
  int16_t winarmy = -1, losearmy = -1, winfirst = 0, winnat = -1, losenat = -1;
  // Set by OK for the peace dialogs.
  int16_t peacewin = -1, peacelose = -1;
  PeaceDialog next = PeaceDialog::None;

  std::string lbl_victory, lbl_winner, lbl_loser, lbl_money, lbl_supply;
  // lbl_no1..lbl_no18: winner start by type and total, winner finish, loser start.
  std::array<std::string, 18> lbl_no;
  static constexpr const char* rowCaptions[6] = {"light infantry", "heavy infantry", "archers",
                                                 "light cavalry",  "heavy cavalry",  "total troops"};

  void InitializeForm();
  // Writes the result back: survivors packed into the winning army, the loser removed, unity,
  // news, and which peace dialog (if any) opens next.
  void OK();
};

class TBattlePols {
 public:
  TBattlePols(GameContext& context, int winner, int loser) : ctx(context), win(winner), lose(loser) {}
  GameContext& ctx;
  int16_t win, lose;
  int16_t reparation = 0;
  bool honourable = true;

  std::string lbl_result1, lbl_terms1, lbl_terms2, lbl_terms3;
  static constexpr const char* lbl_result2 = "their war with you,  if you agree to the terms below.";
  static constexpr const char* lbl_yesnote = "If the peace terms are acceptable click  YES.";
  static constexpr const char* lbl_nonote = "Otherwise to continue the war click  NO.";

  void InitializeForm();
  void Yes();  // peace on the terms shown (BattlePeace)
  void No() {}  // the war goes on
};

class THVHBatPols {
 public:
  THVHBatPols(GameContext& context, int winner, int loser) : ctx(context), win(winner), lose(loser) {}
  GameContext& ctx;
  int16_t win, lose;
  int16_t peacemoney = 0;  // positive: the loser pays the winner
  int16_t winlimit = 0, loselimit = 0;

  std::string lbl_result1, lbl_terms1, lbl_terms2, lbl_terms3, lbl_nat1, lbl_nat2;
  std::string lbl_give1, lbl_give2, lbl_mon1, lbl_mon2;
  static constexpr const char* lbl_result2 = "They would normally offer the terms below for peace.";

  void InitializeForm();
  void PrintNumbers();
  // ud_100s (thousands false) or ud_1000s (thousands true), up or down.
  void ChangeMoney(bool thousands, bool up);
  void OK();
  void Cancel() {}
};

class TBattleDelays {
 public:
  explicit TBattleDelays(GameContext& context) : ctx(context) {}
  GameContext& ctx;
  int16_t nation = -1;
  int16_t shotdelay = 0, attackdelay = 0;  // tenths of a second, 0..30
  std::string lbl_shot, lbl_attack;

  enum Control { ud_shot1, ud_shot10, ud_attack1, ud_attack10 };

  void InitializeForm();
  void PrintNumbers();
  void ChangeDelay(Control control, bool up);
  void OK();
  void Cancel() {}
};

}  // namespace marevast
