/*
 * Parses the music-macro text into Notes with a small recursive parser that walks index ranges of
 * the one string. Its running state (current beat, octave, default length, velocity and gate)
 * carries through the whole score. A setting made inside a repeat persists into later passes and
 * after the repeat, while a chord restores only the octave. Each note is stored with its start
 * beat and its gated sounding length, and the beat then advances by the full length. Errors throw
 * std::runtime_error naming the position and the whole text.
 */
#include "tools/wavgen_score.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace tavin::wavgen {

namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::vector<Note> run()
    {
        sequence(0, text_.size());
        return notes_;
    }

private:
    std::string_view text_;
    std::vector<Note> notes_;
    double beat_ = 0;
    int octave_ = 4;
    double length_ = 1;   // beats
    float velocity_ = 0.8f;
    // The number of eighths of its slot that a note sounds; 7 makes a quarter note sound for 0.875
    // beats.
    int gate_ = 7;

    [[noreturn]] void fail(std::size_t at, const char* what) const
    {
        throw std::runtime_error(std::string(what) + " at " + std::to_string(at) + " in \""
                                 + std::string(text_) + "\"");
    }

    // Returns false without moving i when no digit is there, and value is then left unchanged.
    bool number(std::size_t& i, std::size_t end, int& value) const
    {
        if (i >= end || !std::isdigit(static_cast<unsigned char>(text_[i])))
            return false;
        value = 0;
        while (i < end && std::isdigit(static_cast<unsigned char>(text_[i])))
            value = value * 10 + (text_[i++] - '0');
        return true;
    }

    // A length number with dots, or the default length.
    double length(std::size_t& i, std::size_t end) const
    {
        int n = 0;
        double beats = length_;
        if (number(i, end, n)) {
            if (n <= 0 || n > 64)
                fail(i, "bad length");
            // A length is a fraction of a whole note: 8 gives 0.5 beats, and 3 gives 1.333, so
            // three of them fill a whole note.
            beats = 4.0 / n;
        }
        // Each dot adds half of the previous addition, so 4. gives 1.5 beats and 8.. gives 0.875.
        // Dots also extend the default length when no number is written.
        double dot = beats / 2;
        while (i < end && text_[i] == '.') {
            beats += dot;
            dot /= 2;
            ++i;
        }
        return beats;
    }

    int pitch(std::size_t& i, std::size_t end) const
    {
        static constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7};   // a b c d e f g
        // The caller guarantees a letter from a to g. In o4, c is 12·5+0 = 60 and a is 69;
        // accidentals stack, so c++ is 62.
        int midi = 12 * (octave_ + 1) + steps[text_[i++] - 'a'];
        while (i < end && (text_[i] == '+' || text_[i] == '#' || text_[i] == '-'))
            midi += text_[i++] == '-' ? -1 : 1;
        return midi;
    }

    void sound(int midi, double beats)
    {
        notes_.push_back({beat_, beats * gate_ / 8.0, midi, velocity_});
    }

    std::size_t matching(std::size_t open, std::size_t end, char closer) const
    {
        int depth = 0;
        for (std::size_t i = open; i < end; ++i) {
            // The depth counts the opening character, so nested pairs of the same kind are
            // skipped. The closer must lie before end.
            if (text_[i] == text_[open])
                ++depth;
            else if (text_[i] == closer && --depth == 0)
                return i;
        }
        fail(open, "unclosed bracket");
    }

    void chord(std::size_t& i, std::size_t end)
    {
        const std::size_t close = matching(i, end, ']');
        std::vector<int> pitches;
        const int octave = octave_;
        // Only pitches, octave marks and spaces are allowed inside a chord. All its pitches start
        // at the same beat and share the length read after the ']', and the beat advances only
        // once.
        for (++i; i < close;) {
            const char c = text_[i];
            if (c >= 'a' && c <= 'g')
                pitches.push_back(pitch(i, close));
            else if (c == '<' || c == '>')
                octave_ += c == '>' ? 1 : -1, ++i;
            else if (std::isspace(static_cast<unsigned char>(c)))
                ++i;
            else
                fail(i, "unexpected character in chord");
        }
        octave_ = octave;
        i = close + 1;
        const double beats = length(i, end);
        for (int p : pitches)
            sound(p, beats);
        beat_ += beats;
    }

    void repeat(std::size_t& i, std::size_t end)
    {
        const std::size_t close = matching(i, end, ')');
        std::size_t after = close + 1;
        int times = 0;
        if (!number(after, end, times))
            fail(after, "repeat without count");
        // The body is parsed again on each pass, with the state carried over. A count of 0 skips
        // the body without parsing it.
        for (int k = 0; k < times; ++k)
            sequence(i + 1, close);
        i = after;
    }

    void sequence(std::size_t i, std::size_t end)
    {
        while (i < end) {
            const char c = text_[i];
            int n = 0;
            if (c >= 'a' && c <= 'g') {
                const int midi = pitch(i, end);
                const double beats = length(i, end);
                sound(midi, beats);
                beat_ += beats;
            } else if (c == 'r') {
                ++i;
                beat_ += length(i, end);
            } else if (c == 'o' || c == 'l' || c == 'v' || c == 'q') {
                ++i;
                if (c == 'l') {
                    if (i >= end || !std::isdigit(static_cast<unsigned char>(text_[i])))
                        fail(i, "missing number");
                    // l takes a length with dots, so l8. sets 0.75 beats. length has already moved
                    // i, which is why this branch continues.
                    length_ = length(i, end);
                    continue;
                }
                if (!number(i, end, n))
                    fail(i, "missing number");
                if (c == 'o')
                    octave_ = n;
                else if (c == 'v')
                    velocity_ = n / 100.0f;
                else if (n < 1 || n > 8)
                    fail(i, "gate must be 1..8");
                else
                    gate_ = n;
            } else if (c == '<' || c == '>') {
                octave_ += c == '>' ? 1 : -1;
                ++i;
            } else if (c == '[') {
                chord(i, end);
            } else if (c == '(') {
                repeat(i, end);
            } else if (c == '|' || std::isspace(static_cast<unsigned char>(c))) {
                ++i;
            } else {
                fail(i, "unexpected character");
            }
        }
    }
};

}

std::vector<Note> parseScore(std::string_view text)
{
    return Parser(text).run();
}

}
