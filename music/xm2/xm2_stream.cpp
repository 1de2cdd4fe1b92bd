// The public operations over the waveOut device: the looping two-second ring,
// the mixing thread that re-mixes every block the device has left behind, and
// the position heard now.
#include <cstring>

#include "xm2_internal.h"

// Plays a song by letting the device loop over the ring without end while a thread refills it.
// xm2_play fills all the blocks, starts the device and then the thread, which mixes each block
// again once the device has moved past it. xm2_stop undoes this in reverse and copes with a stream
// that is only partly set up. The position calls read the record of the block now playing, since
// the song itself runs almost two seconds ahead.
HWAVEOUT xm2_device = nullptr;
static WAVEHDR xm2_header;
static int xm2_header_prepared = 0;
static HANDLE xm2_thread = nullptr;

static DWORD WINAPI xm2_stream_thread(LPVOID) {
  xm2_thread_done = 0;
  while (!xm2_stop_request) {
    MMTIME t;
    std::memset(&t, 0, sizeof t);
    t.wType = TIME_BYTES;
    waveOutGetPosition(xm2_device, &t, sizeof t);
    // Four bytes make a frame. A position of 360000 bytes is frame 90000, which is 1600 into the
    // second pass of the ring and so in block 1.
    int playing = (int)((t.u.cb / 4) % XM2_RING_FRAMES) / XM2_BLOCK_FRAMES;
    while (playing != xm2_write_block) {
      xm2_mixing = 1;
      xm2_mix_block();
      // Both indexes start at 0 after the first fill and move together, so when the loop ends this
      // one is also the block being played.
      xm2_play_block = xm2_play_block + 1 == XM2_BLOCKS ? 0 : xm2_play_block + 1;
      xm2_mixing = 0;
    }
    Sleep(5);
  }
  xm2_thread_done = 1;
  return 0;
}

bool xm2_stop(Xm2Song* song) {
  if (!song) return false;
  // The thread must end before the device and the buffers it uses go away. The reset then takes
  // the looping header off the device, as a queued header cannot be unprepared, and only after
  // that is the ring it points to freed.
  xm2_stop_request = 1;
  while (xm2_mixing) Sleep(1);
  if (xm2_thread) {
    while (!xm2_thread_done) Sleep(10);
    WaitForSingleObject(xm2_thread, INFINITE);
    CloseHandle(xm2_thread);
    xm2_thread = nullptr;
  }
  if (xm2_device) waveOutReset(xm2_device);
  if (xm2_header_prepared) waveOutUnprepareHeader(xm2_device, &xm2_header, sizeof xm2_header);
  xm2_header_prepared = 0;
  xm2_mixer_release();
  if (xm2_device) waveOutClose(xm2_device);
  xm2_device = nullptr;
  return true;
}

bool xm2_play(Xm2Song* song) {
  if (!song) return false;
  // There is one device and one ring, so any earlier stream ends and gives up its buffers first.
  xm2_stop(song);
  const Xm2FileCallbacks& cb = xm2_file_callbacks;
  if (!cb.open || !cb.close || !cb.read || !cb.seek || !cb.tell) return false;
  if (!xm2_mixer_setup(song)) return false;
  WAVEFORMATEX fmt;
  std::memset(&fmt, 0, sizeof fmt);
  fmt.wFormatTag = WAVE_FORMAT_PCM;
  fmt.nChannels = 2;
  fmt.nSamplesPerSec = XM2_RATE;
  fmt.wBitsPerSample = 16;
  fmt.nBlockAlign = 4;
  fmt.nAvgBytesPerSec = XM2_RATE * 4;
  fmt.cbSize = 0;
  if (waveOutOpen(&xm2_device, WAVE_MAPPER, &fmt, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
    xm2_device = nullptr;
    return false;
  }
  std::memset(&xm2_header, 0, sizeof xm2_header);
  xm2_header.lpData = reinterpret_cast<LPSTR>(xm2_ring);
  xm2_header.dwBufferLength = XM2_RING_BYTES;
  xm2_header.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
  xm2_header.dwLoops = (DWORD)-1;
  if (waveOutPrepareHeader(xm2_device, &xm2_header, sizeof xm2_header) != MMSYSERR_NOERROR) return false;
  xm2_header_prepared = 1;
  // Mixes all 100 blocks, until the write index wraps to 0, the block the device starts with.
  do xm2_mix_block();
  while (xm2_write_block != 0);
  waveOutWrite(xm2_device, &xm2_header, sizeof xm2_header);
  // The xm2_stop above left the request set, and the thread would end at once if it were cleared
  // later.
  xm2_stop_request = 0;
  xm2_thread_done = 0;
  xm2_thread = CreateThread(nullptr, 0, xm2_stream_thread, nullptr, 0, nullptr);
  // The device is already looping by now, so the full stop is needed.
  if (!xm2_thread) {
    xm2_stop(song);
    return false;
  }
  SetThreadPriority(xm2_thread, THREAD_PRIORITY_TIME_CRITICAL);
  return true;
}

int xm2_get_order(Xm2Song* song) {
  const Xm2Position* p = xm2_positions;
  if (!song || !p) return 0;
  return p[xm2_play_block].order;
}

int xm2_get_row(Xm2Song* song) {
  const Xm2Position* p = xm2_positions;
  if (!song || !p) return 0;
  return p[xm2_play_block].row;
}

bool xm2_get_position(Xm2Song* song, int* order, int* row) {
  const Xm2Position* p = xm2_positions;
  Xm2Position now = {0, 0};
  // The index is read once, so order and row come from the same block.
  if (song && p) now = p[xm2_play_block];
  *order = now.order;
  *row = now.row;
  return song && p;
}
