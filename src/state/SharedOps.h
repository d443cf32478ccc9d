// Small operations many subsystems share: number texts, news, lookups by square, derived army
// quantities, keeping army and fleet symbols on the map, removing and packing records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "state/GameContext.h"

namespace marevast {

// Number texts with "," separators.
std::string CommaNumber(int32_t value);        // padded, 13 characters (14 from 100,000,000)
std::string CommaNumberTrim(int32_t value);    // without trailing blanks
std::string CommaNumberSigned(int32_t value);  // "- 1,000" or "1,000"
std::string CommaNumberField(int32_t value);   // magnitude, left-aligned in 10 characters

// Waits tenths x 100 ms through the frontend (the headless frontend never waits).
void Pause(GameContext& ctx, int tenths);

bool GameInProgress(const GameState& s);
// Adds a news line (cut to 60 characters; the list keeps the latest 40) and tells the frontend
// what it reports.
void AddNews(GameContext& ctx, const NewsEvent& event, std::string_view text);

int16_t CityAt(const GameState& s, TCoords square);
int16_t ArmyAt(const GameState& s, TCoords square);
int16_t FleetAt(const GameState& s, TCoords square);
int16_t OwnCityNear(const GameState& s, int nation, TCoords square);
bool IsCityCapital(const GameState& s, int city);
int16_t Tribute(const GameState& s, int city);
int32_t TotalTroops(const GameState& s, int army);  // never 0, so callers may divide by it
int16_t UnitCount(const GameState& s, int army);

// Writes a code on a square of the map (nothing off the map) and has the square redrawn.
void WriteSquare(GameContext& ctx, TCoords square, int16_t code);

// Symbol upkeep and removal; each changed square is redrawn through the frontend.
void SetArmySquare(GameContext& ctx, int army);
void SetFleetSquare(GameContext& ctx, int fleet);
void RemoveArmy(GameContext& ctx, int army);
void RemoveFleet(GameContext& ctx, int fleet);
void RemoveArmyUnit(GameContext& ctx, int army, int slot);
void MoveArmyUnit(GameContext& ctx, int from, int slot, int to);
void PackArmiesAndFleets(GameState& s);

}  // namespace marevast
