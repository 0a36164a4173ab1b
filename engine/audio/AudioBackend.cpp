/*
 * Keeps the backend that sound goes to: the last one made current until it is destroyed, otherwise
 * a silent one.
 */
#include "engine/audio/AudioBackend.h"

namespace engine {
namespace {
AudioBackend* current = nullptr;
}

AudioBackend::~AudioBackend() {
    if (current == this) current = nullptr;
}

void AudioBackend::MakeCurrent() {
    current = this;
}

AudioBackend& AudioBackend::Current() {
    static AudioBackend silent;
    return current ? *current : silent;
}

}  // namespace engine
