#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace engine {

/// A running 64-bit hash of plain values, to tell cheaply whether any of them has changed.
class Digest {
public:
    void AddBytes(const void* data, std::size_t size);

    /// For plain values without padding (numbers, enums, vectors, matrices, colours), whose bytes are all
    /// they are.
    template <class T>
    requires std::is_trivially_copyable_v<T> Digest& operator<<(const T& value) {
        AddBytes(&value, sizeof value);
        return *this;
    }
    Digest& operator<<(std::string_view text) {
        *this << text.size();
        AddBytes(text.data(), text.size());
        return *this;
    }
    Digest& operator<<(const char* text) { return *this << std::string_view(text); }

    std::uint64_t value() const { return value_; }

private:
    static constexpr std::uint64_t kOffset = 0xcbf29ce484222325;
    std::uint64_t value_ = kOffset;
};

inline void Digest::AddBytes(const void* data, std::size_t size) {
    // FNV-1a a word at a time: good enough to tell frames apart and cheap on a whole scene.
    constexpr std::uint64_t kPrime = 0x100000001b3;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (; size >= sizeof(std::uint64_t); size -= sizeof(std::uint64_t), bytes += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, bytes, sizeof word);
        value_ = (value_ ^ word) * kPrime;
        value_ ^= value_ >> 29;
    }
    for (; size > 0; --size, ++bytes) value_ = (value_ ^ *bytes) * kPrime;
}

}  // namespace engine
