// Shared pieces of remake-picgen: a colour and the sprite-sheet painters.
#pragma once

#include <vector>

struct Rgb {
  int r, g, b;
};

// Sprite sheets on black (black is the transparent colour once indexed).
// saucer: frames of fw x fh in rows of `columns`, frame k at
//         (fw (k mod columns), fh (k div columns)): a saucer whose ring of
//         lights turns a step each frame.
// tumbler: frames fw wide side by side: a striped ball turning a step a frame;
//         the last two frames squashed as it lands.
// balls:  16 x 16 frames stacked: `sets` colour sets of three frames each, the
//         highlight moving across the three.
void paint_saucer(int width, int height, int frame_width, int frame_height, int columns, std::vector<Rgb>& px);
void paint_tumbler(int width, int height, int frame_width, std::vector<Rgb>& px);
void paint_balls(int width, int height, int sets, std::vector<Rgb>& px);
// bubbles: frames fw wide side by side: a bubble rising as it grows, the last
//          two frames its burst.
void paint_bubbles(int width, int height, int frame_width, std::vector<Rgb>& px);
// greyballs: frames fw wide side by side: frame k a grey ball lit from the top
//            left, diameters[k] pixels across (0 or none: an empty frame).
void paint_grey_balls(int width, int height, int frame_width, const std::vector<int>& diameters, std::vector<Rgb>& px);
