#!/usr/bin/env bash
# The Debian packages: built from debian/ by dpkg-buildpackage over the release build (which
# carries the same hardening flags, so the project is not built twice), checked by lintian
# --pedantic (no error, no warning), their metadata and contents inspected with dpkg-deb, their
# desktop entry, AppStream metadata and man pages checked with the Debian tools, their programs
# run from the unpacked packages, and installed and removed with dpkg as a player would.
#
# debian-package.sh SOURCE_DIR BUILD_DIR APP_ID VERSION CONTENT_FILE_COUNT
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
app_id=$3
version=$4
content_files=$5
work=$(mktemp -d "${TMPDIR:-/tmp}/fryshop-deb-XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() { echo "debian-package: $*" >&2; exit 1; }

# A tree of its own for dpkg-buildpackage (it writes into debian/): the packaging and the
# files it installs from the top of the source.
mkdir -p "$work/src" "$work/out"
cp -r "$source_dir/debian" "$work/src/"
for file in README.md THIRD-PARTY-NOTICES.md CHANGELOG.md LICENSE; do
  cp "$source_dir/$file" "$work/src/$file"
done
(cd "$work/src" && FRYSHOP_PREBUILT="$build_dir" FRYSHOP_DEB_DIR="$work/out" FRYSHOP_DEB_FAST=1 \
  DEB_BUILD_OPTIONS="nocheck noautodbgsym" dpkg-buildpackage -b -us -uc \
  --buildinfo-option=-u"$work/out" --buildinfo-file="$work/out/fryshop_${version}_$(dpkg --print-architecture).buildinfo" \
  --changes-option=-u"$work/out" --changes-file="$work/out/fryshop_${version}_$(dpkg --print-architecture).changes" \
  >"$work/build.log" 2>&1) ||
  { tail -40 "$work/build.log" >&2; fail "dpkg-buildpackage failed"; }
arch=$(dpkg --print-architecture)
deb=$work/out/fryshop_${version}_${arch}.deb
data=$work/out/fryshop-data_${version}_all.deb
services=$work/out/fryshop-services_${version}_${arch}.deb
for package in "$deb" "$data" "$services"; do
  [ -f "$package" ] || fail "no $(basename "$package"): $(ls "$work/out")"
done

# lintian's word on all three, shown in full: nothing, not even a note or a pedantic one (what
# the packages hold on purpose is said with its reason in debian/*.lintian-overrides).
lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
  "$work/out/fryshop_${version}_${arch}.changes" >"$work/lintian" 2>&1 ||
  { cat "$work/lintian" >&2; fail "lintian is not silent"; }
said=$(grep -v "running with root privileges" "$work/lintian" || true)
echo "debian-package: lintian --pedantic says: ${said:-nothing}"
if grep -q "^[EWIP]: " "$work/lintian"; then fail "lintian is not silent"; fi

field() { dpkg-deb --field "$1" "$2"; }
[ "$(field "$deb" Package)" = fryshop ] || fail "package name: $(field "$deb" Package)"
[ "$(field "$deb" Version)" = "$version" ] || fail "version: $(field "$deb" Version)"
[ "$(field "$deb" Section)" = games ] || fail "section: $(field "$deb" Section)"
[ "$(field "$data" Architecture)" = all ] || fail "fryshop-data is not Architecture: all"
depends=$(field "$deb" Depends)
tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' >"$work/depends"
for library in fryshop-data libc6 'libstdc++6' libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 \
               libsdl2-ttf-2.0-0 libssl3 libcurl4 'libspdlog1.10*' 'libfmt*'; do
  found=no
  while read -r name; do
    # shellcheck disable=SC2053  # a pattern on purpose: spdlog's package names its fmt
    [[ $name == $library ]] && found=yes
  done <"$work/depends"
  [ $found = yes ] || fail "Depends lacks $library: $depends"
done
field "$data" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' >"$work/data-depends"
grep -qx "fonts-nanum" "$work/data-depends" || fail "fryshop-data does not depend on fonts-nanum"
grep -qx "fonts-noto-core" "$work/data-depends" || fail "fryshop-data does not depend on fonts-noto-core"
dpkg-deb --info "$deb" >"$work/info"
grep -q "^  FryShop is a single-player shop-management game" "$work/info" || fail "no long description"

contents() { dpkg-deb --contents "$1" | awk '{print $6 ($7 == "->" ? " -> " $8 : "")}' | sed 's|^\./|/|'; }
contents "$deb" >"$work/contents"
contents "$data" >"$work/data-contents"
contents "$services" >"$work/services-contents"
for path in /usr/games/fryshop /usr/games/fryshop-sim /usr/games/fryshop-save \
            "/usr/share/applications/$app_id.desktop" "/usr/share/metainfo/$app_id.metainfo.xml" \
            "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
            /usr/share/man/man6/fryshop.6.gz /usr/share/man/man6/fryshop-sim.6.gz /usr/share/man/man6/fryshop-save.6.gz \
            /usr/share/doc/fryshop/copyright /usr/share/doc/fryshop/changelog.gz \
            /usr/share/doc/fryshop/THIRD-PARTY-NOTICES.md.gz /usr/share/doc/fryshop/README.md.gz; do
  grep -qxF "$path" "$work/contents" || fail "fryshop lacks $path"
done
for size in 16 22 24 32 48 64 128 256 512; do
  grep -qxF "/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" "$work/contents" ||
    fail "the package lacks the ${size}x${size} icon"
done
for path in /usr/share/fryshop/csvSheet/ChickenQuestReward.csv /usr/share/fryshop/i18n/ko/ui.json \
            /usr/share/fryshop/art/App/icon.svg /usr/share/doc/fryshop-data/fonts/LICENSE-OFL.txt.gz \
            /usr/share/doc/fryshop-data/fonts/README; do
  grep -qxF "$path" "$work/data-contents" || fail "fryshop-data lacks $path"
done
# The font is fonts-nanum's, through a (relative) link.
grep -qx "/usr/share/fryshop/fonts/NanumGothic.ttf -> \(\.\./\)*fonts/truetype/nanum/NanumGothic.ttf" \
  "$work/data-contents" || fail "the font is not a link to fonts-nanum's"
grep -qx "/usr/share/fryshop/fonts/NotoSans-Regular.ttf -> \(\.\./\)*fonts/truetype/noto/NotoSans-Regular.ttf" \
  "$work/data-contents" || fail "the fallback font is not a link to fonts-noto-core's"
for path in /usr/bin/fryshop-services /lib/systemd/system/fryshop-services.service \
            /usr/share/man/man1/fryshop-services.1.gz; do
  grep -qxF "$path" "$work/services-contents" || fail "fryshop-services lacks $path"
done
if grep -q '/usr/share/fryshop' "$work/contents"; then fail "fryshop carries content"; fi
grep -v ' -> ' "$work/data-contents" >"$work/data-files"
if grep '\.ttf$' "$work/data-files"; then fail "fryshop-data carries a copy of a font"; fi
shipped=$(grep -c '^/usr/share/fryshop/.*\.\(csv\|json\|svg\|png\|ttf\|wav\|ogg\)\( -> .*\)\?$' "$work/data-contents" || true)
[ "$shipped" = "$content_files" ] || fail "$shipped content files packed, the game ships $content_files"

for package in "$deb" "$data" "$services"; do
  dpkg-deb --extract "$package" "$work/root"
done
root=$work/root/usr
desktop-file-validate "$root/share/applications/$app_id.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml" >"$work/appstream" ||
  { cat "$work/appstream" >&2; fail "the metainfo is not valid"; }
grep -qx "StartupWMClass=$app_id" "$root/share/applications/$app_id.desktop" || fail "the entry names no window class"
# Their translations, made from the game's catalogues at the build.
grep -q "^GenericName\[ko\]=." "$root/share/applications/$app_id.desktop" || fail "the desktop entry is not translated"
grep -q '<summary xml:lang="ko">.' "$root/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo is not translated"
for size in 16 256; do
  file "$root/share/icons/hicolor/${size}x${size}/apps/$app_id.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size}x${size} icon is not a PNG of that size"
done
# Every man page renders without a word from groff, and says the subcommands' options.
for page in "$root"/share/man/man6/*.gz "$root"/share/man/man1/*.gz; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$work/page.txt" 2>"$work/man.err" ||
    fail "man cannot render $(basename "$page")"
  [ ! -s "$work/man.err" ] || { cat "$work/man.err" >&2; fail "$(basename "$page") renders with warnings"; }
done
LC_ALL=C.UTF-8 man -l "$root/share/man/man6/fryshop-sim.6.gz" >"$work/sim-page.txt" 2>/dev/null
grep -q -- "--job-list" "$work/sim-page.txt" || fail "the simulator's page lacks the sweep's options"
for program in fryshop fryshop-sim fryshop-save; do
  file "$root/games/$program" | grep -q "ELF .*, stripped" || fail "$program is not a stripped program"
  [ "$("$root/games/$program" --version)" = "$program $version" ] || fail "$program --version"
done
# The unpacked programs find the package's content beside them (the font through its link).
env -u FRYSHOP_CONTENT_DIR "$root/games/fryshop-sim" --days 1 --quiet >/dev/null || fail "the packaged simulator did not run"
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
    dpkg --install "$2" "$5" >"$1/dpkg.log" 2>&1 || { cat "$1/dpkg.log" >&2; exit 1; }
    cd /
    [ "$(env -i PATH=/usr/games:/usr/bin:/bin fryshop --version)" = "fryshop $3" ]
    env -i PATH=/usr/games:/usr/bin:/bin HOME="$1/home" fryshop-sim --days 1 --quiet >/dev/null
    env -i PATH=/usr/games:/usr/bin:/bin HOME="$1/home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
      fryshop --offscreen --frames 30 >/dev/null 2>&1
    test -f "$1/home/.local/share/fryshop/SaveManager.PlayerData"
    test -f "/usr/share/applications/$4.desktop"
    dpkg --remove fryshop fryshop-data >>"$1/dpkg.log" 2>&1
    test ! -e /usr/games/fryshop && test ! -e /usr/share/fryshop
  ' _ "$work" "$deb" "$version" "$app_id" "$data" || fail "dpkg could not install, run or remove the packages"
else
  echo "debian-package: without the real root and overlay mounts, installing with dpkg is not tried"
fi
echo "debian-package: $(cd "$work/out" && stat -c '%n %s bytes' ./*.deb | tr '\n' ' ')"
