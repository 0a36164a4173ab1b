#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/Prelude.h"

namespace game {

/// The paint mode of the map scene. While the mode is on it builds the decoration scene, which stands behind
/// the main menu, and tells the menu when the paint screen opens and closes.
class CalmoraManager : public Component {
public:
    /// The paint screen opened; the menu's canvases give way to the scene.
    Event<> OnCalmoraStart;
    Event<> OnCalmoraEnded;
    /// Builds the scene of elements with its `Calmora3DHandler`; may build nothing when the scene is faulty.
    Prefab m_Calmora3DHandlerPrefab;
    /// The camera and the light that the scene is authored to be seen with.
    Ref<Camera> m_Calmora3DHandlerCamera;
    Ref<Light> m_Calmora3DHandlerLight;

    static constexpr int LEVEL_UNLOCK = 8;

    /// The one of the scene: the one awake, else the first found.
    static CalmoraManager* Instance();
    /// Open to the player: through the video timer while it is on, else from `LEVEL_UNLOCK` finished levels
    /// (games played, in pack mode) on, plus `offset`.
    static bool IsUnlocked(int offset);

protected:
    void Awake() override;

private:
    static inline Ref<CalmoraManager> _instance;
};

}  // namespace game
