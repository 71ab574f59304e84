/*
 * Sends links through one replaceable function: Open passes a non-empty address to whatever Attach
 * stored last, and OpenInBrowser has the signature to be stored there.
 */
#include "engine/system/Links.h"

#include "engine/core/Log.h"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace engine::Links {
namespace {

Opener attached;

} // namespace

void Attach(Opener opener) {
    attached = std::move(opener);
}

void Open(const std::string& url) {
    if (attached && !url.empty())
        attached(url);
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Cannot open " + url + ": " + SDL_GetError());
}

} // namespace engine::Links
