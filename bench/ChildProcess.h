#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

/// Runs a program with these arguments and extra environment ("NAME=value"), reading what it writes on
/// both its outputs line by line. Once `enough` says so of a line the program is asked to quit. Returns
/// the lines, or nothing when the program could not be started.
std::vector<std::string> RunProgram(const std::vector<std::string>& command,
                                    const std::vector<std::string>& environment,
                                    const std::function<bool(const std::string& line)>& enough);

}  // namespace bench
