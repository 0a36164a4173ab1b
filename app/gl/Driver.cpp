/*
 * Recognises Mesa's CPU rasterizers by name and adjusts glibc's heap; with another C library the
 * heap functions do nothing.
 */
#include "app/gl/Driver.h"

#include <epoxy/gl.h>

#include <string_view>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace app {

bool DrawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Without a current context the name is null, which counts as not software.
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
}

void KeepFreedHeap() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, kKeptFreedHeap);
#endif
}

void HandBackFreedHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace app
