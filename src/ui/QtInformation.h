// The information window: the news list or the information text, on white, in the game font, with
// red lines where the texts ask for them. A thin view over TInformation, which chooses
// what is shown, sets the scroll bars and lays the page out; this window measures the text for it
// and draws the page. A left click on it, while the computer general plays a battle, hands the
// battle back to the player.
//
// A third page lists what the others did since the player's last turn, over the other two while
// it is shown; a click on one of its lines centres the unit map there.
#pragma once

#include <QFont>
#include <QWidget>
#include <string>
#include <unordered_map>

#include "ui/GameWindows.h"
#include "views/TInformation.h"

class QListWidget;
class QScrollBar;

namespace marevast::ui {

class KeysToMainWindow;
class QtPremierForm;

class QtInformation : public QWidget, public InformationWindow, public InformationView {
  Q_OBJECT

 public:
  explicit QtInformation(QtPremierForm& form);

  TInformation& Model() { return model_; }

  // InformationWindow
  QWidget* Widget() override { return this; }
  void StoreLayout() override;
  void Refresh() override;
  void ShowAgain() override { InitializeForm(); }
  void PrintInfo() override;
  void ShowNews() override;
  void ShowSinceLastTurn() override;
  bool TakeLeftClick() override;
  QListWidget* SincePage() const { return since_; }

  // InformationView
  int TextWidth(std::string_view text) const override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;  // the tool tips of the battle lists' abbreviations

 private:
  void InitializeForm();
  // Copies the rules' scroll bars into the widgets and repaints.
  void Sync();
  void Scrolled();
  void HideSincePage();

  QtPremierForm& form_;
  TInformation& model_;  // the game session's
  QFont textfont_, erasefont_;
  // The widths TextWidth measured in the text font, by text (a few thousand at most).
  static constexpr std::size_t maxwidthskept = 4096;
  mutable std::unordered_map<std::string, int> widths_;
  QScrollBar* scrollh_ = nullptr;
  QScrollBar* scrollv_ = nullptr;
  KeysToMainWindow* keys_ = nullptr;
  QListWidget* since_ = nullptr;  // the page "Since your last turn"
  bool placing_ = false;          // InitializeForm is giving the window its stored place
};

}  // namespace marevast::ui
