/*
 * Keeps a list's lines and their selection flags in two parallel vectors. Every change to one is
 * matched in the other at the same index, so the flags stay with their lines and Count() bounds
 * both.
 */
#include "views/DialogControls.h"

#include <algorithm>

namespace marevast {

void ListBox::Clear() {
  items.clear();
  selected.clear();
}

void ListBox::Add(std::string line) {
  items.push_back(std::move(line));
  selected.push_back(false);
}

// The new line comes in unselected; index 9 in a list of 3 appends it at 3.
void ListBox::Insert(int index, std::string line) {
  index = std::clamp(index, 0, Count());
  items.insert(items.begin() + index, std::move(line));
  selected.insert(selected.begin() + index, false);
}

void ListBox::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  items.erase(items.begin() + index);
  selected.erase(selected.begin() + index);
}

void ListBox::Select(int index, bool on) {
  if (index >= 0 && index < Count()) selected[index] = on;
}

// The flags are cleared before Select checks the index, so one past the end also leaves nothing
// selected.
void ListBox::SelectOnly(int index) {
  std::fill(selected.begin(), selected.end(), false);
  Select(index, true);
}

bool ListBox::Selected(int index) const { return index >= 0 && index < Count() && selected[index]; }

int ListBox::SelCount() const { return static_cast<int>(std::count(selected.begin(), selected.end(), true)); }

int ListBox::ItemIndex() const {
  auto it = std::find(selected.begin(), selected.end(), true);
  return it == selected.end() ? -1 : static_cast<int>(it - selected.begin());
}

}  // namespace marevast
