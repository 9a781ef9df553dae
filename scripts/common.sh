# Shared by the scripts beside it: finds the repository, installs packages, builds.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

# Let every clone of the repository share the compiler's cache.
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1 CCACHE_IGNOREOPTIONS='-fmacro-prefix-map=*'

# A warning stops every build, as it stops CI, so that CI and a plain run compile the same commands and share their
# build folders and the compiler's cache. The cache tells the two apart, as it keeps only what compiled and hashes
# every option. DUSKHOLLOW_WERROR=OFF lets warnings through, for a compiler that warns where Debian 12's does not.
export DUSKHOLLOW_WERROR=${DUSKHOLLOW_WERROR:-ON}

# What the fuzzer's runs may hold at once, in MiB of proportional set size summed over their processes: 3 GiB, which a
# machine of 8 GB has free with a desktop open. A machine with more may allow more.
memory_budget=${DUSKHOLLOW_FUZZ_MEMORY:-3072}

# run_within_memory: reads lines of "MIB COMMAND", and runs each command with bash, as many at once as the processors
# and the budget allow, by the MiB that each line says that its command holds at most. Whenever one ends, the first in
# the order given that fits starts; one that alone is over the budget runs alone. Returns 1 once all have run if any
# failed.
run_within_memory() {
    local -A holding=()
    local -a sizes=() commands=()
    local held=0 failed=0 mib command ended i
    while read -r mib command; do
        sizes+=("$mib")
        commands+=("$command")
    done
    while [ ${#commands[@]} -gt 0 ] || [ ${#holding[@]} -gt 0 ]; do
        for i in "${!commands[@]}"; do
            [ ${#holding[@]} -lt "$(nproc)" ] || break
            [ ${#holding[@]} -eq 0 ] || [ $((held + sizes[i])) -le "$memory_budget" ] || continue
            bash -c "${commands[i]}" </dev/null &
            holding[$!]=${sizes[i]}
            held=$((held + sizes[i]))
            unset "commands[i]" "sizes[i]"
        done
        wait -n -p ended || failed=1
        held=$((held - holding[$ended]))
        unset "holding[$ended]"
    done
    return $failed
}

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
# otherwise than now: a folder configured with DUSKHOLLOW_WERROR=OFF would let a warning through CI.
build() {
    local preset=$1
    shift
    if [ ! "build/$preset/build.ninja" -nt CMakePresets.json ] ||
        ! grep -qx "DUSKHOLLOW_WERROR:BOOL=$DUSKHOLLOW_WERROR" "build/$preset/CMakeCache.txt"; then
        cmake --preset "$preset"
    fi
    [ "$preset" != release ] || ln -sf build/release/compile_commands.json .
    cmake --build "build/$preset" --target "${@:-all}"
}
