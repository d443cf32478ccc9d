#include "GameSounds.h"

#include <cmath>
#include <stdexcept>

#include "Synth.h"

namespace marevast::sounds {
namespace {

using Kind = Biquad::Kind;

// 1: a foot (or a hoof, or a whole army) comes down on earth: a low thud with a little grit.
Signal Step() {
  Noise noise(0x5EED0001u);
  Signal s;
  MixInto(s, Thump(0.12, 120, 60, 0.05, 0.002, 0.022), 0.0, 1.0);
  MixInto(s, NoiseBurst(noise, 0.12, Biquad(Kind::LowPass, 650, 0.8), 0.002, 0.028), 0.0, 0.9);
  MixInto(s, NoiseBurst(noise, 0.06, Biquad(Kind::BandPass, 2200, 0.9), 0.001, 0.010), 0.004, 0.5);
  MixInto(s, NoiseBurst(noise, 0.05, Biquad(Kind::BandPass, 3100, 1.2), 0.001, 0.008), 0.030, 0.25);
  s.resize(static_cast<size_t>(SampleCount(0.14)), 0.0f);
  return s;
}

// 2: an oar knocks in its thole and its blade bites the water.
Signal Oars() {
  Noise noise(0x5EED0002u);
  const double length = 0.22;
  Signal s(static_cast<size_t>(SampleCount(length)));
  Biquad splash(Kind::BandPass, 2400, 1.1);
  Biquad wash(Kind::LowPass, 800, 0.7);
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    splash.Tune(2400 * std::pow(900.0 / 2400.0, t / length), 1.1);
    const double splashEnv = Percussive(t - 0.012, 0.018, 0.045);
    const double washEnv = Swell(t - 0.02, 0.19, 0.25);
    s[i] = static_cast<float>(splash.Process(noise.Next()) * splashEnv * 0.9 +
                              wash.Process(noise.Next()) * washEnv * 0.55);
  }
  // The wooden knock: a short click through a narrow resonance.
  MixInto(s, NoiseBurst(noise, 0.06, Biquad(Kind::BandPass, 410, 14.0), 0.0005, 0.004), 0.0, 5.0);
  MixInto(s, Thump(0.05, 430, 400, 0.05, 0.001, 0.012), 0.0, 0.35);
  return s;
}

// An arrow or a javelin in flight: noise through a band that falls in pitch as it passes, with the
// flutter of the fletching or the spin of the shaft.
Signal Whoosh(Noise& noise, double length, double fromHz, double toHz, double q, double flutterHz, double peakAt) {
  Signal s(static_cast<size_t>(SampleCount(length)));
  // Two band-passes in a row narrow the band, so it sings rather than hisses.
  Biquad first(Kind::BandPass, fromHz, q);
  Biquad second(Kind::BandPass, fromHz, q);
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double centre = fromHz * std::pow(toHz / fromHz, t / length);
    first.Tune(centre, q);
    second.Tune(centre, q);
    const double flutter = 1.0 + 0.3 * std::sin(2.0 * kPi * flutterHz * t);
    s[i] = static_cast<float>(second.Process(first.Process(noise.Next())) * Swell(t, length, peakAt) * flutter);
  }
  return s;
}

// 3: the bow string's twang, then the arrow hissing away.
Signal BowShot() {
  Noise noise(0x5EED0003u);
  Signal s;
  static constexpr double kHarmonics[][2] = {{1, 1.0}, {2, 0.5}, {3, 0.3}, {4, 0.15}, {5, 0.08}};
  for (const auto& [k, amp] : kHarmonics) {
    MixInto(s, Thump(0.2, 205 * k, 188 * k, 0.06, 0.0008, 0.05 / k), 0.0, amp);
  }
  MixInto(s, NoiseBurst(noise, 0.03, Biquad(Kind::BandPass, 3200, 1.0), 0.0004, 0.005), 0.0, 1.2);
  MixInto(s, Whoosh(noise, 0.38, 3600, 1300, 3.0, 38, 0.3), 0.03, 1.6);
  s.resize(static_cast<size_t>(SampleCount(0.43)), 0.0f);
  return s;
}

// 4: a heavier, lower whoosh that ends in a thud as the javelin strikes.
Signal Javelin() {
  Noise noise(0x5EED0004u);
  Signal s;
  MixInto(s, Whoosh(noise, 0.38, 1500, 450, 2.0, 13, 0.55), 0.02, 1.6);
  const double hit = 0.38;
  MixInto(s, Thump(0.14, 150, 70, 0.04, 0.001, 0.03), hit, 0.9);
  MixInto(s, NoiseBurst(noise, 0.1, Biquad(Kind::LowPass, 1300, 0.8), 0.0008, 0.02), hit, 0.7);
  MixInto(s, NoiseBurst(noise, 0.1, Biquad(Kind::BandPass, 720, 8.0), 0.0005, 0.012), hit, 2.0);
  s.resize(static_cast<size_t>(SampleCount(0.55)), 0.0f);
  return s;
}

// 5: a sword rings on a sword, then on a shield.
Signal Clash() {
  Noise noise(0x5EED0005u);
  Signal s;
  MixInto(s, MetalStrike(noise, 0.5, 640, 0.1), 0.0, 1.0);
  MixInto(s, MetalStrike(noise, 0.42, 735, 0.085), 0.11, 0.75);
  MixInto(s, NoiseBurst(noise, 0.1, Biquad(Kind::LowPass, 450, 0.8), 0.001, 0.025), 0.11, 1.2);
  s.resize(static_cast<size_t>(SampleCount(0.53)), 0.0f);
  return s;
}

// A ram or a heavy blow on a wooden gate.
Signal GateBlow(Noise& noise) {
  Signal s;
  MixInto(s, Thump(0.3, 85, 48, 0.08, 0.002, 0.06), 0.0, 1.0);
  MixInto(s, NoiseBurst(noise, 0.2, Biquad(Kind::LowPass, 520, 0.8), 0.001, 0.04), 0.0, 0.9);
  MixInto(s, NoiseBurst(noise, 0.2, Biquad(Kind::BandPass, 240, 6.0), 0.001, 0.03), 0.0, 2.2);
  return s;
}

// A drum with a pitched head: the body's low note and the slap of the stick.
Signal Drum(Noise& noise, double pitch, double decay) {
  Signal s;
  MixInto(s, Thump(decay * 5, pitch * 1.1, pitch, 0.03, 0.002, decay), 0.0, 1.0);
  MixInto(s, Thump(decay * 3, pitch * 1.6, pitch * 1.5, 0.03, 0.002, decay * 0.5), 0.0, 0.35);
  MixInto(s, NoiseBurst(noise, 0.08, Biquad(Kind::LowPass, 900, 0.7), 0.001, 0.018), 0.0, 0.6);
  return s;
}

// 6: three blows on the gate, each weaker, then the horn sounds the retreat, falling.
Signal FailedAssault() {
  Noise noise(0x5EED0006u);
  Signal s;
  MixInto(s, GateBlow(noise), 0.00, 1.0);
  MixInto(s, GateBlow(noise), 0.27, 0.8);
  MixInto(s, GateBlow(noise), 0.54, 0.6);
  MixInto(s, HornNote(0.30, 220.0), 0.78, 0.32);
  MixInto(s, HornNote(0.50, 164.8, 146.8), 1.06, 0.32);
  s.resize(static_cast<size_t>(SampleCount(1.6)), 0.0f);
  return s;
}

// 7: the walls give way: a crash, a deep boom, falling stones and a long rumble.
Signal CityFalls() {
  Noise noise(0x5EED0007u);
  const double length = 1.8;
  Signal s(static_cast<size_t>(SampleCount(length)));
  Biquad crash(Kind::LowPass, 6000, 0.7);
  Biquad rumble(Kind::LowPass, 220, 0.9);
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    crash.Tune(6000 * std::pow(300.0 / 6000.0, std::min(t / 0.6, 1.0)), 0.7);
    s[i] = static_cast<float>(crash.Process(noise.Next()) * Percussive(t, 0.003, 0.22) +
                              rumble.Process(noise.Next()) * Percussive(t, 0.08, 0.45) * 1.6);
  }
  MixInto(s, Thump(0.9, 60, 34, 0.4, 0.004, 0.3), 0.0, 0.9);
  // Stones and timbers landing, thinning out as the dust settles.
  for (int i = 0; i < 16; ++i) {
    const double at = 0.05 + 1.2 * std::pow(noise.Uniform(0.0, 1.0), 1.6);
    const double pitch = noise.Uniform(700, 2800);
    const double gain = 1.3 * (1.0 - at / 1.4);
    MixInto(s, NoiseBurst(noise, 0.12, Biquad(Kind::BandPass, pitch, 5.0), 0.0005, noise.Uniform(0.012, 0.035)), at,
            gain);
  }
  s.resize(static_cast<size_t>(SampleCount(length)), 0.0f);
  return s;
}

// 8: a hull cracks and groans, a wave breaks over it, and the last air bubbles up.
Signal ShipLost() {
  Noise noise(0x5EED0008u);
  const double length = 1.6;
  Signal s(static_cast<size_t>(SampleCount(length)));
  Biquad wave(Kind::LowPass, 2000, 0.7);
  Biquad groan(Kind::BandPass, 520, 5.0);
  double groanPhase = 0.0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    wave.Tune(2200 * std::pow(350.0 / 2200.0, t / length), 0.7);
    const double waveEnv = Swell(t - 0.08, 1.45, 0.3);
    // The groan of the timbers: a slow, wavering pulse train through a wooden resonance.
    const double groanHz = 34 + 6 * std::sin(2.0 * kPi * 1.7 * t);
    groanPhase += groanHz / kSampleRate;
    const double pulse = groanPhase - std::floor(groanPhase) < 0.08 ? 1.0 : 0.0;
    groan.Tune(520 + 90 * std::sin(2.0 * kPi * 0.9 * t), 5.0);
    const double groanEnv = Swell(t - 0.04, 0.8, 0.35);
    s[i] = static_cast<float>(wave.Process(noise.Next()) * waveEnv * 0.9 + groan.Process(pulse) * groanEnv * 2.2);
  }
  MixInto(s, NoiseBurst(noise, 0.15, Biquad(Kind::BandPass, 1500, 1.5), 0.0008, 0.03), 0.0, 1.4);
  MixInto(s, NoiseBurst(noise, 0.12, Biquad(Kind::BandPass, 2400, 3.0), 0.0005, 0.015), 0.045, 1.0);
  // Bubbles: short sine chirps rising in pitch.
  for (int i = 0; i < 11; ++i) {
    const double at = noise.Uniform(0.7, 1.4);
    const double from = noise.Uniform(280, 650);
    MixInto(s, Thump(0.11, from, from * 1.7, 0.04, 0.003, 0.02), at, 0.22);
  }
  s.resize(static_cast<size_t>(SampleCount(length)), 0.0f);
  return s;
}

// 9: the roar of two armies meeting, blades ringing and shields thudding all through it.
Signal ArmiesFight() {
  Noise noise(0x5EED0009u);
  const double length = 1.6;
  Signal s(static_cast<size_t>(SampleCount(length)));
  Biquad roar(Kind::BandPass, 480, 0.7);
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double surge = 0.75 + 0.12 * std::sin(2.0 * kPi * 2.3 * t) + 0.08 * std::sin(2.0 * kPi * 3.7 * t + 1.0) +
                         0.05 * std::sin(2.0 * kPi * 5.1 * t + 2.0);
    s[i] = static_cast<float>(roar.Process(noise.Next()) * surge * Swell(t, length, 0.2) * 1.3);
  }
  for (int i = 0; i < 13; ++i) {
    const double at = noise.Uniform(0.02, 1.2);
    MixInto(s, MetalStrike(noise, 0.35, noise.Uniform(520, 950), noise.Uniform(0.05, 0.09)), at,
            noise.Uniform(0.25, 0.5));
  }
  for (int i = 0; i < 7; ++i) {
    const double at = noise.Uniform(0.0, 1.25);
    MixInto(s, Thump(0.2, 110, 70, 0.04, 0.002, 0.035), at, noise.Uniform(0.3, 0.55));
  }
  s.resize(static_cast<size_t>(SampleCount(length)), 0.0f);
  return s;
}

// 10: a low horn call over drums, rising to a long held note: a nation has been conquered.
Signal NationConquered() {
  Noise noise(0x5EED000Au);
  Signal s;
  const double g2 = 98.0, d3 = 146.83, g3 = 196.0;
  MixInto(s, HornNote(0.27, g2), 0.00, 0.3);
  MixInto(s, HornNote(0.27, d3), 0.28, 0.3);
  MixInto(s, HornNote(1.30, g3), 0.56, 0.3);
  MixInto(s, HornNote(1.30, g2), 0.56, 0.22);  // a second horn an octave below holds the ground
  MixInto(s, Drum(noise, 72, 0.18), 0.00, 1.0);
  MixInto(s, Drum(noise, 72, 0.18), 0.28, 0.8);
  MixInto(s, Drum(noise, 64, 0.3), 0.56, 1.1);
  MixInto(s, Drum(noise, 72, 0.12), 1.16, 0.5);
  MixInto(s, Drum(noise, 72, 0.12), 1.30, 0.6);
  MixInto(s, Drum(noise, 64, 0.22), 1.44, 0.9);
  s.resize(static_cast<size_t>(SampleCount(1.95)), 0.0f);
  return s;
}

struct Recipe {
  const char* what;
  Signal (*make)();
  double peak;     // loudness of the loudest sample, as a fraction of full scale
  double fadeOut;  // seconds
};

// Steps and oars are heard constantly, so they are the quietest; the great events the loudest.
constexpr Recipe kRecipes[kGameSoundCount] = {
    {"a step", Step, 0.45, 0.02},
    {"oars", Oars, 0.45, 0.03},
    {"a bow shot", BowShot, 0.6, 0.04},
    {"a javelin", Javelin, 0.6, 0.04},
    {"a clash of arms", Clash, 0.7, 0.06},
    {"a failed assault", FailedAssault, 0.7, 0.08},
    {"a city falling", CityFalls, 0.8, 0.15},
    {"a ship lost", ShipLost, 0.75, 0.15},
    {"two armies fighting", ArmiesFight, 0.75, 0.2},
    {"a nation conquered", NationConquered, 0.8, 0.12},
};

}  // namespace

std::string GameSoundFileName(int number) { return "Sound" + std::to_string(number) + ".WAV"; }

GameSound MakeGameSound(int number) {
  if (number < 1 || number > kGameSoundCount) throw std::out_of_range("no game sound " + std::to_string(number));
  const Recipe& recipe = kRecipes[number - 1];
  return {number, recipe.what, Finish(recipe.make(), recipe.peak, 0.003, recipe.fadeOut)};
}

}  // namespace marevast::sounds
