# Shared by ./play, ./check and .ci/run. They source it from the project's root.

GAME_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libglm-dev libbullet-dev libopenal-dev
    libfreetype-dev libfontconfig-dev libunibreak-dev libtinygltf-dev libstb-dev libboost-dev nlohmann-json3-dev
    libfmt-dev libmd-dev libcurl4-openssl-dev ca-certificates libgtest-dev libgmock-dev libcpp-httplib-dev
    fonts-unifont fonts-wqy-microhei fonts-opendyslexic fonts-dseg
)

# Installs those of the named Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [ -n "${GRAVEMINT_SKIP_PACKAGES:-}" ] && return
        echo "This is not a Debian system. Install your system's counterparts of these packages," >&2
        echo "then run this again with GRAVEMINT_SKIP_PACKAGES=1:" >&2
        echo "  $*" >&2
        exit 1
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1)" = installed ] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds the named targets, or all, optimised in build/.
build_release() {
    [ -f build/build.ninja ] || cmake --preset release --log-level=WARNING
    cmake --build build --parallel "$(nproc)" -- "$@"
}
