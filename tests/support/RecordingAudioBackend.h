/*
 * Turns audio calls into text for tests to compare: starting a clip hands out the next voice
 * number, and later calls on that number are written down under the clip's name.
 */
#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Writes down what would have been heard, as lines such as "play Audio/win".
class RecordingAudioBackend : public AudioBackend {
public:
    std::vector<std::string> events;

    VoiceId Play(const AudioClip& clip, float, bool) override {
        voices_.push_back(clip.name);
        // The first clip gets voice 1, so voice 0 never belongs to a clip.
        const auto voice = static_cast<VoiceId>(voices_.size());
        Record("play ", voice);
        return voice;
    }
    void Pause(VoiceId voice) override { Record("pause ", voice); }
    void Resume(VoiceId voice) override { Record("resume ", voice); }
    void Stop(VoiceId voice) override { Record("stop ", voice); }

private:
    void Record(const char* verb, VoiceId voice) {
        // Voice 1 reads voices_[0]; a number not handed out adds no line.
        if (voice > 0 && voice <= std::ssize(voices_)) events.push_back(verb + voices_[voice - 1]);
    }

    std::vector<std::string> voices_;
};

}  // namespace engine
