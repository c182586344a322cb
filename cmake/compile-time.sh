#!/usr/bin/env bash
# Compiler launcher that times each compile: one line per file in $QVN_COMPILE_LOG (or
# compile-times.txt in the working folder): user s, system s, wall s, output file.
# Configure with -DQVN_COMPILER_LAUNCHER=<this file> (no ccache then); ./dev buildcost does.
log="${QVN_COMPILE_LOG:-$PWD/compile-times.txt}"
out="" prev=""
for a in "$@"; do
  [ "$prev" = "-o" ] && out="$a"
  prev="$a"
done
t="$(mktemp)"
/usr/bin/time -f "%U %S %e" -o "$t" "$@"
rc=$?
printf '%s %s\n' "$(tail -n 1 "$t")" "$out" >>"$log"
rm -f "$t"
exit $rc
