// The hopping sprite (two hops each cycle of the logo's curve, in a random
// direction, bouncing off the page's sides) and the interlude's walker.
#include "scene_lookup.h"
#include "gfx_random.h"
#include "wipepages.h"

namespace wipepages {

// Moves the sprite through a high hop and a lower one, then rests it until the logo's curve starts
// over and raises hop_request. In the interlude the hop state stands still, and the walker moves
// once the fade is over. Both only change positions and frames, which scene_draw reads afterwards.
float sprite_x = 32.0f;
int sprite_y = 0;
float hop_phase = 0.0f;
int hop_end = WAVE_STEPS - 1, second_hop = 0, resting = 0, hop_allowed = 1, hop_request = 0, go_left = 0,
    bounced = 0, half_step = 0;
int random_word = 0;

int interlude = 0, interlude_fading = 0;
float walker_x = 0.0f;
int walker_y = 0, walker_frame = 0;
float walker_clock = 0.0f;
float clear_colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
FrameTimer interlude_timer;

namespace {

void walk() {
  walker_x -= speed_factor * frame_speed * 2.2f;
  walker_clock += speed_factor * frame_speed;
  if (scene_round(walker_clock) > 2) {
    walker_clock = 0.0f;
    walker_frame = (walker_frame + 1) % WALKER_FRAMES;
  }
}

void hop() {
  const float step = frame_speed;
  const unsigned r1 = (unsigned)(gfx_rand() % 255), r2 = (unsigned)(gfx_rand() % 255);
  const unsigned v = r1 + 1000u * r2 + 6u;
  const unsigned a = v * r1;
  const int word = (int)((r1 + 2u * a + 14u) | (v + a));
  if (hop_request) {
    hop_request = 0;
    hop_allowed = 1;
    if (!scene_bit_test(random_word & word, 5)) go_left = 1;
  }
  random_word = word;
  if (resting && !hop_allowed) return;
  // The curve's 77 to 53 puts the sprite between 237, its resting height, and 213.
  sprite_y = wave((int)hop_phase) + 160;
  if (!resting) {
    int d = go_left ? -1 : 1;
    // Once set, bounced lasts until the second hop ends, so the sprite keeps going away from the
    // side it met.
    if ((!go_left && sprite_x + 48.0f > 319.0f) || (go_left && sprite_x < 32.0f)) bounced = 1;
    if (bounced) d = -d;
    int move = 1;
    if (second_hop) {
      // Moves on every other frame only, which halves the second hop's sideways speed.
      half_step = !half_step;
      move = half_step;
    }
    if (move) sprite_x += (float)d * step;
  }
  resting = 0;
  hop_phase += speed_factor * step * 44.0f;
  if (scene_round(hop_phase) > hop_end) {
    if (!second_hop) {
      second_hop = 1;
      // Entries 131 to 381 are the middle of the curve, 59 at both ends and 53 between, so this
      // hop is lower and shorter.
      hop_end = 381;
      hop_phase = 131.0f;
      sprite_y = 227;
    } else {
      second_hop = hop_allowed = bounced = go_left = 0;
      resting = 1;
      hop_end = WAVE_STEPS - 1;
      hop_phase = 0.0f;
      sprite_y = 237;
    }
  }
}

}  // namespace

void scene_wipepages_sprite() {
  if (!interlude)
    hop();
  else if (!interlude_fading)
    walk();
}

}  // namespace wipepages
