// "Offer of peace": after a battle between a human and a computer nation the computer side
// offers to end the war on the terms shown. A view of TBattlePols; Yes accepts (the
// rules then make the peace), No or closing the window goes on with the war.
#pragma once

#include <QDialog>

#include "state/Frontend.h"

namespace marevast {
class TBattlePols;
}

namespace marevast::ui {

class QtBattlePols : public QDialog {
  Q_OBJECT

 public:
  static constexpr int clientwidth = 406, clientheight = 360;

  QtBattlePols(const TBattlePols& model, QWidget* parent);
  // Shows the dialog until the player answers: Yes or No.
  Answer Ask();
};

}  // namespace marevast::ui
