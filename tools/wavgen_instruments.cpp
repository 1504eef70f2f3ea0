/*
 * Synthesises single notes of several instruments into a shared float sample buffer. play selects
 * one function per instrument. Each function makes a Voice at the note's start sample, sized for
 * the note's length, and adds its samples to what is already there, so overlapping notes mix.
 * Plucked and struck pitched sounds go through struck(), a sum of decaying sine partials.
 * Sustained ones build their own oscillators shaped by rise() and fall(). Percussion uses Noise,
 * seeded from the start sample, so the same note at the same place renders the same way every
 * time. Times are in seconds, and velocity scales every sample.
 */
#include "tools/wavgen_instruments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tavin::wavgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Writes one note's samples; everything it adds lands at start + i.
class Voice {
public:
    // Grows the buffer with zeros to fit the note and never shrinks it. count is seconds times
    // rate, truncated: 0.2 s at 44100 Hz gives 8820 samples.
    Voice(std::vector<float>& out, std::size_t start, int rate, double seconds)
        : out_(out), start_(start), rate_(rate), count_(static_cast<std::size_t>(seconds * rate))
    {
        if (out_.size() < start_ + count_)
            out_.resize(start_ + count_, 0.0f);
    }

    std::size_t count() const { return count_; }
    double time(std::size_t i) const { return static_cast<double>(i) / rate_; }
    // Partials at or above this are left out; at 44100 Hz it is 19845 Hz.
    double nyquistGuard() const { return 0.45 * rate_; }

    // The last few milliseconds always fall to zero, so a cut tail never clicks.
    void add(std::size_t i, double value)
    {
        // The fade lasts 5 ms, which is 220 samples at 44100 Hz. Inside it, a sample 110 samples
        // before the end is scaled by 110/220 = 0.5.
        const std::size_t fade = rate_ / 200;
        if (i + fade > count_)
            value *= static_cast<double>(count_ - i) / fade;
        // Adds to the sample rather than replacing it, so notes sharing samples sum.
        out_[start_ + i] += static_cast<float>(value);
    }

private:
    std::vector<float>& out_;
    std::size_t start_;
    int rate_;
    std::size_t count_;
};

// A sine-squared rise from 0 to 1 over attack; half way through it gives sin(π/4)² = 0.5.
double rise(double t, double attack)
{
    if (t >= attack)
        return 1.0;
    const double s = std::sin(0.5 * 3.141592653589793 * t / attack);
    return s * s;
}

// 1 while held, then a raised-cosine fall over `release` seconds.
double fall(double t, double held, double release)
{
    if (t <= held)
        return 1.0;
    if (t >= held + release)
        return 0.0;
    // Half way through the release this gives 0.5.
    return 0.5 + 0.5 * std::cos(3.141592653589793 * (t - held) / release);
}

// A frequency multiplier that stays at 1 until delay, then grows to full depth over 0.3 s. A depth
// of 0.004 swings the pitch by ±0.4%.
double vibrato(double t, double delay, double depth, double speed)
{
    if (t <= delay)
        return 1.0;
    const double grow = std::min(1.0, (t - delay) / 0.3);
    return 1.0 + depth * grow * std::sin(kTwoPi * speed * (t - delay));
}

// Small deterministic noise, seeded per note.
class Noise {
public:
    // A seed of 0 still starts the xorshift state at 1 rather than at zero, where it would stay.
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Maps the 32-bit state onto [-1, 1).
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

struct Partial {
    // Frequency as a multiple of the note's, relative amplitude, and decay time constant in
    // seconds.
    double ratio, amp, decay;
};

// A struck or plucked body: partials that die away on their own, damped after the note ends.
void struck(Voice&& v, const Strike& s, const std::vector<Partial>& partials, double attack,
            double damp)
{
    for (std::size_t i = 0; i < v.count(); ++i) {
        const double t = v.time(i);
        double sum = 0;
        for (const Partial& p : partials) {
            if (p.ratio * s.frequency < v.nyquistGuard())
                sum += p.amp * std::exp(-t / p.decay) * std::sin(kTwoPi * p.ratio * s.frequency * t);
        }
        // After the held time, an extra decay with time constant damp cuts the ring short.
        const double damped = t > s.held ? std::exp(-(t - s.held) / damp) : 1.0;
        v.add(i, s.velocity * rise(t, attack) * damped * sum);
    }
}

double ringTime(const Strike& s, double longestDecay, double damp)
{
    // The note ends when the partials have decayed by six time constants (e^-6 ≈ 0.25%) or six
    // damping constants after the held time, whichever comes first, plus 10 ms. A bell at 523 Hz
    // held 0.5 s lasts min(5.4, 2.6) + 0.01 = 2.61 s.
    return std::min(6.0 * longestDecay, s.held + 6.0 * damp) + 0.01;
}

// Lower notes ring longer, as on real strings and bars.
double pitchScale(double frequency, double reference, double power)
{
    // A bell an octave up at 1046 Hz gets 0.5^0.3 ≈ 0.81 times the decay.
    return std::pow(reference / frequency, power);
}

void bell(std::vector<float>& out, std::size_t start, int rate, const Strike& s)
{
    const double k = pitchScale(s.frequency, 523.0, 0.3);
    const std::vector<Partial> partials = {
        {1.0, 1.0, 0.9 * k}, {2.0, 0.3, 0.45 * k}, {3.0, 0.12, 0.25 * k},
        {4.16, 0.16, 0.12 * k}, {5.43, 0.07, 0.06 * k}};
    struck(Voice(out, start, rate, ringTime(s, 0.9 * k, 0.35)), s, partials, 0.0015, 0.35);
}

void keys(std::vector<float>& out, std::size_t start, int rate, const Strike& s)
{
    const double k = pitchScale(s.frequency, 262.0, 0.35);
    std::vector<Partial> partials;
    for (int n = 1; n <= 10; ++n) {
        // Partials stretch above whole multiples: the tenth sits at 10*sqrt(1.03) ≈ 10.15.
        const double stretch = n * std::sqrt(1.0 + 0.0003 * n * n);
        // Upper partials grow louder with velocity, so harder notes sound brighter.
        const double amp = std::pow(n, -1.3) * (n == 1 ? 1.0 : 0.5 + 0.5 * s.velocity);
        partials.push_back({stretch, amp, 1.4 * k / (1.0 + 0.6 * (n - 1))});
    }
    struck(Voice(out, start, rate, ringTime(s, 1.4 * k, 0.06)), s, partials, 0.003, 0.06);
}

void harp(std::vector<float>& out, std::size_t start, int rate, const Strike& s)
{
    const double k = pitchScale(s.frequency, 262.0, 0.3);
    const std::vector<Partial> partials = {
        {1, 1.0, 1.6 * k}, {2, 0.55, 1.0 * k}, {3, 0.25, 0.6 * k},
        {4, 0.12, 0.35 * k}, {5, 0.06, 0.2 * k}, {6, 0.03, 0.12 * k}};
    struck(Voice(out, start, rate, ringTime(s, 1.6 * k, 0.5)), s, partials, 0.004, 0.5);
}

void bass(std::vector<float>& out, std::size_t start, int rate, const Strike& s)
{
    const std::vector<Partial> partials = {
        {1, 1.0, 0.7}, {2, 0.5, 0.45}, {3, 0.25, 0.25}, {4, 0.12, 0.15}, {5, 0.06, 0.1}};
    struck(Voice(out, start, rate, ringTime(s, 0.7, 0.05)), s, partials, 0.005, 0.05);
}

void timpani(std::vector<float>& out, std::size_t start, int rate, const Strike& s)
{
    const std::vector<Partial> partials = {
        {1, 1.0, 0.6}, {1.5, 0.45, 0.35}, {1.98, 0.25, 0.25}, {2.44, 0.1, 0.15}};
    Voice v(out, start, rate, ringTime(s, 0.6, 0.4));
    Noise noise(static_cast<std::uint32_t>(start));
    double low = 0;
    for (std::size_t i = 0; i < v.count(); ++i) {
        const double t = v.time(i);
        // A one-pole low-pass of noise makes a thump that dies within about 20 ms, added before
        // the partials.
        low += 0.2 * (noise.next() - low);
        v.add(i, s.velocity * 0.6 * low * std::exp(-t / 0.02));
    }
    // The voice is handed on, so struck() adds the drum's partials over the same samples as the
    // thump.
    struck(std::move(v), s, partials, 0.002, 0.4);
}

// Two-operator FM at 1:1; the brightness follows the loudness, as in a real horn.
void brass(std::vector<float>& out, std::size_t start, int rate, const Strike& s)
{
    const double release = 0.08;
    Voice v(out, start, rate, s.held + release + 0.01);
    // Softer notes start slower: velocity 1 gives 30 ms and velocity 0 gives 50 ms.
    const double attack = 0.03 + 0.02 * (1.0 - s.velocity);
    // The index is capped by velocity and by the room for sidebands below 0.42 of the rate. At 440
    // Hz and 44100 Hz the room is about 40, so 1.2+1.6·velocity limits it; high notes fall to 0.3.
    const double maxIndex = std::clamp(0.42 * rate / s.frequency - 2.0, 0.3, 1.2 + 1.6 * s.velocity);
    double phase = 0;
    for (std::size_t i = 0; i < v.count(); ++i) {
        const double t = v.time(i);
        // After the attack the level sinks from 1 towards 0.8 with a 0.2 s time constant.
        const double settle = t < attack ? 1.0 : 0.8 + 0.2 * std::exp(-(t - attack) / 0.2);
        const double env = rise(t, attack) * settle * fall(t, s.held, release);
        // Phase is accumulated per sample, so vibrato bends the pitch without jumps.
        phase += kTwoPi * s.frequency * vibrato(t, 0.25, 0.004, 5.2) / rate;
        // The modulation index is scaled by the envelope, so the tone dulls as the note fades.
        v.add(i, s.velocity * env * std::sin(phase + maxIndex * env * std::sin(phase)));
    }
}

void strings(std::vector<float>& out, std::size_t start, int rate, const Strike& s)
{
    const double release = 0.18;
    Voice v(out, start, rate, s.held + release + 0.01);
    // The attack is at most 120 ms and shorter for short notes.
    const double attack = std::min(0.12, 0.35 * s.held);
    static constexpr double detune[] = {0.9965, 1.0, 1.0035};
    int top = 1;
    // The highest harmonic, up to 16, whose sharpest detuned copy stays below 0.42 of the rate. At
    // 2000 Hz and 44100 Hz, top is 9, since 10·2007 exceeds 18522.
    while (top < 16 && (top + 1) * s.frequency * detune[2] < 0.42 * rate)
        ++top;
    double amp[17] = {};
    for (int n = 1; n <= top; ++n)
        amp[n] = std::exp(-n * s.frequency / 2500.0) / n;
    // Three slightly detuned copies start at spread phases, so they don't all peak together at the
    // start.
    double phase[3] = {0.0, 2.1, 4.2};
    for (std::size_t i = 0; i < v.count(); ++i) {
        const double t = v.time(i);
        const double vib = vibrato(t, 0.15, 0.003, 5.5);
        double sum = 0;
        for (int d = 0; d < 3; ++d) {
            phase[d] += kTwoPi * s.frequency * detune[d] * vib / rate;
            for (int n = 1; n <= top; ++n)
                sum += amp[n] * std::sin(n * phase[d] + 1.7 * n);
        }
        v.add(i, s.velocity * 0.4 * rise(t, attack) * fall(t, s.held, release) * sum);
    }
}

void flute(std::vector<float>& out, std::size_t start, int rate, const Strike& s)
{
    const double release = 0.08;
    Voice v(out, start, rate, s.held + release + 0.01);
    double phase = 0;
    for (std::size_t i = 0; i < v.count(); ++i) {
        const double t = v.time(i);
        phase += kTwoPi * s.frequency * vibrato(t, 0.2, 0.004, 5.0) / rate;
        double sum = std::sin(phase);
        // The second and third harmonics are added only if they stay below the guard.
        if (2 * s.frequency < v.nyquistGuard())
            sum += 0.25 * std::sin(2 * phase);
        if (3 * s.frequency < v.nyquistGuard())
            sum += 0.08 * std::sin(3 * phase);
        v.add(i, s.velocity * rise(t, 0.04) * fall(t, s.held, release) * sum);
    }
}

// Odd harmonics with a fast flutter: a buzzer, but a soft one.
void buzz(std::vector<float>& out, std::size_t start, int rate, const Strike& s)
{
    const double release = 0.025;
    Voice v(out, start, rate, s.held + release + 0.005);
    for (std::size_t i = 0; i < v.count(); ++i) {
        const double t = v.time(i);
        const double phase = kTwoPi * s.frequency * t;
        double sum = 0;
        // Odd harmonics up to the 15th, and only those below 0.4 of the rate.
        for (int n = 1; n * s.frequency < 0.4 * rate && n <= 15; n += 2)
            sum += std::sin(n * phase) / n;
        sum += 0.15 * std::sin(2 * phase);
        // The level swings between 0.6 and 1.0, 32 times a second.
        const double flutter = 0.8 + 0.2 * std::sin(kTwoPi * 32.0 * t);
        v.add(i, s.velocity * 0.8 * rise(t, 0.006) * fall(t, s.held, release) * flutter * sum);
    }
}

void wood(std::vector<float>& out, std::size_t start, int rate, const Strike& s)
{
    // Always 0.2 s long, whatever the held time.
    Voice v(out, start, rate, 0.2);
    Noise noise(static_cast<std::uint32_t>(start) + 7u);
    double body = 0, knock = 0, low = 0;
    for (std::size_t i = 0; i < v.count(); ++i) {
        const double t = v.time(i);
        // The pitch drops a little as the knock dies: that is what makes it sound hollow.
        const double bend = 1.0 + 0.35 * std::exp(-t / 0.012);
        body += kTwoPi * s.frequency * bend / rate;
        // A second partial at 2.9 times the pitch, which dies faster than the body.
        knock += kTwoPi * s.frequency * 2.9 / rate;
        low += 0.35 * (noise.next() - low);
        const double sum = std::sin(body) * std::exp(-t / 0.045)
                         + 0.45 * std::sin(knock) * std::exp(-t / 0.018)
                         + 0.5 * low * std::exp(-t / 0.003);
        v.add(i, s.velocity * rise(t, 0.0008) * sum);
    }
}

void click(std::vector<float>& out, std::size_t start, int rate, const Strike& s)
{
    // A 45 ms tick of two decaying tones plus a short burst of high-passed noise.
    Voice v(out, start, rate, 0.045);
    Noise noise(static_cast<std::uint32_t>(start) + 11u);
    double last = 0;
    for (std::size_t i = 0; i < v.count(); ++i) {
        const double t = v.time(i);
        const double white = noise.next();
        // The difference between successive noise samples keeps mostly the high end.
        const double high = white - last;
        last = white;
        const double sum = std::sin(kTwoPi * s.frequency * t) * std::exp(-t / 0.004)
                         + 0.6 * std::sin(kTwoPi * s.frequency * 0.53 * t) * std::exp(-t / 0.008)
                         + 0.35 * high * std::exp(-t / 0.0015);
        v.add(i, s.velocity * rise(t, 0.0003) * sum);
    }
}

void snare(std::vector<float>& out, std::size_t start, int rate, const Strike& s)
{
    Voice v(out, start, rate, 0.35);
    Noise noise(static_cast<std::uint32_t>(start) + 3u);
    double low = 0;
    for (std::size_t i = 0; i < v.count(); ++i) {
        const double t = v.time(i);
        const double white = noise.next();
        low += 0.4 * (white - low);
        const double rattle = (white - 0.5 * low) * std::exp(-t / 0.07);
        // The drum skin is a fixed 185 Hz, whatever the strike's frequency.
        const double skin = std::sin(kTwoPi * 185.0 * t) * std::exp(-t / 0.035);
        v.add(i, s.velocity * rise(t, 0.0008) * (0.45 * rattle + 0.5 * skin));
    }
}

void hiHat(std::vector<float>& out, std::size_t start, int rate, const Strike& s)
{
    // Notes held over 0.2 s ring with a 0.12 s decay and last 0.72 s; shorter ones decay in 0.03 s
    // and last 0.18 s.
    const double decay = s.held > 0.2 ? 0.12 : 0.03;
    Voice v(out, start, rate, 6.0 * decay);
    Noise noise(static_cast<std::uint32_t>(start) + 5u);
    double last = 0;
    for (std::size_t i = 0; i < v.count(); ++i) {
        const double t = v.time(i);
        const double white = noise.next();
        v.add(i, s.velocity * 0.45 * rise(t, 0.0008) * (white - last) * std::exp(-t / decay));
        last = white;
    }
}

void crash(std::vector<float>& out, std::size_t start, int rate, const Strike& s)
{
    Voice v(out, start, rate, 2.5);
    Noise noise(static_cast<std::uint32_t>(start) + 9u);
    // Fixed frequencies, each also used as its own phase offset, ring under the noise.
    static constexpr double shimmer[] = {587.0, 845.0, 1210.0, 1789.0, 2370.0};
    double last = 0;
    for (std::size_t i = 0; i < v.count(); ++i) {
        const double t = v.time(i);
        const double white = noise.next();
        double metal = 0;
        for (double f : shimmer)
            metal += std::sin(kTwoPi * f * t + f);
        const double sum = 0.25 * (white - last) + 0.05 * metal;
        last = white;
        v.add(i, s.velocity * rise(t, 0.002) * std::exp(-t / 0.6) * sum);
    }
}

}

// Forwards the strike to the function for its instrument. Each function adds to out from sample
// start on and grows out as needed.
void play(Instrument instrument, const Strike& strike, int rate, std::size_t start,
          std::vector<float>& out)
{
    switch (instrument) {
    case Instrument::Bell: return bell(out, start, rate, strike);
    case Instrument::Keys: return keys(out, start, rate, strike);
    case Instrument::Harp: return harp(out, start, rate, strike);
    case Instrument::Brass: return brass(out, start, rate, strike);
    case Instrument::Strings: return strings(out, start, rate, strike);
    case Instrument::Flute: return flute(out, start, rate, strike);
    case Instrument::Bass: return bass(out, start, rate, strike);
    case Instrument::Timpani: return timpani(out, start, rate, strike);
    case Instrument::Snare: return snare(out, start, rate, strike);
    case Instrument::HiHat: return hiHat(out, start, rate, strike);
    case Instrument::Crash: return crash(out, start, rate, strike);
    case Instrument::Wood: return wood(out, start, rate, strike);
    case Instrument::Click: return click(out, start, rate, strike);
    case Instrument::Buzz: return buzz(out, start, rate, strike);
    }
}

}
