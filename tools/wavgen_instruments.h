#pragma once
#include <cstddef>
#include <vector>

namespace tavin::wavgen {

enum class Instrument {
    Bell,      // glockenspiel chime
    Keys,      // bright piano
    Harp,
    Brass,     // FM trumpet section
    Strings,   // detuned saw ensemble
    Flute,
    Bass,      // plucked bass
    Timpani,
    Snare,
    HiHat,
    Crash,
    Wood,      // hollow knock
    Click,     // very short tick
    Buzz,      // low reedy buzzer
};

struct Strike {
    double frequency;   // Hz; the drums use it only for their tone
    double held;        // seconds the note is held
    float velocity;     // 0..1
};

// Adds one note to `out` from sample `start`, growing `out` for the note's ring.
void play(Instrument instrument, const Strike& strike, int rate, std::size_t start,
          std::vector<float>& out);

}
