/*
 * Loads the sound module with dlopen on a thread that the constructor starts, and passes its
 * factory function on through a shared future. createOutput() waits for that future and calls the
 * factory. ModuleSoundOutput asks for an output only at its first play or stop, then forwards each
 * call to it, and stays silent when none came. The destructor waits for the loading, so the thread
 * is done before the object goes.
 */
#include "platform/sound_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <system_error>

namespace tavin::platform {

namespace {

constexpr const char* kCreate = "tavinCreateSoundOutput";

// Always by its full path, so that no search path decides which file is loaded. The module is
// never unloaded: outputs it made may live until the process ends.
SoundOutput* (*loadModule(const std::string& path))()
{
    if (path.empty()) {
        std::cerr << "slot-tavin: no sound: the program's own folder is unknown\n";
        return nullptr;
    }
    // RTLD_NOW resolves every symbol at load, so a missing library shows here and not at the first
    // sound; RTLD_LOCAL keeps the module's symbols out of later symbol lookups.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::cerr << "slot-tavin: no sound: " << dlerror() << '\n';
        return nullptr;
    }
    auto create = reinterpret_cast<SoundOutput* (*)()>(dlsym(module, kCreate));
    if (!create)
        std::cerr << "slot-tavin: no sound: " << path << " has no " << kCreate << '\n';
    return create;
}

}

std::string SoundModule::besideProgram()
{
    std::error_code error;
    // On error the path is empty, and loadModule then reports that there is no sound.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : (program.parent_path() / "libtavin-sound.so").string();
}

SoundModule::SoundModule(std::string path)
    : loading_(std::async(std::launch::async, loadModule, std::move(path)).share())
{
}

SoundModule::~SoundModule() { loading_.wait(); }

std::unique_ptr<SoundOutput> SoundModule::createOutput()
{
    const Create create = loading_.get();
    return std::unique_ptr<SoundOutput>(create ? create() : nullptr);
}

SoundOutput* ModuleSoundOutput::output()
{
    // asked_ is kept apart from output_ so that a failed load, which gives nullptr, is not tried
    // again at each sound.
    if (!asked_) {
        asked_ = true;
        output_ = module_.createOutput();
    }
    return output_.get();
}

bool ModuleSoundOutput::play(const QByteArray& wav)
{
    SoundOutput* out = output();
    return out && out->play(wav);
}

void ModuleSoundOutput::stop()
{
    if (SoundOutput* out = output())
        out->stop();
}

}
