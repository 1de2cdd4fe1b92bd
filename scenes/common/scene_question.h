// The entry of the titles that ask "Start FullScreen ?" in a yes/no message
// box instead of showing the start-up dialog: No keeps the windowed size, Yes
// takes full screen at the full-screen size; vertical sync keeps its default.
#pragma once

#include "shell.h"

// Runs the title with the box captioned `caption`; returns the exit code.
int scene_run_question_title(const ShellTitle* title, const char* caption);
