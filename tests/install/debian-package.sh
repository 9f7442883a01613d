#!/usr/bin/env bash
# The Debian package: built with CPack from the release build, its metadata and contents
# inspected with dpkg-deb, its desktop entry and AppStream metadata validated with the Debian
# tools, and its programs run from the unpacked package.
#
# debian-package.sh BUILD_DIR APP_ID VERSION CONTENT_FILE_COUNT
set -euo pipefail
build_dir=$(realpath "$1")
app_id=$2
version=$3
content_files=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/fryshop-deb-XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() { echo "debian-package: $*" >&2; exit 1; }

# gzip rather than the release's xz: the same package, made in half the time.
cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$work/cpack.log" ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/*.deb)
[ "$(basename "$deb")" = "fryshop_${version}_$(dpkg --print-architecture).deb" ] || fail "unexpected name $deb"

dpkg-deb --info "$deb" >"$work/info"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = fryshop ] || fail "package name: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version: $(field Version)"
[ "$(field Section)" = games ] || fail "section: $(field Section)"
depends=$(field Depends)
tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' >"$work/depends"
for library in libc6 'libstdc++6' libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 \
               libssl3 libcurl4 'libspdlog1.10*' 'libfmt*'; do
  found=no
  while read -r name; do
    # shellcheck disable=SC2053  # a pattern on purpose: spdlog's package names its fmt
    [[ $name == $library ]] && found=yes
  done <"$work/depends"
  [ $found = yes ] || fail "Depends lacks $library: $depends"
done
grep -q "^ Description: fried-chicken shop-management game" "$work/info" || fail "no description"
grep -q "^  FryShop is a single-player shop-management game" "$work/info" || fail "no long description"
[ -n "$(field Maintainer)" ] || fail "no maintainer"

dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/bin/fryshop /usr/bin/fryshop-sim /usr/bin/fryshop-save \
            /usr/share/fryshop/csvSheet/ChickenQuestReward.csv /usr/share/fryshop/i18n/ko/ui.json \
            /usr/share/fryshop/art/App/icon.svg /usr/share/fryshop/fonts/NanumGothic.ttf \
            /usr/share/fryshop/fonts/LICENSE-OFL.txt \
            "/usr/share/applications/$app_id.desktop" "/usr/share/metainfo/$app_id.metainfo.xml" \
            "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
            /usr/share/man/man6/fryshop.6.gz /usr/share/man/man6/fryshop-sim.6.gz /usr/share/man/man6/fryshop-save.6.gz \
            /usr/share/doc/fryshop/copyright /usr/share/doc/fryshop/LICENSE \
            /usr/share/doc/fryshop/THIRD-PARTY-NOTICES.md /usr/share/doc/fryshop/CHANGELOG.md; do
  grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done
for size in 16 22 24 32 48 64 128 256 512; do
  grep -qxF "/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" "$work/contents" ||
    fail "the package lacks the ${size}x${size} icon"
done
if grep -v '^/usr/' "$work/contents" | grep -vx '/'; then fail "files outside /usr"; fi
shipped=$(grep -c '^/usr/share/fryshop/.*\.\(csv\|json\|svg\|png\|ttf\|wav\|ogg\)$' "$work/contents" || true)
[ "$shipped" = "$content_files" ] || fail "$shipped content files packed, the game ships $content_files"

dpkg-deb --extract "$deb" "$work/root"
root=$work/root/usr
desktop-file-validate "$root/share/applications/$app_id.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml" >"$work/appstream" ||
  { cat "$work/appstream" >&2; fail "the metainfo is not valid"; }
for size in 16 256; do
  file "$root/share/icons/hicolor/${size}x${size}/apps/$app_id.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size}x${size} icon is not a PNG of that size"
done
for program in fryshop fryshop-sim fryshop-save; do
  file "$root/bin/$program" | grep -q "ELF .*, stripped" || fail "$program is not a stripped program"
  [ "$("$root/bin/$program" --version)" = "$program $version" ] || fail "$program --version"
  zcat "$root/share/man/man6/$program.6.gz" | grep -q "^\.TH \"\?${program^^}" || fail "no man page for $program"
done
# The unpacked programs find the package's content beside them.
env -u FRYSHOP_CONTENT_DIR "$root/bin/fryshop-sim" --days 1 --quiet >/dev/null || fail "the packaged simulator did not run"
# Installed with dpkg as a player would, into overlays of /usr and /var in a private mount
# namespace, so that the machine itself is left untouched. That takes the real root.
mkdir -p "$work"/overlay/{usr,var,probe}/{upper,work} "$work/overlay/probe/lower"
if [ "$(id -u)" = 0 ] && unshare --mount mount -t overlay fryshop-probe -o \
     "lowerdir=$work/overlay/probe/lower,upperdir=$work/overlay/probe/upper,workdir=$work/overlay/probe/work" \
     "$work/overlay/probe/lower" 2>/dev/null; then
  unshare --mount bash -c '
    set -e
    for d in usr var; do
      mount -t overlay fryshop-test -o "lowerdir=/$d,upperdir=$1/overlay/$d/upper,workdir=$1/overlay/$d/work" "/$d"
    done
    dpkg --install "$2" >"$1/dpkg.log" 2>&1 || { cat "$1/dpkg.log" >&2; exit 1; }
    cd /
    [ "$(env -i PATH=/usr/bin:/bin fryshop --version)" = "fryshop $3" ]
    env -i PATH=/usr/bin:/bin HOME="$1/home" fryshop-sim --days 1 --quiet >/dev/null
    env -i PATH=/usr/bin:/bin HOME="$1/home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
      fryshop --offscreen --frames 30 >/dev/null 2>&1
    test -f "/usr/share/applications/$4.desktop"
    dpkg --remove fryshop >>"$1/dpkg.log" 2>&1
    test ! -e /usr/bin/fryshop && test ! -e /usr/share/fryshop
  ' _ "$work" "$deb" "$version" "$app_id" || fail "dpkg could not install, run or remove the package"
else
  echo "debian-package: without the real root and overlay mounts, installing with dpkg is not tried"
fi
echo "debian-package: $(basename "$deb"), $(stat -c %s "$deb") bytes; Depends: $depends"
