/*
 * Turns a SoundDesign into mono float samples of exactly its length. Each part's notes are placed
 * in seconds through the tempo map, played by the part's instrument into a per-part buffer, and
 * mixed in at the part's gain. The mix then gets room echo and is scaled so its loudest 0.3 s
 * reaches the target level without the peak passing 0.88. Finally it is faded at both ends, and
 * musicEnds records the latest note release.
 */
#include "tools/wavgen_render.h"

#include "tools/wavgen_score.h"

#include <algorithm>
#include <cmath>

namespace tavin::wavgen {

namespace {

constexpr double kLevel = 0.22;     // RMS of the loudest stretch of every sound
constexpr double kMaxPeak = 0.88;   // headroom below the 8-bit rails

double frequencyOf(int midi)
{
    // Equal temperament with MIDI 69 at 440 Hz, so 60 gives 440·2^(-9/12) ≈ 261.6 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A few damped feedback echoes: a small room, not a cathedral.
void addRoom(std::vector<float>& x, int rate, float wet)
{
    if (wet <= 0)
        return;
    static constexpr double delays[] = {0.113, 0.167, 0.229};
    std::vector<float> echoes(x.size(), 0.0f);
    for (double d : delays) {
        std::vector<double> line(static_cast<std::size_t>(d * rate), 0.0);
        double damped = 0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            const double out = line[at];
            // A one-pole low-pass on what comes out of the line, so each trip through the 0.35
            // feedback is darker as well as quieter.
            damped += 0.45 * (out - damped);
            line[at] = x[i] + 0.35 * damped;
            at = (at + 1) % line.size();
            echoes[i] += static_cast<float>(out / std::size(delays));
        }
    }
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] += wet * echoes[i];
}

double loudestRms(const std::vector<float>& x, int rate)
{
    // The window is 0.3 s (3307 samples at 11025 Hz), or the whole sound if that is shorter. The
    // largest running sum of squares gives the RMS.
    const std::size_t window = std::min<std::size_t>(x.size(), rate * 3 / 10);
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sum += double(x[i]) * x[i];
        if (i >= window)
            sum -= double(x[i - window]) * x[i - window];
        best = std::max(best, sum);
    }
    return window ? std::sqrt(best / window) : 0.0;
}

double peakOf(const std::vector<float>& x)
{
    double peak = 0;
    for (float s : x)
        peak = std::max(peak, std::abs(double(s)));
    return peak;
}

void fadeEnds(std::vector<float>& x, int rate, double seconds)
{
    const std::size_t in = std::max<std::size_t>(1, rate / 500);
    // The fade-out is 60 ms or 15% of the length, whichever is shorter. The 0.06 s click at 22050
    // Hz gets min(1323, 198.45) → 198 samples, and its fade-in is 44.
    const std::size_t out = std::max<std::size_t>(1, std::min(rate * 0.06, seconds * rate * 0.15));
    for (std::size_t i = 0; i < in && i < x.size(); ++i)
        x[i] *= static_cast<float>(i) / in;
    for (std::size_t i = 0; i < out && i < x.size(); ++i)
        x[x.size() - 1 - i] *= static_cast<float>(i) / out;
}

// Seconds from the start to `beat`.
double secondsAt(const std::vector<TempoPoint>& tempo, double beat)
{
    double t = 0;
    for (std::size_t i = 0; i < tempo.size() && beat > tempo[i].beat; ++i) {
        const TempoPoint& a = tempo[i];
        double end = beat, to = a.bpm;
        if (i + 1 < tempo.size()) {
            const TempoPoint& b = tempo[i + 1];
            end = std::min(beat, b.beat);
            to = a.bpm + (b.bpm - a.bpm) * (end - a.beat) / (b.beat - a.beat);
        }
        const double span = end - a.beat;
        // The tempo changes linearly with beats, so the time taken is the integral of 60/bpm:
        // 60·span/(to−from)·ln(to/from). A ramp from 132 to 208 bpm over beats 0–32 takes ≈11.49
        // s, against 14.55 s at a steady 132.
        t += std::abs(to - a.bpm) < 1e-9 ? 60.0 * span / a.bpm
                                          : 60.0 * span / (to - a.bpm) * std::log(to / a.bpm);
    }
    return t;
}

}

Rendered render(const SoundDesign& design)
{
    const std::size_t length = static_cast<std::size_t>(std::lround(design.seconds * design.rate));
    Rendered result{std::vector<float>(length, 0.0f), 0.0};
    for (const Part& part : design.parts) {
        std::vector<float> voice(length, 0.0f);
        for (const Note& note : parseScore(part.score)) {
            const double from = secondsAt(design.tempo, note.beat);
            const double to = secondsAt(design.tempo, note.beat + note.beats);
            result.musicEnds = std::max(result.musicEnds, to);
            const auto start = static_cast<std::size_t>(std::lround(from * design.rate));
            play(part.instrument, {frequencyOf(note.midi + part.transpose), to - from, note.velocity}, design.rate, start,
                 voice);
        }
        // Only the first `length` samples are mixed, so any ring that play grew past the end is
        // dropped.
        for (std::size_t i = 0; i < length; ++i)
            result.samples[i] += part.gain * voice[i];
    }
    addRoom(result.samples, design.rate, design.room);

    const double rms = loudestRms(result.samples, design.rate);
    const double peak = peakOf(result.samples);
    if (rms > 0) {
        const double wanted = kLevel * std::pow(10.0, design.loudness / 20.0);
        // The smaller gain wins, so the peak stays at or under 0.88; rms > 0 implies peak > 0.
        // With loudness −4 dB the target RMS is 0.22·0.631 ≈ 0.139.
        const double gain = std::min(wanted / rms, kMaxPeak / peak);
        for (float& s : result.samples)
            s = static_cast<float>(s * gain);
    }
    fadeEnds(result.samples, design.rate, design.seconds);
    return result;
}

}
