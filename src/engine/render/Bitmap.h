#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// One pixel: sRGB values with straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// From channels between 0 and 1.
    static Pixel FromUnit(float r, float g, float b, float a) {
        // NOLINTBEGIN(bugprone-incorrect-roundings): never negative, and lround would be a call for every vertex.
        const auto byte = [](float unit) {
            return static_cast<std::uint8_t>(std::clamp(unit, 0.0f, 1.0f) * 255 + 0.5f);
        };
        // NOLINTEND(bugprone-incorrect-roundings)
        return {byte(r), byte(g), byte(b), byte(a)};
    }

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first, as picture files keep it.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    /// Reads the bytes of a PNG or JPEG file; nothing when they are neither.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// The width and height that a PNG or JPEG file gives in its header, read without decoding the picture.
    static std::optional<std::pair<int, int>> DeclaredSize(std::string_view bytes);
    /// The bytes of a PNG file.
    std::string EncodePng() const;
    /// Copies pixels of four bytes each.
    static Bitmap FromBytes(int width, int height, const std::uint8_t* rgba);

    /// The rows from `begin` up to `end`, upside down, as the graphics device keeps them.
    Bitmap RowsReversed(int begin, int end) const;

    /// The pixel in column x of row y, counted from the top left.
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace engine
