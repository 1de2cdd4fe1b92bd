// The THX player without a device: waveform set, loader, subsongs, replay
// effects and performance-list commands, the output's volume table, stepping
// and conversion, rendered fixtures, damaged modules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "module_test_util.h"
#include "thx_output.h"
#include "thx_song.h"

namespace {

// Generated on the first call and kept until the process ends. The tests share this one set, so a
// write to it would change the results of later tests.
const ThxWaves& shared_waves() {
  static ThxWaves* waves = [] {
    ThxWaves* w = (ThxWaves*)malloc(sizeof(ThxWaves));
    thx_waves_generate(w);
    return w;
  }();
  return *waves;
}

// Block 31 holds the unfiltered waves. Blocks 0 to 30 are the low-pass versions and 32 to 62 the
// high-pass ones.
const int8_t* unfiltered() { return shared_waves().data + 31 * THX_BLOCK; }

TEST(ThxWaves, SawtoothsTrianglesAndSquares) {
  for (int l = 0; l < 6; l++) {
    int length = 4 << l;
    const int8_t* saw = unfiltered() + THX_SAWTOOTHS + THX_WAVE_OFFSETS[l];
    // The step is an integer division and the sum wraps at 256. Length 4 has step 85: 128, 213,
    // 298, 383 become -128, -43, 42, 127. Length 8 has step 36 and ends on 124, short of the
    // maximum.
    for (int i = 0; i < length; i++) EXPECT_EQ(saw[i], (int8_t)(uint8_t)(128 + i * (256 / (length - 1)))) << length;
    const int8_t* tri = unfiltered() + THX_TRIANGLES + THX_WAVE_OFFSETS[l];
    // q is a quarter of the wave and d the rise per sample. Length 8 gives q = 2 and d = 64, so
    // the first half is 0, 64, 127, 64; the peak is 127 because 128 does not fit a signed byte.
    int q = length / 4, d = 128 / q;
    std::vector<int> half;
    for (int i = 0; i < q; i++) half.push_back(i * d);
    half.push_back(127);
    for (int i = 1; i < q; i++) half.push_back(128 - i * d);
    for (int i = 0; i < length / 2; i++) {
      EXPECT_EQ(tri[i], half[i]);
      // The second half is the first one negated, except that the peak goes to the full -128
      // instead of -127.
      EXPECT_EQ(tri[length / 2 + i], half[i] == 127 ? -128 : -half[i]);
    }
  }
  const int8_t* t4 = unfiltered() + THX_TRIANGLES;
  EXPECT_EQ(std::vector<int>(t4, t4 + 4), (std::vector<int>{0, 127, 0, -128}));
  for (int k = 1; k <= 32; k++) {
    const int8_t* sq = unfiltered() + THX_SQUARES + 128 * (k - 1);
    // Square k is high for its last 2k samples: 2 of 128 for k = 1, and 64, an even square, for k
    // = 32.
    for (int i = 0; i < 128; i++) ASSERT_EQ(sq[i], i < 128 - 2 * k ? -128 : 127) << k;
  }
}

TEST(ThxWaves, NoiseFollowsItsGenerator) {
  uint32_t s = 0x41595321u;
  const int8_t* noise = unfiltered() + THX_NOISE;
  for (int i = 0; i < THX_NOISE_SAMPLES; i++) {
    // Bit 8 chooses between a full-scale sample, with its sign from bit 15, and the low byte taken
    // as signed. The start value ends in 0x5321: bit 8 is set and bit 15 clear, so the first
    // sample is 127.
    int expected = (s & 0x100) ? ((s & 0x8000) ? -128 : 127) : (int8_t)(s & 0xFF);
    ASSERT_EQ(noise[i], expected) << i;
    s = ((s >> 5) | (s << 27)) ^ 0x9Au;
    uint32_t t = (s << 2) | (s >> 30);
    // The sum is cut to 16 bits before the exclusive or, so the upper half of t stays as the
    // rotation left it. Every later sample depends on this state, so one wrong bit here spoils the
    // rest of the noise.
    t ^= (s + t) & 0xFFFFu;
    s = (t >> 3) | (t << 29);
  }
}

TEST(ThxWaves, FilteredBlocksStartFromTheWarmUpState) {
  const ThxWaves& w = shared_waves();
  // One piece of each kind. The offsets skip the shorter waves: 4 + 8 + 16 + 32 + 64 = 124 leads
  // to the 128-sample triangle, 4 + 8 + 16 = 28 to the 32-sample sawtooth.
  struct Piece {
    int offset, length;
  } pieces[] = {{THX_TRIANGLES + 124, 128}, {THX_SAWTOOTHS + 28, 32}, {THX_SQUARES + 128 * 9, 128}, {THX_NOISE, 1920}};
  for (int k = 0; k < 31; k++) {
    // The filter coefficient rises from 0.1 in block 0 to 1.225 in block 30.
    double f = 0.0125 * (8 + 3 * k);
    for (const Piece& p : pieces) {
      // The state starts at zero for each piece, so waves are filtered independently and nothing
      // leaks in from the neighbouring wave.
      double mid = 0, low = 0;
      auto clip = [](double x) { return std::fmin(127.0, std::fmax(-128.0, x)); };
      // Pass 0 only warms up mid and low; they carry over into pass 1, whose output is compared.
      // The wave thus starts from the state it has when looped.
      for (int pass = 0; pass < 2; pass++)
        for (int i = 0; i < p.length; i++) {
          double in = unfiltered()[p.offset + i];
          // The order matters: high uses the old mid and low, mid uses the new high, and low uses
          // the new mid. The values are clipped at each step, not just when stored.
          double high = clip(in - mid - low);
          mid = clip(mid + f * high);
          low = clip(low + f * mid);
          if (pass) {
            ASSERT_EQ(w.data[k * THX_BLOCK + p.offset + i], (int8_t)(int)low) << k << " " << p.offset << " " << i;
            ASSERT_EQ(w.data[(32 + k) * THX_BLOCK + p.offset + i], (int8_t)(int)high);
          }
        }
    }
  }
  // without the warm-up pass the first low-pass sample of the big triangle is 0
  EXPECT_NE(w.data[0 * THX_BLOCK + THX_TRIANGLES + 124], 0);
}

// Lets unique_ptr free the song even when a failed ASSERT leaves the test early.
struct SongDeleter {
  void operator()(ThxSong* s) const { thx_song_free(s); }
};
using SongPtr = std::unique_ptr<ThxSong, SongDeleter>;

// Returns the song even when loading fails; pass loaded to tell the cases apart. Callers may hand
// in a temporary vector, whose bytes are gone after the calling statement.
SongPtr make_song(const std::vector<uint8_t>& m, bool* loaded = nullptr) {
  SongPtr song(thx_song_create());
  // The cast drops const only to fit the signature. Many songs get the same waves, so freeing a
  // song must leave them alone.
  thx_song_attach_waves(song.get(), (ThxWaves*)&shared_waves());
  bool ok = thx_song_load(song.get(), m.data(), (int)m.size());
  if (loaded) *loaded = ok;
  return song;
}

TEST(ThxLoader, TrackZeroFlagStoresOneTrackFewer) {
  std::vector<uint8_t> m = read_fixture("thx-tone.thx");
  bool ok;
  SongPtr song = make_song(m, &ok);
  ASSERT_TRUE(ok);
  EXPECT_STREQ(song->name, "tone");
  EXPECT_EQ(song->highest_track, 1);
  EXPECT_EQ(song->track_length, 64);
  // The 3 * 64 bytes are track 1 alone, at three bytes a row; track 0 still takes 64 empty rows in
  // memory.
  EXPECT_EQ(m.size(), 14u + 8 + 3 * 64 + 22 + 4 + 5 + 9) << "track 0 takes no bytes";
  for (int r = 0; r < 64; r++) EXPECT_EQ(song->tracks[r].note, 0);
  // Tracks lie one after another, so index 64 is row 0 of track 1.
  EXPECT_EQ(song->tracks[64].note, 37);
  EXPECT_EQ(song->tracks[64].instrument, 1);
  EXPECT_STREQ(song->instruments[1].name, "triangle");
  EXPECT_EQ(song->instruments[1].perf_length, 1);
  EXPECT_EQ(song->instruments[1].perf[0].waveform, 1);
  EXPECT_EQ(song->instruments[1].perf[0].note, 1);
}

TEST(ThxLoader, RefusesWhatIsNoPlayableModule) {
  std::vector<uint8_t> m = read_fixture("thx-tone.thx");
  bool ok;
  make_song(std::vector<uint8_t>(m.begin(), m.begin() + 13), &ok);
  EXPECT_FALSE(ok);
  std::vector<uint8_t> bad = m;
  bad[2] = 'Y';
  make_song(bad, &ok);
  EXPECT_FALSE(ok);
  bad = m;
  bad[3] = 2;
  make_song(bad, &ok);
  EXPECT_FALSE(ok) << "revision above 1";
  bad = m;
  // Zero padding after the module is no reason to refuse it, so the two sizes below differ only in
  // the length limit.
  bad.resize(65536, 0);
  make_song(bad, &ok);
  EXPECT_FALSE(ok) << "exactly 65536 bytes";
  bad.resize(65537, 0);
  make_song(bad, &ok);
  EXPECT_TRUE(ok) << "a longer one is accepted";
  // Each proper prefix must fail, down to the one that lacks just the last byte.
  for (size_t len = 0; len < m.size(); len++) {
    make_song(std::vector<uint8_t>(m.begin(), m.begin() + len), &ok);
    EXPECT_FALSE(ok) << "ends early at " << len;
  }
}

TEST(ThxLoader, SubsongSelection) {
  SongPtr song = make_song(read_fixture("thx-song.thx"));
  ASSERT_EQ(song->subsong_count, 1);
  // Subsong 0 is the main song and extra ones count from 1, so a count of 1 makes both 0 and 1
  // valid.
  EXPECT_TRUE(thx_song_select_subsong(song.get(), 1));
  EXPECT_EQ(song->position, 2);
  EXPECT_EQ(song->tempo, 6);
  EXPECT_EQ(song->main_volume, 64);
  EXPECT_EQ(song->voices[0].track_master_volume, 64);
  EXPECT_FALSE(thx_song_select_subsong(song.get(), 2)) << "one above the count";
  EXPECT_TRUE(thx_song_select_subsong(song.get(), 0));
  EXPECT_EQ(song->position, 0);
}

// Gives each test a fresh song at position 0. Tests also call SetUp themselves between cases: that
// frees the old song, so references taken from row() or voices before the call are no longer
// valid.
class ThxReplay : public ::testing::Test {
 protected:
  SongPtr song;
  void SetUp() override {
    song = make_song(read_fixture("thx-song.thx"));
    ASSERT_TRUE(song && song->positions);
    ASSERT_TRUE(thx_song_select_subsong(song.get(), 0));
  }
  // The cell belongs to the track, so a change is heard wherever a position uses that track.
  ThxRow& row(int track, int r) { return song->tracks[track * song->track_length + r]; }
  void frames(int n) {
    for (int i = 0; i < n; i++) thx_song_play_frame(song.get());
  }
};

TEST_F(ThxReplay, TheFirstFrameReadsRowZero) {
  frames(1);
  EXPECT_EQ(song->voices[0].track, 1);
  EXPECT_EQ(song->voices[0].track_note, 25);
  EXPECT_EQ(song->voices[0].instrument, 1);
  EXPECT_EQ(song->row, 0);
  // The row counter moves on at the end of the sixth frame; the data of row 1 is read only in the
  // seventh.
  frames(5);
  EXPECT_EQ(song->row, 1) << "tempo 6";
}

TEST_F(ThxReplay, PositionJumpRowAboveTheTrackLengthGoesToRowZero) {
  struct Case {
    // The parameter's hex digits are read as decimal ones: 0x15 is row 15, the last of 16, and
    // 0x16 is row 16, which does not exist.
    int param, row;
  } cases[] = {{0x05, 5}, {0x15, 15}, {0x16, 0}, {0x99, 0}};
  for (const Case& c : cases) {
    SetUp();
    row(1, 0).effect = 0xD;
    row(1, 0).parameter = c.param;
    frames(6);
    EXPECT_EQ(song->position, 1) << std::hex << c.param;
    EXPECT_EQ(song->row, c.row) << std::hex << c.param;
  }
}

TEST_F(ThxReplay, PositionJumpAccumulatesWithEffectZero) {
  ThxPosition* more = (ThxPosition*)realloc(song->positions, 120 * sizeof(ThxPosition));
  ASSERT_NE(more, nullptr);
  // The fixture has 4 positions, so they are repeated to give a jump beyond 99 a real target.
  for (int p = 4; p < 120; p++) more[p] = more[p % 4];
  // realloc may have moved the block, so the song needs the new pointer before it plays or is
  // freed.
  song->positions = more;
  song->position_count = 120;
  row(1, 0).effect = 0x0;
  // Effect 0 supplies the hundreds and effect B on the next voice the rest: 100 + 3 = 103.
  row(1, 0).parameter = 0x01;
  row(2, 0).effect = 0xB;
  row(2, 0).parameter = 0x03;
  frames(6);
  EXPECT_EQ(song->position, 103);
  EXPECT_EQ(song->row, 0);
  // Back to the 4-position song for the out-of-range jump.
  SetUp();
  row(1, 0).effect = 0xB;
  row(1, 0).parameter = 0x99;  // 99: past the 4 positions
  frames(6);
  EXPECT_EQ(song->position, song->restart);
}

TEST_F(ThxReplay, NoteDelay) {
  struct Case {
    int param;
    bool delayed;
  } cases[] = {{0xD0, false}, {0xD6, false}, {0xD9, false}, {0xD2, true}};
  for (const Case& c : cases) {
    SetUp();
    row(4, 0).effect = 0xE;
    row(4, 0).parameter = c.param;
    frames(1);
    EXPECT_EQ(song->voices[2].track_note, c.delayed ? 0 : 41) << std::hex << c.param;
    if (c.delayed) {
      frames(1);
      EXPECT_EQ(song->voices[2].track_note, 0);
      frames(1);
      EXPECT_EQ(song->voices[2].track_note, 41) << "played two frames late";
    }
  }
}

TEST_F(ThxReplay, TempoZeroStopsTheRows) {
  row(1, 0).effect = 0xF;
  row(1, 0).parameter = 0;
  // At the normal tempo 100 frames would pass 16 rows, enough to leave the position.
  frames(100);
  EXPECT_EQ(song->row, 0);
  EXPECT_EQ(song->position, 0);
}

TEST_F(ThxReplay, FilterPositionSelectsTheBlock) {
  frames(1);
  ThxVoice& v = song->voices[2];  // the triangle lead
  ASSERT_EQ(v.waveform, 0);
  ASSERT_EQ(v.wave_length, 3);
  // 28 skips the triangles of 4, 8 and 16 samples; wave length 3 means 4 << 3 = 32 samples.
  const int8_t* base = song->waves->data + 31 * THX_BLOCK + THX_TRIANGLES + 28;
  struct Case {
    int pos, block;
  } cases[] = {{32, 31}, {1, 0}, {31, 30}, {33, 32}, {63, 62}, {0, 0}, {200, 62}};
  for (const Case& c : cases) {
    v.filter_pos = c.pos;
    // With the sweep off, the frame uses the position just written instead of moving it first.
    v.filter_on = 0;
    frames(1);
    EXPECT_EQ(v.audio_source, base + (c.block - 31) * THX_BLOCK) << "position " << c.pos;
  }
}

TEST_F(ThxReplay, PerformanceListCommands) {
  struct Case {
    const char* name;
    int command, param, revision;
    int ThxVoice::*field;
    // The member pointer lets one loop check a different voice field per case. The volume command
    // has separate ranges: 40 is used as it is, 100 gives 100 - 80 = 20, 200 gives 200 - 160 = 40,
    // and 70 falls in a gap.
    int expected;
  } cases[] = {
      {"filter position", 0, 20, 1, &ThxVoice::filter_pos, 20},
      {"filter position, revision 0", 0, 20, 0, &ThxVoice::filter_pos, 32},
      {"slide up", 1, 5, 1, &ThxVoice::perf_slide_period, -5},
      {"slide down", 2, 5, 1, &ThxVoice::perf_slide_period, 5},
      {"square position", 3, 64, 1, &ThxVoice::square_pos, 16},
      {"square on", 4, 0, 1, &ThxVoice::square_on, 1},
      {"square on, falling", 4, 0x0F, 1, &ThxVoice::square_sign, -1},
      {"filter on", 4, 0x10, 1, &ThxVoice::filter_on, 1},
      {"filter on, falling", 4, 0xF0, 1, &ThxVoice::filter_sign, -1},
      {"revision 0 toggles the square only", 4, 0x10, 0, &ThxVoice::filter_on, 0},
      {"jump", 5, 0, 1, &ThxVoice::perf_current, 0},
      {"note volume", 6, 40, 1, &ThxVoice::note_max_volume, 40},
      {"sub-volume", 6, 100, 1, &ThxVoice::perf_sub_volume, 20},
      {"track volume", 6, 200, 1, &ThxVoice::track_master_volume, 40},
      {"other values do nothing", 6, 70, 1, &ThxVoice::perf_sub_volume, 64},
      {"wait and speed", 7, 3, 1, &ThxVoice::perf_speed, 3},
  };
  for (const Case& c : cases) {
    SetUp();
    // The revision decides what a command may do: under revision 0 the filter position stays at
    // 32, the unfiltered block.
    song->revision = c.revision;
    ThxInstrument& in = song->instruments[4];  // the lead: one entry
    in.perf[0].command1 = c.command;
    in.perf[0].param1 = c.param;
    // One frame is enough, since the first frame starts the note and also runs the first list
    // entry.
    frames(1);
    EXPECT_EQ(song->voices[2].*c.field, c.expected) << c.name;
  }
}

TEST_F(ThxReplay, EnvelopePhases) {
  // bass: attack 1 frame to 64, decay 12 to 40, sustain 8, release 12 to 20
  for (int r = 1; r < 16; r++) row(1, r) = ThxRow{0, 0, 0, 0};
  // With rows 1 to 15 emptied no later note or instrument restarts the envelope, and 40 frames
  // stay well within the 96 of this position.
  ThxVoice& v = song->voices[0];
  std::vector<int> env;
  for (int f = 0; f < 40; f++) {
    frames(1);
    env.push_back(v.env_volume);
  }
  EXPECT_EQ(env[0], 64 * 256);
  // Volumes carry 8 fraction bits. The decay step is (40 - 64) * 256 / 12 = -512 a frame.
  EXPECT_EQ(env[1], 64 * 256 - 512);
  EXPECT_EQ(env[12], 40 * 256) << "decay ends on its target";
  EXPECT_EQ(env[20], 40 * 256) << "sustain holds";
  EXPECT_EQ(env[21], 40 * 256 + (20 - 40) * 256 / 12);
  // The release step is -5120 / 12, cut to -426, and twelve of them reach only 5128. The last
  // frame must therefore set the target, 5120, itself.
  EXPECT_EQ(env[32], 20 * 256) << "release ends on its target";
  EXPECT_EQ(env[39], 20 * 256);
}

TEST_F(ThxReplay, NoteCutAndHardCut) {
  row(4, 0).effect = 0xE;
  row(4, 0).parameter = 0xC3;
  // The row's own frame counts as 0, so a cut at 3 falls in the fourth frame.
  frames(3);
  EXPECT_GT(song->voices[2].note_max_volume, 0);
  frames(1);
  EXPECT_EQ(song->voices[2].note_max_volume, 0) << "cut 3 frames after the row";

  SetUp();
  // the bass row 0 is followed by an instrument on row 4: with 2 hard-cut
  // frames the note is released 2 frames before that row (tempo 6, 4 rows)
  ThxInstrument& bass = song->instruments[1];
  bass.hardcut_frames = 2;
  bass.hardcut_release = 1;
  // 19 frames end on the first frame of row 3, where the instrument in row 4 is seen ahead and the
  // cut is armed.
  frames(3 * 6 + 1);
  ThxVoice& v = song->voices[0];
  EXPECT_TRUE(v.note_cut_on);
  // This reaches frame 4 of row 3, counted from 0: tempo 6 minus 2 hard-cut frames.
  frames(4);
  EXPECT_FALSE(v.note_cut_on);
  EXPECT_EQ(v.release_frames, 1) << "released over the 2 hard-cut frames";
}

TEST_F(ThxReplay, PeriodSlidesAndTonePortamento) {
  row(4, 0).effect = 0x1;
  row(4, 0).parameter = 0x04;
  frames(3);
  // Three frames at 4 each. A negative period offset means a higher pitch.
  EXPECT_EQ(song->voices[2].period_slide_period, -12);
  SetUp();
  row(4, 0).effect = 0x2;
  row(4, 0).parameter = 0x04;
  frames(3);
  EXPECT_EQ(song->voices[2].period_slide_period, 12);
  // tone portamento from E-4 (row 0) towards G-4 (row 4) at 100 a frame
  SetUp();
  row(4, 4).effect = 0x3;
  row(4, 4).parameter = 100;
  frames(4 * 6 + 1);
  ThxVoice& v = song->voices[2];
  EXPECT_EQ(v.track_note, 41) << "the track note stays";
  // The limit is an offset from the note being left, not an absolute period; it is negative here
  // because G-4 has the shorter period.
  EXPECT_EQ(v.period_slide_limit, THX_PERIODS[44] - THX_PERIODS[41]);
  frames(10);
  // 100 is more than the whole distance of 54, so the very first step has to be held at the limit.
  EXPECT_EQ(v.period_slide_period, v.period_slide_limit) << "the slide stops on the target";
  EXPECT_EQ(v.audio_period, THX_PERIODS[44]);
}

TEST_F(ThxReplay, TonePortamentoGoesOnOverRowsWithoutANote) {
  // E-4 towards G-4 (54 periods) at 4 a frame takes 14 frames: more than the
  // row; the rows after it carry 300 (no note, the speed kept)
  row(4, 4).effect = 0x3;
  row(4, 4).parameter = 4;
  for (int r = 5; r < 7; r++) row(4, r) = ThxRow{0, 0, 0x3, 0};
  // Runs to the end of row 4, so the slide has had all six frames of that row: 6 * -4 = -24.
  frames(4 * 6 + 6);
  ThxVoice& v = song->voices[2];
  EXPECT_EQ(v.period_slide_period, -24) << "one row of slide";
  frames(6);
  EXPECT_EQ(v.period_slide_period, -48) << "the next row, without a note, goes on";
  frames(6);
  // 54 is not a multiple of 4: thirteen steps make 52 and the fourteenth is shortened to land on
  // the target.
  EXPECT_EQ(v.period_slide_period, THX_PERIODS[44] - THX_PERIODS[41]);
  EXPECT_EQ(v.audio_period - v.vibrato_period, THX_PERIODS[44]) << "on the target, with the lead's vibrato";
  EXPECT_EQ(v.track_note, 41);
  // row 7 has no slide effect: it stops the slide
  v.period_slide_period = 0;
  // The offset was set back to 0 by hand, so a slide still running would show as a change within
  // these six frames.
  frames(6);
  EXPECT_EQ(v.period_slide_period, 0);
}

TEST(ThxTables, PeriodsAndVibrato) {
  EXPECT_EQ(THX_PERIODS[0], 0);
  EXPECT_EQ(THX_PERIODS[1], 3424);
  // Three octaves above entry 1: 3424 / 8 = 428. Entry 0 stands for no note.
  EXPECT_EQ(THX_PERIODS[37], 428);
  EXPECT_EQ(THX_PERIODS[60], 113);
  // The cast cuts towards zero, so both halves of the sine have the same magnitudes.
  for (int k = 0; k < 64; k++) EXPECT_EQ(THX_VIBRATO[k], (int)(255 * sin(2 * M_PI * k / 64))) << k;
}

// Opens the protected mix buffer and volume table to the tests. Samples run from -128 to 127,
// hence the shift of 128 to a table index.
class TestOutput : public ThxOutput {
 public:
  int32_t* buffer() { return mix_buffer; }
  int table(int volume, int sample) { return volume_table[volume][sample + 128]; }
};

TEST(ThxOutput, VolumeTable) {
  TestOutput out;
  ASSERT_TRUE(out.init(44100, 16, 2, 1.0f, 50));
  // 882 samples for each of the 2 player frames in a buffer, mono; 16-bit output doubles that in
  // bytes.
  EXPECT_EQ(out.mix_length(), 1764);
  EXPECT_EQ(out.buffer_bytes(), 3528);
  EXPECT_EQ(out.table(64, 127), 127);
  EXPECT_EQ(out.table(64, -128), -128);
  EXPECT_EQ(out.table(32, -128), -64);
  // -127 / 64 is -1.98 and is cut towards zero, not rounded down to -2.
  EXPECT_EQ(out.table(1, -127), -1);
  EXPECT_EQ(out.table(0, 100), 0);
  ASSERT_TRUE(out.set_float_option(THX_OPTION_BOOST, 2.0f));
  // Setting the boost must rebuild the table at once. Entries may exceed a signed byte, since
  // clamping waits until conversion.
  EXPECT_EQ(out.table(64, 127), 254);
  float boost = 0;
  EXPECT_TRUE(out.get_float_option(THX_OPTION_BOOST, &boost));
  EXPECT_EQ(boost, 2.0f);
  EXPECT_FALSE(out.set_float_option(5, 1.0f));
  EXPECT_TRUE(out.set_int_option(THX_OPTION_INTERPOLATION, 1));
  int flag = 0;
  EXPECT_TRUE(out.get_int_option(THX_OPTION_INTERPOLATION, &flag));
  EXPECT_EQ(flag, 1);
  EXPECT_FALSE(out.set_int_option(0, 1));
}

TEST(ThxOutput, ConversionClampsToSixteenBits) {
  TestOutput out;
  ASSERT_TRUE(out.init(44100, 16, 2, 1.0f, 50));
  // Conversion multiplies by 64: 511 gives 32704, 512 would give 32768 and is clamped, while -512
  // lands exactly on -32768.
  const int32_t in[] = {0, 1, -1, 511, 512, -512, -513, 100000};
  const int16_t expected[] = {0, 64, -64, 32704, 32767, -32768, -32768, 32767};
  // convert reads the full mix length, so the part after the eight test values needs defined
  // content.
  memset(out.buffer(), 0, sizeof(int32_t) * out.mix_length());
  memcpy(out.buffer(), in, sizeof in);
  std::vector<int16_t> pcm(out.mix_length());
  out.convert(pcm.data());
  for (size_t i = 0; i < sizeof in / sizeof in[0]; i++) EXPECT_EQ(pcm[i], expected[i]) << in[i];
  TestOutput eight;
  ASSERT_TRUE(eight.init(44100, 8, 2, 1.0f, 50));
  eight.buffer()[0] = 1000;
  // 8-bit output is unsigned around 128 and divides by 4: -8 gives 128 - 2 = 126, and 1000 gives
  // 378, clamped to 255.
  eight.buffer()[1] = -8;
  std::vector<uint8_t> bytes(eight.mix_length());
  eight.convert(bytes.data());
  EXPECT_EQ(bytes[0], 255);
  EXPECT_EQ(bytes[1], 126);
}

TEST(ThxOutput, StepFollowsThePeriodAndSilentVoicesDoNotAdvance) {
  SongPtr song = make_song(read_fixture("thx-tone.thx"));
  ASSERT_TRUE(thx_song_select_subsong(song.get(), 0));
  TestOutput out;
  ASSERT_TRUE(out.init(44100, 16, 2, 1.0f, 50));
  ASSERT_TRUE(out.play(song.get()));
  // Silences the four voices first, so that only voice 0 may move in the loop below.
  for (ThxVoice& v : song->voices) v.voice_volume = 0;
  ThxVoice& v = song->voices[0];
  v.voice_volume = 64;
  struct Case {
    int period;
    // The expected step is 3579545.25 / period / 44100: period 428 gives 8363.4 / 44100 = 0.1896.
    double per_sample;
  } cases[] = {{113, 0.718}, {3424, 0.0237}, {428, 0.1896}};
  for (const Case& c : cases) {
    v.voice_period = c.period;
    // Positions are global and outlive an output object, so each case starts its own count from 0.
    thx_voice_positions[0] = 0;
    uint32_t before1 = thx_voice_positions[1];
    int cursor = 0;
    out.mix(500, &cursor);  // stays inside the 640-sample buffer
    EXPECT_EQ(cursor, 500);
    // Positions have 16 fraction bits; dividing by 65536 and by 500 gives wave samples per output
    // sample.
    EXPECT_NEAR(thx_voice_positions[0] / 65536.0 / 500, c.per_sample, 0.001) << c.period;
    EXPECT_EQ(thx_voice_positions[1], before1) << "a voice at volume 0 keeps its position";
  }
  v.voice_period = 0;  // no period yet: nothing is mixed
  thx_voice_positions[0] = 0;
  int cursor = 0;
  out.mix(100, &cursor);
  EXPECT_EQ(thx_voice_positions[0], 0u);
}

// Renders mono in whole buffers of 1764 samples, so the result is at least as long as asked.
// render advances the song and mixes; convert then turns that mix into samples, so the two must
// stay paired and in this order.
std::vector<int16_t> render_song(ThxSong* song, double seconds) {
  ThxOutput out;
  out.init(44100, 16, 2, 1.0f, 50);
  out.play(song);
  std::vector<int16_t> all, buffer(out.mix_length());
  while (all.size() < (size_t)(seconds * 44100)) {
    out.render();
    out.convert(buffer.data());
    all.insert(all.end(), buffer.begin(), buffer.end());
  }
  return all;
}

TEST(ThxRender, ToneFixtureHasItsPitchAndLevel) {
  SongPtr song = make_song(read_fixture("thx-tone.thx"));
  ASSERT_TRUE(thx_song_select_subsong(song.get(), 0));
  std::vector<double> pcm = take_channel(render_song(song.get(), 2.2), 1, 0, 4410);
  double expected = 3579545.25 / 428 / 32;
  EXPECT_NEAR(pitch_by_crossings(pcm, 44100), expected, 1.5);
  EXPECT_NEAR(pitch_by_spectrum(pcm, 44100, 200, 320), expected, 1.5);
  // a full-scale triangle at volume 64: about 127 / sqrt(3) x 64
  EXPECT_NEAR(rms_of(pcm), 127 / sqrt(3.0) * 64, 300);
}

TEST(ThxRender, SongFixtureSoundsWithoutClipping) {
  SongPtr song = make_song(read_fixture("thx-song.thx"));
  ASSERT_TRUE(thx_song_select_subsong(song.get(), 0));
  std::vector<double> pcm = take_channel(render_song(song.get(), 16), 1, 0);
  // Each second is judged alone, so a silent stretch cannot hide in the average of the whole song.
  for (int s = 0; s < 16; s++) {
    std::vector<double> sec(pcm.begin() + s * 44100, pcm.begin() + (s + 1) * 44100);
    EXPECT_GT(rms_of(sec), 1500) << "second " << s;
    EXPECT_LT(peak_of(sec), 32767) << "second " << s;
  }
}

TEST(ThxRender, TitleTuneLoopsAndDoesNotClip) {
  SongPtr song = make_song(read_fixture("title-thx.thx"));
  ASSERT_TRUE(thx_song_select_subsong(song.get(), 0));
  ThxOutput out;
  out.init(44100, 16, 2, 1.0f, 50);
  out.play(song.get());
  const int frames = 8 * 16 * 6;  // 8 positions of 16 rows at tempo 6: 384 buffers of 2 frames
  std::vector<int> state[3];
  std::vector<int16_t> pcm(out.mix_length());
  // 768 frames are one pass through the tune and a buffer holds 2, so this covers three passes of
  // 384 buffers.
  for (int b = 0; b < 3 * frames / 2; b++) {
    out.render();
    out.convert(pcm.data());
    // abs works on int here, so -32768 becomes 32768 and fails as well: both clamp limits count as
    // clipping.
    for (int16_t v : pcm) ASSERT_LT(abs(v), 32767);
    for (const ThxVoice& v : song->voices) {
      // 2 * b / frames is the number of the pass: 0 up to buffer 383, 1 from 384, 2 from 768.
      state[2 * b / frames].push_back(v.voice_period);
      state[2 * b / frames].push_back(v.note_max_volume);
    }
    state[2 * b / frames].push_back(song->position * 100 + song->row);
  }
  // The first pass starts from freshly set voices and may differ, so the comparison is between the
  // second and third.
  EXPECT_EQ(state[1], state[2]);
}

TEST(ThxLoader, DamagedModulesAreRefusedOrPlayedSafely) {
  for (const char* name : {"thx-song.thx", "thx-tone.thx"}) {
    std::vector<uint8_t> module = read_fixture(name);
    int played = 0;
    for (const std::vector<uint8_t>& m : damaged_variants(module, 300)) {
      bool ok;
      SongPtr song = make_song(m, &ok);
      // Refusal is a good result too; only variants that load and have a main song go on to be
      // played.
      if (!ok || !thx_song_select_subsong(song.get(), 0)) continue;
      played++;
      // Declared after song, so it is destroyed first and does not outlive the song it plays.
      ThxOutput out;
      out.init(44100, 16, 2, 1.0f, 50);
      out.play(song.get());
      for (int i = 0; i < 25; i++) out.render();
    }
    // Guards the test itself: if nearly all variants were refused, the player would hardly be
    // tried on damaged data.
    EXPECT_GT(played, 100) << name;
  }
}

}  // namespace
