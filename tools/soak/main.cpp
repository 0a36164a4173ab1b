#include <iostream>

#include "tools/soak/Soak.h"

int main(int argc, char** argv) {
    const engine::Result<tools::SoakOptions> options = tools::ParseSoakOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << "hueslide-soak: " << options.error() << "\nTry hueslide-soak --help.\n";
        return 2;
    }
    if (options->help) {
        std::cout << tools::kSoakUsage;
        return 0;
    }
    return tools::Soak(*options, std::cout, std::cerr);
}
