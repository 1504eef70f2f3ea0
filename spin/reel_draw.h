#pragma once
#include "spin/spin_record.h"

#include <cstdint>

namespace tavin {

// The stop 1..22 for a uniform value u in [0, 1): the integer part of 22 u, plus 1.
// A value outside [0, 1) from a faulty source is held to the nearest stop.
std::int16_t drawStop(double u);

// Sets the reel's stop and target and records its three visible cells: codes into the
// tallies, wild marks, and the clef's cell when its row is in play at the ways level.
void recordReel(SpinRecord& record, int reel, std::int16_t stop, std::int16_t waysLevel);

// One reel's draw as a spin makes it; u comes from the platform's source, never reseeded here.
void drawReel(SpinRecord& record, int reel, double u, std::int16_t waysLevel);

}
