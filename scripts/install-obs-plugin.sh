#!/usr/bin/env bash
# Installs the OBS module of a build for one user, where OBS looks for a user's plugins:
#   ~/.config/obs-studio/plugins/mirq/bin/64bit/  mirq.so and the engine library it links
#   ~/.config/obs-studio/plugins/mirq/data/       its locale texts and the default library
# Usage: scripts/install-obs-plugin.sh [BUILD_DIR]   (build/default when left out)
set -euo pipefail
build=${1:-build/default}
[ -f "$build/integrations/obs/bin/64bit/mirq.so" ] || { echo "no OBS module in $build (is libobs-dev installed?)" >&2; exit 1; }
plugin="${XDG_CONFIG_HOME:-$HOME/.config}/obs-studio/plugins/mirq"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# The installed module finds the engine beside itself ($ORIGIN); the build tree's would not.
cmake --install "$build" --prefix "$stage" > /dev/null
rm -rf "$plugin"
mkdir -p "$plugin/bin/64bit" "$plugin/data"
cp -a "$stage"/lib*/obs-plugins/mirq.so "$stage"/lib*/libmirq.so* "$plugin/bin/64bit/"
cp -a "$stage"/share/obs/obs-plugins/mirq/. "$plugin/data/"
echo "installed into $plugin"
