// What opening a turn file refuses: a wrong password, any byte changed, a turn already played,
// a turn signed by another player, a cut or foreign file. Nothing of the game is shown then.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "MailTestGame.h"
#include "forces/Orders.h"
#include "state/SavedGame.h"
#include "turns/TurnSequence.h"

namespace marevast::test {
namespace {

// Offsets of the header fields (mail/TurnFile.h).
constexpr std::size_t versionAt = 8, gameidAt = 10, turnnoAt = 26, onturnAt = 30, signerAt = 31, flagsAt = 32,
                      seedAt = 33, challengingAt = 37, keycountAt = 39, keysAt = 40, keySize = 57;

class TurnFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(MAREVAST_SCENARIO_FILE))
      GTEST_SKIP() << "no scenario file at " << MAREVAST_SCENARIO_FILE;
    // Turn 1 made on a machine, its player's turn played: turn 2 is on the way to the next player.
    const Post made = CreateThreeHumanGame(314, "refusals");
    first = made.bytes;
    firstHeader = made.header;
    Machine player(FreshFolder("refusals-first"));
    NewThreeHumanGame(player.ctx, 314);
    MailGame game(player.ctx, player.ledgerFolder);
    game.turnWritten = [&](const std::vector<uint8_t>& b, const TurnFile& h) { second = b, header = h; };
    OpenTurn(game, first, Passwords().at(firstHeader.onturn));
    PlayerMoves(player.ctx);
    ASSERT_TRUE(game.EndTurn());
    ASSERT_FALSE(second.empty());
    for (const auto& [nation, password] : Passwords())
      if (nation != header.onturn && nation != header.signer) bystander = nation;
  }

  // The next player's machine, which has never seen the game.
  std::unique_ptr<Machine> NextMachine(const std::string& name) {
    auto m = std::make_unique<Machine>(FreshFolder(name));
    NewThreeHumanGame(m->ctx, 314);
    return m;
  }

  // Opens the bytes on the machine; expects a refusal naming why, and the game untouched.
  void ExpectRefused(Machine& m, const std::vector<uint8_t>& bytes, const std::string& why, const std::string& what) {
    const std::vector<uint8_t> before = EncodeSavedGame(m.ctx.state());
    MailGame game(m.ctx, m.ledgerFolder);
    FileResult opened = game.Open(bytes, "turn.mvturn");
    EXPECT_FALSE(opened.ok) << what;
    EXPECT_NE(opened.message.find(why), std::string::npos) << what << ": " << opened.message;
    EXPECT_EQ(EncodeSavedGame(m.ctx.state()), before) << what;
  }

  std::vector<uint8_t> first, second;
  TurnFile firstHeader, header;
  int bystander = -1;
};

TEST_F(TurnFileTest, TheRightPasswordOpensTheTurnAndAWrongOneNothing) {
  auto m = NextMachine("password");
  const std::vector<uint8_t> before = EncodeSavedGame(m->ctx.state());
  MailGame game(m->ctx, m->ledgerFolder);
  ASSERT_TRUE(game.Open(second, "turn.mvturn").ok);
  EXPECT_EQ(game.Opened().onturn, header.onturn);
  for (const std::string& wrong : {std::string(), Passwords().at(header.signer), Passwords().at(header.onturn) + " "}) {
    FileResult unlocked = game.Unlock(wrong);
    EXPECT_FALSE(unlocked.ok) << "'" << wrong << "'";
    EXPECT_EQ(unlocked.message, "This is not the password of " + NationName(m->ctx.state(), header.onturn) + ".");
    EXPECT_EQ(EncodeSavedGame(m->ctx.state()), before);
  }
  ASSERT_TRUE(game.Unlock(Passwords().at(header.onturn)).ok);
  EXPECT_EQ(m->ctx.state().turn, header.onturn);
}

// A machine that cannot note the turn as played could never refuse it again: it does not open it.
TEST_F(TurnFileTest, ATurnThatCannotBeNotedIsNotOpened) {
  auto m = NextMachine("ledger");
  const std::string blocked = m->ledgerFolder + "/not-a-folder";
  std::ofstream(blocked) << "a file where the ledger's folder would be";
  const std::vector<uint8_t> before = EncodeSavedGame(m->ctx.state());
  MailGame game(m->ctx, blocked);
  ASSERT_TRUE(game.Open(second, "turn.mvturn").ok);
  const FileResult unlocked = game.Unlock(Passwords().at(header.onturn));
  EXPECT_FALSE(unlocked.ok);
  EXPECT_EQ(unlocked.message.rfind("The turn cannot be opened: this computer cannot note that it was played (", 0), 0u)
      << unlocked.message;
  EXPECT_EQ(EncodeSavedGame(m->ctx.state()), before);
}

// One byte changed in every part of the file.
TEST_F(TurnFileTest, AChangedByteAnywhereIsRefused) {
  const std::size_t keycount = second[keycountAt];
  const std::size_t savedAt = keysAt + keycount * keySize + 4;
  const std::size_t savedSize = second[savedAt - 4] | second[savedAt - 3] << 8 | second[savedAt - 2] << 16;
  const std::size_t reportsAt = savedAt + savedSize + 4;
  const std::size_t signatureAt = second.size() - 64;
  const std::string layout = "is not a turn file", signature = "signature does not hold";
  const struct {
    const char* part;
    std::size_t at;
    uint8_t change;
    std::string why;
  } cases[] = {
      {"magic", 0, 0x01, layout},
      {"magic's line end", 7, 0x07, layout},
      {"version", versionAt, 0x01, "format 0"},
      {"game id", gameidAt + 5, 0x80, signature},
      {"turn number", turnnoAt, 0x04, signature},
      {"turn number's high byte", turnnoAt + 3, 0x10, signature},
      {"nation on turn", onturnAt, 0x02, signature},
      {"nation on turn out of range", onturnAt, 0x40, "nation on turn"},
      {"signer", signerAt, 0x08, ""},
      {"flags", flagsAt, 0x01, signature},
      {"unknown flag", flagsAt, 0x80, "settings"},
      {"generator seed", seedAt + 2, 0x01, signature},
      {"challenging nations", challengingAt + 1, 0x40, signature},
      {"key count", keycountAt, 0x01, ""},
      {"a key's nation", keysAt, 0x01, ""},
      {"a key's memory cost", keysAt + 5, 0x01, signature},
      {"a key's cost out of range", keysAt + 1, 0x01, "cost this game does not accept"},
      {"a key's salt", keysAt + 9, 0x01, signature},
      {"a key's public key", keysAt + 25 + 31, 0x01, signature},
      {"the last key", keysAt + keycount * keySize - 1, 0x01, signature},
      {"saved game's length", savedAt - 4, 0x01, ""},
      {"saved game's first byte", savedAt, 0x01, signature},
      {"saved game's middle", savedAt + savedSize / 2, 0x01, signature},
      {"saved game's last byte", savedAt + savedSize - 1, 0x01, signature},
      {"reports' length", reportsAt - 4, 0x01, ""},
      {"reports", reportsAt, 0x01, ""},
      {"signature's first byte", signatureAt, 0x01, signature},
      {"signature's last byte", second.size() - 1, 0x80, signature},
  };
  for (const auto& c : cases) {
    ASSERT_LT(c.at, second.size()) << c.part;
    std::vector<uint8_t> changed = second;
    changed[c.at] ^= c.change;
    auto m = NextMachine("byte");
    ExpectRefused(*m, changed, c.why, c.part);
  }
}

TEST_F(TurnFileTest, ACutOrForeignFileIsRefused) {
  auto m = NextMachine("cut");
  for (std::size_t length : {std::size_t{0}, std::size_t{5}, std::size_t{keysAt}, std::size_t{keysAt + 60},
                             second.size() / 2, second.size() - 64, second.size() - 1}) {
    const std::vector<uint8_t> cut(second.begin(), second.begin() + static_cast<std::ptrdiff_t>(length));
    ExpectRefused(*m, cut, length < 8 ? "does not begin as one" : "before the turn does",
                  "cut to " + std::to_string(length));
  }
  std::vector<uint8_t> longer = second;
  longer.push_back(0);
  ExpectRefused(*m, longer, "more follows its signature", "a byte after the signature");
  ExpectRefused(*m, EncodeSavedGame(m->ctx.state()), "does not begin as one", "a saved game");
  std::vector<uint8_t> noise(4000);
  std::mt19937 draw(7);
  for (uint8_t& b : noise) b = static_cast<uint8_t>(draw());
  ExpectRefused(*m, noise, "does not begin as one", "random bytes");
}

TEST_F(TurnFileTest, ATurnAlreadyPlayedHereIsRefused) {
  auto m = NextMachine("replay");
  MailGame game(m->ctx, m->ledgerFolder);
  std::vector<uint8_t> third;
  game.turnWritten = [&](const std::vector<uint8_t>& b, const TurnFile&) { third = b; };
  OpenTurn(game, second, Passwords().at(header.onturn));
  // Opening the same file again (the player closed the game and goes on) is no replay.
  {
    Machine sameLedger(m->ledgerFolder);
    NewThreeHumanGame(sameLedger.ctx, 314);
    MailGame again(sameLedger.ctx, sameLedger.ledgerFolder);
    EXPECT_TRUE(again.Open(second, "turn.mvturn").ok);
  }
  ASSERT_TRUE(game.EndTurn());
  ASSERT_FALSE(third.empty());
  // Once the turn was played and its successor written, the old file is refused.
  ExpectRefused(*m, second, "a turn is not played again", "the turn played");
  ExpectRefused(*m, first, "a turn is not played again", "the turn before it");

  // The turn before played again on another machine and sent here: another form of a turn seen.
  auto elsewhere = NextMachine("replay-elsewhere");
  MailGame other(elsewhere->ctx, elsewhere->ledgerFolder);
  std::vector<uint8_t> fork;
  other.turnWritten = [&](const std::vector<uint8_t>& b, const TurnFile&) { fork = b; };
  OpenTurn(other, first, Passwords().at(firstHeader.onturn));
  RaiseRecruit(elsewhere->ctx, elsewhere->ctx.state().turn,
               elsewhere->ctx.state().nations[elsewhere->ctx.state().turn].capital, 3, 500);
  ASSERT_TRUE(other.EndTurn());
  ASSERT_NE(fork, second);
  auto seen = NextMachine("replay-seen");
  {
    MailGame g(seen->ctx, seen->ledgerFolder);
    ASSERT_TRUE(g.Open(second, "turn.mvturn").ok);
    ASSERT_TRUE(g.Unlock(Passwords().at(header.onturn)).ok);
  }
  ExpectRefused(*seen, fork, "already been opened here in another form", "a fork of the turn");
}

TEST_F(TurnFileTest, ATurnSignedByAnotherPlayerIsRefused) {
  TurnFile file;
  auto scratch = std::make_unique<GameState>(NextMachine("signer-read")->ctx.state());
  ASSERT_TRUE(ReadTurnFile(second, "turn.mvturn", file, *scratch).ok);
  SigningKey bystanderKey;
  ASSERT_TRUE(UnlockNationKey(*file.KeyOf(bystander), Passwords().at(bystander), bystanderKey));

  // Signed honestly by a player whose turn it was not.
  TurnFile forged = file;
  forged.signer = static_cast<uint8_t>(bystander);
  auto m = NextMachine("signer");
  ExpectRefused(*m, EncodeTurnFile(forged, bystanderKey), "whose turn was not the last one", "the bystander's turn");
  // Naming the right player but signed with another's key.
  ExpectRefused(*m, EncodeTurnFile(file, bystanderKey), "signature does not hold", "another's key");
  // A key of the game replaced (to sign later turns in another's name) on a machine that knows it.
  {
    MailGame g(m->ctx, m->ledgerFolder);
    ASSERT_TRUE(g.Open(second, "turn.mvturn").ok);
    ASSERT_TRUE(g.Unlock(Passwords().at(header.onturn)).ok);
  }
  SigningKey signerKey, impostor;
  ASSERT_TRUE(UnlockNationKey(*file.KeyOf(header.signer), Passwords().at(header.signer), signerKey));
  TurnFile rekeyed = file;
  for (NationKey& k : rekeyed.keys)
    if (k.nation == bystander) {
      ASSERT_TRUE(MakeNationKey(bystander, "mine now", LeastCost(), k, impostor));
    }
  ExpectRefused(*m, EncodeTurnFile(rekeyed, signerKey), "keys in it are not the ones", "a key replaced");
}

}  // namespace
}  // namespace marevast::test
