// Building blocks of the sound generator: a reproducible noise source, filters, envelopes, and the
// finishing step that turns a floating-point signal into click-free 16-bit samples.
#pragma once

#include <cstdint>
#include <vector>

namespace marevast::sounds {

inline constexpr int kSampleRate = 22050;
inline constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<float>;

// Number of samples in a stretch of time (rounded to the nearest sample).
int SampleCount(double seconds);

// White noise from a 32-bit xorshift generator: the same seed always gives the same sound.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
  // Uniform in [-1, 1).
  float Next();
  // Uniform in [lo, hi).
  double Uniform(double lo, double hi);

 private:
  uint32_t state_;
};

// Second-order filter (the usual audio-cookbook biquads). The coefficients may be changed from
// sample to sample while the state is kept, which is how the sweeps are made.
class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass };
  Biquad(Kind kind, double freq, double q) : kind_(kind) { Tune(freq, q); }
  void Tune(double freq, double q);
  float Process(float x);

 private:
  Kind kind_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Percussive envelope: a smooth rise over `attack` seconds, then exponential decay with time
// constant `decay`. Zero before t = 0.
double Percussive(double t, double attack, double decay);

// A bell over [0, length]: zero at both ends, peaking at `peak` (a fraction of the length).
double Swell(double t, double length, double peak);

// Adds `source` into `target` starting `at` seconds in, scaled by `gain`; the target grows if needed.
void MixInto(Signal& target, const Signal& source, double at, double gain);

// Fades the last `seconds` of a signal to silence (raised cosine).
void FadeTail(Signal& signal, double seconds);

// A sine whose frequency glides exponentially from `from` to `to` Hz over `glide` seconds and then
// holds, shaped by a percussive envelope.
Signal Thump(double seconds, double from, double to, double glide, double attack, double decay);

// Filtered white noise shaped by a percussive envelope.
Signal NoiseBurst(Noise& noise, double seconds, Biquad filter, double attack, double decay);

// A struck metal object: inharmonic partials, the higher ones dying away sooner, plus the hiss of
// the blow itself.
Signal MetalStrike(Noise& noise, double seconds, double fundamental, double decay);

// A brass horn note: harmonics that brighten as the note swells, a soft attack and release, and a
// slow vibrato once the note is held.
Signal HornNote(double seconds, double freq, double glideTo = 0.0);

// Removes any DC offset, fades the ends in and out so the file starts and ends in
// silence, scales the loudest sample to `peak` (a fraction of full scale) and rounds to 16 bits.
std::vector<int16_t> Finish(Signal signal, double peak, double fadeIn, double fadeOut);

}  // namespace marevast::sounds
