#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// A component whose enabled instances are listed, for the systems that visit them every frame.
/// A subclass that overrides OnEnable or OnDisable calls these too.
template <class T>
class Tracked : public Component {
public:
    /// In the order they were enabled.
    static const std::vector<T*>& All() { return all_; }

protected:
    void OnEnable() override { all_.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(all_, static_cast<T*>(this)); }

private:
    static inline std::vector<T*> all_;
};

}  // namespace engine
