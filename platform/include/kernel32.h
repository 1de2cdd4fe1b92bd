// Filled in by the module that owns it.
#pragma once
#include "win32_types.h"
