// Turn files (".mvturn"): a game played by mail passes from player to player as one file per
// human turn. It holds the saved game exactly as a .sav holds it, who is on turn, the turn's
// number, the public key of every human nation and the signature of the player who made the
// turn. The program stores no password: a nation's key pair is derived from its player's password
// with Argon2id and the nation's salt (libsodium's crypto_pwhash), and only the public half
// (Ed25519, crypto_sign) travels in the file.
//
// The file, little-endian:
//
//   offset  size   field
//   0       8      magic "MVTURN" 0x1A 0x0A (the last two bytes catch text-mode copies)
//   8       2      format version, 1
//   10      16     game id, random at the game's creation, the same in every turn of the game
//   26      4      turn number: 1 for the file that begins the game, one more for every turn after
//   30      1      nation on turn (0..15); 255 when the game is over (no human nation is left)
//   31      1      signer: the nation whose player made this turn (the first human at creation)
//   32      1      flags: bit 0 = the players keep the turns in a shared folder; others 0
//   33      4      the random generator's seed, so that play goes on as at one desk
//   37      2      the nations the challenging computer leads while computer-led (bit n for
//                  nation n), chosen when the game was made, so every desk plays them alike
//   39      1      H, the number of keyed nations (1..16), in nation order, each nation once
//   40      57 H   per keyed nation: nation (1), Argon2id operations (4), memory in KiB (4),
//                  salt (16), Ed25519 public key (32)
//   ..      4      S, the length of the saved game (at most the longest a saved game can be)
//   ..      S      the saved game, byte for byte the .sav of the position (state/SavedGame.h)
//   ..      4      R, the length of the reports block (at most 1 MiB)
//   ..      R      reports for players who were not at the desk: count (2), then per report the
//                  nation it is for (1; 255 = whoever plays next), line count (1, at most 40) and
//                  each line as length (1) and Windows-1252 text
//   ..      4      T, the length of the "since your last turn" block (at most 1 MiB)
//   ..      T      what each nation is told the others did since its last turn
//                  (state/SinceLastTurn.h), nation by nation: watched (1), recording (1), the
//                  entries and the news kept, each as count (2) and per entry kind (1), square
//                  x, y (2 each) and text as length (1) and Windows-1252 text, then the armies
//                  and fleets sighted as count (2) and per sighting nation (2), fleet (1), size
//                  (4), square x, y (2 each)
//   ..      64     Ed25519 signature of the signer over every byte before it
//
// Nothing may follow the signature. A file is accepted only when every length fits, the
// signature holds for the signer's key, the saved game loads, the nation on turn is the saved
// game's `turn` and a keyed human nation, every human nation has a key, and the signer is the
// player whose turn came last: between the signer and the nation on turn in the order of play
// no nation is led by a human now (the signer may have left its nation since, by abdicating or
// falling; in a game of one human the signer is the nation on turn).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/FileResult.h"
#include "state/GameContext.h"
#include "state/SinceLastTurn.h"

namespace marevast {

inline constexpr std::size_t turnFileMagicSize = 8;
inline constexpr uint16_t turnFileVersion = 1;
inline constexpr uint8_t noNationOnTurn = 255;    // the game is over
inline constexpr uint8_t nextPlayerReport = 255;  // a report for whoever plays next
inline constexpr std::size_t gameIdSize = 16, saltSize = 16, publicKeySize = 32, secretKeySize = 64, signatureSize = 64;
inline constexpr std::size_t turnReportsLimit = 1 << 20;
inline constexpr std::size_t turnSinceLimit = 1 << 20;
inline constexpr int reportLineLimit = 40;
inline constexpr uint8_t sharedFolderFlag = 1;

// The cost of deriving a key from a password (Argon2id). The game uses InteractiveCost; a file
// may name any cost from the least libsodium allows up to its "moderate" level (256 MiB), so a
// foreign file cannot make the game reserve gigabytes.
struct KeyCost {
  uint32_t operations = 0;
  uint32_t memoryKiB = 0;
  friend bool operator==(const KeyCost&, const KeyCost&) = default;
};
KeyCost InteractiveCost();
KeyCost LeastCost();  // for tests and scripts that make many games
bool CostAccepted(const KeyCost& cost);

// What the file keeps of a human nation's key.
struct NationKey {
  uint8_t nation = 0;
  KeyCost cost;
  std::array<uint8_t, saltSize> salt{};
  std::array<uint8_t, publicKeySize> publickey{};
  friend bool operator==(const NationKey&, const NationKey&) = default;
};

// The private half, held only while its player's turn is being played. Wiped when destroyed.
class SigningKey {
 public:
  SigningKey() = default;
  SigningKey(const SigningKey& other) = default;
  SigningKey& operator=(const SigningKey& other) = default;
  ~SigningKey();
  int nation = -1;
  std::array<uint8_t, secretKeySize> secret{};
  bool Valid() const { return nation >= 0; }
};

// A new key for the nation from its player's password: a fresh salt, the key pair derived.
// False only when the derivation could not run (out of memory).
bool MakeNationKey(int nation, std::string_view password, KeyCost cost, NationKey& key, SigningKey& signing);
// The key pair again from the password; false when it is not that nation's password.
bool UnlockNationKey(const NationKey& key, std::string_view password, SigningKey& signing);

struct TurnReport {
  uint8_t nation = nextPlayerReport;
  std::vector<std::string> lines;
  friend bool operator==(const TurnReport&, const TurnReport&) = default;
};

struct TurnFile {
  std::array<uint8_t, gameIdSize> gameid{};
  uint32_t turnno = 1;
  uint8_t onturn = 0;
  uint8_t signer = 0;
  uint8_t flags = 0;
  uint32_t seed = 0;
  uint16_t challenging = 0;
  std::vector<NationKey> keys;
  std::vector<uint8_t> savedgame;
  std::vector<TurnReport> reports;
  // The record travels with the game, so that a player finds in it what he would at one desk.
  SinceLastTurnRecords since{};

  const NationKey* KeyOf(int nation) const;
  bool SharedFolder() const { return (flags & sharedFolderFlag) != 0; }
};

// The whole file, signed with the signer's key (whose nation is the file's signer).
std::vector<uint8_t> EncodeTurnFile(const TurnFile& file, const SigningKey& signer);
// Appends the key's signature of every byte before it.
void AppendSignature(std::vector<uint8_t>& bytes, const SigningKey& signer);

// Reads and checks a turn file: its layout and lengths, the signature, and the game it holds
// (decoded over a copy of the scenario tables in `game`, which is replaced only on success).
// `name` is the path shown in messages:
//   "The file X is not a turn file of Marevast 2: <why>."
//   "The turn file X cannot be trusted: <why>."
FileResult ReadTurnFile(std::span<const uint8_t> bytes, const std::string& name, TurnFile& file, GameState& game);
// The same from a file on disk (only a regular file, at most as long as a turn file can be).
FileResult ReadTurnFileAt(const std::string& path, TurnFile& file, GameState& game);

// The longest a turn file can be, and whether bytes begin as one does.
std::size_t LargestTurnFile();
bool BeginsAsTurnFile(std::span<const uint8_t> bytes);

// A digest of the whole file and a fingerprint of its keys (BLAKE2b), as hexadecimal text.
std::string TurnFileDigest(std::span<const uint8_t> bytes);
std::string KeysFingerprint(const std::vector<NationKey>& keys);
std::string HexText(std::span<const uint8_t> bytes);

// The date of a game as the turn's players read it: "Spring 270 BC, week 1".
std::string TurnDate(const GameState& s);
// The nation's name in the game (its name field), for messages.
std::string NationName(const GameState& s, int nation);
// Looks a nation up by its name, ignoring case; -1 when no nation has it.
int NationNamed(const GameState& s, std::string_view name);

}  // namespace marevast
