/*
 * Checks that the headers of the game and the SDK leave no mutable static unregistered, and that
 * the search behind this reports the right names. GameHeaders gives paths relative to the source
 * root, so the first test joins them to it again before reading.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "tests/architecture/RunScopedStatics.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(RunScopedStatics, EveryOneInTheGameIsResetByARelaunch) {
    const std::vector<std::filesystem::path> headers = GameHeaders(HUESLIDE_SOURCE_DIR);
    ASSERT_FALSE(headers.empty());
    for (const std::filesystem::path& header : headers) {
        std::ifstream in(std::filesystem::path(HUESLIDE_SOURCE_DIR) / header);
        std::stringstream text;
        text << in.rdbuf();
        // One expectation per header, so a failure names both the header and its fields.
        EXPECT_THAT(UnkeptStatics(text.str()), IsEmpty())
            << header
            << " declares statics that a relaunch would carry over: register them with RunState::Keep";
    }
}

TEST(RunScopedStatics, AreFoundUnlessKeptConstantOrARef) {
    // `names` is in the Keep call, kLimit, kKey and runScoped_ are constant, `get` is a Ref and
    // Count() is not inline; `count` and `changed` remain.
    EXPECT_THAT(UnkeptStatics("struct A {\n"
                              "    static inline int count = 0;\n"
                              "    static inline std::vector<std::string> names;\n"
                              "    static inline Event<bool> changed;\n"
                              "    static inline const int kLimit = 3;\n"
                              "    static inline constexpr char kKey[] = \"Key\";\n"
                              "    static inline Ref<A> get;\n"
                              "    static inline const RunState::Reset runScoped_ = RunState::Keep(names);\n"
                              "    static int Count() { return count; }\n"
                              "};\n"),
                ElementsAre("count", "changed"));
}

}  // namespace
}  // namespace test
