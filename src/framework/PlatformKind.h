#pragma once

namespace Brivo {

enum class PlatformKind {
    PC,
    Linux,
    Mac,
    WebGL,
    Android,
    iOS,
    PS4,
    PS5,
    XboxOne,
    XboxSeries,
    NintendoSwitch,
    Count,
    Undefined
};

/// The store or console service that a build talks to.
enum class ApiKind { Noone, Steam, Gog, Epic, Itch, GooglePlay, AppleStore, PlayStation, Xbox, Nintendo };

} // namespace Brivo
