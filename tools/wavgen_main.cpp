// Synthesizes the game's sounds into RESOURCE_ID_<n>.wav files in the given folder.
#include "tools/wavgen_sounds.h"
#include "tools/wavgen_wav.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    using namespace tavin::wavgen;
    // Exactly one argument, the output folder, is accepted; a wrong count exits with 2, kept apart
    // from the 1 used when rendering or writing fails.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path folder(argv[1]);
        // Also creates any missing parent folders, and does nothing if the folder already exists.
        std::filesystem::create_directories(folder);
        // Each design is rendered, encoded at its own rate and bit depth, and written under its
        // id. The first exception stops the loop and leaves the files already written in place.
        for (const SoundDesign& design : soundDesigns()) {
            const Rendered sound = render(design);
            const auto bytes = encodeWav(sound.samples, design.rate, design.bits);
            const auto path = folder / ("RESOURCE_ID_" + std::to_string(design.id) + ".wav");
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!out)
                throw std::runtime_error("cannot write " + path.string());
            // A tune that runs past its length is cut off mid-note: say so.
            if (sound.musicEnds > design.seconds)
                std::fprintf(stderr, "wavgen: sound %d plays to %.2f s but lasts %.2f s\n", design.id,
                             sound.musicEnds, design.seconds);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wavgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
