#pragma once

#include <functional>
#include <string>

namespace engine::Links {

using Opener = std::function<void(const std::string& url)>;

/// Sets what opens links; with none they go nowhere.
void Attach(Opener opener);
/// Shows a link to the player. An empty one opens nothing.
void Open(const std::string& url);

/// The opener that hands a link to the desktop's browser.
void OpenInBrowser(const std::string& url);

} // namespace engine::Links
