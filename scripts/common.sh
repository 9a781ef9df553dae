# Shared by the scripts beside it: finds the repository, installs packages, builds.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

# Let every clone of the repository share the compiler's cache.
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1 CCACHE_IGNOREOPTIONS='-fmacro-prefix-map=*'

# install_packages SECTION...: installs what is missing of those sections of packages.txt.
install_packages() {
    local wanted installed missing
    wanted=$(awk -v sections=" $* " '
        /^\[/ { chosen = index(sections, " " substr($0, 2, length($0) - 2) " "); next }
        chosen && /^[a-z]/' scripts/packages.txt | sort)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: trusting that the counterparts of scripts/packages.txt are installed." >&2
        return
    fi
    # shellcheck disable=SC2086
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        sed -n 's/^installed //p' | sort -u) || true
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing missing packages: ${missing[*]}"
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

# apt_get ARGUMENT...: apt-get, which first waits for another package manager, such as the automatic updates of a
# machine's first boot, to let go of its locks. It gives up after five minutes.
apt_get() {
    local errors deadline=$((SECONDS + 300)) waiting= sudo=()
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    errors=$(mktemp)
    until "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=0 "$@" 2>"$errors"; do
        if ! grep -q -e 'Could not get lock' -e 'Unable to acquire the dpkg frontend lock' "$errors"; then
            cat "$errors" >&2
            rm -f "$errors"
            return 1
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "Another package manager has held its lock for five minutes; run this again once it has finished." >&2
            rm -f "$errors"
            return 1
        fi
        [ -n "$waiting" ] || echo "Waiting for another package manager: $(grep -m 1 'lock' "$errors" | sed 's/^E: //')"
        waiting=1
        sleep 5
    done
    cat "$errors" >&2
    rm -f "$errors"
}

# build PRESET [TARGET...]: configures the preset if need be, then builds. A folder configured before the presets last
# changed is configured again, so that it has their flags, and so is one configured with warnings as errors set
# otherwise than CI now asks: a folder that a plain run configured would let a warning through CI.
build() {
    local preset=$1
    shift
    if [ ! "build/$preset/build.ninja" -nt CMakePresets.json ] ||
        ! grep -qx "DUSKHOLLOW_WERROR:BOOL=${CI:-}" "build/$preset/CMakeCache.txt"; then
        cmake --preset "$preset"
    fi
    [ "$preset" != release ] || ln -sf build/release/compile_commands.json .
    cmake --build "build/$preset" --target "${@:-all}"
}
