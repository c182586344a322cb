#!/usr/bin/env bash
# The sample package's writers take a folder; given an option instead ("--help", "-h") they show
# their usage, exit 2 and write nothing where they were run.
set -u
dir="$(mktemp -d)"
trap '[[ $BASHPID != "$$" ]] || rm -rf "$dir"' EXIT
cd "$dir"
status=0
for tool in "$@"; do
  for arg in --help -h; do
    "$tool" "$arg" 2>/dev/null
    rc=$?
    if [ "$rc" -ne 2 ]; then echo "$(basename "$tool") $arg: exit $rc, want 2"; status=1; fi
    if [ -n "$(ls -A)" ]; then echo "$(basename "$tool") $arg wrote: $(ls -A)"; status=1; rm -rf -- ./* ./.[!.]*; fi
  done
done
exit $status
