#!/usr/bin/env bash
# Prints, as a Markdown table, every scene of the menu in its order with what it is written in (non-blank lines of its
# C++, of its scene's YAML, of its voice script and of its own pictures) and how long the patient player's play of it
# lasts by the game's clock. Needs build/tumo-playtest and the bundles (./check makes both).
set -euo pipefail
cd "$(dirname "$0")/.."

playtest=build/tumo-playtest
[ -x $playtest ] || { echo "Build the game first: ./check" >&2; exit 2; }
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

lines() { # lines <folder> <find's tests>: the non-blank lines of the files below the folder that pass them
    [ -d "$1" ] || { echo 0; return; }
    find "$1" -type f \( "${@:2}" \) -print0 | xargs -0 -r cat | grep -c '[^[:space:]]' || true
}

# topic and scene, one menu line each, in the menu's order
menu=$(awk '/^ *#/ {next} /- topic:/ {topic = $3} /scene:/ {match($0, /scene: *[A-Za-z0-9_]+/); print topic, substr($0, RSTART + 7, RLENGTH - 7)}' \
    assets/settings/game_structure.yaml | sed 's/  */ /g')

# The plays run side by side, as many as TUMO_JOBS says.
cut -d' ' -f2 <<<"$menu" | xargs -P "${TUMO_JOBS:-$(nproc)}" -I{} \
    sh -c "$playtest play {} --player patient --log $logs/{}.jsonl >$logs/{}.out 2>&1 || echo 'The patient play of {} failed.' >&2"

echo '| scene | topic | C++ | scene YAML | voice | own SVG | play, min:s |'
echo '|---|---|--:|--:|--:|--:|--:|'
total=(0 0 0 0 0)
while read -r topic scene; do
    # The scene's folder is the one whose scene.yaml names it; its code lives in a folder of the same name.
    assets=$(grep -lx "scene: $scene" assets/episodes/*/scene.yaml | head -1 | xargs -r dirname || true)
    folder=$(basename "${assets:-none}")
    code=$(find src/content src/standalone_games -mindepth 1 -maxdepth 2 -type d -name "$folder" | head -1)
    cpp=$(lines "${code:-none}" -name '*.cpp' -o -name '*.h')
    yaml=$(lines "${assets:-none}" -name '*.yaml' ! -name voice.yaml)
    voice=$(lines "${assets:-none}" -name voice.yaml)
    svg=$(lines "${assets:-none}" -name '*.svg')
    seconds=$(tail -1 "$logs/$scene.jsonl" 2>/dev/null | sed -n 's/^{"time":\([0-9.]*\).*/\1/p')
    play=$(awk -v s="${seconds:-0}" 'BEGIN { s = int(s + 0.5); printf "%d:%02d", s / 60, s % 60 }')
    [ -n "$seconds" ] || play="failed"
    echo "| $scene | $topic | $cpp | $yaml | $voice | $svg | $play |"
    total=($((total[0] + cpp)) $((total[1] + yaml)) $((total[2] + voice)) $((total[3] + svg)) "$(awk -v a="${total[4]}" -v b="${seconds:-0}" 'BEGIN { print a + b }')")
done <<<"$menu"
count=$(wc -l <<<"$menu")
echo "| all $count | | ${total[0]} | ${total[1]} | ${total[2]} | ${total[3]} | $(awk -v s="${total[4]}" 'BEGIN { s = int(s + 0.5); printf "%d:%02d:%02d", s / 3600, s % 3600 / 60, s % 60 }') |"
