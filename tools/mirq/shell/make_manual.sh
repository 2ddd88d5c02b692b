#!/usr/bin/env bash
# Writes the manual page of mirq from its own help: the program's, then each command's.
# usage: make_manual.sh MIRQ VERSION OUT.1
set -euo pipefail
mirq=$1 version=$2 out=$3

# Help text as roff: backslashes escaped, lines kept as they are.
roff() { sed -e 's/\\/\\e/g' -e 's/^\([.'"'"']\)/\\\&\1/'; }

commands=$("$mirq" --help | awk '/^Subcommands:/ {inside = 1; next} inside && !NF {exit} inside {print $1}')
{
  echo ".TH MIRQ 1 \"\" \"mirq $version\" \"User Commands\""
  echo ".SH NAME"
  echo "mirq \\- renders effects and reads and writes the files of an effect library, without a host"
  echo ".SH SYNOPSIS"
  echo ".nf"
  "$mirq" --help | sed -n 's/^Usage: //p' | roff
  for command in $commands; do "$mirq" help "$command" | sed -n 's/^Usage: //p' | roff; done
  echo ".fi"
  echo ".SH DESCRIPTION"
  echo ".nf"
  "$mirq" --help | sed '1,/^$/d' | roff
  echo ".fi"
  echo ".SH COMMANDS"
  for command in $commands; do
    echo ".SS $command"
    echo ".nf"
    "$mirq" help "$command" | roff
    echo ".fi"
  done
  echo ".SH EXIT STATUS"
  echo "0 done, 1 failed (one line on standard error says why), 2 a wrong command line (with the usage)."
} >"$out.partial"
mv "$out.partial" "$out"
