# The packages that the other scripts need, by their Debian names, and their installation.

viewer_packages=(g++ cmake ninja-build pkg-config libsdl2-dev)
test_packages=(libgtest-dev libgmock-dev libx11-dev xvfb openbox xdotool wmctrl)
bench_packages=(libbenchmark-dev)
lint_packages=(git clang-format-16 clang-tidy-16)

# Installs those of the given packages that are missing. Where there is no apt it only lists them.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This needs your system's equivalents of these Debian packages: $*"
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        if ! dpkg-query --show --showformat='${Status}\n' "$package" 2>/dev/null |
            grep -q 'ok installed'; then
            missing+=("$package")
        fi
    done
    if ((${#missing[@]} == 0)); then
        return
    fi
    echo "Installing ${missing[*]}"
    if ((EUID != 0)); then
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends "${missing[@]}"
}
