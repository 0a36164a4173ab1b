#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

/// Sound effects and music. The first one lives for the whole run; a later one removes itself.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> get;

    Ref<AudioSource> audioSource;
    Ref<AudioSource> musicSource;
    AudioClipPtr ambientTrack, bossTrack;
    AudioClipPtr swipeSound, winSound, loseSound, starUnlockedSound, coinUnlockedSound, clearedLevelSound;
    AudioClipPtr popSound, newCubeSound, completedPatternSound;
    /// The zones' musics, which the menus pick from.
    std::vector<AudioClipPtr> backgroundSounds;
    int currentlyPlayingSoundIndex = 0;

    void PlaySwipeSound() { PlayExternalSound(swipeSound); }
    void PlayWinSound() { PlayExternalSound(winSound); }
    void PlayGameOverSound() { PlayExternalSound(loseSound); }
    void PlayClearedLevelSound() { PlayExternalSound(clearedLevelSound); }
    void PlayUnlockedStarSound() { PlayExternalSound(starUnlockedSound); }
    void PlayUnlockedCoinSound() { PlayExternalSound(coinUnlockedSound); }
    void PlayPopSound() { PlayExternalSound(popSound); }
    void PlayNewCubeSound() { PlayExternalSound(newCubeSound); }
    void PlayCompletedPatternSound() { PlayExternalSound(completedPatternSound); }
    /// Silent while sound effects are off, like all of the above.
    void PlayExternalSound(const AudioClipPtr& clip);

    void TurnOn();
    void TurnOff();
    void FadeMusicToBoss() { FadeMusicTo(bossTrack); }
    void FadeMusicToAmbient() { FadeMusicTo(ambientTrack); }
    void ChangeAmbientMusic(const AudioClipPtr& clip);

protected:
    void Awake() override;

private:
    void FadeMusicTo(const AudioClipPtr& clip);
    void StartFade(const AudioClipPtr& clip, bool fadeOutFirst);
    Sequence AnimFade(AudioClipPtr clip, bool fadeOutFirst);
    void TweenVolume(float end, Ease ease);

    SequenceHandle fade_;
    Tween volumeTween_;
    AudioClipPtr fadeTarget_;
    /// The volume from before the first of a run of overlapping fades.
    float baseVolume_ = 1;
};

}  // namespace game
