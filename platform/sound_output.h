#pragma once
#include <QByteArray>

namespace tavin::platform {

// Plays one whole RIFF WAV held in memory, in the background, one at a time.
// Without an audio device it stays silent; it never blocks.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Ends whatever plays and starts this one. False when the data cannot be played.
    virtual bool play(const QByteArray& wav) = 0;
    virtual void stop() = 0;
};

}
