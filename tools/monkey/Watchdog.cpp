/*
 * A separate thread wakes about every quarter second and ends the process once the innermost
 * running event has gone the allowed time without a beat, which Begin and End renew under the
 * mutex they share with it.
 */
#include "Watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace marevast::monkey {

Watchdog::Watchdog(std::chrono::seconds allowed, std::string context)
    : allowed_(allowed),
      context_(std::move(context)),
      lastBeat_(std::chrono::steady_clock::now()),
      thread_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void Watchdog::Begin(long number, const std::string& description) {
  std::lock_guard lock(mutex_);
  running_.push_back("event " + std::to_string(number) + ": " + description);
  lastBeat_ = std::chrono::steady_clock::now();
}

void Watchdog::End() {
  std::lock_guard lock(mutex_);
  if (!running_.empty()) running_.pop_back();
  // Finishing an inner event gives the outer one the full allowance again.
  lastBeat_ = std::chrono::steady_clock::now();
}

void Watchdog::Watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    wake_.wait_for(lock, std::chrono::milliseconds(250));
    if (stopping_ || running_.empty()) continue;
    if (std::chrono::steady_clock::now() - lastBeat_ < allowed_) continue;
    std::fprintf(stdout, "hang: %s has taken more than %lld seconds (%s)\n", running_.back().c_str(),
                 static_cast<long long>(allowed_.count()), context_.c_str());
    std::fflush(stdout);
    // _Exit runs no destructors and need not flush, hence the fflush above.
    std::_Exit(3);
  }
}

}  // namespace marevast::monkey
