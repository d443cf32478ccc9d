/*
 * Runs the given bytes through up to two passes, first as they are and then signed again with the
 * trial's own key, and stops at the first fault. A pass starts from a fresh context holding a copy
 * of base, and must open, unlock, begin and end the turn in that order. The bytes the game writes
 * are caught by a callback and opened by a second game, also set to base. A refusal is no fault in
 * itself; a changed state, a broken invariant or a refused file of the game's own is.
 */
#include "support/TurnFileTrial.h"

#include <memory>
#include <vector>

#include "mail/MailGame.h"
#include "state/HeadlessFrontend.h"
#include "state/Invariants.h"
#include "state/SharedOps.h"
#include "turns/TurnSequence.h"

namespace marevast {

namespace {

// The key count is one byte at 39 and the records follow it. Within a record the two cost numbers
// take bytes 1 to 8, the salt 9 to 24 and the public key 25 to 56; byte 0 is left as it was.
constexpr std::size_t keycountAt = 39, keysAt = 40, keySize = 57, costAt = 1, saltAt = 9, publicKeyAt = 25;
constexpr const char* trialPassword = "trial";

// The one key every player gets in a re-signed file (derived once: it is the same every time).
struct TrialKey {
  NationKey key;
  SigningKey signing;
};
const TrialKey& Key() {
  static const TrialKey key = [] {
    TrialKey k;
    MakeNationKey(0, trialPassword, LeastCost(), k.key, k.signing);
    return k;
  }();
  return key;
}

// Lowest byte first: 0x01020304 is stored as 04 03 02 01.
void PutU32(std::vector<uint8_t>& b, std::size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// The bytes with every key record replaced by the trial key and signed again by it; empty when
// the bytes are too short to hold the key table and a signature.
std::vector<uint8_t> Resigned(std::span<const uint8_t> bytes) {
  if (bytes.size() <= keycountAt) return {};
  const std::size_t keys = bytes[keycountAt];
  // The count comes from the bytes under test, so the length is checked before any record is
  // written: two keys need 40 + 2 x 57 + 64 = 218 bytes.
  if (bytes.size() < keysAt + keys * keySize + 64) return {};
  std::vector<uint8_t> b(bytes.begin(), bytes.end());
  const TrialKey& k = Key();
  for (std::size_t i = 0; i < keys; ++i) {
    const std::size_t at = keysAt + i * keySize;
    PutU32(b, at + costAt, k.key.cost.operations);
    PutU32(b, at + costAt + 4, k.key.cost.memoryKiB);
    std::copy(k.key.salt.begin(), k.key.salt.end(), b.begin() + static_cast<std::ptrdiff_t>(at + saltAt));
    std::copy(k.key.publickey.begin(), k.key.publickey.end(),
              b.begin() + static_cast<std::ptrdiff_t>(at + publicKeyAt));
  }
  // The old signature is cut off only after the records are changed, so that the new one takes its
  // place and covers the new keys.
  b.resize(b.size() - signatureSize);
  AppendSignature(b, k.signing);
  return b;
}

std::string Broken(const GameState& s, const std::string& when) {
  std::vector<std::string> broken = CheckInvariants(s, 1);
  return broken.empty() ? std::string{} : when + ": " + broken.front();
}

}  // namespace

FileTrial TryTurnFile(const GameState& base, std::span<const uint8_t> bytes) {
  FileTrial trial;
  for (int pass = 0; pass < 2 && trial.fault.empty(); ++pass) {
    std::vector<uint8_t> input;
    if (pass == 0)
      input.assign(bytes.begin(), bytes.end());
    else
      input = Resigned(bytes);
    if (input.empty()) continue;
    HeadlessFrontend ui;
    GameContext ctx(ui);
    ctx.state() = base;
    // Declared outside the inner block because the callback fills it and it is read after that
    // game is gone.
    std::vector<uint8_t> next;
    {
      MailGame game(ctx, {});
      game.turnWritten = [&](const std::vector<uint8_t>& b, const TurnFile&) { next = b; };
      FileResult opened = game.Open(input, "trial.mvturn");
      if (!opened) {
        if (pass == 0) trial.message = opened.message;
        if (!(ctx.state() == base)) trial.fault = "the refused turn file changed the game";
        continue;
      }
      trial.accepted = true;
      if (pass == 0) continue;  // an intact file of a real game: its password is not known here
      FileResult unlocked = game.Unlock(trialPassword);
      if (!unlocked) {
        trial.fault = "the re-signed file did not take the trial's password: " + unlocked.message;
        continue;
      }
      if (std::string fault = Broken(ctx.state(), "on opening"); !fault.empty()) {
        trial.fault = fault;
        continue;
      }
      BeginHumanTurn(ctx);
      // A battle or a finished game leaves no turn to end, so no file is expected and the pass
      // ends without a fault.
      if (ctx.state().battleon || !GameInProgress(ctx.state())) continue;
      game.EndTurn();
      if (std::string fault = Broken(ctx.state(), "after the turn"); !fault.empty()) {
        trial.fault = fault;
        continue;
      }
    }
    if (next.empty()) continue;
    HeadlessFrontend readerUi;
    GameContext reader(readerUi);
    reader.state() = base;
    MailGame again(reader, {});
    FileResult reread = again.Open(next, "next.mvturn");
    if (!reread) trial.fault = "the turn file the game wrote was refused: " + reread.message;
  }
  return trial;
}

}  // namespace marevast
