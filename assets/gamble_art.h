#pragma once
#include "assets/svg_render.h"

#include <QPixmap>
#include <vector>

namespace tavin::art {

// The vector art of every picture below, to warm side by side.
std::vector<SvgPicture> gambleArtSources(qreal dpr);

// Aces of hearts, clubs, diamonds, spades and the joker (100 x 153),
// then the heart, club, diamond and spade tiles (50 x 50).
std::vector<QPixmap> cards(qreal dpr);
QPixmap gambleBackdrop(qreal dpr);                // 254 x 375
QPixmap redFace(qreal dpr);                       // 64 x 26
QPixmap blackFace(qreal dpr);                     // 64 x 26
QPixmap takeWinFace(qreal dpr);                   // 100 x 26
QPixmap winBanner(qreal dpr);                     // 150 x 30
QPixmap loseBanner(qreal dpr);                    // 150 x 30

}
