// The shared graphics kit: vector objects, Amiga colour fades, packed data, PNG pictures,
// the run time's random numbers.
#pragma once
#include "gfx_decrunch.h"
#include "gfx_fade.h"
#include "gfx_png.h"
#include "gfx_random.h"
#include "gfx_vector.h"
