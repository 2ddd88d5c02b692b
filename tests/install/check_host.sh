#!/usr/bin/env bash
# Installs the build into a scratch prefix, then builds the README's host example against it,
# once through find_package(Mirq) and once through pkg-config as the README says, and runs it
# and the installed mirq without LD_LIBRARY_PATH.
set -euo pipefail
build=$1 host=$2 readme=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
unset LD_LIBRARY_PATH
library=$prefix/share/mirq/library
[ -d "$library" ] || { echo "no library installed at $library" >&2; exit 1; }

"$prefix/bin/mirq" --version | grep -q '^mirq '
"$prefix/bin/mirq" render 'effect\Demo\FlyIn.MIRQ' --size 16x12 -o "$work/installed.png"

# Models are read by the installed reader program.
reader=$(find "$prefix" -path '*/libexec/mirq/mirq-model-reader' | head -n1)
[ -x "$reader" ] || { echo "no model reader installed under $prefix" >&2; exit 1; }
"$prefix/bin/mirq" make-library "$work/own-library" >/dev/null
printf 'v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n' >"$work/triangle.obj"
# The dynamic loader names the program it loads libraries for: the reader beside the library.
LD_DEBUG=files "$prefix/bin/mirq" --library "$work/own-library" --quiet import "$work/triangle.obj" \
  2>"$work/loading"
grep -q "needed by $reader " "$work/loading" || { echo "the installed tool read no model with $reader" >&2; exit 1; }
[ -s "$work/own-library/object/triangle.ZRO" ] || { echo "the installed tool imported no model" >&2; exit 1; }

# The example, exactly as the README shows it.
source=$work/host.cpp
awk '/^## A host in a few lines/ {section = 1} section && /^```cpp$/ {inside = 1; next}
     inside && /^```$/ {exit} inside {print}' "$readme" >"$source"
[ -s "$source" ] || { echo "README has no host example" >&2; exit 1; }

# Each host renders from the installed library without being told where it is, and fails
# without rendering, naming the effect, when the effect does not load.
check() {
  "$1" | grep -q '^middle pixel: '
  "$1" "$library" | grep -q '^middle pixel: '
  if "$1" "$library" 'effect\Demo\None.MIRQ' >"$work/out" 2>"$work/err"; then
    echo "$1 succeeded with a missing effect" >&2
    exit 1
  fi
  grep -q 'cannot load effect\\Demo\\None.MIRQ from ' "$work/err"
  [ ! -s "$work/out" ]
}

cmake -S "$host" -B "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" -DHOST_SOURCE="$source" >/dev/null
cmake --build "$work/cmake" >/dev/null
check "$work/cmake/host"

libdir=$(find "$prefix" -name mirq.pc -printf '%h\n' | head -n1)
export PKG_CONFIG_PATH=$libdir
# shellcheck disable=SC2046
c++ -std=c++17 "$source" -o "$work/host-pc" $(pkg-config --cflags --libs mirq) \
  -Wl,-rpath,"$(pkg-config --variable=libdir mirq)" -DMIRQ_LIBRARY_DIR="\"$(pkg-config --variable=librarydir mirq)\""
[ "$(pkg-config --variable=librarydir mirq)" -ef "$library" ]
if pkg-config --cflags mirq | grep -q -- '-std='; then
  echo "mirq.pc asks for a language standard" >&2
  exit 1
fi
check "$work/host-pc"
