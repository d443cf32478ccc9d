/*
 * Packs one turn of a mailed game into a signed byte string and reads such bytes back, checking
 * them step by step. Writing goes through EncodeTurnFile, which lays out the fields and blocks and
 * signs them last. Reading goes through ParseTurnFile for layout and signature, then ReadTurnFile
 * compares the claims in the header with the decoded game. Both work on local copies, so the
 * caller's TurnFile and GameState change only when every check has passed. Signing needs a
 * SigningKey, got beforehand from a password by MakeNationKey or UnlockNationKey. The rest gives
 * digests, names and dates as text.
 */
#include "mail/TurnFile.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "combat/BattleChecks.h"
#include "state/ByteStream.h"
#include "state/FileIO.h"
#include "state/SavedGame.h"

namespace marevast {

namespace {

constexpr std::array<uint8_t, turnFileMagicSize> magic = {'M', 'V', 'T', 'U', 'R', 'N', 0x1A, 0x0A};
// One key takes 57 bytes here and the fixed header below takes 40. Both sums feed LargestTurnFile,
// so a field added to the format must be added here too, or the longest files would be refused.
constexpr std::size_t keyRecordSize = 1 + 4 + 4 + saltSize + publicKeySize;
constexpr std::size_t headerSize = turnFileMagicSize + 2 + gameIdSize + 4 + 1 + 1 + 1 + 4 + 2 + 1;

// libsodium is initialised once per process before its first use; it is thread-safe after that.
bool SodiumReady() {
  // sodium_init returns 0 on the first success and 1 when it had already run, so both count as
  // ready. The static keeps the answer, so a failure is not retried either.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

FileResult NotATurnFile(const std::string& name, const std::string& why) {
  return FileResult::Failure("The file " + name + " is not a turn file of Marevast 2: " + why + ".");
}
FileResult Untrusted(const std::string& name, const std::string& why) {
  return FileResult::Failure("The turn file " + name + " cannot be trusted: " + why + ".");
}

// Argon2id turns password, salt and cost into a 32-byte seed, and the seed fixes the Ed25519 pair,
// so the same three inputs give the same keys at any desk. The cost is checked first, before
// libsodium is asked for the memory. The nation is set last, so a new SigningKey stays invalid
// when the derivation fails.
bool DeriveKeyPair(const NationKey& key, std::string_view password, std::array<uint8_t, publicKeySize>& pk,
                   SigningKey& signing) {
  if (!SodiumReady() || !CostAccepted(key.cost)) return false;
  std::array<uint8_t, crypto_sign_SEEDBYTES> seed{};
  const int failed =
      crypto_pwhash(seed.data(), seed.size(), password.data(), password.size(), key.salt.data(), key.cost.operations,
                    static_cast<std::size_t>(key.cost.memoryKiB) * 1024, crypto_pwhash_ALG_ARGON2ID13);
  if (failed == 0) crypto_sign_seed_keypair(pk.data(), signing.secret.data(), seed.data());
  // The seed alone is enough to rebuild the private key, so it is wiped on success and on failure,
  // before either return.
  sodium_memzero(seed.data(), seed.size());
  if (failed != 0) return false;
  signing.nation = key.nation;
  return true;
}

void EncodeText(ByteWriter& w, const std::string& text) {
  // The length travels in one byte, so a longer text is cut: 300 bytes are written as length 255
  // and the first 255 bytes.
  const std::size_t n = std::min<std::size_t>(text.size(), 255);
  w.U8(static_cast<uint8_t>(n));
  w.Raw(text.data(), n);
}

std::string DecodeText(ByteReader& r) {
  // A length of 0 gives an empty string and reads nothing more. Running out of bytes is not
  // reported here; callers look at the reader's ok().
  std::string text(r.U8(), '\0');
  if (!text.empty()) r.Raw(text.data(), text.size());
  return text;
}

// The casts narrow the counts without a check. EncodeTurnFile therefore passes the list through
// WritableReports first, which keeps it to 65535 reports of at most reportLineLimit lines.
void EncodeReports(ByteWriter& w, const std::vector<TurnReport>& reports) {
  w.U16(static_cast<uint16_t>(reports.size()));
  for (const TurnReport& r : reports) {
    w.U8(r.nation);
    w.U8(static_cast<uint8_t>(r.lines.size()));
    for (const std::string& line : r.lines) EncodeText(w, line);
  }
}

// No count of records is written: DecodeSince fills the records already in its container, so
// writer and reader must hold the same number. Lists longer than a 16-bit count keep their first
// 65535 elements, and the count written is the one after that cut.
void EncodeSince(ByteWriter& w, const SinceLastTurnRecords& records) {
  auto entries = [&](const std::vector<SinceEntry>& list) {
    const std::size_t n = std::min<std::size_t>(list.size(), 0xFFFF);
    w.U16(static_cast<uint16_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
      w.U8(static_cast<uint8_t>(list[i].kind));
      w.I16(list[i].crds.xcrd);
      w.I16(list[i].crds.ycrd);
      EncodeText(w, list[i].text);
    }
  };
  for (const SinceLastTurn& record : records) {
    w.U8(record.watched ? 1 : 0);
    w.U8(record.recording ? 1 : 0);
    entries(record.entries);
    entries(record.news);
    const std::size_t n = std::min<std::size_t>(record.sighted.size(), 0xFFFF);
    w.U16(static_cast<uint16_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
      const SinceSighting& seen = record.sighted[i];
      w.I16(seen.nation);
      w.U8(seen.fleet ? 1 : 0);
      w.I32(seen.size);
      w.I16(seen.crds.xcrd);
      w.I16(seen.crds.ycrd);
    }
  }
}

// The whole block, or false when it does not add up.
bool DecodeSince(std::span<const uint8_t> bytes, SinceLastTurnRecords& records) {
  ByteReader r(bytes);
  // Takes 0 and 1 only; a byte of 2 makes the whole block fail instead of being read as true.
  auto flag = [&](bool& into) {
    const uint8_t v = r.U8();
    into = v == 1;
    return v <= 1;
  };
  auto entries = [&](std::vector<SinceEntry>& list) {
    const int n = r.U16();
    // Testing ok() on each pass stops a large count in a short block from filling the list with
    // entries that were never there.
    for (int i = 0; i < n && r.ok(); ++i) {
      SinceEntry entry;
      const uint8_t kind = r.U8();
      // Checked before the cast, so no value above Battle becomes a SinceKind. A kind numbered
      // after Battle is refused until this bound moves with it.
      if (kind > static_cast<uint8_t>(SinceKind::Battle)) return false;
      entry.kind = static_cast<SinceKind>(kind);
      entry.crds.xcrd = r.I16();
      entry.crds.ycrd = r.I16();
      entry.text = DecodeText(r);
      list.push_back(std::move(entry));
    }
    return r.ok();
  };
  for (SinceLastTurn& record : records) {
    // The lists below are appended to, so whatever the record held before must go first.
    record = SinceLastTurn{};
    if (!flag(record.watched) || !flag(record.recording) || !entries(record.entries) || !entries(record.news))
      return false;
    const int n = r.U16();
    for (int i = 0; i < n && r.ok(); ++i) {
      SinceSighting seen;
      seen.nation = r.I16();
      if (!flag(seen.fleet)) return false;
      seen.size = r.I32();
      seen.crds.xcrd = r.I16();
      seen.crds.ycrd = r.I16();
      record.sighted.push_back(seen);
    }
  }
  return r.ok() && r.remaining() == 0;
}

// The reports as the writer keeps them: at most 40 lines of at most 255 bytes each, and no more
// reports than the block holds (the oldest go first).
std::vector<TurnReport> WritableReports(const std::vector<TurnReport>& reports) {
  std::vector<TurnReport> kept;
  // Counts bytes as EncodeReports will write them, starting with the 2 of the report count. A
  // report adds 2 for nation and line count, then 1 plus the length for each line: lines of 10 and
  // 300 bytes give 2 + 11 + 256 = 269, the second being cut to 255.
  std::size_t size = 2;
  for (auto r = reports.rbegin(); r != reports.rend() && kept.size() < 0xFFFF; ++r) {
    TurnReport report{r->nation, {}};
    std::size_t bytes = 2;
    for (const std::string& line : r->lines) {
      if (report.lines.size() == static_cast<std::size_t>(reportLineLimit)) break;
      report.lines.push_back(line.substr(0, 255));
      bytes += 1 + report.lines.back().size();
    }
    // Stops at the first report that does not fit instead of trying smaller ones behind it, so the
    // kept reports are an unbroken run up to the newest.
    if (size + bytes > turnReportsLimit) break;
    size += bytes;
    kept.push_back(std::move(report));
  }
  // They were gathered from the back, so this restores the order in which they were given.
  std::reverse(kept.begin(), kept.end());
  return kept;
}

// The layout and the signature; the game inside is checked by the caller.
FileResult ParseTurnFile(std::span<const uint8_t> bytes, const std::string& name, TurnFile& file) {
  if (bytes.size() > LargestTurnFile()) return NotATurnFile(name, "it is longer than any turn file");
  if (!BeginsAsTurnFile(bytes)) return NotATurnFile(name, "it does not begin as one");
  ByteReader r(bytes.subspan(magic.size()));
  auto tooShort = [&] {
    return NotATurnFile(name, "it ends after " + std::to_string(bytes.size()) + " bytes, before the turn does");
  };
  const uint16_t version = r.U16();
  if (!r.ok()) return tooShort();
  // Tested before any later field is read, because another format may lay out the rest
  // differently.
  if (version != turnFileVersion)
    return NotATurnFile(name, "it is written in format " + std::to_string(version) + ", and this game reads format 1");
  TurnFile f;
  r.Raw(f.gameid.data(), f.gameid.size());
  // Unsigned values travel through the signed 32-bit calls and are cast back: 4294967295 is
  // written as -1 and returns as 4294967295.
  f.turnno = static_cast<uint32_t>(r.I32());
  f.onturn = r.U8();
  f.signer = r.U8();
  f.flags = r.U8();
  f.seed = static_cast<uint32_t>(r.I32());
  f.challenging = r.U16();
  const int keycount = r.U8();
  if (!r.ok()) return tooShort();
  if (f.turnno == 0) return NotATurnFile(name, "its turn number is 0, and turns count from 1");
  if (f.onturn >= nationcount && f.onturn != noNationOnTurn)
    return NotATurnFile(name, "the nation on turn is number " + std::to_string(f.onturn));
  if (f.signer >= nationcount) return NotATurnFile(name, "its signer is nation number " + std::to_string(f.signer));
  if ((f.flags & ~sharedFolderFlag) != 0) return NotATurnFile(name, "it has settings this game does not know");
  if (keycount < 1 || keycount > nationcount)
    return NotATurnFile(name, "it holds " + std::to_string(keycount) + " players' keys, and a game has 1 to 16");
  for (int k = 0; k < keycount; ++k) {
    NationKey key;
    key.nation = r.U8();
    key.cost.operations = static_cast<uint32_t>(r.I32());
    key.cost.memoryKiB = static_cast<uint32_t>(r.I32());
    r.Raw(key.salt.data(), key.salt.size());
    r.Raw(key.publickey.data(), key.publickey.size());
    if (!r.ok()) return tooShort();
    // Each nation must be higher than the one before, which rules out duplicates as well as
    // disorder: 0, 3, 3 fails at the third key. KeyOf can then match one key at most.
    if (key.nation >= nationcount || (!f.keys.empty() && key.nation <= f.keys.back().nation))
      return NotATurnFile(name, "its players' keys are not one per nation in nation order");
    if (!CostAccepted(key.cost)) return NotATurnFile(name, "a player's key asks for a cost this game does not accept");
    f.keys.push_back(key);
  }
  const uint32_t savedsize = static_cast<uint32_t>(r.I32());
  if (!r.ok()) return tooShort();
  // Both limits are tested before the resize, so a false length never causes a large allocation. A
  // negative length has become a huge unsigned number by now and fails the first limit.
  if (savedsize > LargestSavedGame() || savedsize > r.remaining())
    return savedsize > LargestSavedGame() ? NotATurnFile(name, "the saved game in it is longer than any saved game")
                                          : tooShort();
  f.savedgame.resize(savedsize);
  if (savedsize > 0) r.Raw(f.savedgame.data(), savedsize);
  const uint32_t reportsize = static_cast<uint32_t>(r.I32());
  if (!r.ok()) return tooShort();
  if (reportsize > turnReportsLimit) return NotATurnFile(name, "its reports are longer than a turn file holds");
  if (reportsize > r.remaining()) return tooShort();
  std::vector<uint8_t> reportbytes(reportsize);
  if (reportsize > 0) r.Raw(reportbytes.data(), reportsize);
  const uint32_t sincesize = static_cast<uint32_t>(r.I32());
  if (!r.ok()) return tooShort();
  if (sincesize > turnSinceLimit)
    return NotATurnFile(name, "its record of the turns between is longer than a turn file holds");
  if (sincesize > r.remaining()) return tooShort();
  std::vector<uint8_t> sincebytes(sincesize);
  if (sincesize > 0) r.Raw(sincebytes.data(), sincesize);
  // Exactly the signature must be left. Fewer bytes mean a cut file, more mean something was added
  // behind it.
  if (r.remaining() < signatureSize) return tooShort();
  if (r.remaining() > signatureSize) return NotATurnFile(name, "more follows its signature");

  // The block gets a reader of its own, so wrong counts inside it run out at its end and do not
  // reach into the next block or the signature.
  ByteReader rr(reportbytes);
  const int reportcount = rr.U16();
  for (int i = 0; i < reportcount && rr.ok(); ++i) {
    TurnReport report;
    report.nation = rr.U8();
    const int lines = rr.U8();
    if (report.nation >= nationcount && report.nation != nextPlayerReport)
      return NotATurnFile(name, "a report is for nation number " + std::to_string(report.nation));
    if (lines > reportLineLimit) return NotATurnFile(name, "a report has more than 40 lines");
    for (int l = 0; l < lines && rr.ok(); ++l) report.lines.push_back(DecodeText(rr));
    f.reports.push_back(std::move(report));
  }
  if (!rr.ok() || rr.remaining() != 0) return NotATurnFile(name, "its reports block does not add up");
  if (!DecodeSince(sincebytes, f.since)) return NotATurnFile(name, "its record of the turns between does not add up");

  // The signature can be tested only now, because the key that checks it is itself one of the
  // fields just read.
  const NationKey* signer = f.KeyOf(f.signer);
  if (!signer) return Untrusted(name, "it is signed by a nation that has no key in the game");
  const std::size_t signedsize = bytes.size() - signatureSize;
  // Covers everything from the magic to the last byte before the signature. If libsodium did not
  // start, the file is refused as well, so none passes unchecked.
  if (!SodiumReady() ||
      crypto_sign_verify_detached(bytes.data() + signedsize, bytes.data(), signedsize, signer->publickey.data()) != 0)
    return Untrusted(name,
                     "its signature does not hold (the file was changed after it was signed, or not signed "
                     "with the key it names)");
  file = std::move(f);
  return FileResult::Success();
}

// The signer made the turn that came last: walking back through the order of play from the
// nation on turn, the signer comes before any nation that a human leads now.
bool SignedByLastPlayer(const GameState& g, int signer) {
  // The signer is compared before the human test, so the nearest earlier human matches as signer
  // and ends the search for anyone further back. The last step returns to the starting position,
  // which lets the sole human of a game follow himself.
  for (int step = 1; step <= nationcount; ++step) {
    // The remainder of a negative number is negative in C++, hence the second one. With 16
    // nations, playpos 2 and step 5: -3 % 16 is -3, plus 16 is 13, and 13 % 16 is 13.
    const int nation = g.playorder[((g.playpos - step) % nationcount + nationcount) % nationcount];
    if (nation == signer) return true;
    if (ValidNation(nation) && g.nations[nation].human != 0) return false;
  }
  return false;
}

}  // namespace

// Assumes a key for every nation and all three blocks at their limits; each 4 is a block's length
// field. ReadTurnFileAt uses it as the read limit and ParseTurnFile refuses anything longer.
std::size_t LargestTurnFile() {
  return headerSize + keyRecordSize * nationcount + 4 + LargestSavedGame() + 4 + turnReportsLimit + 4 + turnSinceLimit +
         signatureSize;
}

bool BeginsAsTurnFile(std::span<const uint8_t> bytes) {
  // The size test must come first, since std::equal would otherwise read past the end of a short
  // input.
  return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

// libsodium states memory in bytes while KeyCost holds KiB, so the limit is divided here and
// multiplied again in DeriveKeyPair.
KeyCost InteractiveCost() {
  return {static_cast<uint32_t>(crypto_pwhash_OPSLIMIT_INTERACTIVE),
          static_cast<uint32_t>(crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024)};
}

KeyCost LeastCost() {
  return {static_cast<uint32_t>(crypto_pwhash_OPSLIMIT_MIN), static_cast<uint32_t>(crypto_pwhash_MEMLIMIT_MIN / 1024)};
}

// The product is taken in 64 bits because 32 would wrap: 4194312 KiB would come out as 8192 bytes
// and look like a small request. Operations may go up to libsodium's sensitive level, memory only
// to its moderate one.
bool CostAccepted(const KeyCost& cost) {
  return cost.operations >= crypto_pwhash_OPSLIMIT_MIN && cost.operations <= crypto_pwhash_OPSLIMIT_SENSITIVE &&
         static_cast<uint64_t>(cost.memoryKiB) * 1024 >= crypto_pwhash_MEMLIMIT_MIN &&
         static_cast<uint64_t>(cost.memoryKiB) * 1024 <= crypto_pwhash_MEMLIMIT_MODERATE;
}

// sodium_memzero is used because a plain fill just before destruction may be optimised away. Every
// copy of a key wipes its own bytes.
SigningKey::~SigningKey() { sodium_memzero(secret.data(), secret.size()); }

// The random salt gives two players with the same password different keys. The nation, cost and
// salt are stored before the derivation, so on false the key may be partly filled and must not be
// used. An invalid nation or a cost outside CostAccepted also gives false.
bool MakeNationKey(int nation, std::string_view password, KeyCost cost, NationKey& key, SigningKey& signing) {
  if (!SodiumReady() || !ValidNation(nation)) return false;
  key.nation = static_cast<uint8_t>(nation);
  key.cost = cost;
  randombytes_buf(key.salt.data(), key.salt.size());
  return DeriveKeyPair(key, password, key.publickey, signing);
}

// Derives the pair again and compares public halves, since no password is stored to compare with.
// The result goes into a local key first, so a wrong password leaves the caller's key as it was.
bool UnlockNationKey(const NationKey& key, std::string_view password, SigningKey& signing) {
  std::array<uint8_t, publicKeySize> pk{};
  SigningKey derived;
  if (!DeriveKeyPair(key, password, pk, derived)) return false;
  if (sodium_memcmp(pk.data(), key.publickey.data(), pk.size()) != 0) return false;
  signing = derived;
  return true;
}

// The pointer leads into keys, so it holds only until that vector changes or the TurnFile goes
// away. Null means the nation has no key.
const NationKey* TurnFile::KeyOf(int nation) const {
  for (const NationKey& k : keys)
    if (k.nation == nation) return &k;
  return nullptr;
}

// Writes the fields in the order ParseTurnFile reads them, without checking them. The caller must
// supply the keys in rising nation order, and file.signer must be the nation whose key signs, or
// the result is refused on reading.
std::vector<uint8_t> EncodeTurnFile(const TurnFile& file, const SigningKey& signer) {
  ByteWriter w;
  w.Raw(magic.data(), magic.size());
  w.U16(turnFileVersion);
  w.Raw(file.gameid.data(), file.gameid.size());
  w.I32(static_cast<int32_t>(file.turnno));
  w.U8(file.onturn);
  w.U8(file.signer);
  w.U8(file.flags);
  w.I32(static_cast<int32_t>(file.seed));
  w.U16(file.challenging);
  w.U8(static_cast<uint8_t>(file.keys.size()));
  for (const NationKey& k : file.keys) {
    w.U8(k.nation);
    w.I32(static_cast<int32_t>(k.cost.operations));
    w.I32(static_cast<int32_t>(k.cost.memoryKiB));
    w.Raw(k.salt.data(), k.salt.size());
    w.Raw(k.publickey.data(), k.publickey.size());
  }
  w.I32(static_cast<int32_t>(file.savedgame.size()));
  w.Raw(file.savedgame.data(), file.savedgame.size());
  // The length stands before the block, so the block is built in a writer of its own and measured
  // first.
  ByteWriter reports;
  EncodeReports(reports, WritableReports(file.reports));
  w.I32(static_cast<int32_t>(reports.size()));
  w.Raw(reports.bytes().data(), reports.size());
  ByteWriter since;
  EncodeSince(since, file.since);
  // A record too long for the block (it never is in play) travels empty rather than not at all.
  if (since.size() > turnSinceLimit) {
    since = ByteWriter();
    EncodeSince(since, SinceLastTurnRecords{});
  }
  w.I32(static_cast<int32_t>(since.size()));
  w.Raw(since.bytes().data(), since.size());
  std::vector<uint8_t> bytes = w.Take();
  // Must stay the last step: a byte changed or added after it breaks the signature.
  AppendSignature(bytes, signer);
  return bytes;
}

void AppendSignature(std::vector<uint8_t>& bytes, const SigningKey& signer) {
  std::array<uint8_t, signatureSize> signature{};
  if (SodiumReady()) crypto_sign_detached(signature.data(), nullptr, bytes.data(), bytes.size(), signer.secret.data());
  bytes.insert(bytes.end(), signature.begin(), signature.end());
}

FileResult ReadTurnFile(std::span<const uint8_t> bytes, const std::string& name, TurnFile& file, GameState& game) {
  TurnFile f;
  FileResult result = ParseTurnFile(bytes, name, f);
  if (!result) return result;
  // Decoding works on a copy that starts with the caller's scenario tables, so a game that fails
  // to load, or fails a check below, leaves the caller's game untouched.
  auto g = std::make_unique<GameState>(game);
  result = DecodeSavedGame(f.savedgame, *g, name, CheckBattleInProgress);
  if (!result) return Untrusted(name, "the game in it does not load (" + result.message + ")");
  for (int n = 0; n < nationcount; ++n)
    if (g->nations[n].human != 0 && !f.KeyOf(n))
      return Untrusted(name, NationName(*g, n) + " is led by a player who has no key in the game");
  // A finished game has no nation to play next, so the checks on turn and signer do not apply; it
  // is enough that no human leads a nation.
  if (f.onturn == noNationOnTurn) {
    for (const TNation& n : g->nations)
      if (n.human != 0) return Untrusted(name, "it says the game is over, and a human still leads a nation");
  } else {
    // ParseTurnFile has already limited onturn to a real nation or noNationOnTurn, so it can index
    // the nations from here on.
    if (f.onturn != g->turn)
      return Untrusted(name, "it names " + NationName(*g, f.onturn) + " on turn, and the game in it is " +
                                 NationName(*g, g->turn) + "'s turn");
    if (g->nations[f.onturn].human == 0 || !f.KeyOf(f.onturn))
      return Untrusted(name, "it is the turn of " + NationName(*g, f.onturn) + ", which no human player leads");
    if (g->battleon) return Untrusted(name, "the game in it is in the middle of a battle");
    if (f.turnno > 1 && !SignedByLastPlayer(*g, f.signer))
      return Untrusted(name, "it is signed by " + NationName(*g, f.signer) + ", whose turn was not the last one");
    // Before turn 1 nobody has played, so the order of play says nothing about the signer; the
    // nation that is to begin must have signed.
    if (f.turnno == 1 && f.signer != f.onturn)
      return Untrusted(name, "the first turn of a game is signed by " + NationName(*g, f.signer) +
                                 " instead of the nation that plays it");
  }
  file = std::move(f);
  game = *g;
  return FileResult::Success();
}

// The path also serves as the name in messages.
FileResult ReadTurnFileAt(const std::string& path, TurnFile& file, GameState& game) {
  std::vector<uint8_t> bytes;
  FileResult result = ReadWholeFile(path, LargestTurnFile(), bytes);
  if (!result) return result;
  return ReadTurnFile(bytes, path, file, game);
}

// Two digits per byte, high half first: 0x1A gives "1a".
std::string HexText(std::span<const uint8_t> bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (uint8_t b : bytes) {
    text += digits[b >> 4];
    text += digits[b & 15];
  }
  return text;
}

// An unkeyed 32-byte BLAKE2b hash, so the text has 64 characters.
std::string TurnFileDigest(std::span<const uint8_t> bytes) {
  std::array<uint8_t, 32> digest{};
  if (SodiumReady()) crypto_generichash(digest.data(), digest.size(), bytes.data(), bytes.size(), nullptr, 0);
  return HexText(digest);
}

// Depends on the order of the keys, so the same keys listed differently give another text. The
// cost is left out and does not change the result by itself.
std::string KeysFingerprint(const std::vector<NationKey>& keys) {
  ByteWriter w;
  for (const NationKey& k : keys) {
    w.U8(k.nation);
    w.Raw(k.salt.data(), k.salt.size());
    w.Raw(k.publickey.data(), k.publickey.size());
  }
  return TurnFileDigest(w.bytes());
}

std::string TurnDate(const GameState& s) {
  // A season outside the table becomes an empty text, so the table is not read past its ends.
  const std::string season = s.season >= 0 && s.season < seasoncount ? std::string(Text(s.seasons[s.season].name)) : "";
  return season + " " + std::to_string(s.year) + " BC, week " + std::to_string(s.week);
}

// A number that is no valid nation still gives usable text, such as "nation 200", so messages can
// be built from unchecked values.
std::string NationName(const GameState& s, int nation) {
  return ValidNation(nation) ? std::string(Text(s.nations[nation].name)) : "nation " + std::to_string(nation);
}

// Compares whole names, so a part of one does not match. If two nations share a name, the lower
// number is returned.
int NationNamed(const GameState& s, std::string_view name) {
  auto lower = [](std::string_view t) {
    std::string l(t);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // accented bytes have where char is signed.
    for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return l;
  };
  for (int n = 0; n < nationcount; ++n)
    if (lower(Text(s.nations[n].name)) == lower(name)) return n;
  return -1;
}

}  // namespace marevast
