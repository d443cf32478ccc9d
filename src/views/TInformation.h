// The information window: a scrollable text window that shows either the news list or the
// information text (infolines) that the Show operations and the battlefield compose. This class
// holds its rules: which of the two is shown, where it is placed for whom, its two scroll bars,
// and where each piece of each line goes (split at the first "-", the unit-moves columns, red
// lines). PaintForm lays the page out; the window draws the pieces and erasures it lists.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "state/GameContext.h"
#include "views/WindowLayout.h"

namespace marevast {

class InformationView {
 public:
  virtual ~InformationView() = default;
  // Width in pixels of a text in the window's text font (the game font at 9 points).
  virtual int TextWidth(std::string_view text) const = 0;
};

struct ScrollBarState {
  int min = 0;
  int max = 0;
  int largechange = 10;
  int position = 0;
  bool visible = true;
  // A scroll bar keeps its position within its range.
  void SetPosition(int value) { position = std::clamp(value, min, max); }
};

// One piece of text drawn at (x, y), the top of its line.
struct InfoPiece {
  int x = 0;
  int y = 0;
  std::string text;
  bool red = false;
  friend bool operator==(const InfoPiece&, const InfoPiece&) = default;
};

// A row wiped with the blank line (100 blanks at 12 points) from x to the right.
struct InfoErase {
  int x = 0;
  int y = 0;
  friend bool operator==(const InfoErase&, const InfoErase&) = default;
};

class TInformation {
 public:
  static constexpr const char* caption = "Information";
  static constexpr int helpcontext = 1;
  static constexpr int lineheight = 16;  // one vertical scroll step
  static constexpr int columnstep = 8;   // one horizontal scroll step
  static constexpr int barsize = 15;     // the scroll bars' thickness
  static constexpr int margin = 3;
  static constexpr int valueoffset = 100;  // the part after the "-" of a line
  static constexpr int columngap = 10;     // between the columns of a unit list
  static constexpr int erasefontsize = 12, textfontsize = 9;

  TInformation(GameContext& ctx, InformationView& view);

  void InitializeForm();
  // Writes the window's place into infopos of the nation on turn.
  void StoreFormPosition();
  void PaintForm();
  void FormScrolled() { PaintForm(); }
  void ResizeForm();
  void PrintNews();
  void PrintInfo();

  // The nation whose stored layout places the window: the nation on turn, or in a tactical battle
  // the attacking army's nation when a human leads it, else the defending army's.
  int LayoutNation() const;

  const std::string blankline = std::string(100, ' ');
  bool showinfo = false;
  ScrollBarState scrollh{0, 20, 10, 0, true};
  ScrollBarState scrollv{0, 30, 10, 0, true};
  WindowLayout layout{0, 0, 447, 341};

  // The page laid out by the last PaintForm, in drawing order.
  std::vector<InfoErase> erased;
  std::vector<InfoPiece> pieces;

 private:
  // The last line in use of what is shown.
  int LastLine() const;
  // Lays out the 40 lines; returns the widest text drawn, measured from the margin.
  int LayOutLines();
  void EraseRowsBelow();
  // The height of the vertical bar, which stands above the horizontal one when both are shown.
  int VBarHeight() const { return layout.clientheight - (scrollh.visible ? barsize : 0); }

  GameContext& ctx_;
  InformationView& view_;
};

}  // namespace marevast
