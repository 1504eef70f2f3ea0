#pragma once
#include "platform/sound_output.h"

#include <future>
#include <memory>
#include <string>

namespace tavin::platform {

// Qt Multimedia and the sound server's libraries are many: loading them before main would hold
// up the window by as much. The audio output lives in a module of its own, loaded on a thread
// of its own while the window is built.
class SoundModule {
public:
    // The module beside the program's own file, wherever it was started from.
    static std::string besideProgram();

    // Starts loading the module at this path; safe before the QApplication exists.
    explicit SoundModule(std::string path = besideProgram());
    ~SoundModule();  // waits for it
    SoundModule(const SoundModule&) = delete;
    SoundModule& operator=(const SoundModule&) = delete;

    // A new output from the module; nullptr when it could not be loaded (said once on stderr).
    // Waits for the loading.
    std::unique_ptr<SoundOutput> createOutput();

private:
    using Create = SoundOutput* (*)();
    std::shared_future<Create> loading_;
};

// The module's output, made at the first sound.
class ModuleSoundOutput : public SoundOutput {
public:
    explicit ModuleSoundOutput(SoundModule& module) : module_(module) {}
    bool play(const QByteArray& wav) override;
    void stop() override;

private:
    SoundOutput* output();

    SoundModule& module_;
    std::unique_ptr<SoundOutput> output_;
    bool asked_ = false;
};

}
