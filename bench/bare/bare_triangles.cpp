// The yardstick for the game's figures: a bare SDL program that opens the same offscreen GL renderer at the
// phone's size and draws a given number of textured quads in a given number of draw calls each frame, with
// nothing else. It prints its start to first frame, its time per frame and its resident memory.
//
//   bare_triangles [quads] [drawCalls] [frames] [present]   (present: 1 to present each frame, as a game
//   does)
// The defaults are the game's largest level (158 quads in 4 draw calls, presented). Options starting with
// "-" are skipped, so the benchmarks' own options can be passed to every program in the folder.
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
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

int Argument(int argc, char** argv, int index, int fallback) {
  if (argc <= index) return fallback;
  const int value = std::atoi(argv[index]);
  if (value <= 0) {
    std::fprintf(stderr, "bare_triangles: argument %d (\"%s\") must be a positive number\n", index,
                 argv[index]);
    std::exit(2);
  }
  return value;
}

// Quads spread over the screen, each a 64-pixel square sampling the whole texture.
std::vector<SDL_Vertex> MakeQuads(int quads) {
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(static_cast<size_t>(quads) * 6);
  for (int i = 0; i < quads; ++i) {
    const float x = static_cast<float>((i * 67) % 1016), y = static_cast<float>((i * 131) % 1856);
    const SDL_Vertex a{{x, y}, {255, 255, 255, 255}, {0, 0}}, b{{x + 64, y}, {255, 255, 255, 255}, {1, 0}};
    const SDL_Vertex c{{x + 64, y + 64}, {255, 255, 255, 255}, {1, 1}},
        d{{x, y + 64}, {255, 255, 255, 255}, {0, 1}};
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
  const int quads = Argument(argc, argv, 1, 158);
  const int drawCalls = Argument(argc, argv, 2, 4);
  const int frames = Argument(argc, argv, 3, 300);
  const bool present = argc <= 4 || std::string_view(argv[4]) == "1";
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_triangles: no video: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1080, 1920, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bare_triangles: no GL renderer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 2048, 2048);
  std::vector<Uint32> pixels(size_t{2048} * 2048, 0xff4080c0u);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), 2048 * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const std::vector<SDL_Vertex> vertices = MakeQuads(quads);
  const int perCall = (quads + drawCalls - 1) / drawCalls;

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
    if (present)
      SDL_RenderPresent(renderer);
    else
      SDL_RenderFlush(renderer);
  };
  drawFrame();
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);  // the frame is finished
  const double firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
  const double firstFrameMiB = ResidentMiB();

  const auto loop = Clock::now();
  for (int i = 0; i < frames; ++i) drawFrame();
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
  const double frameUs = std::chrono::duration<double, std::micro>(Clock::now() - loop).count() / frames;
  std::printf("bare_triangles: %d quads in %d draw calls at 1080x1920 (offscreen GL)%s\n", quads, drawCalls,
              present ? ", presented" : "");
  std::printf("  start to first frame  %8.1f ms (from main)\n", firstFrameMs);
  std::printf("  frame                 %8.1f us\n", frameUs);
  std::printf("  resident memory       %8.1f MiB (%.1f MiB after the first frame)\n", ResidentMiB(),
              firstFrameMiB);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
