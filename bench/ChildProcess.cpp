/*
 * Runs a program and returns its standard output and error, mixed, as lines. Each line is shown to
 * `enough` as it arrives; once that says yes, the child is sent SIGTERM, and reading goes on until
 * the pipe closes.
 */
#include "bench/ChildProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

extern char** environ;

namespace bench {

std::vector<std::string> RunProgram(const std::vector<std::string>& command,
                                    const std::vector<std::string>& environment,
                                    const std::function<bool(const std::string& line)>& enough) {
    std::vector<std::string> variables = environment;
    // Inherited variables come after the given ones, so a lookup that takes the first of two equal
    // names finds the caller's.
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& text : texts) list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<std::string> arguments = command;

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t child = 0;
    // The command needs at least the program's path, which is not searched for in PATH.
    const int failed = posix_spawn(&child, arguments[0].c_str(), &actions, nullptr,
                                   pointers(arguments).data(), pointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    // While this end stayed open here, reading would never come to an end.
    close(pipeEnds[1]);
    if (failed) {
        close(pipeEnds[0]);
        return {};
    }

    std::vector<std::string> lines;
    FILE* output = fdopen(pipeEnds[0], "r");
    bool asked = false;
    for (std::string line; !feof(output);) {
        const int c = std::fgetc(output);
        // The end of output closes a line too, so "a\n" gives "a" and an empty line.
        if (c != '\n' && c != EOF) {
            line += static_cast<char>(c);
            continue;
        }
        if (!asked && enough(line)) asked = kill(child, SIGTERM) == 0;
        lines.push_back(std::exchange(line, ""));
    }
    fclose(output);
    // Waits only after the pipe is drained, as a child blocked on a full pipe would never exit.
    waitpid(child, nullptr, 0);
    return lines;
}

}  // namespace bench
