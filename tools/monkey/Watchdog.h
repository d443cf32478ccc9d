// Reports an event that takes too long: a thread of its own watches the tester's heartbeat and,
// when no event has begun or ended for the time allowed while one is under way, prints that event
// and ends the run (a hang in the game is a fault like any other).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace marevast::monkey {

class Watchdog {
 public:
  // What the report adds after the event (the seed, so the run can be repeated).
  Watchdog(std::chrono::seconds allowed, std::string context);
  ~Watchdog();

  // An event begins (events nest when one opens a dialog whose own events follow) or ends.
  void Begin(long number, const std::string& description);
  void End();

 private:
  void Watch();

  const std::chrono::seconds allowed_;
  const std::string context_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::vector<std::string> running_;  // innermost last
  std::chrono::steady_clock::time_point lastBeat_;
  std::thread thread_;
};

}  // namespace marevast::monkey
