#!/usr/bin/env bash
# OBS Studio itself, on its own Xvfb with a clean configuration (a fresh HOME) and the module
# installed for that user, loads the module and registers the transition type.
# Usage: obs_studio_loads_module.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
home=$(mktemp -d)
xvfb="" obs=""
cleanup() {
  if [ -n "$obs" ]; then kill "$obs" 2> /dev/null; wait "$obs" 2> /dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2> /dev/null; wait "$xvfb" 2> /dev/null || true; fi
  rm -rf "$home"
}
trap cleanup EXIT
export HOME=$home
unset XDG_CONFIG_HOME  # OBS would take an empty one for the root folder
bash "$source/scripts/install-obs-plugin.sh" "$build" > /dev/null

# Xvfb picks a free display and names it on a pipe, so runs side by side never collide.
mkfifo "$home/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3> "$home/display" > "$home/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 10 number < "$home/display" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"

log="$home/obs.log"
obs --multi --disable-missing-files-check > "$log" 2>&1 &
obs=$!
for _ in $(seq 120); do
  grep -q "Startup complete" "$log" && break
  kill -0 "$obs" 2> /dev/null || break
  sleep 0.5
done
status=0
grep -q "^info: *mirq.so$" "$log" || { echo "OBS did not list mirq.so as loaded" >&2; status=1; }
grep -q "\[mirq\] transition type 'mirq_transition' registered" "$log" || { echo "no transition type in OBS's log" >&2; status=1; }
[ $status -eq 0 ] || sed -n '/Loaded Modules/,/Startup complete/p' "$log" >&2
exit $status
