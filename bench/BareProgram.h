#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <optional>

namespace bench {

/// What the bare SDL2 + GL program printed: the least a lit board costs on this machine's GL.
struct BareRun {
    double firstFrameSeconds = 0;
    double framesPerSecond = 0;
};

/// Runs the bare program that the environment variable HUESLIDE_GL_BASELINE names. Nothing when it is not
/// named or does not answer.
std::optional<BareRun> RunBareProgram(int frames, int samples, glm::ivec2 size, bool shaderCache = true);

/// The bare program's frame rate, run before and after `measure` so that a drifting machine evens out.
std::optional<double> BareFramesPerSecondAround(int frames, int samples, glm::ivec2 size,
                                                const std::function<void()>& measure);

}  // namespace bench
