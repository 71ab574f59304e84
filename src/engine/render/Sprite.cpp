/*
 * Finds sprite images by name, decodes them and hands them out as sprites or as textures of their
 * own. The folder is listed once, and each Find keeps its results for the rest of the run, so
 * files added later are not noticed. Small sprites are copied into shared atlas pages, larger ones
 * get a texture each.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Content.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <map>

namespace engine {
namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

const ByName<std::filesystem::path>& SpriteFiles() {
    static const auto files = [] {
        ByName<std::filesystem::path> found;
        std::error_code noFolder;
        // With an error code, a missing folder gives an empty list instead of an exception.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentPath("sprites"), noFolder))
            if (std::error_code ignored; entry.path().extension() == ".png" && entry.is_regular_file(ignored))
                found.emplace(entry.path().stem().string(), entry.path());
        return found;
    }();
    return files;
}

std::optional<Bitmap> ReadSprite(std::string_view name) {
    const auto file = SpriteFiles().find(name);
    if (file == SpriteFiles().end()) {
        Log::Error("There is no sprite named {}.", name);
        return std::nullopt;
    }
    auto bitmap = Bitmap::Decode(ReadContent(file->second));
    if (!bitmap)
        Log::Error("The sprite {} is damaged.", file->second.string());
    return bitmap;
}

/// Filtering mixes in the colour of clear pixels, so those next to the picture take its colour instead of black.
void BleedIntoClearPixels(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            Pixel& pixel = bitmap.At(x, y);
            if (pixel.a != 0)
                continue;
            for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, bitmap.height - 1); ++nearY)
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, bitmap.width - 1); ++nearX)
                    if (const Pixel neighbour = bitmap.At(nearX, nearY); neighbour.a != 0)
                        pixel = {neighbour.r, neighbour.g, neighbour.b, 0};
        }
}

/// Packs small sprites in rows, on as many pages as they need, so that they can be drawn together.
class Atlas {
public:
    static bool Takes(const Bitmap& bitmap) { return bitmap.width <= kLargest && bitmap.height <= kLargest; }

    // Fills a page from left to right and row by row, and does not go back to gaps. The sprite's
    // size must be set already, because uvMax is computed from it.
    void Place(const Bitmap& bitmap, Sprite& sprite) {
        const Bitmap padded = Padded(bitmap);
        if (x_ + padded.width > kPageSize) {
            x_ = 0;
            // The next row starts below the tallest sprite of this one.
            y_ = nextRowY_;
        }
        if (!page_ || y_ + padded.height > kPageSize) {
            // Sprites on the full page share its ownership, so it lives on without the atlas.
            page_ = std::make_shared<Texture>(Bitmap(kPageSize, kPageSize), FilterMode::Trilinear, WrapMode::Clamp);
            x_ = y_ = nextRowY_ = 0;
        }
        page_->Update(x_, y_, padded);
        sprite.texture = page_;
        // Rows count from the top but texture coordinates from the bottom, hence the flip. A 32 by
        // 32 sprite placed first on a page spans 4 to 36 across and 988 to 1020 up, divided by
        // 1024.
        sprite.uvMin = Vec2(x_ + kMargin, kPageSize - y_ - kMargin - bitmap.height) / float{kPageSize};
        sprite.uvMax = sprite.uvMin + sprite.size / float{kPageSize};
        x_ += padded.width;
        nextRowY_ = std::max(nextRowY_, y_ + padded.height);
    }

private:
    static constexpr int kPageSize = 1024;
    static constexpr int kLargest = 128;
    /// Keeps neighbours apart down to a quarter of the size.
    static constexpr int kMargin = 4;

    /// The bitmap with its edge pixels continued through the margin.
    static Bitmap Padded(const Bitmap& bitmap) {
        // Adds both margins and rounds up to a multiple of 4: 30 becomes 40, and so does 32. Every
        // sprite thus starts on a multiple of 4, and its pixels share no block of 4 by 4 with a
        // neighbour's.
        const auto roundedUp = [](int size) { return (size + 3 * kMargin - 1) / kMargin * kMargin; };
        Bitmap padded(roundedUp(bitmap.width), roundedUp(bitmap.height));
        for (int row = 0; row < padded.height; ++row)
            for (int column = 0; column < padded.width; ++column)
                padded.At(column, row) = bitmap.At(std::clamp(column - kMargin, 0, bitmap.width - 1),
                                                   std::clamp(row - kMargin, 0, bitmap.height - 1));
        return padded;
    }

    TexturePtr page_;
    int x_ = 0;
    int y_ = 0;
    int nextRowY_ = 0;
};

SpritePtr LoadSprite(std::string_view name) {
    static Atlas atlas;
    auto bitmap = ReadSprite(name);
    if (!bitmap)
        return nullptr;
    // Comes before the padding, which then repeats the corrected edge colours.
    BleedIntoClearPixels(*bitmap);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->size = Vec2(bitmap->width, bitmap->height);
    if (Atlas::Takes(*bitmap))
        atlas.Place(*bitmap, *sprite);
    else
        sprite->texture = std::make_shared<Texture>(std::move(*bitmap), FilterMode::Bilinear, WrapMode::Clamp);
    return sprite;
}

TexturePtr LoadTexture(std::string_view name) {
    auto bitmap = ReadSprite(name);
    if (!bitmap)
        return nullptr;
    auto texture = std::make_shared<Texture>(std::move(*bitmap));
    texture->name = name;
    return texture;
}

/// A failure is remembered too, so that it is reported once.
template <class T>
T LoadOnce(std::string_view name, T (*load)(std::string_view)) {
    // There is one map per result type, not per loader, so two loaders that return the same type
    // would share their entries.
    static ByName<T> loaded;
    auto found = loaded.find(name);
    if (found == loaded.end())
        found = loaded.emplace(name, load(name)).first;
    return found->second;
}

} // namespace

TexturePtr Texture::Find(std::string_view name) {
    return LoadOnce(name, LoadTexture);
}

SpritePtr Sprite::Find(std::string_view name) {
    return LoadOnce(name, LoadSprite);
}

bool Sprite::Exists(std::string_view name) {
    // Consults only the list of files; the image is neither read nor decoded.
    return SpriteFiles().contains(name);
}

SpritePtr Sprite::Create(TexturePtr texture) {
    auto sprite = std::make_shared<Sprite>();
    // The texture must not be null. Its name and size are read before the pointer is moved away.
    sprite->name = texture->name;
    sprite->size = Vec2(texture->Width(), texture->Height());
    sprite->texture = std::move(texture);
    return sprite;
}

} // namespace engine
