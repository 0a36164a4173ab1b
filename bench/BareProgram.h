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

/// The lowest and the highest of a figure taken several times.
struct Range {
    double low = 0, high = 0;
    void Add(double value);
    bool empty() const { return !taken; }

private:
    bool taken = false;
};

/// The machine's load average over the last minute, to read a ratio beside: the bare program and the game
/// share the cores with whatever else runs.
double LoadAverage();

}  // namespace bench
