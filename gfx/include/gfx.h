// The shared graphics kit: vector objects, Amiga colour fades, packed data, PNG pictures.
#pragma once
#include "gfx_decrunch.h"
#include "gfx_fade.h"
#include "gfx_png.h"
#include "gfx_vector.h"
