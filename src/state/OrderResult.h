// What an order did. Every order a player's window or a computer nation gives checks what it
// needs, then acts, and says what happened: the windows show a refusal's message, the computer
// goes on without it. A refused order changes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "state/GameContext.h"

namespace marevast {

struct OrderResult {
  bool done = false;
  std::string message;  // the refusal the player is shown; empty when the order is ignored silently
  int16_t number = -1;  // what the order made (the recruit slot of RaiseRecruit, a new record)

  static OrderResult Done(int number = -1) { return OrderResult{true, {}, static_cast<int16_t>(number)}; }
  static OrderResult Refused(std::string text = {}) { return OrderResult{false, std::move(text), -1}; }
};

// Shows a refusal's message through the frontend (a silent refusal shows nothing); returns done.
inline bool ShowOrderResult(GameContext& ctx, const OrderResult& result) {
  if (!result.message.empty()) ctx.ui().ShowMessage(result.message);
  return result.done;
}

}  // namespace marevast
