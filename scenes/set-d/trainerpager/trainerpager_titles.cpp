// The trainer pager members and their layouts.
#include "trainerpager.h"

namespace trainerpager {

using timedpager::PagerLayout;
using timedpager::TimedMember;

const PagerLayout TRAINER_LAYOUT_BEVELLED = {
    720, 576, 800, 600, 40,
    40, -30, 4,
    {0, 176, 396, 458},
    720, 216, 83,
    10, 19,
    8, 8,
    91, 1, 1,
    396, 182,
};
const PagerLayout TRAINER_LAYOUT_SHADOWED = {
    720, 576, 800, 600, 40,
    40, -30, 4,
    {0, 176, 396, 458},
    720, 288, 83,
    10, 21,
    8, 8,
    91, 1, 1,
    396, 182,
};

static void set3(unsigned char* c, int r, int g, int b) {
  c[0] = (unsigned char)r, c[1] = (unsigned char)g, c[2] = (unsigned char)b;
}

// The bevelled kind: the timed pager's typer and option page with its own
// pace, five (or three) options on F1.., no number, its XM module, the 14-row
// scroller quad, bands over and under the page and separators in purple, and
// one black band over the page and the band above it on the option page.
static TimedMember bevelled(int options) {
  TimedMember m = timedpager::timed_pager_row();
  m.option_count = options, m.all_count = 0, m.number_max = 0;
  m.second_page_option = 5;  // without a fifth option the option page always ends the title
  m.type_rate = 0.6f;
  m.scroll_rows_shown = 14;
  m.music = timedpager::TIMED_MUSIC_XM;
  m.star_start[2] = 255.0f;
  m.band_count = 3, m.menu_bands = 2;  // the option page: one black band over both
  set3(m.bands[0], 0, 0, 51), set3(m.bands[1], 17, 0, 34), set3(m.bands[2], 0, 0, 51);
  set3(m.menu_band, 0, 0, 0);
  set3(m.separator, 119, 0, 119);
  return m;
}

const TimedMember TRAINER_MEMBER_428 = bevelled(5);
const TimedMember TRAINER_MEMBER_430 = bevelled(5);
const TimedMember TRAINER_MEMBER_432 = bevelled(3);

// The shadowed kind with a number option of 1..6 written " %2d", and its XM module.
const TimedMember TRAINER_MEMBER_415 = [] {
  TimedMember m = timedpager::timed_shadowed_row();
  m.number_max = 6, m.number_format = " %2d", m.number_start = "  1";
  m.music = timedpager::TIMED_MUSIC_XM;
  return m;
}();

// The shadowed trainer typing four pages, silent.
const TimedMember TRAINER_MEMBER_427 = [] {
  TimedMember m = timedpager::timed_shadowed_row();
  m.typed_pages = 4;
  m.music = timedpager::TIMED_MUSIC_NONE;
  return m;
}();

}  // namespace trainerpager
