// What the dialog window tests share: the main window playing a small world built in code (Rome,
// nation 0, led by the player and on turn), the unit map's orders run on its rules with a selection
// set (as the unit map's buttons run them), and the player's hand on a dialog's widgets.
#pragma once

#include <QListWidget>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>

#include "support/SmallWorld.h"
#include "support/UiTestSupport.h"
#include "views/DialogControls.h"
#include "views/TUnitMap.h"

namespace marevast::ui::testing {

inline constexpr int rome = 0, carthage = 1, gaul = 6;

class DialogFixture {
 public:
  DialogFixture();

  // Copies the small world into the main window's game, with Rome human and on turn.
  void Play();
  GameState& s() { return f.form->State(); }

  // The unit map's rules on the main window's game, its dialogs run through the Qt runner.
  TUnitMap& Map();
  // Selects what stands on the square, as a click on the unit map does.
  void Select(TCoords square);

  MainWindowFixture f;
  SmallWorld w;

 private:
  UnitMapView view_;
  std::unique_ptr<TUnitMap> map_;
};

// Clicks an arrow of the spinner of that name, as the player does with the mouse.
void ClickArrow(QWidget* dialog, const QString& spinner, SpinDirection dir, int times = 1);
// Clicks rows of a list box (in a multiple-selection list each click toggles its row).
void ClickRows(QWidget* dialog, const QString& list, std::initializer_list<int> rows);
// Presses a button of the dialog.
void Click(QWidget* dialog, const QString& button);
// The text of a label of the dialog.
QString LabelText(QWidget* dialog, const QString& label);
// The lines of a list box.
QStringList Lines(QWidget* dialog, const QString& list);

// Works a dialog as the player does. The body runs from the dialog's own event loop once the
// script's handler has returned, so the message boxes and dialogs it opens are handled by the
// script's next handlers in turn.
ModalScript::Handler Work(std::function<void(QWidget*)> body);

// A message box handler that records the box's text and presses OK.
ModalScript::Handler Note(QStringList& texts);

}  // namespace marevast::ui::testing
