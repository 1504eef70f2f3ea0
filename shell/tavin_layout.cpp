/*
 * Holds the play surface's fixed placement table and hands it out as a read-only span. Each entry
 * pairs a control's object name, as buildControls sets it with indexed() names such as
 * "flasher(4)", with four numbers; the constructor passes the span to applyLayout before fixing
 * the window's size. Children are placed by numbers relative to their parent: the reel strips,
 * covers and overlays inside their reel window, and the gamble controls inside pandouble.
 */
#include "shell/tavin_layout.h"

#include <array>

namespace tavin {

namespace {

// Overlays sit at 0, 1500 and 3000 down their 4500-tall reel window, one per row of cells 3(r-1)+1
// to 3(r-1)+3. Covers exist only for rows 1 and 3 of reels 2 to 5, matching the cells
// buildControls makes a Shape for, so cells 1 to 3, 5, 8, 11 and 14 have none. gamblewin and
// gamblelose share one place.
constexpr std::array kPlaces = std::to_array<ControlPlace>({
    // Window: the client area, under the menu bar.
    {"client", 0, 0, 9645, 6840},
    // Money display pairs.
    {"PANELBANK", 795, 240, 270, 405},
    {"Lblcredit", 2040, 50, 1095, 255},
    {"LABWIN", 3400, 240, 120, 405},
    {"lblwin", 4080, 50, 855, 255},
    {"LABLAST", 5200, 240, 1080, 405},
    {"lbllast", 6720, 50, 735, 255},
    // Reel windows; inside each: strip, covers, overlays.
    {"Picture1", 800, 800, 1500, 4500},
    {"Picture2", 2440, 800, 1500, 4500},
    {"Picture3", 4090, 800, 1500, 4500},
    {"Picture4", 5750, 800, 1500, 4500},
    {"Picture5", 7390, 800, 1500, 4500},
    {"reel1", 0, 0, 1500, 43500},
    {"reel2", 0, 0, 1500, 43500},
    {"reel3", 0, 0, 1500, 43500},
    {"reel4", 0, 0, 1500, 43500},
    {"reel5", 0, 0, 1500, 43500},
    {"flasher(1)", 0, 0, 1500, 1500},
    {"flasher(2)", 0, 1500, 1500, 1500},
    {"flasher(3)", 0, 3000, 1500, 1500},
    {"flasher(4)", 0, 0, 1500, 1500},
    {"flasher(5)", 0, 1500, 1500, 1500},
    {"flasher(6)", 0, 3000, 1500, 1500},
    {"flasher(7)", 0, 0, 1500, 1500},
    {"flasher(8)", 0, 1500, 1500, 1500},
    {"flasher(9)", 0, 3000, 1500, 1500},
    {"flasher(10)", 0, 0, 1500, 1500},
    {"flasher(11)", 0, 1500, 1500, 1500},
    {"flasher(12)", 0, 3000, 1500, 1500},
    {"flasher(13)", 0, 0, 1500, 1500},
    {"flasher(14)", 0, 1500, 1500, 1500},
    {"flasher(15)", 0, 3000, 1500, 1500},
    {"Shape(4)", 0, 0, 1500, 1500},
    {"Shape(6)", 0, 3000, 1500, 1500},
    {"Shape(7)", 0, 0, 1500, 1500},
    {"Shape(9)", 0, 3000, 1500, 1500},
    {"Shape(10)", 0, 0, 1500, 1500},
    {"Shape(12)", 0, 3000, 1500, 1500},
    {"Shape(13)", 0, 0, 1500, 1500},
    {"Shape(15)", 0, 3000, 1500, 1500},
    // Buttons.
    {"payline(1)", 135, 5490, 1400, 600},
    {"payline(2)", 1450, 5490, 1400, 600},
    {"payline(3)", 2770, 5490, 1395, 600},
    {"payline(4)", 4090, 5490, 1395, 600},
    {"payline(5)", 5415, 5490, 1395, 600},
    {"play(1)", 135, 6080, 1395, 600},
    {"play(2)", 1450, 6080, 1395, 600},
    {"play(3)", 2770, 6080, 1400, 600},
    {"play(4)", 4090, 6080, 1400, 600},
    {"play(5)", 5415, 6080, 1400, 600},
    {"COINSIN", 6735, 5490, 1350, 1200},
    {"doublebutton", 8100, 5490, 1350, 1200},
    // Credit warning.
    {"pannomoney", 1440, 2640, 7005, 495},
    // Gamble panel and its children.
    {"pandouble", 2880, 720, 3840, 5655},
    {"risklab", 480, 50, 2895, 450},
    {"lblsuit", 240, 500, 3255, 255},
    {"lblblackred", 240, 720, 2055, 255},
    {"piccardholder", 1080, 1080, 1560, 2355},
    {"suitbet(1)", 240, 1080, 810, 810},
    {"suitbet(2)", 2680, 1080, 810, 810},
    {"suitbet(3)", 240, 2640, 810, 810},
    {"suitbet(4)", 2680, 2640, 810, 810},
    {"betred", 60, 3480, 1020, 450},
    {"cancelbet", 1100, 3480, 1560, 450},
    {"betblack", 2680, 3480, 1020, 450},
    {"historypic(1)", 360, 3960, 495, 495},
    {"historypic(2)", 960, 3960, 495, 495},
    {"historypic(3)", 1560, 3960, 495, 495},
    {"historypic(4)", 2160, 3960, 495, 495},
    {"historypic(5)", 2760, 3960, 495, 495},
    {"Label1", 600, 4440, 2535, 300},
    {"gamblewin", 700, 5000, 2250, 450},
    {"gamblelose", 700, 5000, 2250, 450},
});

}

// The array has static storage, so the span stays valid for as long as the program runs.
std::span<const ControlPlace> tavinLayout() { return kPlaces; }

}
