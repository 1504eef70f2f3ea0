#pragma once
#include <QPixmap>
#include <vector>

// Animation frames, in image-list order (the first element is image 1).
namespace tavin::art {

std::vector<QPixmap> clefFrames(qreal dpr);       // 11 x (100 x 100): the turning clef
std::vector<QPixmap> portraitFrames(qreal dpr);   // 14 x (100 x 100)
std::vector<QPixmap> ballFrames(qreal dpr);       // 7 x (100 x 100): six flashing balls, then the blank tile

}
