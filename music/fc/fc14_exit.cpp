// Music exit hook of the titles that always play the Future Composer 1.4 tune.
#include "fc14.h"
#include "shell.h"

void fc14_stop_at_exit() {
  if (music_started) fc14_stop_and_clear();
}
