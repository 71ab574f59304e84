#pragma once

#include "engine/render/Texture.h"
#include "framework/Prelude.h"

#include <map>

/// Pictures by web address, kept in memory and as PNG files in the data folder, so that each is downloaded once.
class LoadImageMgr {
public:
    using LoadEnd = std::function<void(TexturePtr)>;
    using DownloadEnd = std::function<void(bool succeeded, TexturePtr)>;

    static LoadImageMgr instance;

    /// Calls `loadEnd` once with the picture, or never when it cannot be had.
    Routine LoadImage(std::string url, LoadEnd loadEnd);
    /// Fetches a picture past the cache. The address is http or https, or "file://" with a file of the cache itself.
    static Routine DownloadImage(std::string url, DownloadEnd downloadEnd);

    static std::string GetMD5(const std::string& msg);
    static void Save2LocalPath(const std::string& url, const Texture& texture);
    /// The cache's folder, created when it is missing.
    static std::string GetLocalPath();

private:
    std::map<std::string, TexturePtr> imageDic;
};
