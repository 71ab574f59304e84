/*
 * Finds a picture in memory, then in the cache folder, then on the network, and hands it to a
 * callback. Bytes from disk and from the network pass through the same Decode, and a failure there
 * or earlier is logged and becomes a null texture. LoadImage fills both caches on the way back,
 * while DownloadImage goes straight to Fetch and stores nothing.
 */
#include "mobile/LoadImageMgr.h"

#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Md5.h"
#include "engine/system/WebRequest.h"

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kExtension = ".png";
// An MD5 digest is 128 bits, which makes 32 hexadecimal digits.
constexpr size_t kDigestLength = 32;
/// The widest texture that every OpenGL ES 3 device takes. A picture that claims more is refused before it is decoded,
/// which could take gigabytes and hold up the frame for seconds.
constexpr int kLargestSide = 2048;

// The digest gives each address a fixed name without slashes or other characters of the address.
// IsCacheFile has to accept the names made here, so the two change together.
std::string CacheFile(const std::string& url) {
    return fmt::format("{0}/{1}.png", LoadImageMgr::GetLocalPath(), LoadImageMgr::GetMD5(url));
}

bool IsCacheFile(std::string_view path) {
    const std::string folder = LoadImageMgr::GetLocalPath() + "/";
    if (!path.starts_with(folder))
        return false;
    const std::string_view name = path.substr(folder.size());
    // The first character that is no lowercase hex digit must stand at index 32, and exactly
    // ".png" must follow. A subfolder or ".." puts a slash or dot earlier and is refused.
    return name.find_first_not_of("0123456789abcdef") == kDigestLength && name.substr(kDigestLength) == kExtension;
}

TexturePtr Fail(std::string_view error, const std::string& url) {
    Log::Info("{}: {}", error, url);
    return nullptr;
}

TexturePtr Decode(std::string_view bytes, const std::string& url) {
    const std::optional<std::pair<int, int>> size = Bitmap::DeclaredSize(bytes);
    if (!size)
        return Fail("Not a picture", url);
    if (const auto [width, height] = *size; std::max(width, height) > kLargestSide)
        return Fail(fmt::format("The picture is too large at {} by {} pixels", width, height), url);
    // A header that declares a fitting size may still precede broken data, so the full decode is
    // checked as well.
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    if (!bitmap)
        return Fail("Not a picture", url);
    return std::make_shared<Texture>(std::move(*bitmap), FilterMode::Bilinear, WrapMode::Clamp);
}

TexturePtr ReadCacheFile(const std::string& url) {
    const std::string path = url.substr(kFileScheme.size());
    if (!IsCacheFile(path))
        return Fail("Not a file of the picture cache", url);
    const Files::ReadResult file = Files::Read(path);
    return file ? Decode(file.bytes, url) : Fail("Cannot read the file", url);
}

/// The picture, or null after logging why there is none.
Task<TexturePtr> Fetch(std::string url) {
    if (url.starts_with(kFileScheme))
        co_return ReadCacheFile(url);
    const WebRequest request(url);
    // Waiting a frame between checks lets the game run on while the request is under way.
    while (!request.IsDone())
        co_await NextFrame();
    if (!request.Error().empty())
        co_return Fail(request.Error(), url);
    co_return Decode(request.Body(), url);
}

} // namespace

LoadImageMgr LoadImageMgr::instance;

// The address and callback are taken by value, because the routine may resume after the caller's
// own are gone.
Routine LoadImageMgr::LoadImage(std::string url, LoadEnd loadEnd) {
    if (const auto known = imageDic.find(url); known != imageDic.end()) {
        loadEnd(known->second);
        co_return;
    }

    TexturePtr texture;
    // A cached file that cannot be read or decoded leaves the texture null, so the picture is
    // downloaded and saved again under the same name.
    if (const std::string file = CacheFile(url); Files::Exists(file))
        texture = ReadCacheFile(std::string(kFileScheme) + file);
    const bool hasLoad = texture != nullptr;
    if (!hasLoad)
        texture = co_await Fetch(url);
    // Nothing is remembered about a failure, so the next call for this address tries again.
    if (!texture)
        co_return;

    loadEnd(texture);
    // Two overlapping loads of one address can both get here; emplace then keeps the first
    // texture.
    imageDic.emplace(url, texture);
    if (!hasLoad)
        Save2LocalPath(url, *texture);
}

Routine LoadImageMgr::DownloadImage(std::string url, DownloadEnd downloadEnd) {
    const TexturePtr texture = co_await Fetch(url);
    // Unlike LoadImage, this calls back on failure too, with false and null.
    downloadEnd(texture != nullptr, texture);
}

std::string LoadImageMgr::GetMD5(const std::string& msg) {
    return Md5(msg);
}

void LoadImageMgr::Save2LocalPath(const std::string& url, const Texture& texture) {
    // The pixels are encoded anew, so the file is a PNG whatever format was downloaded. A failed
    // write is only logged, and the picture stays usable in memory.
    if (const Files::WriteResult written = Files::Write(CacheFile(url), texture.Pixels().EncodePng()); !written)
        Log::Error(written.error);
}

std::string LoadImageMgr::GetLocalPath() {
    std::string folder = Application::PersistentDataPath() + "/pics";
    Files::CreateFolder(folder); // Where this fails, so does the write that follows, and that is reported.
    return folder;
}
