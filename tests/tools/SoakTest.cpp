/*
 * Tests two parts of the soak tool that need no running game. The first compares a snapshot of
 * earned progress with a later one and expects a sentence naming what shrank, or an empty string
 * when nothing did. The second feeds argument lists to the option parser and expects a refusal
 * with a telling message, or parsed values.
 */
#include "tests/support/EngineTest.h"
#include "tools/soak/EarnedProgress.h"
#include "tools/soak/SoakOptions.h"

namespace test {
namespace {

using tools::EarnedProgress;

TEST(SoakProgress, NamesWhateverALaterReadingHasLess) {
    const EarnedProgress before{.sagaLevel = 12,
                                .bank = 40,
                                .levelStars = {{"StarsForLevel-A-0", 2}, {"StarsForLevel-A-1", 0}},
                                .cubeSkins = {2},
                                .boardSkins = {0, 3}};
    // Each case starts from a fresh copy of the same const baseline, so one change cannot leak
    // into the next.
    const auto with = [&](auto change) {
        EarnedProgress later = before;
        change(later);
        return before.LostIn(later);
    };
    EXPECT_EQ(with([](EarnedProgress& p) { p.sagaLevel = 11; }), "the level went from 12 to 11");
    EXPECT_EQ(with([](EarnedProgress& p) { p.bank = 39; }), "the bank went from 40 to 39");
    // A level recorded with 0 stars still counts as progress: losing its entry is reported as
    // nothing, which is distinct from 0.
    EXPECT_EQ(with([](EarnedProgress& p) { p.levelStars.erase("StarsForLevel-A-1"); }),
              "StarsForLevel-A-1 went from 0 to nothing");
    EXPECT_EQ(with([](EarnedProgress& p) { p.levelStars["StarsForLevel-A-0"] = 1; }),
              "StarsForLevel-A-0 went from 2 to 1");
    EXPECT_EQ(with([](EarnedProgress& p) { p.cubeSkins.clear(); }), "cube skins lost: 2");
    EXPECT_EQ(with([](EarnedProgress& p) { p.boardSkins = {0}; }), "board skins lost: 3");
    // Gains in several fields at once, a level seen for the first time among them, must not be
    // reported as losses.
    EXPECT_EQ(with([](EarnedProgress& p) {
                  p.sagaLevel = 13;
                  p.bank = 90;
                  p.levelStars["StarsForLevel-B-0"] = 1;
                  p.boardSkins.insert(1);
              }),
              "");
    EXPECT_EQ(EarnedProgress::FromLine(before.ToLine()), before);
    EXPECT_FALSE(EarnedProgress::FromLine(R"({"level": "twelve"})"));
}

TEST(SoakOptions, RefuseARunWithoutAnEndOrWithNumbersItCannotUse) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "say how long to play"},
        {{"--levels", "0"}, "--levels cannot take \"0\""},
        {{"--minutes", "-1"}, "--minutes cannot take"},
        {{"--levels", "3", "--kill-every", "x"}, "--kill-every cannot take"},
        {{"--levels"}, "--levels needs a value"},
        {{"--fast", "1"}, "unknown option --fast"},
    };
    for (const auto& [arguments, message] : cases)
        EXPECT_THAT(tools::ParseSoakOptions(arguments).error(), HasSubstr(message));
    // Half a minute is accepted, so minutes are not whole numbers; 0.5 is exact in binary, which
    // lets the test compare with equality.
    const auto options = tools::ParseSoakOptions({"--minutes", "0.5", "--seed", "7"});
    ASSERT_TRUE(options);
    EXPECT_EQ(std::pair(options->minutes, options->seed), std::pair(0.5, 7u));
}

}  // namespace
}  // namespace test
