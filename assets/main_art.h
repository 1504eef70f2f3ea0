#pragma once
#include "assets/svg_render.h"
#include "spin/symbols.h"

#include <QIcon>
#include <QPixmap>

#include <array>
#include <vector>

// The pictures that the main window shows from the start. Sizes are logical pixels.
namespace tavin::art {

// The vector art of every picture below, to warm side by side.
std::vector<SvgPicture> mainArtSources(qreal dpr);

QPixmap backdrop(qreal dpr);                      // 645 x 476
QIcon programIcon();                              // 32 x 32, a framed portrait
QPixmap symbolArt(Symbol symbol, qreal dpr);      // 100 x 100, the symbol alone on transparency
QPixmap symbolTile(Symbol symbol, qreal dpr);     // 100 x 100, the symbol on the reel ground
QPixmap blankTile(qreal dpr);                     // 100 x 100, the plain reel ground
// One tile per symbol, in symbol order.
using SymbolTiles = std::array<QPixmap, kSymbolCount>;
SymbolTiles symbolTiles(qreal dpr);
// A reel's 29 cells from the strip table, top to bottom; empty for a reel outside 1..5.
std::vector<QPixmap> reelCells(int reel, const SymbolTiles& tiles);
QPixmap reelStrip(int reel, qreal dpr);           // 100 x 2900, the cells one under another
QPixmap waysFace(int index, qreal dpr);           // 91 x 41, index 1..5: 3 .. 243 Ways
QPixmap betFace(int index, qreal dpr);            // 91 x 41, index 1..5: Bet 1 .. Bet 20
QPixmap coinsFace(qreal dpr);                     // 89 x 81
QPixmap doubleUpFace(bool enabled, qreal dpr);    // 89 x 81

}
