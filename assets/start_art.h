#pragma once
#include "assets/main_art.h"

#include <QPixmap>

#include <array>
#include <vector>

namespace tavin::art {

// Every picture the main window shows from the start.
struct StartArt {
    QPixmap backdrop;
    std::array<QPixmap, 6> ways;     // 1..5
    std::array<QPixmap, 6> bets;     // 1..5
    QPixmap coins;
    QPixmap doubleUp;
    QPixmap doubleUpOff;
    SymbolTiles tiles;
};

// The gamble panel's pictures.
struct GambleArt {
    QPixmap backdrop;
    std::vector<QPixmap> cards;
    QPixmap red;
    QPixmap black;
    QPixmap takeWin;
    QPixmap winBanner;
    QPixmap loseBanner;
};

// Draws them side by side on the thread pool: the start-up waits for the longest chain of
// pictures rather than for all of them in turn. Safe on any thread; the program icon's
// pictures are among those drawn, for programIcon to find ready.
StartArt startArt(qreal dpr);
// The same for the gamble panel, whose pictures are first seen after a won spin.
GambleArt gambleArt(qreal dpr);

}
