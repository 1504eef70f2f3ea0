/*
 * Seeds a 64-bit Mersenne Twister from eight random_device words and maps each of its outputs into
 * [0, 1).
 */
#include "platform/system_random_source.h"

#include <array>

namespace tavin::platform {

namespace {

std::mt19937_64 seededEngine()
{
    std::random_device entropy;
    std::array<std::random_device::result_type, 8> words;
    for (auto& w : words)
        w = entropy();
    std::seed_seq seed(words.begin(), words.end());
    return std::mt19937_64(seed);
}

}

SystemRandomSource::SystemRandomSource() : engine_(seededEngine()) {}

double SystemRandomSource::uniform()
{
    // The top 53 bits times 2^-53; the largest, 2^53−1, gives 1−2^-53, which is below 1.
    return double(engine_() >> 11) * 0x1.0p-53;
}

}
