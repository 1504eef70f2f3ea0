/*
 * Builds a mono PCM WAV file in memory. encodeWav writes the 44-byte RIFF, fmt and data header
 * through the little-endian helpers, then converts each clamped sample, then adds a pad byte when
 * the data length is odd.
 */
#include "tools/wavgen_wav.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tavin::wavgen {

namespace {

// Writes the low 16 bits of v with the least significant byte first, as RIFF requires.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

void putTag(std::vector<std::uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}

std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int rate, int bits)
{
    if (bits != 8 && bits != 16)
        throw std::invalid_argument("only 8-bit and 16-bit PCM");
    const std::uint32_t bytesPerSample = bits / 8;
    const std::uint32_t dataBytes = samples.size() * bytesPerSample;
    // RIFF chunks are word aligned: an odd data chunk gets one pad byte.
    const std::uint32_t pad = dataBytes & 1;

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes + pad);
    putTag(out, "RIFF");
    // The RIFF size counts everything after this field: 36 header bytes plus the data and pad.
    put32(out, 36 + dataBytes + pad);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);   // PCM
    put16(out, 1);   // mono
    put32(out, rate);
    put32(out, rate * bytesPerSample);
    put16(out, bytesPerSample);
    put16(out, bits);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : samples) {
        const double x = std::clamp(static_cast<double>(s), -1.0, 1.0);
        if (bits == 8) {
            // 8-bit WAV is unsigned and centred on 128, so -1 maps to 1, 0 to 128 and 1 to 255.
            out.push_back(static_cast<std::uint8_t>(std::lround(128.0 + 127.0 * x)));
        } else {
            // -1 gives -32767, stored as two's complement.
            put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(32767.0 * x))));
        }
    }
    if (pad)
        out.push_back(bits == 8 ? 128 : 0);
    return out;
}

}
