// What this machine remembers of each game played by mail, so that no turn is played twice: the
// highest turn opened or written here, the digest of that turn's file, the fingerprint of the
// players' keys the game had when it was first seen here, and the shared folder its turns go to.
// One small text file per game, "<game id>.turn" in the ledger's folder (the game's data folder
// holds it), replaced atomically:
//
//   turn 12
//   digest <64 hexadecimal digits>
//   keys <64 hexadecimal digits>
//   folder /home/ann/Sync/marevast
//
// A turn older than the one remembered is refused, and so is the same turn in another form (a
// file of the same number that differs in any byte) or a game whose keys changed. A record that
// cannot be read is taken as no record: it holds nothing a player could use to cheat with by
// damaging it, since only the turns already played are refused by it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "mail/TurnFile.h"

namespace marevast {

struct LedgerRecord {
  uint32_t turnno = 0;  // 0: the game was never seen here
  std::string digest;
  std::string keys;
  std::string folder;
};

// A ledger without a folder remembers nothing (the command-line tool, which plays no turn).
class TurnLedger {
 public:
  explicit TurnLedger(std::string folder) : folder_(std::move(folder)) {}

  LedgerRecord Recall(const TurnFile& file) const;
  // Refused (with the reason, naming the file) when the turn or the game's keys were replaced.
  FileResult Check(const TurnFile& file, std::span<const uint8_t> bytes, const std::string& name) const;
  // Remembers the turn as the highest seen here; the folder stays as it was when empty.
  FileResult Remember(const TurnFile& file, std::span<const uint8_t> bytes, const std::string& folder = {});

 private:
  std::string PathOf(const TurnFile& file) const;
  std::string folder_;
};

}  // namespace marevast
