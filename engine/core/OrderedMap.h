#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// A small map keyed by text that keeps its entries in the order they were authored.
template <class T>
class OrderedMap {
public:
    using Entry = std::pair<std::string, T>;

    const T* Find(std::string_view key) const {
        const auto found = std::ranges::find(entries_, key, &Entry::first);
        return found == entries_.end() ? nullptr : &found->second;
    }
    T& operator[](const std::string& key) {
        const auto found = std::ranges::find(entries_, key, &Entry::first);
        return found == entries_.end() ? entries_.emplace_back(key, T{}).second : found->second;
    }

    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
