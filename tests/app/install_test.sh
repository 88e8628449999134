#!/usr/bin/env bash
# The program as a user gets it: `cmake --install` into a temporary DESTDIR, the desktop entry and
# the metainfo checked by the desktop's own validators, the icons there, and the installed program
# started headless from another folder, finding its files beside itself, on a save of its own.
# With --deb, the Debian package made by cpack declares what the program needs and describes it.
#
#   install_test.sh BUILD_DIR [--deb]
set -euo pipefail
build=$1
id=com.corvanta.Tenkoro
fail() { echo "FAIL: $*" >&2; exit 1; }

root=$(mktemp -d -t tenkoro-install.XXXXXX)
trap 'rm -rf "$root"' EXIT

if [ "${2:-}" = --deb ]; then
  command -v dpkg-deb >/dev/null || { echo "SKIP: no dpkg-deb"; exit 77; }
  (cd "$build" && cpack -G DEB -B "$root" >"$root/cpack.log") || { cat "$root/cpack.log"; fail "cpack"; }
  depends=$(dpkg-deb -f "$root"/tenkoro_*.deb Depends)
  for needed in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libcurl4 \
                libpng16-16 fonts-ipaexfont-gothic; do
    grep -q "\b$needed\b" <<<"$depends" || fail "the package does not depend on $needed: $depends"
  done
  # What a package manager shows of it reads as prose, not as a list joined with semicolons.
  description=$(dpkg-deb -f "$root"/tenkoro_*.deb Description)
  [[ $description != *";"* ]] || fail "the package's description has a stray semicolon: $description"
  dpkg-deb -c "$root"/tenkoro_*.deb >"$root/files.txt"
  grep -q "\./usr/bin/tenkoro$" "$root/files.txt" || fail "no usr/bin/tenkoro in the package"
  exit 0
fi

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null ||
    { echo "SKIP: no $tool (bash scripts/install-deps.sh --tests installs it)"; exit 77; }
done

DESTDIR="$root/dest" cmake --install "$build" --prefix /usr >/dev/null
prefix="$root/dest/usr"
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$root/as.log" ||
  { cat "$root/as.log"; fail "appstreamcli validate"; }
grep -qx "Exec=tenkoro" "$prefix/share/applications/$id.desktop" || fail "Exec is not tenkoro"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "Icon is not $id"
for size in 16 24 32 48 64 128 256 512; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "no ${size}x${size} icon"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"

# From a folder of its own, nothing but the installed tree to read from.
mkdir "$root/elsewhere" "$root/data" "$root/tmp"
cd "$root/elsewhere"
run() { env -u TENKORO_ASSETS XDG_DATA_HOME="$root/data" TMPDIR="$root/tmp" "$prefix/bin/tenkoro" "$@"; }
run --help | grep -qF "$prefix/share/tenkoro)" || fail "the help names another asset folder"
printf 'wait 1\ndraw\nscreenshot shot.png\ndump shown\nquit\n' | run --headless >out.txt 2>err.txt ||
  { cat err.txt; fail "the installed program did not run"; }
if grep -E "missing|unreadable|cannot|not found" err.txt; then fail "files were missing"; fi
grep -q '"type":"RootScene"' out.txt || fail "no game in the dump"
[ -s shot.png ] || fail "no screenshot"
[ -z "$(find "$root/data" "$root/tmp" -mindepth 1)" ] || fail "the headless run left a save behind"
