#include "bench/BareProgram.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "bench/ChildProcess.h"

namespace bench {

std::optional<BareRun> RunBareProgram(int frames, int samples, glm::ivec2 size, bool shaderCache) {
    const char* program = std::getenv("HUESLIDE_GL_BASELINE");
    if (!program) return std::nullopt;
    const std::vector<std::string> command = {program, std::to_string(frames), std::to_string(samples),
                                              std::to_string(size.x), std::to_string(size.y)};
    std::vector<std::string> environment;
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

std::optional<double> BareFramesPerSecondAround(int frames, int samples, glm::ivec2 size,
                                                const std::function<void()>& measure) {
    const std::optional<BareRun> before = RunBareProgram(frames, samples, size);
    measure();
    const std::optional<BareRun> after = RunBareProgram(frames, samples, size);
    if (!before || !after) return std::nullopt;
    return (before->framesPerSecond + after->framesPerSecond) / 2;
}

}  // namespace bench
