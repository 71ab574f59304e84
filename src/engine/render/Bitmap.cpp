/*
 * Converts between picture files and pixels in memory by way of stb, with four bytes to a pixel
 * throughout.
 */
#include "engine/render/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <memory>

namespace engine {

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    int width = 0;
    int height = 0;
    // The pointer frees stb's memory on every way out, even if the copy throws. Asking for
    // STBI_rgb_alpha makes stb add full alpha to pictures without any, such as JPEGs.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, STBI_rgb_alpha),
        &stbi_image_free);
    if (!data)
        return std::nullopt;
    return FromBytes(width, height, data.get());
}

std::optional<std::pair<int, int>> Bitmap::DeclaredSize(std::string_view bytes) {
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                               &height, nullptr))
        return std::nullopt;
    return std::pair(width, height);
}

std::string Bitmap::EncodePng() const {
    std::string file;
    // stb takes a plain function pointer, so the lambda captures nothing and gets the string
    // through the context argument.
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    };
    stbi_write_png_to_func(append, &file, width, height, STBI_rgb_alpha, pixels.data(), 0);
    return file;
}

Bitmap Bitmap::FromBytes(int width, int height, const std::uint8_t* rgba) {
    Bitmap bitmap(width, height);
    // The source must hold width * height * 4 bytes.
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), rgba, bitmap.pixels.size() * sizeof(Pixel));
    return bitmap;
}

Bitmap Bitmap::RowsReversed(int begin, int end) const {
    Bitmap result(width, end - begin);
    // With rows 2 up to 5, row 2 lands in row 2 and row 4 in row 0.
    for (int y = begin; y < end; ++y)
        std::copy_n(&At(0, y), width, &result.At(0, end - 1 - y));
    return result;
}

} // namespace engine
