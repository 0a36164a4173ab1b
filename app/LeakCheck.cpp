#include "app/LeakCheck.h"

#include <dlfcn.h>
#include <link.h>

// Leaks of the system's libraries that the game cannot mend: each keeps something for the life of the
// process. Built into the program so that a debug build run by hand reports only the game's own leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libdbus-1\n"
           "leak:libX11\n"
           "leak:libGLX_mesa\n"
           "leak:libgallium\n"
           "leak:swrast_dri\n"
           "leak:libLLVM\n"
           "leak:libSDL2\n";
}

namespace app {

void KeepLibrariesForLeakCheck() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // RTLD_NOLOAD only marks a library already there; the handle is kept on purpose.
            if (info->dlpi_name && *info->dlpi_name)
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace app
