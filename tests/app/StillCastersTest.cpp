/*
 * Checks how casters are sorted into still and moving ones from one frame to the next, and when
 * the kept depth has to be drawn again. The first test feeds a table of frames to a single sorter,
 * so each row builds on those before it and their order matters.
 */
#include "app/gl/StillCasters.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace app;

// Only the addresses are used, as mesh identities; the two must stay separate objects, while their
// values do not matter.
const int kCube = 0, kTower = 0;

CasterShape At(const void* mesh, Vec3 position) {
    return {mesh, 0, glm::translate(Mat4(1), position)};
}

TEST(StillCasters, KeepTheDepthOfWhatStandsStillUntilItOrTheLightChanges) {
    const Mat4 light(1), turned = glm::rotate(Mat4(1), 0.3f, Vec3(1, 0, 0));
    const CasterShape tower = At(&kTower, Vec3(0)), cube = At(&kCube, Vec3(1, 0, 0));
    const CasterShape lifted = At(&kCube, Vec3(1, 1, 0)), higher = At(&kCube, Vec3(1, 2, 0));
    struct Frame {
        const char* what;
        std::vector<CasterShape> casters;
        Mat4 light;
        std::size_t meshVersion;
        std::vector<std::size_t> still, moving;
        bool redraw;
    };
    // The lists hold indices into the casters of the same row. A new or changed caster is moving
    // for one frame and still from the next. A redraw follows a change of the still set, the light
    // or the mesh version: lifting the cube leaves the tower alone in the set and redraws, lifting
    // it higher does not. Order is ignored, and an empty still set keeps the old depth, which is
    // why the returning tower needs no redraw.
    const Frame frames[] = {
        {"the first frame", {tower, cube}, light, 1, {}, {0, 1}, false},
        {"both stood still", {tower, cube}, light, 1, {0, 1}, {}, true},
        {"and stand still", {cube, tower}, light, 1, {0, 1}, {}, false},
        {"the cube is lifted", {tower, lifted}, light, 1, {0}, {1}, true},
        {"and lifted higher", {tower, higher}, light, 1, {0}, {1}, false},
        {"it stays there", {tower, higher}, light, 1, {0, 1}, {}, true},
        {"the light turns", {tower, higher}, turned, 1, {0, 1}, {}, true},
        {"a mesh is built", {tower, higher}, turned, 2, {0, 1}, {}, true},
        {"the cube is gone", {tower}, turned, 2, {0}, {}, true},
        {"a new one stands where it stood", {tower, higher}, turned, 2, {0}, {1}, false},
        {"nothing is left", {}, turned, 2, {}, {}, false},
        {"the tower comes back as it was", {tower}, turned, 2, {}, {0}, false},
        {"and its depth, kept all along, holds", {tower}, turned, 2, {0}, {}, false},
    };
    StillCasters sorter;
    for (const Frame& frame : frames) {
        const StillCasters::Sorted sorted = sorter.Sort(frame.casters, frame.light, frame.meshVersion);
        EXPECT_EQ(sorted.still, frame.still) << frame.what;
        EXPECT_EQ(sorted.moving, frame.moving) << frame.what;
        EXPECT_EQ(sorted.redraw, frame.redraw) << frame.what;
    }
}

TEST(StillCasters, TellShapesApartByTheirPartsAsWellAsTheirPlace) {
    const int mesh = 0;
    StillCasters sorter;
    sorter.Sort({{&mesh, 1, Mat4(1)}}, Mat4(1), 1);
    // Mesh and place are as before and only the parts differ, 2 instead of 1, yet the caster must
    // count as changed.
    EXPECT_EQ(sorter.Sort({{&mesh, 2, Mat4(1)}}, Mat4(1), 1).moving, std::vector<std::size_t>{0});
}

}  // namespace
}  // namespace test
