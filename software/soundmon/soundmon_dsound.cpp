// The SoundMon mixer's DirectSound output: a looping 32768-byte secondary
// buffer of 8-bit unsigned PCM, written block by block behind the play cursor.
#include <cstring>

#include "kernel32.h"
#include "soundmon_mixer.h"

namespace {

// Opens a DirectSound device for the window, starts a ring filled with silence and then streams
// mixed blocks into it. soundmon_mixer_open builds the mixer state before the device, and later
// failures go through soundmon_mixer_close, which also copes with a half-opened mixer.
// write_position marks where the next block goes; soundmon_write_ring waits until the play cursor
// has left enough room in front of it, so playback paces the caller.
void release_output(SoundMonMixer* m) {
  if (m->secondary) {
    m->secondary->Stop();
    m->secondary->Release();
  }
  if (m->primary) {
    m->primary->Stop();
    m->primary->Release();
  }
  if (m->sound) m->sound->Release();
  m->secondary = m->primary = nullptr;
  m->sound = nullptr;
}

}  // namespace

int soundmon_mixer_open(SoundMonMixer* m, HWND window, const SoundMonModule* module, int voices, int stereo) {
  // This clears the whole struct, so an open mixer must be closed first and stop_event can only be
  // set afterwards.
  if (!soundmon_mixer_create(m, module, voices, stereo)) return 0;
  m->window = window;
  const WORD channels = stereo ? 2 : 1;
  m->format = WAVEFORMATEX{WAVE_FORMAT_PCM, channels, SOUNDMON_RATE, (DWORD)SOUNDMON_RATE * channels, channels, 8, 0};
  if (DirectSoundCreate(nullptr, &m->sound, nullptr) != DS_OK || !m->sound) {
    soundmon_mixer_close(m);
    return 0;
  }
  HRESULT init = m->sound->Initialize(nullptr);
  if ((init != DS_OK && init != DSERR_ALREADYINITIALIZED) || m->sound->SetCooperativeLevel(window, DSSCL_EXCLUSIVE) != DS_OK) {
    soundmon_mixer_close(m);
    return 0;
  }
  DSBUFFERDESC primary{sizeof(DSBUFFERDESC), DSBCAPS_PRIMARYBUFFER, 0, 0, nullptr};
  if (m->sound->CreateSoundBuffer(&primary, &m->primary, nullptr) != DS_OK) {
    // Without a primary buffer the mixer runs silent.
    m->primary = nullptr;
    // With secondary null, soundmon_write_ring returns at once: blocks are dropped and nothing
    // paces the caller.
    return 1;
  }
  m->primary->SetFormat(&m->format);
  m->primary->Play(0, 0, DSBPLAY_LOOPING);
  DSBUFFERDESC secondary{sizeof(DSBUFFERDESC),
                         DSBCAPS_LOCSOFTWARE | DSBCAPS_CTRL3D | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN |
                             DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPOSITIONNOTIFY | DSBCAPS_STICKYFOCUS |
                             DSBCAPS_GLOBALFOCUS,
                         SOUNDMON_RING_BYTES, 0, &m->format};
  if (m->sound->CreateSoundBuffer(&secondary, &m->secondary, nullptr) != DS_OK) {
    m->secondary = nullptr;
    soundmon_mixer_close(m);
    return 0;
  }
  LPVOID part1 = nullptr, part2 = nullptr;
  DWORD bytes1 = 0, bytes2 = 0;
  if (m->secondary->Lock(0, SOUNDMON_RING_BYTES, &part1, &bytes1, &part2, &bytes2, 0) == DS_OK) {
    std::memset(part1, 128, bytes1);
    if (part2) std::memset(part2, 128, bytes2);
    m->secondary->Unlock(part1, bytes1, part2, bytes2);
  }
  // 0 is full volume here: DirectSound counts attenuation downwards from it.
  m->secondary->SetVolume(0);
  m->secondary->SetFrequency(SOUNDMON_RATE);
  m->secondary->SetPan(0);
  m->secondary->Play(0, 0, DSBPLAY_LOOPING);
  m->write_position = 0;
  return 1;
}

void soundmon_mixer_close(SoundMonMixer* m) {
  release_output(m);
  soundmon_mixer_destroy(m);
}

void soundmon_write_ring(SoundMonMixer* m, const uint8_t* block, int length) {
  // A block as long as the ring could never fit, and the wait below would not end.
  if (!m->secondary || length <= 0 || length >= SOUNDMON_RING_BYTES) return;
  // The ring is never filled to the last byte: equal cursors mean empty, so a
  // full ring would read as one with all its room free.
  for (;;) {
    DWORD play = 0, write = 0;
    if (m->secondary->GetCurrentPosition(&play, &write) != DS_OK) return;
    // Unsigned wrap-around keeps this right when play is the smaller: play 1000 and write position
    // 32000 give 1768, just enough for a 1764-byte stereo block.
    DWORD room = (play - m->write_position) % SOUNDMON_RING_BYTES;
    if (room == 0) room = SOUNDMON_RING_BYTES;
    if (room > (DWORD)length) break;
    if (!m->stop_event) {
      Sleep(10);
    } else if (WaitForSingleObject(m->stop_event, 10) == WAIT_OBJECT_0) {
      return;
    }
  }
  LPVOID part1 = nullptr, part2 = nullptr;
  DWORD bytes1 = 0, bytes2 = 0;
  if (m->secondary->Lock(m->write_position, (DWORD)length, &part1, &bytes1, &part2, &bytes2, 0) != DS_OK) return;
  std::memcpy(part1, block, bytes1);
  // A block crossing the ring's end is locked in two parts: 1764 bytes at 32000 split into 768 and
  // 996, and the next write starts at 996.
  if (part2 && bytes2) std::memcpy(part2, block + bytes1, bytes2);
  m->secondary->Unlock(part1, bytes1, part2, bytes2);
  m->write_position = (m->write_position + (DWORD)length) % SOUNDMON_RING_BYTES;
}
