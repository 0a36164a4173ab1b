#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

/// One playing of a clip; 0 is none.
using VoiceId = int;

/// Where sound goes. This base is the silent backend. Calls for a voice that has ended do nothing.
class AudioBackend {
public:
    virtual ~AudioBackend();

    virtual VoiceId Play(const AudioClip&, float /*volume*/, bool /*loop*/) { return 0; }
    virtual void SetVolume(VoiceId, float /*volume*/) {}
    virtual void Pause(VoiceId) {}
    virtual void Resume(VoiceId) {}
    virtual void Stop(VoiceId) {}

    /// Routes every audio source here for as long as this backend lives.
    void MakeCurrent();
    static AudioBackend& Current();
};

}  // namespace engine
