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

bool SoundBank::play(int number)
{
    const QByteArray& wav = buffer(number);
    if (wav.isEmpty())
        return false;
    return output_.play(wav);
}

void SoundBank::stop()
{
    output_.stop();
}

const QByteArray& SoundBank::buffer(int number) const
{
    static const QByteArray none;
    if (number < kFirst || number > kLast)
        return none;
    return buffers_[number - kFirst];
}

}
