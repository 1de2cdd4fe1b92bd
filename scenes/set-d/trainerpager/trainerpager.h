// The trainer pagers: the timed pager typing three (or four) pages with a
// right-click option page, in two kinds. The bevelled kind types 88-column
// pages in grey over a dark shadow, prints its option page a line a call and
// shows the page's " On"/"Off" words at column 63; the shadowed kind is the
// shadowed trainer with a number option and an all-options key. The members
// are rows of the timed pager's table kept here, with their layouts.
#pragma once

#include "timedpager.h"

namespace trainerpager {

extern const timedpager::PagerLayout TRAINER_LAYOUT_BEVELLED;  // 216 text rows, the pager's three bands
extern const timedpager::PagerLayout TRAINER_LAYOUT_SHADOWED;  // the shadowed trainer's, 21 option-page lines

extern const timedpager::TimedMember TRAINER_MEMBER_415, TRAINER_MEMBER_427, TRAINER_MEMBER_428, TRAINER_MEMBER_430,
    TRAINER_MEMBER_432;

}  // namespace trainerpager
