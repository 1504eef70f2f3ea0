#pragma once
#include <QByteArray>
#include <optional>

namespace tavin::platform {

// Where the samples of an uncompressed PCM RIFF WAV lie and how they are laid out.
struct WavData {
    int sampleRate = 0;
    int channels = 0;        // 1 or 2
    int bitsPerSample = 0;   // 8 (unsigned) or 16 (signed)
    qsizetype dataOffset = 0;
    qsizetype dataSize = 0;  // whole frames only
};

// Nothing for data that is not a complete PCM WAV of a supported kind.
std::optional<WavData> parseWav(const QByteArray& wav);

}
