/*
 * Plays effects as one-shots on one source and fades music on another. Every change of music goes
 * through StartFade, which stops the running sequence and starts AnimFade; that lowers the volume,
 * swaps the clip in silence and climbs back to baseVolume_.
 */
#include "game/root/SoundManager.h"

#include "engine/tween/Tweens.h"
#include "game/root/R.h"

namespace game {
namespace {
constexpr float kFadeSeconds = 0.35f;
}

void SoundManager::Awake() {
    if (get) return Destroy(gameObject());
    get = this;
    gameObject()->DontDestroyOnLoad();
}

void SoundManager::PlayExternalSound(const AudioClipPtr& clip) {
    if (R::get && R::get->hasSfx) audioSource->PlayOneShot(clip);
}

void SoundManager::TurnOn() {
    if (!musicSource->isPlaying()) musicSource->Play();
}

void SoundManager::TurnOff() {
    musicSource->Pause();
}

void SoundManager::FadeMusicTo(const AudioClipPtr& clip) {
    // During a fade the source may still hold the old clip, so the request is compared with the
    // fade's target; asking again for that track does not restart it.
    if (clip != (fade_.IsRunning() ? fadeTarget_ : musicSource->clip())) StartFade(clip, true);
}

void SoundManager::ChangeAmbientMusic(const AudioClipPtr& clip) {
    if (clip == ambientTrack) return;
    ambientTrack = clip;
    StartFade(clip, musicSource->isPlaying());
}

void SoundManager::StartFade(const AudioClipPtr& clip, bool fadeOutFirst) {
    // Read only when no fade is running: a fade caught at half volume would otherwise make that
    // half the level for good.
    if (!fade_.IsRunning()) baseVolume_ = musicSource->volume();
    fade_.Stop();
    fadeTarget_ = clip;
    fade_ = StartSequence(AnimFade(clip, fadeOutFirst));
}

Sequence SoundManager::AnimFade(AudioClipPtr clip, bool fadeOutFirst) {
    if (fadeOutFirst) {
        TweenVolume(0, Ease::InQuad);
        co_await Wait(kFadeSeconds);
    }
    musicSource->SetVolume(0);
    musicSource->SetClip(clip);
    if (R::get && R::get->hasMusic) musicSource->Play();
    TweenVolume(baseVolume_, fadeOutFirst ? Ease::OutQuad : Ease::InQuad);

    // A scene load kills every tween, this one too, and the music must not stay half faded.
    co_await Wait(kFadeSeconds);
    musicSource->SetVolume(baseVolume_);
}

void SoundManager::TweenVolume(float end, Ease ease) {
    AudioSource* music = musicSource;
    // Two live tweens would pull the same volume to different ends.
    volumeTween_.Kill();
    volumeTween_ = Tweens::To(
        music, [music] { return music->volume(); }, [music](float volume) { music->SetVolume(volume); }, end,
        kFadeSeconds);
    volumeTween_.SetEase(ease);
}

}  // namespace game
