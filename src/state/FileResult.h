// The outcome of reading or writing a game file.
#pragma once

#include <string>

namespace marevast {

// ok, or the one message that says why not (it names the file). The routines that take a
// GameContext have already shown the message through the frontend when they return a failure;
// the ones that take only a GameState (tools) leave showing it to the caller.
struct FileResult {
  bool ok = true;
  std::string message;

  static FileResult Success() { return {}; }
  static FileResult Failure(std::string text) { return {false, std::move(text)}; }
  explicit operator bool() const { return ok; }
};

}  // namespace marevast
