#!/usr/bin/env bash
# run_test.sh REMAKE_SH WORK: drives a copy of the set-up script in a small tree
# of its own, where the package query, cmake and the programs are stand-ins that
# write down that they were called.
set -u
script=$1 work=$2
rm -rf "$work"; mkdir -p "$work/tree/deps" "$work/tree/build/bin" "$work/tree/titles/remake-001" "$work/fake"
cp "$script" "$work/tree/remake.sh"
echo "some-package" > "$work/tree/deps/some.txt"
log=$work/called
for tool in cmake ninja dpkg-query apt-get; do
  printf '#!/bin/sh\necho %s >> "%s"\n' "$tool" "$log" > "$work/fake/$tool"
done
# The package is there already.
printf '#!/bin/sh\necho %s >> "%s"\necho "install ok installed"\n' dpkg-query "$log" > "$work/fake/dpkg-query"
for prog in remake-001 fixture-shell render-xm Zirkonfall; do
  printf '#!/bin/sh\necho %s >> "%s"\n' "$prog" "$log" > "$work/tree/build/bin/$prog"
done
chmod +x "$work"/fake/* "$work"/tree/build/bin/*
export PATH="$work/fake:$PATH"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Names that are not programs: exit 2, one line on standard error, nothing called.
for name in remake-9999 remake-002 fixture-shell render-xm ../bin/remake-001 "remake-001 x"; do
  rm -f "$log"
  err=$("$work/tree/remake.sh" run "$name" 2>&1 >/dev/null); rc=$?
  [ "$rc" -eq 2 ] || fail "run '$name' ended with $rc, not 2"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "run '$name' printed: $err"
  case $err in *"$name"*"ls "*) ;; *) fail "run '$name' does not name it and how to list the programs: $err" ;; esac
  [ ! -e "$log" ] || fail "run '$name' called: $(tr '\n' ' ' < "$log")"
done

# No name builds and starts the first title; a title's name starts that title.
for args in "run" "run remake-001"; do
  rm -f "$log"
  # shellcheck disable=SC2086
  "$work/tree/remake.sh" $args >/dev/null 2>&1 || fail "'$args' failed"
  [ "$(tail -n 1 "$log" 2>/dev/null)" = remake-001 ] || fail "'$args' did not start remake-001"
  grep -qx cmake "$log" || fail "'$args' did not build first"
done

[ "$failures" -eq 0 ] && echo "remake.sh run: all cases passed"
[ "$failures" -eq 0 ]
