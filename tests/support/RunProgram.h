#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace test {

struct ProgramRun {
    int exitCode;
    /// Standard output and standard error together.
    std::string output;
};

/// Runs the game's executable through the shell.
inline ProgramRun RunGame(const std::string& arguments, const std::string& environment = "") {
    FILE* pipe = popen((environment + " '" HUESLIDE_PROGRAM "' " + arguments + " 2>&1").c_str(), "r");
    std::string output;
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace test
