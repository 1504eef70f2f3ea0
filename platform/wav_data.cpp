/*
 * Walks the RIFF chunks of a WAV held in memory, reads little-endian fields byte by byte, and
 * keeps the first fmt chunk and the first data chunk. It accepts only PCM with one or two
 * channels, 8 or 16 bits, a rate of 1000 to 192000 Hz and a matching block size. It then trims the
 * data to whole frames.
 */
#include "platform/wav_data.h"

#include <cstdint>
#include <cstring>

namespace tavin::platform {

namespace {

constexpr int kPcm = 1;

std::uint32_t u32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

std::uint16_t u16(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return std::uint16_t(b[0] | b[1] << 8);
}

bool tagIs(const char* p, const char* tag)
{
    return std::memcmp(p, tag, 4) == 0;
}

}

std::optional<WavData> parseWav(const QByteArray& wav)
{
    const char* bytes = wav.constData();
    const std::int64_t size = wav.size();
    if (size < 12 || !tagIs(bytes, "RIFF") || !tagIs(bytes + 8, "WAVE"))
        return std::nullopt;
    // The RIFF size counts from byte 8. A size that claims more than the buffer holds is refused,
    // and so is one that ends before the WAVE tag.
    const std::int64_t end = 8 + std::int64_t(u32(bytes + 4));
    if (end > size || end < 12)
        return std::nullopt;

    WavData result;
    bool haveFormat = false;
    bool haveData = false;
    std::uint32_t sampleRate = 0;
    int blockAlign = 0;
    for (std::int64_t at = 12; at + 8 <= end;) {
        const char* chunk = bytes + at;
        const std::int64_t body = at + 8;
        const std::int64_t length = u32(chunk + 4);
        // A chunk that runs past the RIFF end is refused, not clipped.
        if (length > end - body)
            return std::nullopt;
        if (tagIs(chunk, "fmt ") && !haveFormat) {
            if (length < 16)
                return std::nullopt;
            const char* f = bytes + body;
            if (u16(f) != kPcm)
                return std::nullopt;
            result.channels = u16(f + 2);
            sampleRate = u32(f + 4);
            blockAlign = u16(f + 12);
            result.bitsPerSample = u16(f + 14);
            haveFormat = true;
        } else if (tagIs(chunk, "data") && !haveData) {
            result.dataOffset = qsizetype(body);
            result.dataSize = qsizetype(length);
            haveData = true;
        }
        // Chunks are padded to an even length: a 7-byte chunk at 12 moves on to 12+8+7+1 = 28.
        at = body + length + (length & 1);
    }
    if (!haveFormat || !haveData)
        return std::nullopt;
    if (result.channels < 1 || result.channels > 2)
        return std::nullopt;
    if (result.bitsPerSample != 8 && result.bitsPerSample != 16)
        return std::nullopt;
    if (sampleRate < 1000 || sampleRate > 192000)
        return std::nullopt;
    result.sampleRate = int(sampleRate);
    if (blockAlign != result.channels * result.bitsPerSample / 8)
        return std::nullopt;
    // For example, 16-bit stereo has blockAlign 4, so a 1003-byte data chunk keeps 1000 bytes.
    result.dataSize -= result.dataSize % blockAlign;
    if (result.dataSize == 0)
        return std::nullopt;
    return result;
}

}
