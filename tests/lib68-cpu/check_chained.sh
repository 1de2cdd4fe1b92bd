#!/bin/sh
# check_chained.sh OBJDUMP LIBRARY: every chained handler of the 68000 table must go on to
# the next handler by a jump, never by a call (a call would nest one stack frame an
# instruction for the whole straight run).
set -e
"$1" -d --no-show-raw-insn -C "$2" | awk '
  /^[0-9a-f]+ <void chained</ { name = $0; inside = 1; handlers++; next }
  /^[0-9a-f]+ </ { inside = 0 }
  inside && /call +\*/ { calls[name] = 1 }
  inside && /jmp +\*/ { jumps[name] = 1 }
  END {
    bad = 0; jumping = 0
    for (k in calls) { print "calls the next handler: " k; bad++ }
    for (k in jumps) jumping++
    printf "%d chained handlers, %d jump on, %d call\n", handlers, jumping, bad
    exit (handlers == 0 || bad > 0 || jumping != handlers) ? 1 : 0
  }'
