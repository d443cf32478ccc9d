// What the management dialogs show and how their controls report to the rules: list boxes as
// lines with a selection, and up-down spinners that report only the arrow that was pressed.
#pragma once

#include <string>
#include <vector>

namespace marevast {

// Every spinner opens at position 500 of 0..1000 so both arrows stay usable; the rules read only
// which arrow was pressed. Up adds (or moves toward the first party), down subtracts.
enum class SpinDirection { Up, Down };

// A percentage as the dialogs' labels show it: "95 %".
inline std::string PercentLabel(int value) { return std::to_string(value) + " %"; }

// +step for the up arrow, -step for the down arrow.
inline int SpinChange(SpinDirection dir, int step) { return dir == SpinDirection::Up ? step : -step; }

// A list box as the window shows it: its lines and which of them are selected. A single-selection
// list keeps at most one line selected (SelectOnly); a multiple-selection list any number (Select).
struct ListBox {
  std::vector<std::string> items;
  std::vector<bool> selected;
  bool visible = true;

  int Count() const { return static_cast<int>(items.size()); }
  void Clear();
  void Add(std::string line);
  void Insert(int index, std::string line);  // index clamped into 0..Count()
  void Delete(int index);                    // out-of-range indexes are ignored
  void Select(int index, bool on = true);    // out-of-range indexes are ignored
  void SelectOnly(int index);                // -1 clears the selection
  bool Selected(int index) const;
  int SelCount() const;
  int ItemIndex() const;  // the first selected line, -1 for none
};

}  // namespace marevast
