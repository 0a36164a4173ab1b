#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

/// Plays one clip at a time, and one-shots over it. Its state follows game time, so it reads the same
/// with every backend.
class AudioSource : public Component {
public:
    /// Takes effect at the next `Play`.
    bool loop = false;

    const AudioClipPtr& clip() const { return clip_; }
    /// Another clip stops the one that is playing.
    void SetClip(AudioClipPtr clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);

    /// From the start, or from where it was paused.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    /// Cannot be stopped, and plays on when the source is gone.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);

    bool isPlaying() const { return state_ == State::Playing; }
    /// Seconds into the clip.
    float time() const { return time_; }

protected:
    void Update() override;
    void OnDisable() override { Stop(); }
    void OnCloned(const CloneMap&) override { Forget(); }

private:
    enum class State { Stopped, Playing, Paused };
    void Forget();

    AudioClipPtr clip_;
    float volume_ = 1;
    float time_ = 0;
    State state_ = State::Stopped;
    VoiceId voice_ = 0;
};

}  // namespace engine
