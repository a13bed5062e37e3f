# shellcheck shell=bash
# Shared by the project's scripts: installing packages and building. Everything that these
# functions print goes to standard error.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# packages_of SECTION...
packages_of() {
    awk -v wanted=" $* " '
        /^\[/ { chosen = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
        chosen && /^[a-z]/' "$root/packages.txt"
}

# install_packages SECTION...
install_packages() {
    local wanted installed missing
    wanted=$(packages_of "$@")
    if ! command -v apt-get >/dev/null; then
        if [[ ! -f $root/build/build.ninja ]]; then
            printf 'Install what your system calls these Debian packages:\n%s\n' "$wanted" >&2
        fi
        return
    fi

    # shellcheck disable=SC2086
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        sed -n 's/^installed //p') || true
    missing=$(grep -vxF -e "$installed" <<<"$wanted") || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -y -q)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" update </dev/null >&2
    # shellcheck disable=SC2086
    "${apt[@]}" install --no-install-recommends $missing </dev/null >&2
}

# build TARGET, optimised into build/. Silent when there is nothing to do.
build() {
    [[ -f $root/build/build.ninja ]] || (cd "$root" && cmake --preset release) </dev/null >&2
    if [[ $(ninja -C "$root/build" -n "$1") != *'no work to do'* ]]; then
        ninja -C "$root/build" "$1" </dev/null >&2
    fi
}
