// The cost of the engine's own frame with a board's worth of objects, and its allocations once warm.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "engine/scene/world.h"

namespace {

// Shifts its object a little each frame, so that no timed frame finds the cars at rest.
class Mover : public engine::Component {
 public:
  void Update() override {
    transform().SetLocalPosition(transform().localPosition() + glm::vec3(0.001f, 0, 0));
  }
};

// Each car has an arrow as its child, so an argument of 100 makes 200 objects and 100 Movers.
void FrameWithBoardObjects(benchmark::State& state) {
  engine::World world;
  world.CreateScene("Bench", 0);
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject& go = world.CreateObject("car");
    world.CreateObject("arrow", &go.transform());
    go.AddComponent<Mover>();
  }
  double now = 0;
  for (int i = 0; i < 10; ++i) world.Frame(now += 1.0 / 60);  // warm
  // Read after the warm-up, so that only the timed frames count; kAvgIterations divides the
  // difference by their number.
  const uint64_t before = bench::AllocationCount();
  for ([[maybe_unused]] auto _ : state) world.Frame(now += 1.0 / 60);
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before),
                                                      benchmark::Counter::kAvgIterations);
}
BENCHMARK(FrameWithBoardObjects)->Arg(100)->Arg(500);

}  // namespace
