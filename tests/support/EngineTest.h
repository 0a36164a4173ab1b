/*
 * Gives engine tests their fixture, matchers and readable vector output, with the headless engine
 * set up and torn down around each test.
 */
#pragma once

#include <gmock/gmock.h>

#include "tests/support/HeadlessEngine.h"

namespace test {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EngineTest : public testing::Test, public HeadlessEngine {};

// Compares by distance, so the 0.01 bounds the whole offset and not each component.
MATCHER_P(IsNear, expected, "is near " + testing::PrintToString(expected)) {
    return glm::length(arg - expected) < 0.01f;
}

/// A component with nothing to it, for owning sequences.
inline Component* NewComponent() {
    return GameObject::Create("Owner")->AddComponent<Component>();
}

}  // namespace test

namespace glm {
// Found through glm's namespace, so failed expectations print vectors as (1, 2, 3).
template <length_t L, class T, qualifier Q>
void PrintTo(const vec<L, T, Q>& vector, std::ostream* out) {
    for (length_t i = 0; i < L; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}
}  // namespace glm
