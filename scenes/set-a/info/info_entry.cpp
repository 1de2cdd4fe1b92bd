// The entry of the info screens that ask for the screen mode in a message box
// instead of the start-up dialog.
#include "info.h"
#include "scene_question.h"

namespace info {

int info_run_question_title(const ShellTitle* t) { return scene_run_question_title(t, "Screen Mode"); }

}  // namespace info
