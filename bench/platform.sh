# Sourced by the start-up scripts: `use_platform offscreen|x11` sets up where
# the programs draw. offscreen: into memory, no display at all. x11: real
# windows on a private X server (Debian's xvfb), started here and stopped
# when the script exits (on BRISA_X_DISPLAY, :90 to :189 by default).
use_platform() {
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
    case "$1" in
    offscreen)
        export QT_QPA_PLATFORM=offscreen
        ;;
    x11)
        export QT_QPA_PLATFORM=xcb
        local display=${BRISA_X_DISPLAY:-:$((90 + RANDOM % 100))}
        Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        x_server=$!
        trap 'kill "$x_server" 2>/dev/null || true' EXIT
        export DISPLAY=$display
        for _ in $(seq 1 50); do [ -S "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
        ;;
    *)
        echo "unknown platform $1 (offscreen or x11)" >&2
        exit 2
        ;;
    esac
}

# `start_up_bench BUILD_DIR PLATFORM`: the platform set up, `build` the build
# folder's full path, `work` a new temporary folder holding `full.cbr`, a
# menu of 40 pictures for the editor to open.
start_up_bench() {
    build=$(cd "$1" && pwd)
    use_platform "$2"
    work=$(mktemp -d)
    "$build/bench/make_full_menu" "$work/full.cbr"
}
