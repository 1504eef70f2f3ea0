/*
 * Reads the numbered wave resources into fixed buffers once, then plays a sound from the buffer
 * its enum value picks.
 */
#include "shell/sound_bank.h"

#include <QFile>

namespace tavin {

void SoundBank::load()
{
    for (int n = kFirst; n <= kLast; ++n) {
        QByteArray& buffer = buffers_[n - kFirst];
        QFile file(prefix_ + QStringLiteral("RESOURCE_ID_") + QString::number(n));
        buffer = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
}

bool SoundBank::play(Sound sound)
{
    const QByteArray& wav = buffer(sound);
    if (wav.isEmpty())
        return false;
    return output_.play(wav);
}

void SoundBank::stop()
{
    output_.stop();
}

const QByteArray& SoundBank::buffer(Sound sound) const
{
    static const QByteArray none;
    // Sound 103 reads buffers_[2]; a number outside 101 to 117 gets the shared empty buffer, which
    // play refuses.
    const int number = static_cast<int>(sound);
    if (number < kFirst || number > kLast)
        return none;
    return buffers_[number - kFirst];
}

}
