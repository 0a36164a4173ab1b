#pragma once

#include <sstream>

#include "tests/support/GameTest.h"
#include "tools/levels/Commands.h"

namespace test {

/// Runs the level tool as its command line would, keeping what it printed.
class LevelToolFixture : public GameTest {
protected:
    int Run(const std::vector<std::string>& arguments) {
        std::ostringstream stream;
        const int exitCode = tools::RunLevelTool(arguments, stream, stream);
        output = stream.str();
        return exitCode;
    }

    std::string output;
};

}  // namespace test
