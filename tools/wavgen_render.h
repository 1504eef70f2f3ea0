#pragma once
#include "tools/wavgen_instruments.h"

#include <string>
#include <vector>

namespace tavin::wavgen {

// The tempo runs in a straight line from one point to the next and stays after the last.
struct TempoPoint {
    double beat;
    double bpm;
};

struct Part {
    Instrument instrument;
    std::string score;
    float gain = 1.0f;
    int transpose = 0;   // semitones
};

struct SoundDesign {
    int id;
    int rate;
    int bits;
    double seconds;
    std::vector<TempoPoint> tempo;
    std::vector<Part> parts;
    float room = 0.0f;       // how much echo
    float loudness = 0.0f;   // dB against the common level
};

struct Rendered {
    std::vector<float> samples;
    double musicEnds;   // seconds at which the last note is let go
};

Rendered render(const SoundDesign& design);

}
