// Point rotations of the scenes, angles in degrees (converted in double
// precision, results stored as floats).
#pragma once

// In the plane: out = (x cos - y sin, x sin + y cos).
void scene_rotate2d(float x, float y, float angle, float* out_x, float* out_y);

// About X by angle_x, then Y by angle_y, then Z by angle_z (the reverse of the
// kit's gfx_rotate_point, which turns in the x-y plane first).
void scene_rotate_xyz(float x, float y, float z, float angle_z, float angle_y, float angle_x, float* out_x,
                      float* out_y, float* out_z);
