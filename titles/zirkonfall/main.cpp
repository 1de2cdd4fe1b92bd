// Zirkonfall: the snake game with its own data.
#include "snake.h"
#include "zirkonfall.h"

int main() {
  zirkonfall_set_data();
  return snake_win_main();
}
