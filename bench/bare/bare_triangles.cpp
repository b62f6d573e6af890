// The yardstick for the game's figures: a bare SDL program that opens the same offscreen GL renderer at the
// phone's size and draws a given number of textured quads in a given number of draw calls each frame, with
// nothing else. Every frame is finished, by reading a pixel back, before the next. It prints its start to
// first finished frame, its time and CPU per frame (the whole process's: the rasteriser draws on threads of
// its own) and its resident memory.
//
//   bare_triangles [quads] [drawCalls] [frames] [present] [screensFilled]
// present: 1 to present each frame, as a game does; screensFilled: how many screens' worth of pixels the
// quads cover together, which sets their size. The defaults are the game's largest level in mid-play (as
// game_bench counts it: 379 quads in 10 draw calls covering 1.54 screens, presented). Options starting with
// "-" are skipped, so the benchmarks' own options can be passed to every program in the folder. Its texels
// are sampled nearest, SDL's default, unless SDL_RENDER_SCALE_QUALITY=linear filters them as the game's
// sprites are; the first line says which.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ResidentMiB() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// CPU time of every thread of the process so far.
double ProcessCpuUs() {
  timespec cpu{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  return static_cast<double>(cpu.tv_sec) * 1e6 + static_cast<double>(cpu.tv_nsec) / 1e3;
}

double Argument(int argc, char** argv, int index, double fallback) {
  if (argc <= index) return fallback;
  const double value = std::atof(argv[index]);
  if (value <= 0) {
    std::fprintf(stderr, "bare_triangles: argument %d (\"%s\") must be a positive number\n", index,
                 argv[index]);
    std::exit(2);
  }
  return value;
}

constexpr int kWidth = 1080, kHeight = 1920, kTextureSize = 2048;

// Squares spread over the screen, as many and as large as to cover the given screens' worth of pixels, each
// sampling the texture one texel to a pixel as the game's sprites do.
std::vector<SDL_Vertex> MakeQuads(int quads, double screensFilled) {
  const float side = std::min(static_cast<float>(std::sqrt(screensFilled * kWidth * kHeight / quads)),
                              static_cast<float>(kWidth));
  const float uv = std::min(side / kTextureSize, 1.0f);
  const int roomX = std::max(kWidth - static_cast<int>(side), 1),
            roomY = std::max(kHeight - static_cast<int>(side), 1);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(static_cast<size_t>(quads) * 6);
  for (int i = 0; i < quads; ++i) {
    const float x = static_cast<float>((i * 67) % roomX), y = static_cast<float>((i * 131) % roomY);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex a{{x, y}, white, {0, 0}}, b{{x + side, y}, white, {uv, 0}};
    const SDL_Vertex c{{x + side, y + side}, white, {uv, uv}}, d{{x, y + side}, white, {0, uv}};
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
  }
  return vertices;
}

}  // namespace

int main(int rawArgc, char** rawArgv) {
  const auto started = Clock::now();
  std::vector<char*> positional{rawArgv[0]};
  for (int i = 1; i < rawArgc; ++i)
    if (rawArgv[i][0] != '-') positional.push_back(rawArgv[i]);
  const int argc = static_cast<int>(positional.size());
  char** argv = positional.data();
  const int quads = static_cast<int>(Argument(argc, argv, 1, 379));
  const int drawCalls = static_cast<int>(Argument(argc, argv, 2, 10));
  const int frames = static_cast<int>(Argument(argc, argv, 3, 300));
  const bool present = argc <= 4 || std::string_view(argv[4]) == "1";
  const double screensFilled = Argument(argc, argv, 5, 1.54);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_triangles: no video: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bare_triangles: no GL renderer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                           kTextureSize, kTextureSize);
  std::vector<Uint32> pixels(size_t{kTextureSize} * kTextureSize, 0xff4080c0u);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), kTextureSize * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const std::vector<SDL_Vertex> vertices = MakeQuads(quads, screensFilled);
  const int perCall = (quads + drawCalls - 1) / drawCalls;

  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  const auto drawFrame = [&] {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (int first = 0; first < quads; first += perCall) {
      const int count = std::min(perCall, quads - first);
      // Alternating blend modes keep SDL from merging the calls into one.
      SDL_SetTextureBlendMode(texture, (first / perCall) % 2 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(renderer, texture, vertices.data() + static_cast<ptrdiff_t>(first) * 6, count * 6,
                         nullptr, 0);
    }
    if (present) SDL_RenderPresent(renderer);
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);  // the frame is finished
  };
  drawFrame();
  const double firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
  const double firstFrameMiB = ResidentMiB();

  const auto loop = Clock::now();
  const double cpuBefore = ProcessCpuUs();
  for (int i = 0; i < frames; ++i) drawFrame();
  const double frameUs = std::chrono::duration<double, std::micro>(Clock::now() - loop).count() / frames;
  const double cpuUs = (ProcessCpuUs() - cpuBefore) / frames;
  const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
  const bool filtered = quality && std::string_view(quality) != "0" && std::string_view(quality) != "nearest";
  std::printf(
      "bare_triangles: %d quads in %d draw calls covering %.2f screens at %dx%d (offscreen GL)%s, %s\n",
      quads, drawCalls, screensFilled, kWidth, kHeight, present ? ", presented" : "",
      filtered ? "texels filtered" : "texels sampled nearest");
  std::printf("  start to first frame  %8.1f ms (from main)\n", firstFrameMs);
  std::printf("  frame                 %8.1f us, %.1f us CPU (the whole process)\n", frameUs, cpuUs);
  std::printf("  resident memory       %8.1f MiB (%.1f MiB after the first frame)\n", ResidentMiB(),
              firstFrameMiB);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
