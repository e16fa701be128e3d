#!/usr/bin/env bash
# deb_package_test.sh BUILD_DIR VERSION [SOURCE_DIR]
# Builds the .deb with cpack, installs it with dpkg, checks the installed programs, the man
# pages, the icon, the desktop entry and its pantrel: link handler, starts the application
# offscreen, then purges the package and checks that nothing of it is left. Everything it
# runs as a user keeps its files in a temporary folder. Exit 77: skipped.
set -uo pipefail
build_dir=$(cd "$1" && pwd)
version=$2
source_dir=${3:-}
package=pantrel

skip() { echo "SKIPPED: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
command -v dpkg >/dev/null && command -v cpack >/dev/null || skip "needs dpkg and cpack"

# One run at a time on a machine (several checkouts may share it).
exec 9>/tmp/pantrel-deb-test.lock
flock -w 600 9 || skip "another package test holds the lock"
known=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)
if [ -n "$known" ] && [[ "$known" != *not-installed* ]]; then
    skip "a $package package is known to dpkg here already ($known); left alone"
fi
for program in pantrel pantrel-cli pantrel-relay; do
    [ ! -e /usr/bin/$program ] || skip "/usr/bin/$program exists and belongs to something else"
done

work=$(mktemp -d /tmp/pantrel-deb-test.XXXXXX)
installed=0
failures=0
app_pid=

dpkg_retry() {
    # dpkg refuses while another package manager holds its lock; wait for it.
    local i
    for i in $(seq 1 60); do
        if out=$("$@" 2>&1); then
            return 0
        fi
        if grep -q 'lock' <<<"$out"; then
            sleep 5
            continue
        fi
        echo "$out"
        return 1
    done
    echo "$out"
    return 1
}

cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    if [ "$installed" -eq 1 ]; then
        dpkg_retry dpkg --purge "$package" >/dev/null || echo "cleanup: purge failed"
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { # check DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@" >/dev/null 2>&1; then echo "ok: $what"; else fail "$what"; fi
}

# ---- build ----
echo "== cpack"
if ! (cd "$build_dir" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1); then
    cat "$work/cpack.log"
    echo "FAIL: cpack"
    exit 1
fi
deb=$(ls "$work"/out/${package}_*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || { cat "$work/cpack.log"; echo "FAIL: no .deb written"; exit 1; }
echo "package: $(basename "$deb") ($(du -h "$deb" | cut -f1))"
fields=$(dpkg-deb -f "$deb" Package Version Depends)
echo "$fields"
grep -q "^Version: $version" <<<"$fields" || fail "package version is $version"
grep -q 'libqt6quick6' <<<"$fields" || fail "dependencies come from the linked libraries"
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/pantrel ./usr/bin/pantrel-cli ./usr/bin/pantrel-relay \
    ./usr/share/applications/app.pantrel.recipes.desktop \
    ./usr/share/icons/hicolor/scalable/apps/app.pantrel.recipes.svg \
    ./usr/share/icons/hicolor/48x48/apps/app.pantrel.recipes.png \
    ./usr/share/icons/hicolor/256x256/apps/app.pantrel.recipes.png \
    ./usr/share/man/man1/pantrel.1 ./usr/share/man/man1/pantrel-cli.1 \
    ./usr/share/man/man1/pantrel-relay.1; do
    grep -q " $path\$" <<<"$contents" || fail "the package holds $path"
done
if [ -n "$source_dir" ] && [ -f "$source_dir/packaging/linux/pantrel-relay.service" ]; then
    grep -q ' ./usr/lib/systemd/system/pantrel-relay.service$' <<<"$contents" ||
        fail "the package holds the relay's systemd unit"
fi

# ---- install ----
echo "== install"
if ! dpkg_retry dpkg -i "$deb"; then
    installed=1 # half-installed packages are purged by the cleanup
    echo "FAIL: dpkg -i (are the dependencies installed? scripts/setup installs them)"
    exit 1
fi
installed=1

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/run
unset XDG_CURRENT_DESKTOP XDG_DATA_DIRS XDG_CONFIG_DIRS DISPLAY WAYLAND_DISPLAY DESKTOP_SESSION \
    KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen

check "pantrel-cli --help" bash -c '/usr/bin/pantrel-cli --help 2>&1 | grep -q "usage: pantrel-cli"'
check "pantrel-cli export is listed" bash -c '/usr/bin/pantrel-cli --help 2>&1 | grep -q "export FILE"'
check "pantrel-relay --help" bash -c '/usr/bin/pantrel-relay --help | grep -q -- "--port"'
check "pantrel --version" bash -c "/usr/bin/pantrel --version | grep -qx 'pantrel $version'"
check "man page of pantrel-cli" grep -q 'pantrel\\-cli' /usr/share/man/man1/pantrel-cli.1
if command -v desktop-file-validate >/dev/null; then
    check "desktop entry is valid" desktop-file-validate /usr/share/applications/app.pantrel.recipes.desktop
fi
if command -v xdg-mime >/dev/null; then
    handler=$(xdg-mime query default x-scheme-handler/pantrel 2>/dev/null)
    if [ "$handler" = "app.pantrel.recipes.desktop" ]; then
        echo "ok: xdg-mime: pantrel: links open $handler"
    else
        fail "xdg-mime query default x-scheme-handler/pantrel gave '$handler'"
    fi
else
    fail "xdg-mime is missing (scripts/setup installs xdg-utils)"
fi
if [ -f /lib/systemd/system/pantrel-relay.service ] || [ -f /usr/lib/systemd/system/pantrel-relay.service ]; then
    if command -v systemctl >/dev/null && [ -d /run/systemd/system ]; then
        state=$(systemctl is-enabled pantrel-relay.service 2>/dev/null)
        [ "$state" != "enabled" ] && echo "ok: relay unit installed, $state" || fail "relay unit is enabled"
    fi
fi

# The application starts offscreen from /usr/bin and keeps running (the window loaded).
/usr/bin/pantrel >"$work/app.log" 2>&1 &
app_pid=$!
alive=1
for _ in $(seq 1 16); do
    sleep 0.5
    kill -0 "$app_pid" 2>/dev/null || { alive=0; break; }
done
if [ "$alive" -eq 1 ]; then
    echo "ok: pantrel runs offscreen"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null
else
    wait "$app_pid"
    fail "pantrel exited early with status $?: $(tail -n 20 "$work/app.log")"
fi
app_pid=

# ---- remove ----
echo "== purge"
if dpkg_retry dpkg --purge "$package"; then
    installed=0
    echo "ok: purged"
else
    fail "dpkg --purge"
fi
for path in /usr/bin/pantrel /usr/bin/pantrel-cli /usr/bin/pantrel-relay \
    /usr/share/applications/app.pantrel.recipes.desktop /usr/share/man/man1/pantrel.1 \
    /usr/share/icons/hicolor/48x48/apps/app.pantrel.recipes.png; do
    [ ! -e "$path" ] || fail "$path is left after purging"
done
if command -v xdg-mime >/dev/null; then
    left=$(xdg-mime query default x-scheme-handler/pantrel 2>/dev/null)
    [ -z "$left" ] || fail "pantrel: links still go to '$left' after purging"
fi
known=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)
[ -z "$known" ] || [[ "$known" == *not-installed* ]] || fail "dpkg still knows the package ($known)"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package test: ok"
