/*
 * Passes the arguments after the program name to RunLevelTool and returns its result.
 */
#include <iostream>

#include "tools/levels/Commands.h"

int main(int argc, char** argv) {
    return tools::RunLevelTool({argv + 1, argv + argc}, std::cout, std::cerr);
}
