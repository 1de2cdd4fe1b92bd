// Music exit hook of the titles whose start-up dialog offers the XM remix or
// the Future Composer 1.4 original.
#include "fc14.h"
#include "shell.h"
#include "xm.h"

void music_stop_at_exit() {
  if (play_original_tune == 0)
    xm_play(nullptr, 0, 0);
  else
    fc14_stop_and_clear();
}
