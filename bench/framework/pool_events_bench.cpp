// The framework's hot paths once warm: spawning and despawning pooled objects, and publishing an event.
// Each reports its heap allocations per iteration, which should be none.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/allocation_counter.h"
#include "engine/register_types.h"
#include "engine/scene/world.h"
#include "framework/events/event_bus.h"
#include "framework/pool/pool_manager.h"
#include "framework/register_types.h"

namespace {

// The right side of the assignment is evaluated first, so the count is read before a new entry in
// the counters' map can allocate.
void ReportAllocations(benchmark::State& state, uint64_t before) {
  state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before),
                                                     benchmark::Counter::kAvgIterations);
}

// A world with a pool manager and a two-object template, a car with a wheel, to spawn from. The
// world is declared first and so destroyed last, after the reference to the pool.
struct PoolBench {
  PoolBench() {
    engine::RegisterEngineTypes();
    RegisterFrameworkTypes();
    world.CreateScene("Bench", 0);
    pool = engine::GameObject::Create("Pools")->AddComponent<Zorv::PoolManager>();
    car = &world.CreateTemplateObject("Car", nullptr, nullptr);
    world.CreateTemplateObject("Wheel", &car->transform(), nullptr);
  }
  engine::World world;
  engine::Ref<Zorv::PoolManager> pool;
  engine::GameObject* car = nullptr;
};

void SpawnAndDespawn(benchmark::State& state) {
  PoolBench b;
  const int out = static_cast<int>(state.range(0));
  std::vector<engine::Ref<engine::GameObject>> spawned;
  // The loop runs one past out: with 10 it spawns 11, and the despawn below leaves 10 in use and
  // one free. Each timed spawn can then reuse that free item and hand it back, with nothing new to
  // build.
  for (int i = 0; i <= out; ++i) spawned.push_back(b.pool->Spawn("Entity", *b.car));  // warm: enough items
  b.world.Frame(1.0 / 60);          // every item has had its start, as in a running game
  b.pool->Despawn(spawned.back());  // a board's worth stays out
  const uint64_t before = bench::AllocationCount();
  for ([[maybe_unused]] auto _ : state) {
    engine::Ref<engine::GameObject> item = b.pool->Spawn("Entity", *b.car);
    b.pool->Despawn(item);
    benchmark::DoNotOptimize(item);
  }
  ReportAllocations(state, before);
}
BENCHMARK(SpawnAndDespawn)->Arg(10)->Arg(200);

struct CoinEvent : GameEvent {
  int coin = 0;
};

// The total is a long long because it grows by one with each publish, over as many iterations as
// the benchmark chooses.
class CoinCounter : public engine::Component {
 public:
  void OnCoin(CoinEvent& e) { total += e.coin; }
  long long total = 0;
};

void PublishEvent(benchmark::State& state) {
  engine::World world;
  world.CreateScene("Bench", 0);
  engine::Ref<EventBus> bus = engine::GameObject::Create("Bus")->AddComponent<EventBus>();
  std::vector<engine::Ref<CoinCounter>> counters;
  for (int i = 0; i < state.range(0); ++i) {
    counters.push_back(engine::GameObject::Create("counter")->AddComponent<CoinCounter>());
    // Subscribing and the growth of the vector come before the count is read, so they stay out of
    // the figure.
    bus->Subscribe(counters.back().get(), &CoinCounter::OnCoin);
  }
  CoinEvent event;
  event.coin = 1;
  bus->Publish(event);  // warm
  const uint64_t before = bench::AllocationCount();
  for ([[maybe_unused]] auto _ : state) bus->Publish(event);
  ReportAllocations(state, before);
  // Using a total after the loop keeps the handlers' additions from being optimised away; front()
  // needs at least one counter, which both arguments below give.
  benchmark::DoNotOptimize(counters.front()->total);
}
BENCHMARK(PublishEvent)->Arg(1)->Arg(8);

}  // namespace
