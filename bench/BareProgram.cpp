#include "bench/BareProgram.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/gl/Driver.h"
#include "bench/ChildProcess.h"

namespace bench {

std::optional<BareRun> RunBareProgram(int frames, int samples, glm::ivec2 size, bool shaderCache) {
    const char* program = std::getenv("HUESLIDE_GL_BASELINE");
    if (!program) return std::nullopt;
    const std::vector<std::string> command = {program, std::to_string(frames), std::to_string(samples),
                                              std::to_string(size.x), std::to_string(size.y)};
    // The heap kept as the game keeps it on a software renderer: the ratios then compare the drawing, not
    // how often freed pages are handed back and faulted in again.
    std::vector<std::string> environment = {"GLIBC_TUNABLES=glibc.malloc.trim_threshold=" +
                                            std::to_string(app::kKeptFreedHeap)};
    if (!shaderCache) environment.push_back("MESA_SHADER_CACHE_DISABLE=true");
    for (const std::string& line :
         RunProgram(command, environment, [](const std::string&) { return false; })) {
        BareRun run;
        if (std::sscanf(line.c_str(), "first_frame_s=%lf fps=%lf", &run.firstFrameSeconds,
                        &run.framesPerSecond) == 2)
            return run;
    }
    return std::nullopt;
}

void Range::Add(double value) {
    low = taken ? std::min(low, value) : value;
    high = taken ? std::max(high, value) : value;
    taken = true;
}

double LoadAverage() {
    double load = 0;
    return getloadavg(&load, 1) == 1 ? load : 0;
}

}  // namespace bench
