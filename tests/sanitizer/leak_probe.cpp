// A small program that brings up the whole stack a title stands on (SDL's
// video, audio and controller subsystems, an OpenGL window drawn into for a
// few frames) and takes it down again. Given "leak", it also loses a block of
// its own, which the sanitizer build's leak check must report.
#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void* volatile last_block;

__attribute__((noinline)) void leak_probe_lose_memory() {
  last_block = malloc(4321);
  memset(last_block, 0x5A, 4321);
  last_block = nullptr;
}

void silence(void*, Uint8* stream, int len) { memset(stream, 0, len); }

}  // namespace

int main(int argc, char** argv) {
  bool leak = argc > 1 && strcmp(argv[1], "leak") == 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "leak_probe: %s\n", SDL_GetError());
    return 3;
  }
  // Audio and controllers may be missing on a test machine; they are opened
  // only to load their libraries.
  SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER);
  SDL_Window* window = SDL_CreateWindow("leak probe", 0, 0, 64, 48, SDL_WINDOW_OPENGL);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    fprintf(stderr, "leak_probe: %s\n", SDL_GetError());
    return 3;
  }
  SDL_AudioSpec want{}, got{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = silence;
  SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  if (audio) SDL_PauseAudioDevice(audio, 0);
  for (int frame = 0; frame < 3; ++frame) {
    glClearColor(0.2f * frame, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
  }
  if (leak) leak_probe_lose_memory();
  if (audio) SDL_CloseAudioDevice(audio);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
