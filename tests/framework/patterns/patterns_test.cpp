/*
 * Tests the singletons, service locator, dependency container and background workers. The worker
 * tests run real threads beside the stepped frames: a Worker loops on its own thread, and
 * WorkerBehaviour reports its end from the main thread during a step. For this reason the counters
 * a worker changes are atomic, and waits are bounded by a number of rounds so that a failure
 * cannot hang the run.
 */
#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/scene/world.h"
#include "framework/patterns/di_container.h"
#include "framework/patterns/service_locator.h"
#include "framework/patterns/singletons.h"
#include "framework/patterns/worker_behaviour.h"
#include "tests/framework/framework_fixture.h"

namespace {

class Referee : public Zorv::SingletonMono<Referee> {};
struct Tally : Zorv::SingletonData<Tally> {
  int count = 0;
};
class Tuning : public Zorv::SingletonScriptableObject<Tuning> {
 public:
  int speed = 1;
  void Describe(engine::Fields& f) override { f("speed", speed); }
};

using PatternsTest = tests::FrameworkTest;

TEST_F(PatternsTest, SingletonMonoFindsAnActiveInstanceOrMakesOneNamedAfterItsType) {
  engine::Ref<Referee> hidden = Add<Referee>("hidden");
  hidden->gameObject().SetActive(false);
  engine::Ref<Referee> made = Referee::Instance();
  EXPECT_NE(made, hidden) << "an instance on an inactive object is not found";
  EXPECT_EQ(made->gameObject().name(), "Referee");
  EXPECT_EQ(Referee::Instance(), made);
  // The found instance is remembered, so it has to be destroyed before another lookup can happen.
  // The hidden object is then activated, which makes it the one to find.
  engine::Destroy(&made->gameObject());
  hidden->gameObject().SetActive(true);
  EXPECT_EQ(Referee::Instance(), hidden) << "a destroyed instance is looked up again";
  // The object lives as long as the process and may already have been counted up, so the test
  // compares with the earlier value and not with zero.
  const int before = Tally::Instance().count;
  Tally::Instance().count += 2;
  EXPECT_EQ(Tally::Instance().count, before + 2) << "one plain object for the whole run";
}

TEST_F(PatternsTest, SingletonScriptableObjectWithoutAnAssetIsMadeEmptyOnce) {
  engine::Ref<Tuning> first = Tuning::Instance();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->speed, 1);
  const size_t made = t.log().Count("Creating Resources/Tuning.asset");
  EXPECT_LE(made, 1u) << "made on the run's first read, which may have come before this test";
  EXPECT_EQ(Tuning::Instance(), first);
  // An unchanged count shows that the second read created nothing, whether or not the first one
  // did.
  EXPECT_EQ(t.log().Count("Creating Resources/Tuning.asset"), made);
}

struct Mixer : engine::Component {};

TEST_F(PatternsTest, ServiceLocatorRefusesDoublesAndMissingTypes) {
  engine::Ref<Mixer> first = Add<Mixer>(), second = Add<Mixer>();
  ServiceLocator::Register(first);
  EXPECT_THROW(ServiceLocator::Register(second), std::runtime_error);
  // The refused registration leaves the first service in place.
  EXPECT_EQ(ServiceLocator::Get<Mixer>(), first);
  EXPECT_TRUE(t.log().Contains("Service registered: "));
  ServiceLocator::Unregister<Mixer>();
  try {
    ServiceLocator::Get<Mixer>();
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("not found"), std::string::npos);
  }
}

struct Store {
  virtual ~Store() = default;
  virtual int Kind() const = 0;
};
struct MemoryStore : Store {
  int Kind() const override { return 1; }
};
struct DiskStore : Store {
  int Kind() const override { return 2; }
};
struct Unbound {};
struct Client {
  std::shared_ptr<Store> store;
  std::shared_ptr<Unbound> other;
  // The call on store returns something callable in turn, which lets the fields be chained. Each
  // field's type selects the binding to look up.
  void DescribeDependencies(Dependencies& d) { d(store)(other); }
};

TEST_F(PatternsTest, TheContainerResolvesTheLatestBindingAndInjectsOnlyBoundFields) {
  engine::Ref<DIContainer> container = Add<DIContainer>();
  container->Bind<Store, MemoryStore>();
  container->Bind<Store, DiskStore>();
  // The second Bind replaced the first, so Kind is DiskStore's 2 and not MemoryStore's 1.
  EXPECT_EQ(container->Resolve<Store>()->Kind(), 2);
  // Both results live until the comparison ends, so different pointers mean two objects and not
  // one address used twice.
  EXPECT_NE(container->Resolve<Store>(), container->Resolve<Store>()) << "a new object each time";
  auto shared = std::make_shared<MemoryStore>();
  // The provider is asked in place of a constructor, and as it returns the same pointer each time,
  // the binding acts as a shared instance.
  container->BindAndProvide<Store>([shared] { return shared; });
  EXPECT_EQ(container->Resolve<Store>(), shared);
  Client client;
  container->Inject(client);
  EXPECT_EQ(client.store, shared);
  // Inject passes over a type without a binding and leaves the field null, whereas Resolve throws
  // for the same type.
  EXPECT_EQ(client.other, nullptr);
  EXPECT_THROW(container->Resolve<Unbound>(), std::runtime_error);
}

class Counter : public Zorv::Worker {
 public:
  explicit Counter(bool failInBegin = false) : failInBegin_(failInBegin) {}
  std::atomic<int> begins{0}, rounds{0};

 protected:
  void Begin() override {
    ++begins;
    // This is thrown on the worker's thread, where an exception that escaped would end the
    // process; the worker has to catch it.
    if (failInBegin_) throw std::runtime_error("no input");
  }
  void DoWork() override {
    // Rounds 1, 2 and 3 report 1/3, 2/3 and 1. DoWork is called again and again until Stop, so the
    // third round is the last.
    Progress(static_cast<float>(++rounds) / 3);
    if (rounds == 3) Stop();
  }

 private:
  bool failInBegin_;
};

// Steps frames until the condition holds or two seconds of real time have passed.
template <class F>
void StepUntil(tests::TestEngine& t, F done) {
  // The condition is tested before each step, so one that already holds costs no frame. The sleep
  // gives worker threads real time, which stepped frames alone would not.
  for (int i = 0; i < 2000 && !done(); ++i) {
    t.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST_F(PatternsTest, AWorkerHandsItselfBackOnceOnTheMainThread) {
  auto worker = std::make_shared<Counter>();
  int finished = 0;
  std::thread::id finishedOn;
  engine::Ref<Zorv::WorkerBehaviour> behaviour =
      Zorv::WorkerBehaviour::StartWorker(worker, [&](Zorv::Worker&) {
        // The callback runs inside a step on the main thread, as finishedOn confirms, so these
        // plain variables need no lock.
        ++finished;
        finishedOn = std::this_thread::get_id();
      });
  EXPECT_EQ(behaviour->gameObject().name(), "worker");
  StepUntil(t, [&] { return finished > 0; });
  // The extra frames give a second, unwanted callback the chance to show up.
  t.RunFrames(3);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(finishedOn, std::this_thread::get_id());
  EXPECT_EQ(worker->begins, 1);
  EXPECT_EQ(worker->rounds, 3);
  EXPECT_FLOAT_EQ(worker->Progress(), 1.0f);
  // The behaviour has destroyed itself after reporting, and a reference to a destroyed object
  // tests false.
  EXPECT_FALSE(behaviour);
}

TEST_F(PatternsTest, AFailingWorkerIsLoggedAndStillFinishes) {
  auto worker = std::make_shared<Counter>(true);
  bool finished = false;
  Zorv::WorkerBehaviour::StartWorker(worker, [&](Zorv::Worker&) { finished = true; });
  StepUntil(t, [&] { return finished; });
  EXPECT_TRUE(finished);
  // The failure in Begin skips the rounds altogether, yet the finished callback still runs, so a
  // caller waiting for it is not left hanging.
  EXPECT_EQ(worker->rounds, 0);
  EXPECT_TRUE(t.log().Contains("Worker failed: no input"));
}

class Endless : public Zorv::Worker {
 public:
  std::atomic<int> rounds{0};

 protected:
  void Begin() override {}
  void DoWork() override {
    ++rounds;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
};

TEST_F(PatternsTest, DestroyingTheWorkerObjectStopsAndJoinsTheThread) {
  auto worker = std::make_shared<Endless>();
  bool finished = false;
  engine::Ref<Zorv::WorkerBehaviour> behaviour =
      Zorv::WorkerBehaviour::StartWorker(worker, [&](Zorv::Worker&) { finished = true; });
  // Waiting for a few rounds makes sure that the thread is really running when its object is
  // destroyed.
  StepUntil(t, [&] { return worker->rounds > 2; });
  engine::Destroy(&behaviour->gameObject());
  t.Step();
  EXPECT_TRUE(worker->Stopped()) << "the thread was stopped and joined";
  // Being destroyed does not count as finishing, so the callback is not called.
  EXPECT_FALSE(finished);
}

TEST_F(PatternsTest, QuittingStopsAndJoinsARunningWorker) {
  auto worker = std::make_shared<Endless>();
  Zorv::WorkerBehaviour::StartWorker(worker, [](Zorv::Worker&) {});
  StepUntil(t, [&] { return worker->rounds > 2; });
  // No frame is stepped after this, so the stop and the join must happen within the quit
  // notification itself.
  t.world().NotifyQuit();
  EXPECT_TRUE(worker->Stopped());
}

// Each thread that begins is counted; every round waits for the gate, up to two seconds, then stops.
class Gated : public Zorv::Worker {
 public:
  // The worker keeps references to both flags and its destructor writes one of them, so the flags
  // must outlive the worker and its threads.
  Gated(std::atomic<bool>& open, std::atomic<bool>& destroyed) : open_(open), destroyed_(destroyed) {}
  ~Gated() override { destroyed_ = true; }
  std::atomic<int> begins{0};

 protected:
  void Begin() override { ++begins; }
  void DoWork() override {
    for (int i = 0; i < 2000 && !open_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Stop();
  }

 private:
  std::atomic<bool>& open_;
  std::atomic<bool>& destroyed_;
};

TEST_F(PatternsTest, EveryStartStartsAThreadOfItsOwn) {
  std::atomic<bool> open{false}, destroyed{false};
  auto worker = std::make_shared<Gated>(open, destroyed);
  worker->StartWorker();
  worker->StartWorker();
  // The gate opens only after both starts; otherwise the first thread could stop the worker before
  // the second had begun.
  open = true;
  worker->Join();
  // The count is read after Join, which has to wait for both threads for it to be reliably 2.
  EXPECT_EQ(worker->begins, 2);
  EXPECT_TRUE(worker->Stopped());
}

TEST_F(PatternsTest, ARunningWorkerOutlivesItsLastOwnerUntilItsThreadEnds) {
  std::atomic<bool> open{false}, destroyed{false};
  auto worker = std::make_shared<Gated>(open, destroyed);
  worker->StartWorker();
  // The thread is held at the closed gate, so the worker cannot have ended by itself when the test
  // lets go of it.
  worker.reset();
  EXPECT_FALSE(destroyed) << "its thread still holds it, so no round can run on a half-destroyed worker";
  open = true;
  for (int i = 0; i < 2000 && !destroyed; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(destroyed) << "it goes with its thread's end";

  // A worker on the stack has no shared_ptr that its thread could hold to keep it alive, so the
  // start is refused with a log line and Begin never runs.
  Gated unowned(open, destroyed);
  unowned.StartWorker();
  EXPECT_TRUE(t.log().Contains("Worker: only a worker held by a shared_ptr can start"));
  EXPECT_EQ(unowned.begins, 0);
}

}  // namespace
