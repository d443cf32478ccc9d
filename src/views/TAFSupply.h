// "Supply army" / "Supply fleet": the model of the dialog the unit map opens for an army or fleet
// beside a city or fleet that can supply it. Every change is an order carried out at once
// (forces/Supply.h); OK only closes.
#pragma once

#include <cstdint>
#include <string>

#include "forces/Supply.h"
#include "state/GameContext.h"
#include "views/DialogControls.h"

namespace marevast {

class TAFSupply {
 public:
  static constexpr int left = 20, top = 20, clientwidth = 470, clientheight = 335;
  enum class SupplySpinner { ud_supp10, ud_supp100 };
  enum class MoneySpinner { ud_mon10, ud_mon100 };
  enum class BuySpinner { ud_buy10, ud_buy100 };

  // Supplies the army, or, when army is not in use, the fleet; runs InitializeForm.
  TAFSupply(GameContext& ctx, int army, int fleet);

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
  SupplyHolder Holder() const { return SupplyHolder{armyno, fltno}; }
  SupplyProvider Provider() const { return SupplyProvider{citprv, fltprv}; }
  GameContext& ctx_;
  bool closed_ = false;
};

}  // namespace marevast
