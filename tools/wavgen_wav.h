#pragma once
#include <cstdint>
#include <vector>

namespace tavin::wavgen {

// A complete mono PCM RIFF WAV: 8-bit unsigned or 16-bit signed samples.
// Samples are in [-1, 1]; anything beyond is held at the limit.
std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int rate, int bits);

}
