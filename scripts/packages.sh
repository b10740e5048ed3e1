# Sourced by the scripts: the Debian packages the project needs, one list per
# purpose, and brisa_install_packages LIST..., which installs those of the
# lists that are missing, as root or through sudo.

# Building and running the editor and brisa-cbr (scripts/run): compilers,
# libraries, and the fonts the window is drawn in (Liberation Sans; IPA
# Gothic for Katakana names) and the menu sheet is printed in (DejaVu Sans,
# IPA Gothic).
brisa_build_packages="cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libfontconfig-dev
    nlohmann-json3-dev libstb-dev libpng-dev libjpeg62-turbo-dev libxxhash-dev
    fonts-liberation2 fonts-ipafont-gothic fonts-dejavu-core"

# Making the Debian package (scripts/package): dependencies, manual pages.
brisa_package_packages="dpkg-dev help2man"

# Tests, fuzzing, benchmarks, the Windows build under Wine and the package's
# checks (scripts/test).
brisa_test_packages="libgtest-dev git libbenchmark-dev time libvips-tools clang libclang-rt-dev poppler-utils btrfs-progs
    file desktop-file-utils libxml2-utils shared-mime-info libglib2.0-bin lintian
    g++-mingw-w64-x86-64-posix googletest wine wine64"

brisa_install_packages() {
    local missing=""
    for package in $*; do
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
