/*
 * Decides once, in Awake, whether the image beside it goes at once, goes at the unlock event or
 * stays.
 */
#include "game/modes/DisableImageInCalmora.h"

#include "engine/ui/Image.h"
#include "game/modes/InfiniteRVScreen.h"
#include "game/root/RemoteConfigLoader.h"

namespace game {

void DisableImageInCalmora::Awake() {
    auto* image = gameObject()->GetComponent<Image>();
    if (!image || !RemoteConfigLoader::CalmoraConfig.IsEnabled) return;
    if (!RemoteConfigLoader::ComingSoonRV.IsEnabled || InfiniteRVScreen::UnlockDone())
        return image->SetEnabled(false);
    // The image is checked again when the event fires, as it may be gone by then.
    InfiniteRVScreen::OnUnlock.Add(this, [image = Ref(image)] {
        if (image) image->SetEnabled(false);
    });
}

}  // namespace game
