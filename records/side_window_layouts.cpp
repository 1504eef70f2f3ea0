#include "records/side_window_layouts.h"

#include <array>

namespace tavin {

namespace {

// Entries listed under a frame are relative to that frame; names such as machine(1) address one
// element of a control array. The six slots stand 360 twips apart, from 1200 to 3000, each beside
// the statistics label with the same top, and setspeed(0) to setspeed(4) stand 600 twips apart in
// one row.
constexpr std::array kOptions = std::to_array<ControlPlace>({
    {"client", 0, 0, 8880, 4530},
    {"Framemain", 0, 0, 9255, 4335},
    // In Framemain.
    {"lblplayername", 240, 360, 3975, 255},
    {"player1", 1750, 240, 1455, 375},
    {"lblcurrentplayer", 100, 720, 3375, 300},
    {"machine(1)", 100, 1200, 1500, 300},
    {"machine(2)", 100, 1560, 1500, 300},
    {"machine(3)", 100, 1920, 1500, 300},
    {"machine(4)", 100, 2280, 1500, 300},
    {"machine(5)", 100, 2640, 1500, 300},
    {"machine(6)", 100, 3000, 1500, 300},
    {"lblgames", 2000, 1200, 2505, 300},
    {"lblwager", 2000, 1560, 2500, 300},
    {"lbltotalwon", 2000, 1920, 2500, 300},
    {"lblwinlose", 2000, 2280, 2500, 300},
    {"lblreturned", 2000, 2640, 2500, 300},
    {"lblinvested", 2000, 3000, 2500, 300},
    {"Btndeletedetails", 120, 3600, 4335, 375},
    {"btnokplayer", 5400, 3720, 2895, 375},
    {"Framecounter", 4680, 240, 2055, 1695},
    {"Framespeed", 4680, 1920, 4335, 1575},
    {"Frame1", 6840, 240, 2175, 1695},
    // In Framecounter.
    {"wincounter(1)", 120, 480, 1500, 300},
    {"wincounter(2)", 120, 1080, 1500, 300},
    // In Framespeed.
    {"setspeed(0)", 120, 360, 375, 300},
    {"setspeed(1)", 720, 360, 375, 300},
    {"setspeed(2)", 1320, 360, 375, 300},
    {"setspeed(3)", 1920, 360, 375, 300},
    {"setspeed(4)", 2520, 360, 375, 300},
    {"fastslow", 120, 720, 2895, 255},
    {"speedlab", 120, 960, 2535, 375},
    // In Frame1.
    {"SSOption1", 120, 260, 1650, 300},
    {"SSOption2", 120, 480, 1650, 300},
    {"Label5", 120, 720, 1920, 780},
});

// The backdrop is 4665 twips high against a client of 4515, so its bottom 150 twips lie outside
// the window.
constexpr std::array kPays = std::to_array<ControlPlace>({
    {"client", 0, 0, 6795, 4515},
    {"backdrop", 0, 0, 6750, 4665},
    {"Command1", 5040, 120, 1692, 252},
});

// The two Line1 entries are offset by 15 twips from each other so that together they draw one
// separator.
constexpr std::array kAbout = std::to_array<ControlPlace>({
    {"client", 0, 0, 5730, 3690},
    {"cmdOK", 4200, 240, 1260, 345},
    {"picIcon", 240, 240, 480, 480},
    {"lblTitle", 840, 120, 3135, 825},
    {"Label2", 60, 960, 2175, 375},
    {"cmddravikslots", 2280, 960, 3375, 315},
    // The etched separator, below the part that shows once opened.
    {"Line1(0)", 105, 2460, 5549, 30},
    {"Line1(1)", 90, 2445, 5564, 15},
});

}

// Each table is a constant with static storage, so the spans these return stay valid for the whole
// run.
std::span<const ControlPlace> frmtavinoptionsLayout() { return kOptions; }
std::span<const ControlPlace> tavinpaysLayout() { return kPays; }
std::span<const ControlPlace> abouttavinLayout() { return kAbout; }

}
