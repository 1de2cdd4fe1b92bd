// The sequencer and the YM chip layer: register writes per frame.
#include "replay_common.h"

#include <gtest/gtest.h>

std::vector<uint8_t> host_song;
static uint8_t ym[16];

extern "C" {
u8 replay_song_select;
u16 replay_start_value = 1;
const u8* replay_song_data(void) { return host_song.data(); }
void host_ym_write(u8 reg, u8 value) { ym[reg & 15] = value; }
}

namespace {

const char* HEAD =
    "chip ym\nspeed 2\nmarker EQUA mask 1 1\n"
    "instrument lead tone vol=12,10,8 sustain=1 release=48\n"
    "instrument hiss noise noiseperiod=5 noiseframes=2 vol=9\n"
    "instrument buzz tone env=10 vol=15\n";

int period_of(int channel) { return ym[2 * channel] | (ym[2 * channel + 1] & 15) << 8; }

TEST(ReplayYm, NotesVolumesNoiseAndMarker) {
  std::string err;
  ASSERT_TRUE(host_load(std::string(HEAD) +
                            "pattern p 3\n"
                            " A-4 lead | C-3 hiss | C-2 buzz\n"
                            " ... | ... | ...\n"
                            " off | ... | ...\n"
                            "order p\n",
                        &err))
      << err;
  replay_song_select = 0;
  replay_init();
  EXPECT_EQ(ym[7], 0x3f);  // init silences every voice
  replay_play();
  // A-4 is 440 Hz: 2 MHz / (16 x 284).
  EXPECT_EQ(period_of(0), 284);
  EXPECT_EQ(ym[8], 12 * 16 >> 4);
  EXPECT_EQ(ym[9], 9);
  EXPECT_EQ(ym[6], 5);
  EXPECT_EQ(ym[10], 16);  // the buzz voice follows the envelope
  EXPECT_EQ(ym[13], 10);
  EXPECT_EQ(ym[11] | ym[12] << 8, period_of(2) >> 4);
  // Tone on for A and C, noise on for B only.
  EXPECT_EQ(ym[7], 0x3f & ~0x01 & ~0x04 & ~0x10);
  EXPECT_EQ(std::string((const char*)replay_marker, 4), "EQUA");
  EXPECT_EQ(replay_marker[4 + 1], 0x07);  // all three struck this frame
  replay_play();
  EXPECT_EQ(replay_marker[4 + 1], 0);     // nothing new struck
  EXPECT_EQ(ym[8], 10);                   // next volume step, held at the sustain step
  EXPECT_EQ(ym[7] & 0x10, 0x10);          // the noise ran out after two frames
  replay_play();
  EXPECT_EQ(ym[8], 10);
  replay_play();
  replay_play();                          // row 2: note off, release falls 48/16 a frame
  EXPECT_EQ(ym[8], (160 - 48) >> 4);
}

TEST(ReplayYm, SongSelectLoopAndCue) {
  std::string err;
  ASSERT_TRUE(host_load(std::string(HEAD) +
                            "pattern a 1\n C-4 lead | ... | ...\n"
                            "pattern b 1\n D-4 lead cue2 | ... | ...\n"
                            "pattern c 1\n E-4 lead | ... | ...\n"
                            "order a b c\nloop 1\nsongs 0 2 1\n",
                        &err))
      << err;
  replay_song_select = 2;  // song 2 starts at order 1 (pattern b)
  replay_init();
  replay_play();
  EXPECT_EQ(period_of(0), 426);    // D-4: 2 MHz / (16 x 293.7 Hz)
  EXPECT_EQ(replay_marker[4], 2);  // the cue lands in the record's first byte
  replay_play();
  replay_play();
  EXPECT_EQ(period_of(0), 379);    // E-4
  replay_play();
  replay_play();                   // past the last row: back to the loop row (b)
  EXPECT_EQ(period_of(0), 426);
  replay_song_select = 7;          // out of range: song 0
  replay_init();
  replay_play();
  EXPECT_EQ(period_of(0), 478);    // C-4
  replay_start_value = 41;         // a start value moves the song on by 40: song 1
  replay_init();
  replay_play();
  EXPECT_EQ(period_of(0), 379);    // E-4 (pattern c)
  replay_start_value = 1;
}

}  // namespace
