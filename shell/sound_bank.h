#pragma once
#include "platform/sound_output.h"

#include <QByteArray>
#include <array>

namespace tavin {

// The seventeen sounds, loaded once from the wave resources RESOURCE_ID_101..117
// and played from memory, one at a time.
class SoundBank {
public:
    static constexpr int kFirst = 101;
    static constexpr int kLast = 117;

    explicit SoundBank(platform::SoundOutput& output) : output_(output) {}

    // Reads every resource in order; one that is missing leaves its buffer empty.
    void load();
    // Plays sound `number` (101..117). An empty buffer stays silent and gives false.
    bool play(int number);
    void stop();
    const QByteArray& buffer(int number) const;

private:
    platform::SoundOutput& output_;
    std::array<QByteArray, kLast - kFirst + 1> buffers_;
};

}
