/*
 * Builds sounds as lists of float samples at kSampleRate and turns the finished mix into 16-bit
 * values. Noise and Biquad carry state from call to call, so the order in which a caller draws
 * noise and runs filters decides the result. Thump, NoiseBurst and MetalStrike shape a source with
 * an envelope and end in FadeTail, while HornNote shapes both of its own ends. MixInto sums the
 * pieces without limiting them, so Finish has to come last: it alone brings the sum into the
 * 16-bit range.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace marevast::sounds {

namespace {
// Every piece ends with a short fade, so cutting a ringing partial off never clicks.
constexpr double kComponentFade = 0.015;
}  // namespace

// 0.003 s is 66.15 samples and gives 66. Callers cast the result to size_t, so times must not be
// negative.
int SampleCount(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

float Noise::Next() {
  // These three steps turn only zero into zero, so a generator that starts nonzero, as the
  // constructor ensures, never gets stuck.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits give an exact float in [0, 1).
  return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
}

// Each call uses up one Next(), so adding or removing a call changes all later draws from the same
// generator.
double Noise::Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() + 1.0) / 2.0; }

void Biquad::Tune(double freq, double q) {
  // The upper limit is 9922.5 Hz, below half the sample rate, where sin(w) and with it alpha would
  // fall to zero.
  freq = std::clamp(freq, 10.0, 0.45 * kSampleRate);
  const double w = 2.0 * kPi * freq / kSampleRate;
  const double cosw = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * q);
  const double a0 = 1.0 + alpha;
  switch (kind_) {
    case Kind::LowPass:
      b0_ = (1.0 - cosw) / 2.0;
      b1_ = 1.0 - cosw;
      b2_ = b0_;
      break;
    case Kind::HighPass:
      b0_ = (1.0 + cosw) / 2.0;
      b1_ = -(1.0 + cosw);
      b2_ = b0_;
      break;
    // The gain is 1 at the centre frequency whatever q is, so a narrow band lets less noise
    // through and needs more gain in the mix.
    case Kind::BandPass:
      b0_ = alpha;
      b1_ = 0.0;
      b2_ = -alpha;
      break;
  }
  // Dividing by a0 makes the factor of the current output 1, which Process takes for granted.
  b0_ /= a0;
  b1_ /= a0;
  b2_ /= a0;
  a1_ = -2.0 * cosw / a0;
  a2_ = (1.0 - alpha) / a0;
}

float Biquad::Process(float x) {
  // The history holds plain past inputs and outputs, not values scaled by the coefficients, so it
  // stays meaningful when Tune is called between samples.
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

double Percussive(double t, double attack, double decay) {
  if (t < 0.0) return 0.0;
  // The rise reaches 1 just where the decay starts from 1, so the two parts join without a step.
  // With an attack of 0 this branch is never taken and nothing is divided by it.
  if (t < attack) {
    const double u = t / attack;
    return u * u * (3.0 - 2.0 * u);
  }
  return std::exp(-(t - attack) / decay);
}

double Swell(double t, double length, double peak) {
  if (t <= 0.0 || t >= length) return 0.0;
  const double u = t / length;
  // Rise as a half sine to the peak, fall as a half sine after it.
  const double s = u < peak ? u / peak * 0.5 : 0.5 + (u - peak) / (1.0 - peak) * 0.5;
  // For length 0.8 and peak 0.35, t = 0.14 gives u = 0.175, s = 0.25 and a result of 0.5, halfway
  // up the rise.
  const double v = std::sin(kPi * s);
  return v * v;
}

void MixInto(Signal& target, const Signal& source, double at, double gain) {
  const size_t start = static_cast<size_t>(SampleCount(at));
  // A source of 1000 samples mixed in at 0.1 s (sample 2205) makes an empty target 3205 samples
  // long, with silence before it.
  if (target.size() < start + source.size()) target.resize(start + source.size(), 0.0f);
  for (size_t i = 0; i < source.size(); ++i) target[start + i] += static_cast<float>(gain * source[i]);
}

void FadeTail(Signal& signal, double seconds) {
  // A signal shorter than the fade is faded over its whole length.
  const size_t n = std::min(signal.size(), static_cast<size_t>(SampleCount(seconds)));
  for (size_t i = 0; i < n; ++i) {
    const double v = std::sin(0.5 * kPi * static_cast<double>(i) / static_cast<double>(n));
    // The index runs backwards from the end, so i = 0 sets the last sample to zero.
    signal[signal.size() - 1 - i] = static_cast<float>(signal[signal.size() - 1 - i] * v * v);
  }
}

Signal Thump(double seconds, double from, double to, double glide, double attack, double decay) {
  Signal out(static_cast<size_t>(SampleCount(seconds)));
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double freq = t < glide ? from * std::pow(to / from, t / glide) : to;
    // Adding up the phase keeps the wave continuous while the pitch moves; sin(2 * pi * freq * t)
    // with a changing freq would bend the pitch wrongly.
    phase += 2.0 * kPi * freq / kSampleRate;
    out[i] = static_cast<float>(std::sin(phase) * Percussive(t, attack, decay));
  }
  FadeTail(out, kComponentFade);
  return out;
}

// The filter is passed by value, so the burst changes only its own copy, while the noise generator
// is shared and moves on by one draw a sample.
Signal NoiseBurst(Noise& noise, double seconds, Biquad filter, double attack, double decay) {
  Signal out(static_cast<size_t>(SampleCount(seconds)));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out[i] = static_cast<float>(filter.Process(noise.Next()) * Percussive(t, attack, decay));
  }
  FadeTail(out, kComponentFade);
  return out;
}

Signal MetalStrike(Noise& noise, double seconds, double fundamental, double decay) {
  // Partial ratios of a thick bar or blade: far from harmonic, which is what makes it ring as metal.
  static constexpr double kRatios[] = {1.0, 2.37, 3.76, 5.14, 7.01, 8.62};
  static constexpr double kAmps[] = {1.0, 0.75, 0.55, 0.38, 0.25, 0.16};
  Signal out(static_cast<size_t>(SampleCount(seconds)));
  for (size_t k = 0; k < std::size(kRatios); ++k) {
    const double freq = fundamental * kRatios[k];
    // The ratios ascend, so the first partial above 9261 Hz ends the loop. A fundamental of 1300
    // keeps 7.01 (9113 Hz) and drops 8.62 (11206 Hz), which would otherwise come close to or pass
    // the highest frequency the sample rate can hold.
    if (freq > 0.42 * kSampleRate) break;
    const double partialDecay = decay / (1.0 + 0.45 * static_cast<double>(k));
    const double phase0 = noise.Uniform(0.0, 2.0 * kPi);
    for (size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      out[i] +=
          static_cast<float>(kAmps[k] * std::sin(2.0 * kPi * freq * t + phase0) * Percussive(t, 0.0008, partialDecay));
    }
  }
  MixInto(out, NoiseBurst(noise, 0.03, Biquad(Biquad::Kind::HighPass, 2500, 0.7), 0.0004, 0.006), 0.0, 1.2);
  FadeTail(out, kComponentFade);
  return out;
}

Signal HornNote(double seconds, double freq, double glideTo) {
  const double attack = 0.06;
  const double release = 0.12;
  Signal out(static_cast<size_t>(SampleCount(seconds)));
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double env = 1.0;
    if (t < attack) env = std::sin(0.5 * kPi * t / attack);
    // Multiplying lets attack and release overlap in a short note. The max guards against a
    // negative sine when rounding puts a sample past the end.
    if (t > seconds - release) env *= std::max(0.0, std::sin(0.5 * kPi * (seconds - t) / release));
    // The last third of a note may sag in pitch (a horn player running out of breath).
    double f = freq;
    if (glideTo > 0.0 && t > seconds * 0.66)
      f = freq * std::pow(glideTo / freq, (t - seconds * 0.66) / (seconds * 0.34));
    const double vibrato = t > 0.25 ? 1.0 + 0.004 * std::sin(2.0 * kPi * 5.2 * t) : 1.0;
    phase += 2.0 * kPi * f * vibrato / kSampleRate;
    double sample = 0.0;
    // The envelope acts twice on the upper harmonics: at env = 0.5 the sixth is scaled by 0.5
    // squared, then by env again with the whole sum.
    for (int k = 1; k <= 12 && f * k < 0.42 * kSampleRate; ++k) {
      // Harmonics brighten as the note gets louder, as a real horn's do.
      sample += std::pow(env, 0.4 * (k - 1)) / k * std::sin(k * phase);
    }
    out[i] = static_cast<float>(env * sample);
  }
  return out;
}

std::vector<int16_t> Finish(Signal signal, double peak, double fadeIn, double fadeOut) {
  // One-pole DC blocker, about 20 Hz.
  const double r = 1.0 - 2.0 * kPi * 20.0 / kSampleRate;
  double previousIn = 0.0, previousOut = 0.0;
  for (float& s : signal) {
    // With r near 0.9943 a constant input dies away in the output. The fades follow this step
    // because the filter's memory can leave the ends away from zero.
    const double y = s - previousIn + r * previousOut;
    previousIn = s;
    previousOut = y;
    s = static_cast<float>(y);
  }
  const size_t n = signal.size();
  const size_t in = std::min(n, static_cast<size_t>(SampleCount(fadeIn)));
  const size_t out = std::min(n, static_cast<size_t>(SampleCount(fadeOut)));
  for (size_t i = 0; i < in; ++i) {
    const double v = std::sin(0.5 * kPi * static_cast<double>(i) / static_cast<double>(in));
    signal[i] = static_cast<float>(signal[i] * v * v);
  }
  for (size_t i = 0; i < out; ++i) {
    const double v = std::sin(0.5 * kPi * static_cast<double>(i) / static_cast<double>(out));
    signal[n - 1 - i] = static_cast<float>(signal[n - 1 - i] * v * v);
  }
  double loudest = 0.0;
  for (float s : signal) loudest = std::max(loudest, static_cast<double>(std::fabs(s)));
  // The peak is measured after filtering and fading, so those cannot lower it afterwards. With
  // peak 0.45 and a loudest sample of 2.0 the scale is about 7372.6 and that sample becomes 14745.
  // A silent signal gets scale 0 instead of a division by zero.
  const double scale = loudest > 0.0 ? peak * 32767.0 / loudest : 0.0;
  std::vector<int16_t> samples(n);
  for (size_t i = 0; i < n; ++i) samples[i] = static_cast<int16_t>(std::lround(signal[i] * scale));
  return samples;
}

}  // namespace marevast::sounds
