#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// Keeps the text of its element in the current language.
class Translator : public Component {
public:
    std::string key;
    bool _atStart = true;
    bool _onEnable = false;

    explicit Translator(std::string translationKey) : key(std::move(translationKey)) {}

    virtual void Translate(const std::string& language = "");
    void UpdateRightToLeft();

protected:
    /// Says so when its object has no text to keep.
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    Text* textMesh() const { return gameObject()->GetComponent<Text>(); }
};

}  // namespace game
