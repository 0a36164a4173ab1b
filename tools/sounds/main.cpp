#include <iostream>

#include "tools/sounds/Score.h"

// Synthesises the game's effects and music into a folder. The build runs it.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: hueslide-sounds FOLDER\n";
        return 2;
    }
    tools::Sounds sounds = tools::ComposeEffects();
    sounds.merge(tools::ComposeMusic());
    for (const auto& [name, track] : sounds) {
        const std::filesystem::path file = std::filesystem::path(argv[1]) / (name + ".wav");
        if (track.WriteWav(file)) continue;
        std::cerr << "cannot write " << file.string() << '\n';
        return 1;
    }
    return 0;
}
