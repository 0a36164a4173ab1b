#include "app/gl/Driver.h"

#include <epoxy/gl.h>

#include <string_view>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace app {

bool DrawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
}

void KeepFreedHeap() {
#ifdef __GLIBC__
    constexpr int kKept = 64 << 20;
    mallopt(M_TRIM_THRESHOLD, kKept);
#endif
}

}  // namespace app
