#pragma once
#include <string_view>
#include <vector>

namespace tavin::wavgen {

struct Note {
    double beat;      // start, in quarter-note beats
    double beats;     // how long it sounds (gate applied)
    int midi;         // 60 = middle C
    float velocity;   // 0..1
};

// Reads a small music-macro text:
//   c d e f g a b   notes, then + or # (sharp) or - (flat), a length and dots
//   r               rest
//   1 2 4 8 16 32   lengths (4 = quarter; 3, 6, 12, 24 give triplets)
//   o4 < >          octave (o4 c is middle C), one down, one up
//   l8 v80 q7       default length, velocity 0..100, gate in eighths of a note
//   [c e g]4        chord; octave moves inside it end at the bracket
//   (...)3          repeat
//   |               bar line, ignored
// A mistake throws std::runtime_error naming the position.
std::vector<Note> parseScore(std::string_view text);

}
