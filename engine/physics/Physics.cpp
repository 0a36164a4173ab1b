/*
 * Answers ray queries and tells components when overlaps with triggers begin and end. Each
 * collider is first reduced to a Volume in world space, where a radius above 0 marks a sphere and
 * anything else is treated as a box. Step gathers the touching pairs, compares them with those of
 * the step before and passes the differences to Notify, exits before enters.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

using Volume = Collider::Volume;
using Contact = std::pair<Ref<Collider>, Ref<Collider>>;

constexpr float kTiny = 1e-6f;

std::vector<Contact> contacts;
std::vector<Contact> previousContacts;

std::optional<float> HitSphere(const Ray& ray, const Volume& sphere) {
    const Vec3 toCenter = sphere.center - ray.origin;
    const float along = glm::dot(toCenter, ray.direction);
    // Pythagoras gives half the chord the ray cuts, provided the direction has length 1. With
    // radius 1 and the centre 5 straight ahead, 1 - 25 + 25 = 1 and the hit is at 5 - 1 = 4. A
    // start inside the sphere gives a negative distance, which Raycast drops.
    const float halfChordSquared =
        sphere.radius * sphere.radius - glm::dot(toCenter, toCenter) + along * along;
    if (halfChordSquared < 0) return std::nullopt;
    return along - std::sqrt(halfChordSquared);
}

std::optional<float> HitBox(const Ray& ray, const Volume& box) {
    const Quat toLocal = glm::inverse(box.rotation);
    const Vec3 origin = toLocal * (ray.origin - box.center);
    const Vec3 direction = toLocal * ray.direction;
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    // Each axis limits the ray to the stretch between two faces, and the box is hit if the
    // stretches overlap. From -5 with direction 1 and half extent 1, middle is 5 and reach 1, so
    // the stretch is 4 to 6.
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < kTiny) {
            // A ray parallel to these faces stays between them or outside them for its whole
            // length, and dividing by its direction would be meaningless.
            if (std::abs(origin[axis]) > box.halfExtents[axis]) return std::nullopt;
            continue;
        }
        const float middle = -origin[axis] / direction[axis];
        const float reach = box.halfExtents[axis] / std::abs(direction[axis]);
        enter = std::max(enter, middle - reach);
        leave = std::min(leave, middle + reach);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

bool SphereTouches(const Volume& sphere, const Volume& other) {
    // In the other shape's frame, whatever exceeds the half extents is the gap to the box. A
    // sphere of radius 1 at x = 2.5 beside a half extent of 1 leaves a gap of 1.5 and does not
    // touch. A second sphere has no extents, so the gap is the distance between centres.
    const Vec3 local = glm::inverse(other.rotation) * (sphere.center - other.center);
    return glm::length(glm::max(glm::abs(local) - other.halfExtents, 0.0f)) < sphere.radius + other.radius;
}

/// Two boxes overlap unless one of their face normals or edge pairs separates them.
bool BoxesTouch(const Volume& a, const Volume& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    const auto separates = [&](Vec3 axis) {
        // Half the lengths of both boxes' shadows on the axis, added up. The axis need not have
        // length 1, since the centre distance is scaled alike.
        const float reach =
            glm::dot(glm::abs(axis * axesA), a.halfExtents) + glm::dot(glm::abs(axis * axesB), b.halfExtents);
        // Parallel edges have a cross product near zero, where 0 >= 0 would separate any two
        // boxes, so such an axis is skipped. Boxes that merely meet face to face do not count as
        // touching.
        return glm::dot(axis, axis) > kTiny && std::abs(glm::dot(b.center - a.center, axis)) >= reach;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(axesA[i], axesB[j]))) return false;
        }
    }
    return true;
}

bool Touch(const Volume& a, const Volume& b) {
    if (a.radius > 0) return SphereTouches(a, b);
    return b.radius > 0 ? SphereTouches(b, a) : BoxesTouch(a, b);
}

bool Lists(const std::vector<Contact>& list, const Contact& contact) {
    const auto isPair = [&](Collider* a, Collider* b) { return a == contact.first && b == contact.second; };
    // The order within a pair is ignored, because two overlapping triggers find each other from
    // both sides but make one contact.
    return std::ranges::any_of(
        list, [&](const Contact& c) { return isPair(c.first, c.second) || isPair(c.second, c.first); });
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, unsigned layerMask) {
    if (glm::length(ray.direction) < kTiny) return std::nullopt;
    // Length 1 makes the distances come out in world units, comparable with maxDistance.
    const Ray unit{ray.origin, glm::normalize(ray.direction)};
    std::optional<RaycastHit> nearest;
    for (Collider* collider : Collider::All()) {
        if (!(layerMask & LayerMask(collider->gameObject()->layer))) continue;
        const Volume volume = collider->WorldVolume();
        const std::optional<float> distance =
            volume.radius > 0 ? HitSphere(unit, volume) : HitBox(unit, volume);
        if (!distance || *distance < 0 || *distance > maxDistance) continue;
        // Lowering the limit shuts out farther hits: from a limit of 10, hits at 7, 3 and 5 leave
        // the one at 3.
        maxDistance = *distance;
        nearest = RaycastHit{collider, unit.GetPoint(*distance), *distance};
    }
    return nearest;
}

void Physics::Step() {
    std::swap(contacts, previousContacts);
    contacts.clear();
    for (Collider* trigger : Collider::All()) {
        if (!trigger->isTrigger) continue;
        const Volume volume = trigger->WorldVolume();
        for (Collider* other : Collider::All()) {
            if (other->gameObject() == trigger->gameObject() || !Touch(volume, other->WorldVolume()))
                continue;
            if (!Lists(contacts, {trigger, other})) contacts.emplace_back(trigger, other);
        }
    }
    // Called after the pairs are gathered, so a handler that enables or disables a collider cannot
    // disturb the loops over Collider::All.
    const auto report = [](const std::vector<Contact>& list, const std::vector<Contact>& except,
                           bool entered) {
        for (const Contact& contact : list) {
            if (Lists(except, contact)) continue;
            Notify(contact.first, contact.second, entered);
            Notify(contact.second, contact.first, entered);
        }
    };
    report(previousContacts, contacts, false);
    report(contacts, previousContacts, true);
}

void Physics::Notify(Collider* own, Collider* other, bool entered) {
    if (!own || !other) return;
    const auto& components = own->gameObject()->components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!components[i]->isActiveAndEnabled()) continue;
        entered ? components[i]->OnTriggerEnter(*other) : components[i]->OnTriggerExit(*other);
    }
}

void Physics::Reset() {
    contacts.clear();
    previousContacts.clear();
}

}  // namespace engine
