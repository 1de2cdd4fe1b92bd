/*
 * The cursor stops one past the match, so in "ABC" B gives 1, while C lands on the terminator and
 * gives absent.
 */
#include "scene_lookup.h"

int scene_charset_index(char c, const char* charset, int absent) {
  if (charset[0] == 0) return absent;
  int cursor = 1, count = 0;
  if (c != charset[0]) {
    for (;;) {
      char b = charset[cursor];
      if (b == 0) break;
      cursor++;
      count++;
      if (b == c) break;
    }
  }
  return charset[cursor] != 0 ? count : absent;
}
