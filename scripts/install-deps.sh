#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing FryShop need.
# Idempotent: quiet when everything is present; refreshes the package lists only
# when something actually has to be installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev libx11-dev
  nlohmann-json3-dev libssl-dev libcurl4-openssl-dev libspdlog-dev libfmt-dev libfast-float-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-tidy fonts-nanum openssl python3
  # sweeps of the simulator across cores and machines
  parallel
  # the browser build, its font and its tests
  emscripten node-acorn nodejs chromium chromium-driver libfast-float-dev libfmt-dev
  python3-fonttools python3-brotli woff2
  # installing and packaging: icons, man pages, the Debian package and its checks
  librsvg2-bin help2man gzip dpkg-dev debhelper lintian man-db file desktop-file-utils appstream util-linux
  # the game-services server: HTTP, SQLite, PostgreSQL's client, and its server for the tests
  libcpp-httplib-dev libsqlite3-dev libpq-dev postgresql
  # the window's tests on a desktop of their own: an X server, a window manager and its tools
  xvfb openbox xdotool wmctrl x11-utils
  # Korean input as a Korean player on Debian has it, for the window's tests, on a message bus
  # of the test's own
  ibus ibus-hangul dbus-daemon
  # and as one who chose fcitx 5 has it
  fcitx5 fcitx5-hangul
  # where content/fonts/NotoSans-Regular.ttf, the fallback for letters Nanum Gothic lacks, comes from
  fonts-noto-core
  # the Python scripts' check
  flake8
  # the texts as gettext catalogues, and the desktop files' translations made from them
  gettext
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# The browser tests' driver and the scripts' linter and formatter (ESLint, prettier) from npm,
# exactly as locked; it never downloads a browser. With --bench, the browser benchmark's
# Lighthouse too.
repo="$(cd "$(dirname "$0")/.." && pwd)"
npm_locked() { # folder, what it is
  if [ ! -f "$1/node_modules/.package-lock.json" ] ||
     ! cmp -s "$1/package-lock.json" "$1/node_modules/.fryshop-lock"; then
    echo "install-deps: installing $2 (npm ci)"
    (cd "$1" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
    cp "$1/package-lock.json" "$1/node_modules/.fryshop-lock"
  fi
}
npm_driver() {
  npm_locked "$repo/tests/web" "the browser tests' driver"
  if [ "${1:-}" = --bench ]; then
    npm_locked "$repo/bench/web" "the browser benchmark's Lighthouse"
  fi
}

if [ ${#missing[@]} -eq 0 ]; then
  npm_driver "$@"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
npm_driver "$@"
echo "install-deps: done"
