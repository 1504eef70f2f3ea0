#pragma once

namespace tavin {

// The seventeen sounds, by what they are for; the value is the wave resource's number.
enum class Sound : int {
    welcome = 101,       // start-up, TAKE WIN, and the smallest wins
    jingleBand3 = 102,
    jingleBand4 = 103,
    jingleBand9 = 104,
    jingleBand11 = 105,
    jingleBand2 = 106,
    jingleBand10 = 107,
    jingleBand8 = 108,
    jingleBand5 = 109,
    jingleBand7 = 110,
    jingleBand6 = 111,
    jingleBand12 = 112,  // the largest wins
    refusal = 113,       // a bet above the credit, a lost gamble pick
    reelStop = 114,
    click = 115,
    blackWin = 116,
    redOrSuitWin = 117,
};

}
