# Sourced by the run and test scripts: installs the Debian packages the
# project needs, those that are missing only, as root or through sudo.
brisa_packages="cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libfontconfig-dev fonts-dejavu-core
    nlohmann-json3-dev libgtest-dev libbenchmark-dev libstb-dev libpng-dev libjpeg62-turbo-dev time libvips-tools clang libclang-rt-dev
    dpkg-dev file desktop-file-utils libxml2-utils shared-mime-info libglib2.0-bin
    fonts-ipafont-gothic poppler-utils libxxhash-dev
    g++-mingw-w64-x86-64-posix googletest wine wine64"

brisa_install_packages() {
    local missing=""
    for package in $brisa_packages; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $package"
        fi
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    local sudo=""
    if [ "$(id -u)" != 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}
