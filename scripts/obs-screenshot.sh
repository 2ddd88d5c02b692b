#!/usr/bin/env bash
# Takes the README's picture of OBS Studio with Mirq transitions: OBS on its own Xvfb with a
# fresh home, the module installed for that user, and a scene collection whose transitions
# (and studio mode's quick transitions) are four effects of the default library.
# Usage: scripts/obs-screenshot.sh [BUILD_DIR] [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default} out=${2:-docs/obs-transitions.png}
home=$(mktemp -d)
xvfb="" obs=""
cleanup() {
  if [ -n "$obs" ]; then kill "$obs" 2> /dev/null; wait "$obs" 2> /dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2> /dev/null; wait "$xvfb" 2> /dev/null || true; fi
  rm -rf "$home"
}
trap cleanup EXIT
export HOME=$home
unset XDG_CONFIG_HOME
bash scripts/install-obs-plugin.sh "$build" > /dev/null

config="$home/.config/obs-studio"
mkdir -p "$config/basic/scenes"
# A last version stops OBS from opening its first-run wizard over the window.
printf '[General]\nFirstRun=true\nLastVersion=486539266\n\n[Basic]\nSceneCollection=Untitled\nSceneCollectionFile=Untitled\nProfile=Untitled\nProfileDir=Untitled\n' > "$config/global.ini"
python3 - "$config/basic/scenes/Untitled.json" <<'PY'
import json, sys
effects = [("Page peel", "PagePeel"), ("Sphere roll", "SphereRoll"), ("Ripple dissolve", "RippleDissolve"),
           ("Clock wipe", "ClockWipe")]
names = ["Mirq: " + name for name, _ in effects]
json.dump({
    "name": "Untitled", "current_scene": "Scene", "current_program_scene": "Scene",
    "scene_order": [{"name": "Scene"}],
    "sources": [{"id": "scene", "versioned_id": "scene", "name": "Scene", "settings": {"items": []}}],
    "transitions": [{"id": "mirq_transition", "name": n, "settings": {"effect": "effect\\Demo\\%s.MIRQ" % e}}
                    for n, (_, e) in zip(names, effects)],
    "quick_transitions": [{"name": n, "duration": 1000, "id": i + 1, "fade_to_black": False, "hotkeys": []}
                          for i, n in enumerate(names)],
    "current_transition": names[0], "transition_duration": 1000}, open(sys.argv[1], "w"), indent=1)
PY

mkfifo "$home/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3> "$home/display" > /dev/null 2>&1 &
xvfb=$!
read -r -t 10 number < "$home/display"
export DISPLAY=":$number"
obs --multi --studio-mode --disable-missing-files-check > "$home/obs.log" 2>&1 &
obs=$!
for _ in $(seq 120); do
  grep -q "Loaded scenes" "$home/obs.log" && break
  sleep 0.5
done
sleep 3  # the window draws itself after the scenes are loaded
xwd -root -silent > "$home/screen.xwd"
# Without a window manager the window sits in the top left corner at its default size.
python3 scripts/xwd-to-png.py "$home/screen.xwd" "$out" 0 0 810 730
echo "wrote $out"
