/*
 * Defines every game sound as a SoundDesign aggregate, in positional order: id (the file number),
 * sample rate, bit depth, length in seconds, tempo points and parts, then room echo and loudness
 * in dB, both defaulting to 0. Each part gives an instrument and a score, plus an optional gain
 * and a transpose in semitones. soundDesigns builds the list once and returns a reference, which
 * main walks in list order. The lengths are set by hand; render cuts off anything longer, and main
 * warns when the last release passes the length.
 */
#include "tools/wavgen_sounds.h"

#include <string>
#include <string_view>

namespace tavin::wavgen {

namespace {

using I = Instrument;

constexpr int kRate = 11025;
// Used only by the button click, which is also the only 16-bit sound; every other sound uses 11025
// Hz and 8 bits.
constexpr int kClickRate = 22050;

// The win jingles grow with the win: a chime, short fanfares, then the classics.

SoundDesign startChime()
{
    // At 150 bpm a beat is 0.4 s. The harp rests r16. = 0.375 beats, and its chord then sounds for
    // 7/8 of a beat, releasing at 1.25 beats = 0.5 s, just inside the 0.51 s length.
    return {101, kRate, 8, 0.51, {{0, 150}},
            {{I::Bell, "o5 l32 c e g > c8"},
             {I::Harp, "o4 r16. [c e g > c]4", 0.4f}},
            0.15f};
}

SoundDesign littleFanfare()
{
    // At 160 bpm (0.375 s a beat) the brass, bell, bass and harp all release at 2.375 beats ≈ 0.89
    // s, which leaves about 0.27 s of ring inside the 1.16 s.
    return {106, kRate, 8, 1.16, {{0, 160}},
            {{I::Brass, "o4 l16 v75 g > c e g8 e g4"},
             {I::Bell, "o5 l16 g > c e g8 e g4", 0.3f},
             {I::Harp, "o4 r4. [c e g > c]4", 0.3f},
             {I::Bass, "o3 c4 < g8 > c4", 0.6f}},
            0.15f};
}

SoundDesign pianoRun()
{
    return {102, kRate, 8, 2.22, {{0, 150}},
            {{I::Keys, "o5 l16 c d e f g8 e8 c8 e8 g4 > c4"},
             {I::Bell, "o6 r1 c4", 0.3f},
             {I::Harp, "o3 l8 c g > c e g e | < g > f | [c e g]4", 0.4f},
             {I::Bass, "o3 c2. < g4 > c4", 0.5f},
             {I::HiHat, "o4 l8 v50 (r c)5", 0.6f}},
            0.18f};
}

SoundDesign bugleCall()
{
    // The bell waits r1 r4 = 5 beats, about 2.08 s at 144 bpm, before its dyad.
    return {103, kRate, 8, 2.92, {{0, 144}},
            {{I::Brass, "o4 l8 g b > d g d g | b4 a16 g16 f#16 a16 g4", 0.9f},
             {I::Strings, "o3 [g b > d]2. [g b > d]4 [f# a > c]4 [g b > d]4", 0.45f},
             {I::Bass, "o2 l4 g > d < g b > d < g", 0.6f},
             {I::Bell, "o5 r1 r4 [g b]4", 0.3f},
             {I::HiHat, "o4 l8 v50 (r c)6", 0.6f}},
            0.18f};
}

// A little sonata phrase over an Alberti bass.
SoundDesign sonatina()
{
    // Every bar of the lead is 4 beats, 16 in all, about 5.45 s at 176 bpm. The bell enters at
    // beat 14 for the final half note, which is where the hi-hat's 14 offbeats end.
    return {109, kRate, 8, 5.88, {{0, 176}},
            {{I::Keys, "o5 l8 c4 e g > c4 < g e | f4 a > c < b4 g4 | a f d f e g c e | d4 < b4 > c2"},
             {I::Keys, "o3 l8 v60 (c g e g)2 | c a f a < b > g d g | d a f a c g e g | < b > g f g [c e g]2",
              0.5f},
             {I::Bass, "o2 l2 c c | f g | d c | g c", 0.45f},
             {I::Bell, "o6 r1 r1 r1 r2 c2", 0.3f},
             {I::HiHat, "o4 l8 v45 (r c)14", 0.5f}},
            0.2f};
}

// The serenade's opening, ending on the tonic.
SoundDesign serenade()
{
    // q3 keeps the offbeat chords short. The octave raised inside each chord is restored at its
    // bracket, so repeating the chords does not drift.
    return {111, kRate, 8, 8.33, {{0, 128}},
            {{I::Strings, "o4 l8 g4 r d g4 r d | g d g b > d4 r4 | c4 r < a > c4 r < a | > c < a f# a g2"},
             {I::Flute, "o5 l8 g4 r d g4 r d | g d g b > d4 r4 | c4 r < a > c4 r < a | > c < a f# a g2",
              0.35f},
             {I::Keys, "o4 l8 q3 (r [g b > d])8 | (r [f# a > c])6 | q7 [g b > d]2", 0.25f},
             {I::Bass, "o3 l4 g r g r | g r g r | d r d r | d r < g2", 0.45f},
             {I::Harp, "r1 r1 r1 r2 o4 l32 g b > d g b > d g8.", 0.5f}},
            0.22f};
}

// The troll king's march: twice round, faster and louder, then home to the major.
constexpr std::string_view kTrollTheme =
    "a b > c d e c e4 | d# < b > d#4 d < b- > d4 | < a b > c d e c e a | g e c e g2";

SoundDesign trollMarch()
{
    // The theme sets no octave, length or velocity of its own, and it ends one octave above where
    // it starts, having one more > than <. So each copy is prefixed with its own settings, and the
    // coda chords reset the octave.
    const std::string theme(kTrollTheme);
    const std::string quiet = "o3 l8 v55 " + theme;
    const std::string soft = "o4 l8 q4 v45 " + theme;
    const std::string loud = "r1 r1 r1 r1 o4 l8 v90 " + theme + " | o4 [g# b > e]8 r8 [g# b > e]8 r8 [a > c# e]4";
    const std::string low = "r1 r1 r1 r1 o3 l8 v80 " + theme + " | o3 [e g# b]8 r8 [e g# b]8 r8 [a > c# e]4";
    // The tempo ramps from 132 bpm at beat 0 to 208 at beat 32 and then holds. The quiet theme
    // fills beats 0–16 and the loud one beats 16–32. The 3-beat coda puts its final chord at beat
    // 34, where the crash's r1×8 r2 also lands.
    return {110, kRate, 8, 13.17, {{0, 132}, {32, 208}},
            {{I::Bass, quiet, 0.8f},
             {I::Keys, soft, 0.4f},
             {I::Brass, loud, 0.8f},
             {I::Strings, low, 0.45f},
             {I::Bass, "o2 l4 v50 (a > e < a > e <)3 > c g c g < v80 (a > e < a > e <)3 > c g c g < | "
                       "e8 r8 e8 r8 a4",
              0.6f},
             {I::Snare, "r1 r1 r1 r1 o4 l4 v70 (r c)8 | c8 r8 c8 r8 c4", 0.6f},
             {I::HiHat, "r1 r1 o4 l8 v30 (c)16 v55 (c)32", 0.6f},
             {I::Timpani, "r1 r1 r1 r1 o2 l4 v70 (a r r r)3 > c r r r < | e8 r8 e8 r8 a4", 0.7f},
             {I::Crash, "r1 r1 r1 r1 r1 r1 r1 r1 r2 o4 v80 c4", 0.5f}},
            0.18f};
}

// The joyful hymn, first on the flute, then on the trumpets.
SoundDesign joyHymn()
{
    // The harp's 15-note sweep plus r32 fills 16 thirty-second notes, exactly the 2 beats that the
    // other parts rest with r2.
    return {108, kRate, 8, 18.15, {{0, 132}},
            {{I::Harp, "o4 l32 d e f# g a b > c# d e f# g a b > c# d r32 | "
                       "o4 l8 (d f# a f#)2 | d f# a f# c# e a e | d f# a f# c# e a e | d f# a f# c# e a e | "
                       "r1 r1 r1 r1 | o4 l32 c# d e f# g a b > c# d e f# g a b > c# d",
              0.35f},
             {I::Flute, "r2 o5 l4 f# f# g a | a g f# e | d d e f# | f#4. e8 e2", 1.0f},
             {I::Brass, "r2 r1 r1 r1 r1 o5 l4 f# f# g a | a g f# e | d d e f# | e4. d8 d2 | "
                        "r2 o4 [d f# a > d]2",
              0.7f},
             {I::Strings, "r2 o4 [d f# a]1 | [d f# a]2 [c# e a]2 | [d f# a]2 [c# e a]2 | [d f# a]2 [c# e a]2 | "
                          "o4 l4 f# f# g a | a g f# e | d d e f# | e4. d8 d2 | r2 [d f# a > d]2",
              0.4f},
             {I::Keys, "r2 r1 r1 r1 r1 o4 l4 q4 (r [d f# a])2 | r [d f# a] r [c# e a] | r [d f# a] r [c# e a] | "
                       "r [c# e a] r [d f# a] | r2 q7 [d f# a > d]2",
              0.35f},
             {I::Bass, "r2 o3 l2 d d | d < a > | d < a > | d < a > | "
                       "l4 d a d a | d a < a > e | d a < a > e | < a > e d a | r2 d2",
              0.6f},
             {I::HiHat, "r2 r1 r1 r1 r1 o4 l8 v45 (c)32", 0.5f},
             {I::Timpani, "r2 r1 r1 r1 r1 o2 l4 v60 (d r d r)3 a r d r | r2 v90 d2", 0.6f},
             {I::Crash, "r2 r1 r1 r1 r1 o4 v60 c1 r1 r1 r1 r2 v80 c2", 0.5f}},
            0.22f};
}

// A grand waltz; the second half brings in the horns and the drums.
SoundDesign grandWaltz()
{
    // In 3/4, r1 lasts 4 beats, not one bar. Six of them are 24 beats = 8 bars, so the brass,
    // hi-hat and timpani enter at bar 9, and the harp's r1×10 r2 = 42 beats puts its run at bar
    // 15.
    return {104, kRate, 8, 18.19, {{0, 160}},
            {{I::Strings, "o4 a2 > d4 | f#4 e4 f#4 | a2 g4 | e2. | c#2 e4 | g4 f#4 g4 | b2 a4 | f#2. | "
                          "< a2 > d4 | f#4 a4 > d4 | d2 < b4 | g2. | f#4 a4 > d4 | c#2 < a4 | > d2. | d4"},
             {I::Flute, "o4 a2 > d4 | f#4 e4 f#4 | a2 g4 | e2. | c#2 e4 | g4 f#4 g4 | b2 a4 | f#2.", 0.4f},
             {I::Brass, "r1 r1 r1 r1 r1 r1 o3 a2 > d4 | f#4 a4 > d4 | d2 < b4 | g2. | f#4 a4 > d4 | c#2 < a4 | "
                        "> d2. | o4 [d f# a > d]4",
              0.6f},
             {I::Keys, "o4 l4 q4 (r [f# a > d] [f# a > d])2 | (r [e g > c#] [e g > c#])4 | "
                       "(r [f# a > d] [f# a > d])4 | (r [g b > d] [g b > d])2 | r [f# a > d] [f# a > d] | "
                       "r [e g > c#] [e g > c#] | r [f# a > d] [f# a > d] | q7 [f# a > d]",
              0.3f},
             {I::Bass, "o3 l4 d r2 | < a r2 > | < a r2 | a r2 | a r2 | a r2 > | d r2 | < a r2 > | "
                       "d r2 | < a r2 > | < g r2 | g r2 > | d r2 | < a r2 > | d r2 | d",
              0.6f},
             {I::Harp, "r1 r1 r1 r1 r1 r1 r1 r1 r1 r1 r2 o4 l16 d e f# a > d e f# a > d e f# a", 0.45f},
             {I::HiHat, "r1 r1 r1 r1 r1 r1 o4 l4 v30 (r c c)7", 0.5f},
             {I::Timpani, "r1 r1 r1 r1 r1 r1 o2 l4 v60 (d r2)2 (g r2)2 d r2 a r2 "
                          "v40 (d32)8 v60 (d32)8 v80 (d32)8 v90 d4",
              0.6f},
             {I::Crash, "r1 r1 r1 r1 r1 r1 r1 r1 r1 r1 r1 r4 o4 v80 c4", 0.5f}},
            0.22f};
}

// The galop from the operetta: the fastest, maddest of them all.
constexpr std::string_view kGalop =
    "c2 d f e d | g4 g4 g a e f | d4 d4 d f e d | c > c < b a g f e d | "
    "c2 d f e d | g4 g4 g a e f | d4 d4 d f e d | c < g > d e c4 r4 | [c e g > c]4";

SoundDesign galop()
{
    // lead and high are the same line an octave apart, and the theme's octave moves cancel out. At
    // 240 bpm its 32 beats take 8 s, and the final chord, the last snare hit, the timpani and the
    // third crash all fall on beat 32.
    const std::string lead = "o5 l8 " + std::string(kGalop);
    const std::string high = "o6 l8 " + std::string(kGalop);
    return {107, kRate, 8, 9.10, {{0, 240}},
            {{I::Brass, lead, 0.8f},
             {I::Strings, lead, 0.35f},
             {I::Flute, high, 0.25f},
             {I::Bass, "o3 l4 (c r < g r >)2 < g r > d r c r < g r > (c r < g r >)2 < g r > d r c r < g r > c",
              0.6f},
             {I::Keys, "o4 l4 q3 (r [e g > c] r [e g > c])2 (r [f g b])2 (r [e g > c])2 "
                       "(r [e g > c] r [e g > c])2 (r [f g b])2 (r [e g > c])2 q6 [e g > c]",
              0.4f},
             {I::Snare, "o4 l4 v60 (r c)16 v90 c", 0.55f},
             {I::HiHat, "o4 l8 v35 (c)64", 0.45f},
             {I::Crash, "o4 v60 c4 r4 r2 r1 r1 r1 | c4 r4 r2 r1 r1 r1 | v90 c4", 0.45f},
             {I::Timpani, "r1 r1 r1 r1 r1 r1 r1 r1 o3 v90 c4", 0.7f}},
            0.15f};
}

// A triumphal march in B flat: trumpet call, then the tune over the band.
constexpr std::string_view kMarchCall = "o4 g16 g16 > c8 c8 e8 c8 e8 g4 | g8. e16 c8. e16 g2";
constexpr std::string_view kMarchTune =
    "c4 e8. d16 c4 < g4 > | c4 e8. f16 g2 | a4 a8. g16 f4 a4 | g2 e4 c4 | "
    "d4 d8. e16 f4 d4 | e4 e8. f16 g2 | a4 > c4 < b4 > d4 | c2 < g8. g16 g8. g16 | > c4 < g4 > c2";

SoundDesign triumphalMarch()
{
    const std::string tune(kMarchTune);
    // Transpose −2 lowers each transposed part from C to B flat: o4 c, MIDI 60, sounds as 58. The
    // snare and crash parts leave transpose at 0. The call's 8 beats match the strings' r1 r1, and
    // the strings play the tune an octave below the brass.
    return {105, kRate, 8, 22.32, {{0, 124}},
            {{I::Brass, std::string(kMarchCall) + " | o5 " + tune, 0.8f, -2},
             {I::Strings, "r1 r1 o4 " + tune, 0.4f, -2},
             {I::Bass, "o3 l4 c1 | c2 < g2 > | c r g r | c r g r | f r c r | c r g r | < g r > d r | c r g r | "
                       "f r g r | c r g r | c < g > c2",
              0.6f, -2},
             {I::Keys, "o4 l4 q3 r1 r1 (r [e g > c])4 (r [f a > c])2 (r [e g > c])2 (r [f g b])2 (r [e g > c])2 "
                       "r [f a > c] r [f g b] (r [e g > c])2 q7 [e g > c]4 r4 [e g > c]2",
              0.35f, -2},
             {I::Snare, "o4 r1 r1 v60 (c8 c16 c16 c8 r8)14 | v40 (c32)8 v55 (c32)8 v70 (c32)8 v85 (c32)8 | "
                        "v90 c4 r4 c2",
              0.5f},
             {I::Timpani, "o3 l4 v80 c r c r | c < g > c r | r1 r1 r1 r1 r1 r1 r1 r1 | c < g > c2", 0.65f, -2},
             {I::Crash, "r1 r1 o4 v70 c4 r4 r2 r1 r1 r1 r1 r1 r1 r1 r2 v90 c2", 0.45f}},
            0.2f};
}

// The top prize: harp sweep over a drum roll, trumpets, bells, and a big last chord.
SoundDesign jackpot()
{
    // At 120 bpm a beat is 0.5 s. The timpani roll is 32 thirty-second notes in four velocity
    // steps, filling the first 4 beats, which the brass spends on r2. and its pickup.
    return {112, kRate, 8, 10.62, {{0, 120}},
            {{I::Brass, "r2. o4 g8. g16 | > c8. c16 e8. e16 g8. g16 > c4 | < a8. a16 > c8. c16 < g4 e4 | "
                        "f8 a8 > c8 < a8 g8 b8 > d8 < b8 | o5 [c e g > c]2.",
              0.8f},
             {I::Harp, "o3 l32 c d e f g a b > c d e f g a b > c d e f g a b > c4", 0.5f},
             {I::Bell, "r1 r1 o5 l16 (a > c f c <)2 (g > c e c <)2 | (a > c f c <)2 (b > d g d <)2 | > c2.", 0.35f},
             {I::Strings, "o4 [d g b]1 | [c e g]1 | [c f a]2 [c e g]2 | [c f a]2 [d g b]2 | [c e g > c]2.", 0.4f},
             {I::Bass, "o2 g1 | o3 c4 o2 g4 o3 c4 o2 g4 | o3 f4 c4 c4 o2 g4 | o3 f4 c4 o2 g4 o3 d4 | o3 c2.", 0.6f},
             {I::Timpani, "o2 l32 v30 (g)8 v45 (g)8 v60 (g)8 v80 (g)8 | o3 l4 c r c r | r1 | "
                          "r2 o2 v60 (g32)16 | o3 v100 c2.",
              0.5f},
             {I::Snare, "r1 r1 o4 v60 (c8 c16 c16 c8 r8)4 | v90 c4", 0.5f},
             {I::Crash, "r1 o4 v70 c4 r4 r2 r1 r1 v90 c2.", 0.5f}},
            0.25f};
}

SoundDesign refusal()
{
    // A Buzz on its own with no room: an e-flat sixteenth, a short rest, then c12, a triplet
    // eighth of 1/3 beat. At 150 bpm the c releases at 0.667 beats ≈ 0.27 s, within the 0.35 s
    // length.
    return {113, kRate, 8, 0.35, {{0, 150}}, {{I::Buzz, "o3 l16 e- r32 c12"}}, 0.0f};
}

SoundDesign reelStop()
{
    // A single a16 knock: a quarter beat at 120 bpm is 0.125 s, and the note sounds for 7/8 of
    // that.
    return {114, kRate, 8, 0.28, {{0, 120}}, {{I::Wood, "o3 a16"}}, 0.05f};
}

SoundDesign buttonClick()
{
    // Room is 0 and loudness is −4 dB, so this plays quieter than the common level; o7 c is MIDI
    // 96.
    return {115, kClickRate, 16, 0.06, {{0, 120}}, {{I::Click, "o7 c32"}}, 0.0f, -4.0f};
}

SoundDesign blackWins()
{
    // At 200 bpm a beat is 0.3 s. The harp's r8 brings its chord in with the bell's last note, at
    // 0.5 beats = 0.15 s.
    return {116, kRate, 8, 0.44, {{0, 200}},
            {{I::Bell, "o5 l16 e g > c8"},
             {I::Harp, "o4 r8 [c e g]8", 0.5f}},
            0.15f};
}

SoundDesign redWins()
{
    // The five l32 notes take 0.625 beats, which is exactly where r8 r32 places the brass and harp
    // chords, under the bell's final g8.
    return {117, kRate, 8, 0.63, {{0, 150}},
            {{I::Bell, "o5 l32 c e g > c e g8"},
             {I::Brass, "o4 r8 r32 [e g > c]8.", 0.5f},
             {I::Harp, "o4 r8 r32 [c e g > c]8", 0.4f}},
            0.15f};
}

}

const std::vector<SoundDesign>& soundDesigns()
{
    // Built on the first call and kept for the life of the program. The order here, not the id
    // order, is the order in which main writes the files.
    static const std::vector<SoundDesign> designs = {
        startChime(), pianoRun(), bugleCall(), grandWaltz(), galop(), littleFanfare(),
        triumphalMarch(), joyHymn(), sonatina(), trollMarch(), serenade(), jackpot(),
        refusal(), reelStop(), buttonClick(), blackWins(), redWins()};
    return designs;
}

}
