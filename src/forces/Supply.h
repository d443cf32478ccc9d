// Supplying an army or fleet from a neighbouring city or fleet, fortifying a city and repairing a
// fleet: the three dialogs the unit map opens for the selection of the nation on turn.
#pragma once

#include <cstdint>
#include <string>

#include "forces/DialogControls.h"
#include "state/GameContext.h"
#include "state/UnitMapSelection.h"

namespace marevast {

// The most supplies an army of troops men, or a fleet of ships, can hold.
inline int32_t ArmySupplyCapacity(int32_t troops) { return troops / 100 + 1; }
inline int32_t FleetSupplyCapacity(int32_t ships) { return ships * 8; }
// Money is moved into an army or fleet only up to this total.
inline constexpr int16_t maxCarriedMoney = 1000;

// "Supply army" / "Supply fleet". Every change takes effect at once; OK only closes.
class TAFSupply {
 public:
  static constexpr int left = 20, top = 20, clientwidth = 470, clientheight = 335;
  enum class SupplySpinner { ud_supp10, ud_supp100 };
  enum class MoneySpinner { ud_mon10, ud_mon100 };
  enum class BuySpinner { ud_buy10, ud_buy100 };

  TAFSupply(GameContext& ctx, const UnitMapSelection& selection);  // runs InitializeForm

  void InitializeForm();
  void FindProviders();
  // A line of lbx_providers was chosen.
  void ChangeProvider(int line);
  void CityOrFleet();
  void PrintNumbers();
  void ChangeSupply(SupplySpinner spinner, SpinDirection dir);
  void ChangeMoney(MoneySpinner spinner, SpinDirection dir);
  void ChangeBuyAmount(BuySpinner spinner, SpinDirection dir);
  void TransferSupply();  // "Buy supplies"
  void OK();
  bool Closed() const { return closed_; }

  std::string caption = "Supply army";
  int helpcontext = 11;
  bool supplyarmy = true;
  int16_t armyno = -1, fltno = -1;
  int16_t supps = 0;
  int16_t citprv = -1, fltprv = -1;
  int16_t provcities[2] = {-1, -1};
  int16_t provfleets[3] = {-1, -1, -1};
  bool samenat = false;

  ListBox lbx_providers;  // single selection; shown only with two providers or more
  std::string lbl_onat, lbl_prvname, lbl_prvsupps, lbl_armyfleet = "Army's", lbl_afsupps;
  std::string lbl_natfltno1, lbl_natfltno2, lbl_natbal, lbl_afmoney = "Army's", lbl_money;
  std::string lbl_buysupplies, lbl_buycost;
  bool transfergroupvisible = false;  // supply and money spinners, balance labels, their bevels
  bool purchasegroupvisible = false;  // btn_buy, the buy spinners, their labels and bevels

 private:
  bool HasProvider() const { return citprv >= 0 || fltprv >= 0; }
  int16_t& OwnSupply();
  int16_t& OwnMoney();
  int16_t& ProviderSupply();
  int32_t OwnFreeCapacity() const;
  GameContext& ctx_;
  bool closed_ = false;
};

// "Fortify <city>": orders fortification work, paid at once by the city's population.
class TFortifyCity {
 public:
  static constexpr int helpcontext = 19, left = 20, top = 20, clientwidth = 365, clientheight = 125;
  enum class Spinner { ud_1s, ud_10s };

  TFortifyCity(GameContext& ctx, const UnitMapSelection& selection);  // runs InitializeForm

  void InitializeForm();
  void PrintNumbers();
  void ChangeFortification(Spinner spinner, SpinDirection dir);
  void OK();
  void Cancel();
  bool Closed() const { return closed_; }

  std::string caption;
  int16_t cityno = -1;
  int16_t fortinc = 0;
  std::string lbl_initfort, lbl_newfort, lbl_cost;

 private:
  GameContext& ctx_;
  bool closed_ = false;
};

// "Repair fleet": repairs the fleet at once on OK, which costs it its remaining moves.
class TRepairFleet {
 public:
  static constexpr const char* caption = "Repair fleet";
  static constexpr int helpcontext = 16, left = 20, top = 20, clientwidth = 360, clientheight = 145;
  enum class Spinner { ud_1s, ud_10s };

  TRepairFleet(GameContext& ctx, const UnitMapSelection& selection);  // runs InitializeForm

  void InitializeForm();
  void PrintNumbers();
  void ChangeRepair(Spinner spinner, SpinDirection dir);
  void OK();
  void Cancel();
  bool Closed() const { return closed_; }

  int16_t fltno = -1;
  int16_t repinc = 0;
  std::string lbl_initrep, lbl_newrep, lbl_cost;

 private:
  GameContext& ctx_;
  bool closed_ = false;
};

}  // namespace marevast
