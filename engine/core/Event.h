#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

using Action = std::function<void()>;
using SubscriptionId = int;

/// A list of handlers. Handlers may subscribe and unsubscribe while it is being raised.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    /// A cloned component starts without listeners: they were bound to the original.
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    SubscriptionId Add(Handler handler) { return Add(nullptr, std::move(handler)); }

    /// The handler is never called after `owner` is destroyed, so it may capture it.
    SubscriptionId Add(const Object* owner, Handler handler) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.owner.expired(); });
        entries_.push_back({++lastId_, owner, std::move(handler)});
        return lastId_;
    }

    void Remove(SubscriptionId id) {
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    }
    void Clear() { entries_.clear(); }

    void Invoke(Args... args) const {
        for (const Entry& entry : std::vector(entries_)) {
            const bool subscribed = std::ranges::find(entries_, entry.id, &Entry::id) != entries_.end();
            if (subscribed && !entry.owner.expired() && entry.handler) entry.handler(args...);
        }
    }

private:
    struct Entry {
        SubscriptionId id;
        Ref<const Object> owner;
        Handler handler;
    };
    std::vector<Entry> entries_;
    SubscriptionId lastId_ = 0;
};

}  // namespace engine
