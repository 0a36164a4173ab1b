#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace game {

// The cube shooter's numbers: how fast cubes leave, how a block fills, what a storey pays, and the
// figures its screens show.

/// How fast shots leave, chosen from the cubes the player brings.
struct ShotPace {
    /// From this many cubes on, shots leave every `kFastGap` and flights are short.
    static constexpr int kFastVersionCubes = 500;
    static constexpr float kFastGap = 0.01f;

    bool fast = false;
    /// The longest gap between two shots; the shortest is half of it.
    float timeBetweenCube = 0.06f;

    /// 0.06 s up to 100 cubes, falling evenly to 0.04 s at 200 and beyond.
    static ShotPace For(int cubes);
    /// The gap after a shot, `random01` from 0 (the shortest) to 1 (the longest).
    float Gap(float random01) const;
};

/// When shots leave: after a first delay, then at most one a frame, each followed by a gap. The wait runs
/// down whether or not anything is shot, so after a pause shots follow frame after frame until it has
/// caught up, as far as `ready` allows.
class ShotClock {
public:
    explicit ShotClock(float firstDelay = 2) : wait_(firstDelay) {}

    /// One frame of `frameTime`; true when a shot leaves in it, which it does once the wait has run out and
    /// `ready` holds (a finger down, an idle cube, cubes left). `gap` is asked for only then.
    template <class Gap>
    bool Frame(float frameTime, bool ready, Gap gap) {
        wait_ -= frameTime;
        if (wait_ >= 0 || !ready) return false;
        wait_ += gap();
        return true;
    }
    float wait() const { return wait_; }

private:
    float wait_;
};

/// The dissolve look of a block at fill `fraction`: 2.2 at none, -1 when full. 3 shows an empty block.
float DissolveValue(float fraction);
inline constexpr float kEmptyDissolve = 3;

/// Whether completing storey number `completed` pays: always in the filling variant, every fourth storey
/// in the plain one.
bool StoreyPays(bool filling, int completed);

/// The skin offered when the bank has passed the first threshold above `starsAtBeginning`, if any, and
/// while `starsPerSkin` can make thresholds at all.
std::optional<int> ShooterSkinOffer(int starsAtBeginning, int bank, int starsPerSkin, int skinCount);

/// The checkpoint below a tower `height` units high: 20 up to 25, 40 from 30 to 45, and so on; the marker
/// moves on once the tower is 7 units past it.
int CheckpointFor(float height);

/// How many cube icons fly to the map button for the cubes earned since it last showed `shown`.
int CountUpIcons(int shown, int cubes);

/// An authored curve through its keys, straight between them and flat beyond the ends.
struct Curve {
    /// (time, value), by rising time.
    std::vector<std::pair<float, float>> keys;

    float Evaluate(float time) const;
};

}  // namespace game
