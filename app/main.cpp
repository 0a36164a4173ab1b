/*
 * Turns the command line into options and runs the app; bad options end with status 2, a help
 * request with 0.
 */
#include <iostream>

#include "app/App.h"

int main(int argc, char** argv) {
    const engine::Result<app::Options> options = app::ParseOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << "hueslide: " << options.error() << "\nTry hueslide --help.\n";
        return 2;
    }
    if (options->help) {
        std::cout << app::kUsage;
        return 0;
    }
    return app::Run(*options);
}
