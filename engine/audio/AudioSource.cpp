/*
 * Drives one backend voice and keeps the play state by adding up game time, without asking the
 * backend whether the voice has ended.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Time.h"

namespace engine {

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip != clip_) Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (state_ != State::Stopped) AudioBackend::Current().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    // A paused source resumes its voice; in any other state the old voice is stopped first, so a
    // source never holds two.
    if (state_ == State::Paused) return UnPause();
    Stop();
    if (!clip_) return;
    voice_ = AudioBackend::Current().Play(*clip_, volume_, loop);
    state_ = State::Playing;
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    AudioBackend::Current().Pause(voice_);
    state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    AudioBackend::Current().Resume(voice_);
    state_ = State::Playing;
}

void AudioSource::Stop() {
    if (state_ != State::Stopped) AudioBackend::Current().Stop(voice_);
    Forget();
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (clip) AudioBackend::Current().Play(*clip, volume_ * volumeScale, false);
}

void AudioSource::Update() {
    if (state_ != State::Playing) return;
    time_ += Time::deltaTime();
    if (time_ < clip_->length) return;
    if (loop && clip_->length > 0) {
        // The overshoot is carried into the next round: at 2.1 seconds a 2 second clip reads 0.1.
        // The length test above keeps the divisor from being zero.
        time_ = std::fmod(time_, clip_->length);
    } else {
        Forget();
    }
}

// Sends the backend nothing: a clip that ran out needs no stop, and a clone's copied voice still
// belongs to the original.
void AudioSource::Forget() {
    state_ = State::Stopped;
    voice_ = 0;
    time_ = 0;
}

}  // namespace engine
