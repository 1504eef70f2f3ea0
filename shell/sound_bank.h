#pragma once
#include "machine/sound_names.h"
#include "platform/sound_output.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <utility>

namespace tavin {

// The seventeen sounds, loaded once from the wave resources RESOURCE_ID_101..117
// and played from memory, one at a time.
class SoundBank {
public:
    static constexpr int kFirst = 101;
    static constexpr int kLast = 117;

    // `prefix` is where the resources live; tests point it at a folder of their own.
    explicit SoundBank(platform::SoundOutput& output, QString prefix = QStringLiteral(":/wave/"))
        : output_(output), prefix_(std::move(prefix))
    {
    }

    // Reads every resource in order; one that is missing leaves its buffer empty.
    void load();
    // An empty buffer stays silent and gives false.
    bool play(Sound sound);
    void stop();
    const QByteArray& buffer(Sound sound) const;

private:
    platform::SoundOutput& output_;
    QString prefix_;
    std::array<QByteArray, kLast - kFirst + 1> buffers_;
};

}
