// Zirkonfall's data: its pictures, texts and tune given to the snake game.
#pragma once

void zirkonfall_set_data();
