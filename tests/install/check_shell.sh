#!/usr/bin/env bash
# Installs the build into a scratch prefix and tries what a new user's shell finds there: the
# manual page and the completion of commands, options and library paths.
set -euo pipefail
build=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
export PATH=$prefix/bin:$PATH

MANPATH=$prefix/share/man MANWIDTH=200 man mirq 2>/dev/null >"$work/manual"
grep -q '^ *mirq render EFFECT.MIRQ' "$work/manual"
grep -q '^ *mirq help \[COMMAND\]' "$work/manual"

# What bash offers after "mirq WORDS<Tab>", as the installed completion computes it.
complete_bash() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _mirq; printf "%s\n" "${COMPREPLY[@]}"' \
    complete "$prefix/share/bash-completion/completions/mirq" "$@"
}
[ "$(complete_bash mirq ren)" = "$(printf 'rename\nrender')" ]
complete_bash mirq render --chan | grep -qx -- '--channel-fit'
complete_bash mirq render effect/Demo/Page | grep -qx 'effect/Demo/PagePeel.MIRQ'

if command -v zsh >/dev/null; then zsh -n "$prefix/share/zsh/site-functions/_mirq"; fi
