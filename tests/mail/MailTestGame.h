// Games by mail on the shipped scenario for the tests: three human nations (Rome, Carthage,
// Macedonia) with their passwords, each machine a game context of its own with its own ledger.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mail/MailGame.h"
#include "state/HeadlessFrontend.h"

namespace marevast::test {

inline constexpr int rome = 0, carthage = 1, macedonia = 4;

// Answers the end-of-battle questions as an absent player's desk does: the war goes on, and no
// money changes hands between two human leaders.
class DeskFrontend : public HeadlessFrontend {
 public:
  Answer OfferOfPeace(const OfferedPeaceTerms&) override { return Answer::No; }
  std::optional<int16_t> PeaceBetweenHumans(const HumanPeaceTerms&) override { return std::nullopt; }
};

inline const std::map<int, std::string>& Passwords() {
  static const std::map<int, std::string> passwords = {
      {rome, "wolf of the Tiber"}, {carthage, "Melqart's fire"}, {macedonia, "Pella 359"}};
  return passwords;
}

// A fresh folder under the test's temporary directory, for this process and test alone.
std::string FreshFolder(const std::string& name);

// The shipped scenario and a new game from the seed with the three humans ticked as the
// new-game dialog ticks them.
void NewThreeHumanGame(GameContext& ctx, uint32_t seed);

// What a player does in a turn: the capital raises a unit; every army attacks the nearest foreign
// army within six squares (declaring war on it first) or else marches two squares east where that
// is open land; a battle ends the moves. The same calls at one desk or by mail.
void PlayerMoves(GameContext& ctx);

// At one desk a battle waits for its human sides; their players hand each to the computer general.
void GeneralsFightAtDesk(GameContext& ctx);

// One machine of a game by mail.
struct Machine {
  explicit Machine(const std::string& ledger) : ctx(ui), ledgerFolder(ledger) {}
  DeskFrontend ui;
  GameContext ctx;
  std::string ledgerFolder;
};

// One machine for each of the three humans, each on a new game from the seed.
std::map<int, std::unique_ptr<Machine>> Machines(uint32_t seed, const std::string& name);

// The last turn file written, as the machines pass it on.
struct Post {
  std::vector<uint8_t> bytes;
  TurnFile header;
  void Watch(MailGame& game) {
    game.turnWritten = [this](const std::vector<uint8_t>& b, const TurnFile& h) { bytes = b, header = h; };
  }
};

// A three-human game by mail made from the seed on a machine of its own: its first turn file.
Post CreateThreeHumanGame(uint32_t seed, const std::string& name);

// Opens the turn on the machine with the nation's password and begins it as the game does.
// Returns the reports the player is shown.
std::vector<TurnReport> OpenTurn(MailGame& game, const std::vector<uint8_t>& bytes, const std::string& password);

}  // namespace marevast::test
