// The page sequence: measuring and printing the pages, the logo, the fade
// and hold machine, and the frame.
#include "pageseq.h"

#include <cstring>

#include "scene_frame.h"
#include "scene_pages.h"
#include "wgl.h"

namespace pageseq {

// Shows text pages in turn over a logo, both kept in one pixel buffer and told apart by rows.
// Setup splits and measures the text, prints page 0 and converts the logo. Each scene_draw first
// advances the fade state in seq, which may print the next page, then uploads a dirty buffer and
// draws logo and page with their own alphas. A left click only sets flags; the stepping carries
// out the closing fades.
const PageSeqData* pageseq_data = nullptr;

unsigned char text_buffer[SEQ_BUFFER_W * SEQ_BUFFER_ROWS * 4];
const RgbaBuffer TEXT_BUFFER = {text_buffer, SEQ_BUFFER_W, SEQ_BUFFER_ROWS};
int texture_dirty = 1;

const char* text_pages[SEQ_MAX_PAGES];
int page_line_x[SEQ_MAX_PAGES * SEQ_LINE_SLOTS];
int page_y[SEQ_MAX_PAGES];

PageSequence seq;
int music_flag = 1;

namespace {

int page_count() {
  int n = pageseq_data->page_count;
  return n < 1 ? 1 : n > SEQ_MAX_PAGES ? SEQ_MAX_PAGES : n;
}

// Stops at the page rows, so the logo below them survives a page change.
void clear_page_rows() { memset(text_buffer, 0, (size_t)SEQ_BUFFER_W * SEQ_PAGE_ROWS * 4); }

// State at start, the pages found in the title's text, measured, page 0 printed.
void reset_and_measure() {
  memset(text_buffer, 0, sizeof text_buffer);
  memset(page_line_x, 0, sizeof page_line_x);
  memset(page_y, 0, sizeof page_y);
  seq = PageSequence{0, 0.0f, 0.0f, 1, 1, 0, 0, 0.0f};
  texture_dirty = 1;
  scene_page_starts(pageseq_data->pages, SEQ_MAX_PAGES, text_pages);
  // Measuring also prints the current page, so the page starts, the cleared buffer and seq must be
  // ready before it.
  scene_seq_measure();
}

void place() {
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  // A 480-line screen would give (480 - 512) / 2 = -16 and push the page's top off the screen.
  if (fullscreen) centre_y = 0;
}

}  // namespace

void scene_seq_measure() {
  for (int p = 0; p < page_count(); p++) {
    const int lines = scene_page_centre_lines(text_pages[p], '@', SEQ_COLUMNS, SEQ_GLYPH, SEQ_LINE_SLOTS,
                                              page_line_x + p * SEQ_LINE_SLOTS, false);
    // Whole line rows only: 11 lines give (22 - 11) / 2 = 5 rows, so 50 pixels below SEQ_PAGE_TOP.
    // With 22 lines or more the offset is 0.
    page_y[p] = (SEQ_LINE_ROWS - (lines < SEQ_LINE_ROWS ? lines : SEQ_LINE_ROWS)) / 2 * SEQ_LINE_PITCH;
  }
  scene_seq_print();
}

void scene_seq_put_glyph(int x, int y, int dx, int dy, int glyph) {
  const PageFont font = {pageseq_data->font, SEQ_FONT_W, SEQ_GLYPHS};
  scene_page_put_glyph(TEXT_BUFFER, font, glyph, x + dx, y + dy, SEQ_PAGE_W, SEQ_PAGE_ROWS, 255, 255, 255);
}

void scene_seq_print() {
  // Nothing is cleared here; callers must empty the page rows first or the old letters show
  // through.
  const int p = seq.page_index;
  scene_page_walk(text_pages[p], '@', SEQ_LINE_SLOTS, [&](int line, int column, int glyph) {
    scene_seq_put_glyph(page_line_x[p * SEQ_LINE_SLOTS + line], SEQ_PAGE_TOP + page_y[p], column * SEQ_GLYPH,
                        line * SEQ_LINE_PITCH, glyph);
  });
}

void scene_logo640_to_rgba() {
  const PageSeqData& d = *pageseq_data;
  for (int y = 0; y < SEQ_LOGO_H; y++)
    for (int x = 0; x < SEQ_LOGO_W; x++) {
      int k = d.logo[y * SEQ_LOGO_W + x];
      if (k == 0 || k >= d.palette_entries) continue;
      const unsigned char* c = d.palette + 3 * k;
      rgba_put(TEXT_BUFFER, x, SEQ_LOGO_ROW + y, c[0], c[1], c[2], 255);
    }
}

void scene_seq_setup() {
  reset_and_measure();
  scene_logo640_to_rgba();
  place();
}

void scene_init() {
  reset_and_measure();
  shell_create_textures();
  scene_logo640_to_rgba();
  place();
}

void scene_seq_step() {
  const float step = fast_frame ? 2.0f * frame_speed : 2.0f;
  // At the plain step of 2 a fade moves 0.04 a frame, about 25 frames from 0 to 1. The logo fades
  // in fully before the first page starts, and later pages skip that stage.
  const float d = step * SEQ_FADE;
  if (seq.fading_in) {
    if (seq.logo_fading_in) {
      seq.logo_alpha += d;
      if (seq.logo_alpha >= 1.0f) seq.logo_alpha = 1.0f, seq.logo_fading_in = 0;
    } else {
      seq.page_alpha += d;
      if (seq.page_alpha >= 1.0f) seq.page_alpha = 1.0f, seq.fading_in = 0;
    }
  }
  if (seq.fading_out) {
    seq.page_alpha -= d;
    if (seq.page_alpha <= 0.0f) {
      // When closing, the page index stays put and the logo starts to fade once the page is gone.
      if (seq.quit_request) {
        seq.logo_alpha -= d;
        if (seq.logo_alpha <= 0.0f) seq.logo_alpha = 0.0f, seq.fading_out = 0;
      } else {
        seq.page_alpha = 0.0f;
        seq.fading_out = 0;
        seq.fading_in = 1;
        texture_dirty = 1;
        seq.hold_timer = 0.0f;
        // The swap happens at page alpha 0, so it is not seen, and the modulo leads from the last
        // page to the first.
        seq.page_index = (seq.page_index + 1) % page_count();
        clear_page_rows();
        scene_seq_print();
      }
    }
  }
  if (!seq.fading_in && !seq.fading_out) {
    // Enter counts only while a page is fully shown, so holding it cuts each page's hold short but
    // not its fades.
    if (key_down[SEQ_KEY_ENTER]) {
      seq.fading_out = 1;
      seq.hold_timer = 0.0f;
    } else {
      // Adds 0.8 a frame at step 2, so a hold time of 80 lasts about 100 frames.
      seq.hold_timer += step * SEQ_HOLD_RATE;
      if (seq.hold_timer >= pageseq_data->hold_times[seq.page_index]) {
        seq.fading_out = 1;
        seq.hold_timer = 0.0f;
      }
    }
  }
}

void scene_seq_draw_logo() {
  glColor4f(1.0f, 1.0f, 1.0f, seq.logo_alpha);
  const float x = (float)centre_x, y = (float)(centre_y + 36);
  scene_textured_rect(0.0f, (float)SEQ_LOGO_ROW / SEQ_BUFFER_ROWS, (float)SEQ_LOGO_W / SEQ_BUFFER_W,
                      (float)SEQ_UPLOAD_ROWS / SEQ_BUFFER_ROWS, x, y, x + 640.0f, y + 2.0f * SEQ_LOGO_H);
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_STATES_THEN_CLEAR, 0.0f, 0.0f, 51.0f / 255.0f);
  // Stepping before the upload lets a newly printed page reach the texture in the same frame.
  scene_seq_step();
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  scene_upload_if_dirty(&texture_dirty, text_buffer, SEQ_BUFFER_W, SEQ_UPLOAD_ROWS);
  scene_seq_draw_logo();
  glColor4f(1.0f, 1.0f, 1.0f, seq.page_alpha);
  // 0.625 and 0.25 of 1024 are 640 columns and 256 rows; the rows are doubled to 512, the columns
  // are not.
  scene_textured_rect(0.0f, 0.0f, 0.625f, 0.25f, (float)centre_x, (float)centre_y, (float)(centre_x + 640),
                      (float)(centre_y + 512));
  scene_blend_off();
  return 1;
}

void scene_seq_left_click() {
  if (seq.fading_in || seq.fading_out) return;
  seq.fading_out = 1;
  seq.quit_request = 1;
  exit_requested = 1;
}

int scene_seq_closed() { return seq.quit_request && !seq.fading_out; }

}  // namespace pageseq
