/*
 * Copies the authored camera and light settings onto the objects these components sit on, once, as
 * they wake. The camera takes its reference from CalmoraManager, the light from Calmora3DHandler;
 * if a needed piece is absent, the object keeps its own settings.
 */
#include "game/modes/CalmoraSceneSetup.h"

#include "game/modes/Calmora3DHandler.h"
#include "game/modes/CalmoraManager.h"
#include "game/root/RemoteConfigLoader.h"

namespace game {

void CalmoraCameraSetup::Awake() {
    const CalmoraManager* manager = CalmoraManager::Instance();
    auto* camera = gameObject()->GetComponent<Camera>();
    if (!RemoteConfigLoader::CalmoraConfig.IsEnabled || !manager || !manager->m_Calmora3DHandlerCamera ||
        !camera)
        return;
    const Camera& reference = *manager->m_Calmora3DHandlerCamera;
    camera->fieldOfView = reference.fieldOfView;
    transform()->SetPosition(reference.transform()->position());
    transform()->SetRotation(reference.transform()->rotation());
}

void CalmoraLightSetup::Awake() {
    const Calmora3DHandler* handler = Calmora3DHandler::Instance();
    auto* light = gameObject()->GetComponent<Light>();
    // CalmoraManager::Awake() hands the reference light to the handler, so waking before that
    // leaves this light as it was.
    if (!RemoteConfigLoader::CalmoraConfig.IsEnabled || !handler || !handler->LightSetup || !light) return;
    const Light& reference = *handler->LightSetup;
    light->shadows = reference.shadows;
    transform()->SetPosition(reference.transform()->position());
    transform()->SetRotation(reference.transform()->rotation());
}

}  // namespace game
