/*
 * Checks the loading of typed JSON assets, the listing of folders, the reading of raw files and
 * PNGs, and the conversion between UTC text and OLE dates. Record is the asset type used for it:
 * its from_json decides which fields are required and which values are refused. A failed load
 * returns nothing and leaves a message in log.errors, which the tests compare as a whole, so one
 * message too many fails them as well.
 */
#include "engine/assets/Bitmap.h"
#include "engine/assets/Resources.h"
#include "engine/platform/DateTime.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

struct Record {
    int size = 0;
    OrderedMap<std::vector<Color>> palettes;
};

// The size is required and must lie within 1 to 9, while palettes may be left out.
void from_json(const JsonNode& node, Record& record) {
    node.ReadInRange("size", record.size, 1, 9);
    node.ReadOptional("palettes", record.palettes);
}

class Assets : public EngineTest {
protected:
    void SetUp() override { Resources::SetRoot(temp.path() / "assets"); }
};

TEST_F(Assets, LoadWithTheirMapsInAuthoredOrder) {
    // Z is written before A, so a map that sorted its keys would fail. The alpha 80 is hexadecimal
    // for 128.
    temp.Write("assets/Things/Good.json", R"({"size": 3, "palettes": {"Z": ["#FF000080"], "A": []}})");
    const auto record = Resources::Load<Record>("Things/Good");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->palettes.begin()->first, "Z");
    EXPECT_THAT(record->palettes.begin()->second, ElementsAre(Color{1, 0, 0, 128 / 255.0f}));
}

TEST_F(Assets, AFaultNamesTheFileTheFieldAndWhatWasExpected) {
    // 4294967299 is 2^32 + 3: cut to 32 bits it would become 3 and pass the range check, so it has
    // to be refused as too large.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"size": 3)", "not valid JSON"},
        {R"({"size": 1e999})", "not valid JSON"},
        {R"([])", "expected an object, found a list"},
        {R"({})", "size: missing, expected a whole number"},
        {R"({"size": 2.5})", "size: expected a whole number, found 2.5"},
        {R"({"size": 4294967299})", "size: expected a whole number"},
        {R"({"size": 10})", "size: expected 1 to 9, found 10"},
        {R"({"size": 1, "palettes": {"A": ["#FFFFFF", "red"]}})", "palettes.A[1]: expected a colour"},
    };
    for (const auto& [json, message] : cases) {
        temp.Write("assets/Bad.json", json);
        EXPECT_FALSE(Resources::Load<Record>("Bad"));
        // Taking the messages out empties the log, so each case sees only its own.
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr(Concat("Bad.json: ", message))));
    }
    // This file does exist, one folder above the root, so its refusal must come from the path and
    // not from a failed search.
    temp.Write("Outside.json", R"({"size": 1})");
    EXPECT_FALSE(Resources::Load<Record>("Absent"));
    EXPECT_FALSE(Resources::Load<Record>("../Outside"));
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr("Absent.json: no such file"), HasSubstr("not an asset path")));
}

TEST_F(Assets, AFolderListsItsAssetsOfOneKindToTheBottom) {
    for (const char* file :
         {"Icons/b.png", "Icons/Flags/a.png", "Icons/c.json", "Icons/d.png/e.json", "f.png"})
        temp.Write(Concat("assets/", file), "");
    // Names come back without their extension and sorted. The folder d.png is no asset despite its
    // name, and f.png lies outside Icons.
    EXPECT_THAT(Resources::List("Icons", ".png"), ElementsAre("Icons/Flags/a", "Icons/b"));
    EXPECT_THAT(Resources::List("Absent", ".png"), IsEmpty());
    EXPECT_THAT(Resources::List("../assets", ".png"), IsEmpty());
}

TEST_F(Assets, AFileIsReadWholeBytesAndAll) {
    // The length is given because the constructor would otherwise stop at the zero byte. The line
    // break shows whether bytes are translated on reading.
    const std::string bytes("a\0b\r\n\xff", 6);
    for (const std::string& content : {bytes, std::string()}) {
        const Result<std::string> read = ReadFile(temp.Write("bytes.bin", content));
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(*read, content);
    }
}

TEST_F(Assets, PixelsAreReadFromTheBottomLeft) {
    // The bytes hold the top row first, red above blue, so (0, 0) must be blue. The extra
    // parentheses keep the commas from splitting the macro's argument.
    ASSERT_TRUE((Bitmap{1, 2, {255, 0, 0, 255, 0, 0, 255, 255}}.WritePng(temp.path() / "a.png")));
    const Result<Bitmap> bitmap = Bitmap::ReadPng(temp.path() / "a.png");
    EXPECT_EQ(bitmap->GetPixel(0, 0), Color::Rgb(0x0000FF));
    EXPECT_EQ(bitmap->GetPixel(0, 2), kClear);
    EXPECT_THAT(Bitmap::ReadPng(temp.Write("b.png", "junk")).error(), HasSubstr("b.png: expected a PNG"));
}

TEST(Dates, ConvertBothWays) {
    // Days count from 1899-12-30, and 10:15 is 615 of 1440 minutes. Below zero the fraction still
    // runs forward in the day: -1.25 is day -1 plus a quarter, 06:00 on the 29th, not 18:00 on the
    // 28th.
    const std::pair<const char*, double> cases[] = {
        {"2026-12-26 10:15:00Z", 46382 + 615 / 1440.0},
        {"1899-12-30 00:00:00Z", 0},
        {"1900-01-01 06:00:00Z", 2.25},
        {"1899-12-29 06:00:00Z", -1.25},
    };
    for (const auto& [text, oleDate] : cases) {
        EXPECT_DOUBLE_EQ(ToOADate(ParseUniversal(text).value()), oleDate);
        EXPECT_EQ(FormatUniversal(FromOADate(oleDate).value()), text);
    }
    // In turn: nothing at all, a day February lacks, an hour past 23, no Z, and something after
    // the Z.
    for (const char* text : {"", "2026-02-30 10:15:00Z", "2026-12-26 24:15:00Z", "2026-12-26 10:15:00",
                             "2026-12-26 10:15:00Z!"}) {
        EXPECT_FALSE(ParseUniversal(text)) << text;
    }
    EXPECT_FALSE(FromOADate(std::nan("")));
    EXPECT_FALSE(FromOADate(1e12));
}

}  // namespace
}  // namespace test
