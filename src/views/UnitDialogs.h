// How "Change units" runs its two small dialogs: the window shows each until the player closes
// it. The default closes it at once, as its Cancel button would; one that comes back still open
// is cancelled by the caller.
#pragma once

namespace marevast {

class TRenameArmyUnit;
class TSplitArmyUnit;

class UnitDialogs {
 public:
  virtual ~UnitDialogs() = default;
  virtual void Run(TRenameArmyUnit& dialog);
  virtual void Run(TSplitArmyUnit& dialog);
};

// Closes a dialog the way its window's close box does (Cancel) unless it is closed already.
void CloseUnlessClosed(TRenameArmyUnit& dialog);
void CloseUnlessClosed(TSplitArmyUnit& dialog);

}  // namespace marevast
