/*
 * Checks which text Localization returns for a device locale, a forced language or a language
 * argument, and what it does where the table has gaps. Tests that need a special table write
 * LocData.json first, because the table and language must be in place before the first lookup. The
 * debug key tests go through Input and a frame step, the way a player's key press would.
 */
#include "game/root/Localization.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "game/root/Translator.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

using Json = nlohmann::json;

class Translation : public GameTest {
protected:
    // The selected index 5 is past the end of the two sheets, yet lookups must land on the last
    // one, "New". "Short" lacks its French text on purpose.
    void UseSmallTable() {
        temp.Write("LocData.json", R"({"selectedSheetIndex": 5, "sheetVersions": [
            {"name": "Old", "languageCodes": [], "translationRows": []},
            {"name": "New", "languageCodes": ["en", "fr"], "translationRows": [
                {"key": "Greeting", "translations": ["Hello", "Wow"]},
                {"key": "Short", "translations": ["English only"]}]}]})");
    }
    void PressKey(char key) {
        Input::PushKey(KeyOf(key), true);
        Step();
    }
};

TEST_F(Translation, FollowsTheDevicesLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"es_MX.UTF-8", "Siguiente"}, {"nl_NL", "Next"},   {"C", "Next"},    {"zh_CN", "下一关"},
        {"zh_HK", "下一關"},          {"ZH-TW", "下一關"}, {"he_IL", "הבא"}, {"ar", "التالي"},
    };
    for (const auto& [locale, text] : cases) {
        device.locale = locale;
        // The language picked for the previous locale is kept until Dispose, so without this the
        // later rows would repeat the first answer.
        Localization::Dispose();
        EXPECT_EQ(Localization::GetTranslation("Generic.Next"), text) << locale;
        EXPECT_EQ(Localization::IsRightToLeftLanguage(), device.locale == "he_IL");
    }
}

TEST_F(Translation, FallsBackSafelyWhereTheTableHasGaps) {
    UseSmallTable();
    device.locale = "de";
    EXPECT_EQ(Localization::GetTranslation("Greeting"), "Hello");
    TakeError("DE is not defined in the localization registry. Switching to English as default.");
    // Language codes match in any case, here "Fr" and "FR". A row that lacks the language gives an
    // empty text, not the English one.
    EXPECT_EQ(Localization::GetTranslation("Greeting", "Fr"), "Wow");
    EXPECT_EQ(Localization::GetTranslation("Short", "FR"), "");
    Localization::forcedLanguage = "JA";
    EXPECT_EQ(Localization::GetTranslation("Greeting"), "Hello");
    // Keys, unlike language codes, are case sensitive.
    EXPECT_EQ(Localization::GetTranslation("greeting"), "");
    TakeError("Key: <color=cyan>greeting</color> doesn't exist.");
}

TEST_F(Translation, WithoutATableEveryTextIsEmpty) {
    platform.isDebugBuild = true;
    temp.Write("LocData.json", R"({"selectedSheetIndex": 0, "sheetVersions": []})");
    EXPECT_EQ(Localization::GetTranslation("Generic.Next"), "");
    // With no sheet there is no language to switch to, and the key press must cope with that.
    PressKey('L');
    TakeError("No valid Localization dataset could be load.");
    TakeError("Generic.Next");
}

TEST_F(Translation, DebugKeysCycleTheLanguageAndShowTheLongestText) {
    platform.isDebugBuild = true;
    UseSmallTable();
    const Text* label = RectTransform::Create("Label", nullptr)->gameObject()->AddComponent<Text>();
    label->gameObject()->AddComponent<Translator>("Greeting");
    Step();
    // Each press starts from what the last one left, so the order of the rows matters. The table
    // has two languages, so repeated presses of L alternate between them: Hello, Wow, Hello.
    for (const auto& [key, text] : {std::pair{'O', "Wow"}, {'L', "Hello"}, {'L', "Wow"}, {'L', "Hello"}}) {
        PressKey(key);
        EXPECT_EQ(label->text, text) << key;
    }
}

TEST_F(Translation, TheEnglishTextsSpellColourOneWay) {
    const Json table = Json::parse(*ReadFile(Resources::root() / "LocData.json"));
    for (const Json& row : table["sheetVersions"][0]["translationRows"]) {
        const std::string english = row["translations"][0];
        // Leaving out the first letter catches both "color" and "Color", while "colour" passes
        // because a "u" breaks the match.
        EXPECT_EQ(english.find("olor"), std::string::npos) << row["key"] << ": " << english;
    }
}

}  // namespace
}  // namespace test
