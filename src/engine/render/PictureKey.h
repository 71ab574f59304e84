#pragma once

#include "engine/render/Texture.h"

#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// Everything that a picture is drawn from, as bytes: a picture drawn from the same bytes would come out the same, so
/// it need not be drawn again. Anything that changes by itself from frame to frame makes the key match nothing.
class PictureKey {
public:
    template <class T>
    requires std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>
    void Add(const T& value) { AddBytes(&value, sizeof value); }
    template <class T>
    void Add(std::span<const T> values) {
        Add(values.size());
        AddBytes(values.data(), values.size_bytes());
    }
    void Add(std::string_view text) { Add(std::span(text)); }
    /// A texture counts by what it holds, not by where it lies.
    void AddTexture(const Texture* texture) {
        Add(texture);
        Add(texture ? texture->Version() : 0);
    }
    /// The picture changes in every frame, whatever the rest says.
    void MarkChanging() { changing_ = true; }
    bool IsChanging() const { return changing_; }

    bool operator==(const PictureKey& other) const { return !changing_ && !other.changing_ && bytes_ == other.bytes_; }

private:
    void AddBytes(const void* data, std::size_t size) {
        const std::size_t end = bytes_.size();
        bytes_.resize(end + size);
        if (size > 0)
            std::memcpy(bytes_.data() + end, data, size);
    }

    std::vector<std::byte> bytes_;
    bool changing_ = false;
};

} // namespace engine
