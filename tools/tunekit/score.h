// A tune's score: the text form our composer reads and the generator writes,
// and its compiled form, the song data of our replay routines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ScoreInstrument {
  std::string name;
  std::vector<int> volume{15};
  int sustain = 255;  // 255: hold the last step
  int release = 16;
  int flags = 1;      // INS_TONE
  int noise_period = 0, noise_frames = 0;
  std::vector<int> arpeggio;
  int arp_speed = 1;
  int vib_delay = 0, vib_speed = 0, vib_depth = 0;
  int sweep = 0, envelope_shape = 8, fine = 0;
  std::string sample;
};

struct ScoreSample {
  std::string name;
  int kind = 0, length = 0, decay = 4, colour = 0, sweep = 0;
};

struct ScoreCell {
  int note = 0;        // 0 none, 1..96, NOTE_OFF
  int instrument = 0;  // 1-based, 0 keep
  int command = 0, parameter = 0;
};

struct ScorePattern {
  std::string name;
  int rows = 0;
  std::vector<ScoreCell> cells;  // rows x channels
};

struct Score {
  std::string title = "Untitled", author = "Remake crew";
  std::string chip = "ym";
  int rate = 50, speed = 6;
  uint32_t load = 0x8000;
  std::string marker_tag;
  int marker_mode = 0, marker_offset = 0, marker_stride = 1;
  int song_byte_at = -1;  // file offset where the song byte must sit, -1: anywhere
  int start_value_at = -1;  // file offset where the start value's low byte must sit
  int file_size = 0;      // exact SC68 file size, 0: as small as it comes
  std::vector<ScoreInstrument> instruments;
  std::vector<ScoreSample> samples;
  std::vector<ScorePattern> patterns;
  std::vector<int> order;  // pattern indexes
  int loop = 0;            // order index the song continues at
  int songs[3] = {0, 0, 0};  // order indexes where songs 0, 1, 2 start

  int channels() const { return chip == "paula" ? 4 : 3; }
};

bool score_parse(const std::string& text, Score* score, std::string* error);
std::string score_write(const Score& score);

// Song data for the routine; frames_per_loop gets the frames of one pass of song 0.
std::vector<uint8_t> score_compile(const Score& score, uint32_t* frames_per_loop, std::string* error);

// Note names: "C-4", "C#4", ... note 1 = C-0.
int score_note_number(const std::string& name);
std::string score_note_name(int note);
