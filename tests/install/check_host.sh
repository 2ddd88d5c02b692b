#!/usr/bin/env bash
# Installs the build into a scratch prefix, then builds and runs a small host program against
# it, once through find_package(Mirq) and once through pkg-config.
set -euo pipefail
build=$1 host=$2 work=$3
rm -rf "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

cmake -S "$host" -B "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake" >/dev/null
LD_LIBRARY_PATH=$prefix/lib "$work/cmake/host"

libdir=$(find "$prefix" -name mirq.pc -printf '%h\n' | head -n1)
flags=$(PKG_CONFIG_PATH=$libdir pkg-config --cflags --libs mirq)
# shellcheck disable=SC2086
c++ "$host/host.cpp" -o "$work/host-pc" $flags
LD_LIBRARY_PATH=$prefix/lib "$work/host-pc"
