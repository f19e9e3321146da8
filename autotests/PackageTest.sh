#!/usr/bin/env bash
# The Debian package that cpack makes: it holds exactly what `cmake --install` installs, all of
# it under /usr; it installs into a scratch root and its removal leaves nothing behind there;
# the installed program finds its helper and its media module from its own directory and runs
# without the build tree.
#   PackageTest.sh BUILD_DIR HELPER_DIR MODULE_DIR
# with the helper's and the module's directories as the build installs them (under the prefix).
set -euo pipefail
build=$(cd "$1" && pwd)
helperDir=$2 moduleDir=$3
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT

passed=0
failed=0
check() {  # check WHAT CONDITION...
  local what=$1
  shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $what"; fi
}
same() { diff -u "$1" "$2" >&2; }

# The package, made in a directory of its own.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$t/pkg" >"$t/cpack.log" 2>&1 || { cat "$t/cpack.log"; exit 1; }
deb=$(ls "$t"/pkg/*.deb)
# Its files and links, as absolute paths; directories (ending in "/") apart.
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's/^\.//' >"$t/listed"
grep -v '/$' "$t/listed" | sort >"$t/packaged"
grep '/$' "$t/listed" | sed 's/\/$//' | sort >"$t/packaged-dirs"

check "the package runs no maintainer script" bash -c '! dpkg-deb -I "$1" | grep -qE "(pre|post)(inst|rm)"' _ "$deb"

# The same installation by hand.
DESTDIR=$t/dest cmake --install "$build" --prefix /usr >/dev/null
(cd "$t/dest" && find . ! -type d | sed 's/^\.//' | sort) >"$t/installed"
check "the package holds every installed file and no other" same "$t/installed" "$t/packaged"
check "nothing is packaged outside /usr" test -z "$(grep -v '^/usr/' "$t/packaged"; grep -v -e '^/usr/' -e '^/usr$' -e '^$' "$t/packaged-dirs")"

appid=io.github.tensario.Tensario
expected=(
  /usr/bin/tensario
  "/usr/$helperDir/tensario-web"
  "/usr/$moduleDir/libtensario-media.so"
  "/usr/share/applications/$appid.desktop"
  "/usr/share/metainfo/$appid.metainfo.xml"
  "/usr/share/icons/hicolor/scalable/apps/$appid.svg"
  /usr/share/doc/tensario/copyright
)
for size in 16 22 24 32 48 64 128 256 512; do expected+=("/usr/share/icons/hicolor/${size}x$size/apps/$appid.png"); done
for audio in farmhouse "anne&barbara" "brady's newsstand" johnnie johdialog blossom bascomb lumora; do
  expected+=("/usr/share/tensario/system32/$audio.mp3")
done
for f in "${expected[@]}"; do check "$f is packaged" grep -qxF "$f" "$t/packaged"; done
check "each PNG icon is of its size" bash -c 'for f in "$1"/usr/share/icons/hicolor/*x*/apps/*.png; do
    s=${f%/apps/*}; s=${s##*/}; file -b "$f" | grep -q "PNG image data, ${s%x*} x ${s#*x}," || exit 1; done' _ "$t/dest"
check "the recordings are MP3" bash -c 'for f in "$1"/usr/share/tensario/system32/*.mp3; do
    file -b "$f" | grep -Eq "MPEG ADTS, layer III|Audio file with ID3" || exit 1; done' _ "$t/dest"
check "the installed desktop entry and metadata are valid" bash -c \
  'desktop-file-validate "$1"/usr/share/applications/*.desktop && appstreamcli validate --no-net "$1"/usr/share/metainfo/*.xml >/dev/null' _ "$t/dest"

# The program finds its helper and module by the directories compiled into it.
for pair in "$helperDir|tensario-web" "$moduleDir|libtensario-media.so"; do
  dir=../${pair%|*} name=${pair#*|}
  check "the program looks for $name in $dir" bash -c 'strings -a -el "$1" | grep -qxF "$2"' _ "$t/dest/usr/bin/tensario" "$dir"
  check "and $name is there" test -f "$t/dest/usr/bin/$dir/$name"
done

# Installed into a scratch root by dpkg, run there, and removed.
root=$t/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
dpkg_() { dpkg --root="$root" --log="$t/dpkg.log" --force-not-root --force-depends "$@" >"$t/dpkg.out" 2>&1 || { cat "$t/dpkg.out"; return 1; }; }
before=$(cd "$root" && find . | sort)
check "dpkg installs the package" dpkg_ -i "$deb"
(cd "$root" && find . ! -type d ! -path './var/lib/dpkg/*' | sed 's/^\.//' | sort) >"$t/unpacked"
check "dpkg puts every packaged file in place" same "$t/packaged" "$t/unpacked"
# Neither its library path nor any path it holds as text names the build tree (a sanitizer
# build also keeps source file names for its reports, which it never opens).
check "the packaged program names nothing of the build tree" bash -c '! readelf -d "$2" | grep -F "$1" && ! strings -a -el "$2" | grep -F "$1"' _ "$build" "$root/usr/bin/tensario"
check "dpkg lists the files it installed" bash -c 'dpkg --root="$1" -L tensario | grep -qx /usr/bin/tensario' _ "$root"

# Run from the scratch root, with a home of its own and neither the build tree's programs nor
# its recordings in reach: the program comes up and keeps running until it is ended.
home=$t/home
mkdir -p "$home"
set +e
env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=offscreen \
  timeout 4 "$root/usr/bin/tensario" >"$t/run.out" 2>&1
ran=$?
set -e
check "the installed program runs until it is ended (exit $ran)" test "$ran" -eq 124
check "and writes nothing into the home it was given" test -z "$(ls -A "$home")"

check "dpkg removes the package" dpkg_ --purge tensario
after=$(cd "$root" && find . ! -path './var/lib/dpkg/*' | sort)
check "its removal leaves the scratch root as it was" test "$(printf '%s\n' "$before" | grep -v '^./var/lib/dpkg/')" = "$after"

echo "$passed passed, $failed failed"
((failed == 0))
