#include "app/MixerBackend.h"

#include "app/LeakCheck.h"

#include <SDL.h>

#include <utility>

#include "engine/core/Time.h"

namespace app {
namespace {

constexpr int kSampleRate = 44100;
/// Sounds are kept decoded in the mixer's format, and the game's are all mono: stereo would double them.
constexpr int kMono = 1;
constexpr int kBufferSamples = 1024;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, kMono, kBufferSamples, nullptr, 0) != 0) {
        // Shutting the audio system down would wait for its device thread, which the player would notice;
        // left up, it costs nothing.
        Log::Warning("No audio device (", SDL_GetError(), "); playing without sound");
        return nullptr;
    }
    Mix_AllocateChannels(kChannelCount);
    std::unique_ptr<MixerBackend> backend(new MixerBackend);
    backend->MakeCurrent();
    return backend;
}

MixerBackend::~MixerBackend() {
    KeepLibrariesForLeakCheck();
    Mix_HaltChannel(-1);
    for (const auto& [file, sound] : sounds_) Mix_FreeChunk(sound.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerBackend::Sound& MixerBackend::Decoded(const AudioClip& clip) {
    const auto [entry, isNew] = sounds_.try_emplace(clip.file);
    if (isNew) entry->second.chunk = Mix_LoadWAV(clip.file.c_str());
    if (isNew && !entry->second.chunk) Log::Error(clip.file.string(), ": ", Mix_GetError());
    return entry->second;
}

VoiceId MixerBackend::Play(const AudioClip& clip, float volume, bool loop) {
    Sound& sound = Decoded(clip);
    // A dozen cubes popping in one frame would add up to one distorted bang.
    const bool repeats = std::exchange(sound.lastStartFrame, Time::frameCount()) == Time::frameCount();
    if (!sound.chunk || (repeats && !loop)) return 0;

    // With every channel busy an effect is dropped, but music takes one over.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0 && loop) channel = Mix_GroupNewer(-1);
    if (channel < 0) return 0;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, sound.chunk, loop ? -1 : 0);
    return voiceOnChannel_[channel] = ++lastVoice_;
}

std::optional<int> MixerBackend::ChannelOf(VoiceId voice) const {
    const auto found = std::ranges::find(voiceOnChannel_, voice);
    if (voice == 0 || found == voiceOnChannel_.end()) return std::nullopt;
    return static_cast<int>(found - voiceOnChannel_.begin());
}

void MixerBackend::SetVolume(VoiceId voice, float volume) {
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
}

void MixerBackend::Pause(VoiceId voice) {
    if (const auto channel = ChannelOf(voice)) Mix_Pause(*channel);
}

void MixerBackend::Resume(VoiceId voice) {
    if (const auto channel = ChannelOf(voice)) Mix_Resume(*channel);
}

void MixerBackend::Stop(VoiceId voice) {
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
}

}  // namespace app
