#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>

#include "app/Prelude.h"
#include "engine/audio/AudioBackend.h"

namespace app {

/// Plays the engine's sounds through SDL_mixer.
class MixerBackend : public AudioBackend {
public:
    /// Becomes the current backend. Without an audio device it logs that and gives null; the game is then
    /// silent.
    static std::unique_ptr<MixerBackend> Open();
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;

private:
    static constexpr int kChannelCount = 48;

    struct Sound {
        Mix_Chunk* chunk = nullptr;
        long lastStartFrame = -1;
    };

    MixerBackend() = default;
    Sound& Decoded(const AudioClip& clip);
    std::optional<int> ChannelOf(VoiceId voice) const;

    std::map<std::filesystem::path, Sound> sounds_;
    std::array<VoiceId, kChannelCount> voiceOnChannel_{};
    VoiceId lastVoice_ = 0;
};

}  // namespace app
