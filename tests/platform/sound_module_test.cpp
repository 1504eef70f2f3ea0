#include "platform/sound_module.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tavin::platform {
namespace {

// The module as built, and paths where no module can be loaded from.
TEST(SoundModule, AnOutputOnlyFromALoadedModule)
{
    struct Case {
        const char* name;
        std::string path;
        bool made;
    };
    const Case cases[] = {
        {"the built module", TAVIN_SOUND_MODULE, true},
        {"no such file", "/nonexistent/libtavin-sound.so", false},
        {"no path", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundModule module(c.path);
        EXPECT_EQ(module.createOutput() != nullptr, c.made);
        // Without a module the game goes on silently.
        ModuleSoundOutput output(module);
        EXPECT_FALSE(output.play(QByteArray("not a sound")));
        output.stop();
    }
}

TEST(SoundModule, TheDefaultIsBesideTheProgram)
{
    const std::filesystem::path path = SoundModule::besideProgram();
    EXPECT_EQ(path.filename(), "libtavin-sound.so");
    EXPECT_TRUE(std::filesystem::equivalent(path.parent_path(), std::filesystem::canonical("/proc/self/exe").parent_path()));
}

}
}
