// The Windows interfaces of the platform layer in one include.
#pragma once
#include "win32_types.h"
#include "kernel32.h"
#include "user32.h"
#include "gdi32.h"
#include "wgl.h"
