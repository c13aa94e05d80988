// The smallest SDL2 program the window backend is compared with: a window (540 x 960, or
// prog_sdl_minimal WIDTH HEIGHT), one cleared frame presented, then idle until closed (blocked
// waiting for events; SIGINT or SIGTERM close it too, through SDL's quit event). With
// --report-first-frames first it prints the moment of that frame as the game does
// (bench/first-frame).
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// A size from the command line, or 0 when it is not a whole number of pixels in a sane range.
int Pixels(const char* text) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  return (end != text && *end == '\0' && v > 0 && v <= 16384) ? static_cast<int>(v) : 0;
}
}  // namespace

int main(int argc, char** argv) {
  const bool report = argc > 1 && std::strcmp(argv[1], "--report-first-frames") == 0;
  if (report) {
    --argc;
    ++argv;
  }
  int width = 540, height = 960;
  if (argc == 3) {
    width = Pixels(argv[1]);
    height = Pixels(argv[2]);
  }
  if ((argc != 1 && argc != 3) || width == 0 || height == 0) {
    std::fprintf(stderr, "usage: prog_sdl_minimal [--report-first-frames] [WIDTH HEIGHT]\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("prog_sdl_minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!window || !renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 245, 230, 199, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  if (report) {
    const auto us =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
    std::printf("first-frame %lld\nfull-frame %lld\n", static_cast<long long>(us.count()),
                static_cast<long long>(us.count()));
    std::fflush(stdout);
  }
  for (SDL_Event e; SDL_WaitEvent(&e) && e.type != SDL_QUIT;) {
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
