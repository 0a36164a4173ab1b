/*
 * Lays out, captions and colours the headings over the skin menu. Awake reads from the shop config
 * whether board skins are on and keeps the opposite in m_IsDefaultHeader. While that flag is set,
 * Mark does nothing, so a lone heading keeps its default colour. EnableTabButtons puts both
 * headings in the default colour, and a later tab selection highlights one.
 */
#include "game/meta/SkinHeaderButtons.h"

#include <cmath>

#include "game/root/RemoteConfigLoader.h"
#include "game/root/Translator.h"
#include "game/root/U.h"

namespace game {
namespace {

/// A caption follows the language, so it changes by its key.
void Caption(Text* text, const char* key) {
    if (!text) return;
    auto* translator = text->gameObject()->GetComponent<Translator>();
    if (!translator) translator = text->gameObject()->AddComponent<Translator>(key);
    // A translator that was already there still holds its former key, so the key is set and the
    // text translated in either case.
    translator->key = key;
    translator->Translate();
}

}  // namespace

void SkinHeaderButtons::Awake() {
    const bool boards = RemoteConfigLoader::ShopRemoteConfig.IsBoardSkinEnabled;
    m_IsDefaultHeader = !boards;
    EnableTabButtons(boards);
}

void SkinHeaderButtons::EnableTabButtons(bool _IsEnabled) {
    SetActive(m_CubeHeaderButtonImg, true);
    Caption(m_CubeHeaderButtonText, _IsEnabled ? c_CubeHeaderText : c_DefaultHeader);
    SetActive(m_BoardHeaderButtonImg, _IsEnabled);
    // A lone heading stands in the middle of the row; two tabs share it, one each side.
    if (m_CubeHeaderButtonImg && m_BoardHeaderButtonImg) {
        // The board heading stays put and the cube heading mirrors it: with the board at 150 the
        // cube goes to -150. The absolute value keeps the cube on the left whatever the sign.
        const float side = std::abs(m_BoardHeaderButtonImg->transform()->AsRect()->anchoredPosition.x);
        m_CubeHeaderButtonImg->transform()->AsRect()->anchoredPosition.x = _IsEnabled ? -side : 0;
    }
    Caption(m_BoardHeaderButtonText, _IsEnabled ? c_BoardHeaderText : c_DefaultHeader);
    for (Image* image : {m_CubeHeaderButtonImg.get(), m_BoardHeaderButtonImg.get()}) {
        if (image) image->color = m_DefaultColor;
    }
}

void SkinHeaderButtons::SelectCubeTab() {
    Mark(m_CubeHeaderButtonImg, m_BoardHeaderButtonImg);
}

void SkinHeaderButtons::SelectBoardTab() {
    Mark(m_BoardHeaderButtonImg, m_CubeHeaderButtonImg);
}

void SkinHeaderButtons::Mark(Image* chosen, Image* other) {
    if (m_IsDefaultHeader) return;
    if (chosen) chosen->color = m_SelectedColor;
    if (other) other->color = m_DefaultColor;
}

}  // namespace game
