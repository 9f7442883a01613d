#!/usr/bin/env bash
# Makes the README's screenshots with the game's offscreen mode: each one a run of the real
# game from a prepared save, played by a short input script, its last frame kept as a PNG.
# Usage: scripts/make-screenshots.sh [BUILD_DIR]   (default build/release; build it first)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
game="$build/bin/fryshop"
save_tool="$build/bin/fryshop-save"
out="$root/docs/screenshots"
for tool in "$game" "$save_tool"; do
  if [ ! -x "$tool" ]; then
    echo "make-screenshots: $tool is missing; build first (make build)" >&2
    exit 1
  fi
done
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# shot NAME LANGUAGE FRAMES RECORD_JSON SCRIPT: RECORD_JSON "" starts a new game.
shot() {
  local name="$1" language="$2" frames="$3" record="$4" script="$5"
  local data="$work/$name"
  mkdir -p "$data"
  if [ -n "$record" ]; then
    printf '%s' "$record" >"$data/record.json"
    "$save_tool" encode "$data/record.json" -o "$data/SaveManager.PlayerData" >/dev/null
  fi
  printf '%s\n' "$script" >"$data/play.txt"
  SDL_AUDIODRIVER=dummy "$game" --offscreen --scale 0.5 --frames "$frames" --lang "$language" \
    --data-dir "$data" --script "$data/play.txt" --screenshot "$out/$name.png" >/dev/null
  echo "$out/$name.png"
}

day='"shopName":"치킨집","isChickenBuy":true,"tutorialIndex":11'
dayEn='"shopName":"Crispy Hut","isChickenBuy":true,"tutorialIndex":11'

shot title-ko ko 60 "" "at 59 move 10 10"
shot name-ko ko 200 "" "at 20 click TouchButton
at 160 click NameInput
at 170 compose 치
at 176 text 치킨
at 190 compose 집"
shot shop-ko ko 1500 "{$day,\"rawChicken\":300,\"friedChicken\":150,\"likePoint\":300,\"employeeCount\":2,\"crystal\":35,\"buffLeftDays\":[3,0,5,0]}" \
  "at 20 click TouchButton
at 200 down OilBasket
at 1380 up OilBasket"
shot night-en en 1000 "{$dayEn,\"rawChicken\":500,\"friedChicken\":5000,\"likePoint\":3000,\"building\":4,\"chefLevel\":40,\"chickenLevel\":30,\"inGameTime\":2230}" \
  "at 20 click TouchButton"
shot management-en en 260 "{$dayEn,\"rawChicken\":30,\"friedChicken\":10}" "at 20 click TouchButton
at 180 click ManagementButton"
shot receipt-ko ko 220 "{$day,\"dailyRevenue\":412000,\"dailyCost\":98000,\"monthlyRevenue\":412000,\"monthlyCost\":98000,\"pendingReceipt\":\"일말정산\"}" \
  "at 20 click TouchButton"
