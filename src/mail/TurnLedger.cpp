/*
 * Judges a turn file against the record kept for its game and updates that record. Recall parses
 * the stored lines into a LedgerRecord, Check compares it with the file in hand, and Remember
 * merges the file into it and writes the whole record back. Check itself stores nothing, so a turn
 * counts as seen only after Remember has written it.
 */
#include "mail/TurnLedger.h"

#include <filesystem>
#include <sstream>
#include <vector>

#include "state/FileIO.h"

namespace marevast {

std::string TurnLedger::PathOf(const TurnFile& file) const { return folder_ + "/" + HexText(file.gameid) + ".turn"; }

LedgerRecord TurnLedger::Recall(const TurnFile& file) const {
  LedgerRecord record;
  std::vector<uint8_t> bytes;
  // Without a folder or a successful read the default record goes back, and its turnno of 0 makes
  // Check accept the file.
  if (folder_.empty() || !ReadWholeFile(PathOf(file), 64 * 1024, bytes)) return record;
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  std::string line;
  while (std::getline(in, line)) {
    const auto space = line.find(' ');
    if (space == std::string::npos) continue;
    // Only the first space splits the line, so a folder name containing spaces stays whole.
    const std::string word = line.substr(0, space), value = line.substr(space + 1);
    if (word == "turn") {
      try {
        record.turnno = static_cast<uint32_t>(std::stoul(value));
      } catch (const std::exception&) {
        // An unparsable number drops the whole record, including fields already read.
        return {};
      }
    } else if (word == "digest") {
      record.digest = value;
    } else if (word == "keys") {
      record.keys = value;
    } else if (word == "folder") {
      record.folder = value;
    }
  }
  return record;
}

FileResult TurnLedger::Check(const TurnFile& file, std::span<const uint8_t> bytes, const std::string& name) const {
  const LedgerRecord seen = Recall(file);
  if (seen.turnno == 0) return FileResult::Success();
  auto refuse = [&](const std::string& why) {
    return FileResult::Failure("The turn file " + name + " cannot be played: " + why + ".");
  };
  if (!seen.keys.empty() && seen.keys != KeysFingerprint(file.keys))
    return refuse("the players' keys in it are not the ones this game had when it was played here");
  // With turn 12 remembered, 11 is refused here, 12 goes on to the digest comparison and 13 passes
  // both.
  if (file.turnno < seen.turnno)
    return refuse("it is turn " + std::to_string(file.turnno) + ", and this game has been at turn " +
                  std::to_string(seen.turnno) + " here: a turn is not played again");
  if (file.turnno == seen.turnno && !seen.digest.empty() && seen.digest != TurnFileDigest(bytes))
    return refuse("turn " + std::to_string(file.turnno) + " of this game has already been opened here in another form");
  return FileResult::Success();
}

FileResult TurnLedger::Remember(const TurnFile& file, std::span<const uint8_t> bytes, const std::string& folder) {
  if (folder_.empty()) return FileResult::Success();
  LedgerRecord record = Recall(file);
  // An older turn leaves number and digest alone, so the highest turn never drops; keys and folder
  // may still be filled in below.
  if (file.turnno >= record.turnno) {
    record.turnno = file.turnno;
    record.digest = TurnFileDigest(bytes);
  }
  // The first fingerprint stored stays, since Check measures later files against it.
  if (record.keys.empty()) record.keys = KeysFingerprint(file.keys);
  if (!folder.empty()) record.folder = folder;
  std::string text =
      "turn " + std::to_string(record.turnno) + "\ndigest " + record.digest + "\nkeys " + record.keys + "\n";
  // A folder name with a line break in it could not be read back; such a folder is not kept.
  if (!record.folder.empty() && record.folder.find('\n') == std::string::npos) text += "folder " + record.folder + "\n";
  std::error_code made;
  std::filesystem::create_directories(folder_, made);
  const std::vector<uint8_t> out(text.begin(), text.end());
  return ReplaceFile(PathOf(file), out);
}

}  // namespace marevast
