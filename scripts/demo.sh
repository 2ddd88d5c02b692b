#!/usr/bin/env bash
# The main job: installs, builds (which writes the default library) and renders each demo
# effect of the library to an animated GIF and a strip of PNG frames under out/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"

mirq=build/default/tools/mirq/mirq
mkdir -p out
for effect in build/default/library/effect/Demo/*.MIRQ; do
  name=$(basename "$effect" .MIRQ)
  "$mirq" render "$effect" --size 384x216 --frames 12 -o "out/$name.gif"
  "$mirq" render "$effect" --size 384x216 --frames 12 -o "out/${name}_%02d.png"
  echo "out/$name.gif"
  echo "out/${name}_00.png ... out/${name}_11.png"
done
