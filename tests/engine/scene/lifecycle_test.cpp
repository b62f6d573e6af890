#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace engine {
namespace {

std::vector<std::string> journal;

class Probe : public Component {
 public:
  void Awake() override { journal.push_back(name() + ".Awake"); }
  void OnEnable() override { journal.push_back(name() + ".OnEnable"); }
  void Start() override { journal.push_back(name() + ".Start"); }
  void Update() override { journal.push_back(name() + ".Update"); }
  void OnDisable() override { journal.push_back(name() + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(name() + ".OnDestroy"); }
};

Ref<Probe> AddProbe(GameObject& go, const std::string& name) {
  Ref<Probe> p = go.AddComponent<Probe>();
  p->SetName(name);
  return p;
}

TEST(Lifecycle, CreationStepsOfABatchRunBeforeAnyStartAndStartsBeforeTheFirstUpdate) {
  journal.clear();
  World world;
  world.CreateScene("Test", 0);
  world.BeginCreation();
  GameObject& a = world.CreateObject("a");
  GameObject& b = world.CreateObject("b");
  AddProbe(a, "a");
  AddProbe(b, "b");
  world.EndCreation();
  world.Frame(0.0);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start",
                                               "b.Start", "a.Update", "b.Update"}));
}

TEST(Lifecycle, AnInactiveObjectWakesWhenFirstActivated) {
  journal.clear();
  World world;
  world.CreateScene("Test", 0);
  GameObject& go = world.CreateObject("go");
  go.SetActive(false);
  AddProbe(go, "p");
  world.Frame(0.0);
  EXPECT_TRUE(journal.empty());
  go.SetActive(true);
  world.Frame(0.1);
  go.SetActive(false);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.OnDisable"}));
}

class SelfDestroyer : public Component {
 public:
  void Update() override {
    Destroy(&gameObject());
    EXPECT_TRUE(IsDestroyed());
    ++updates;
  }
  int updates = 0;
};

TEST(Lifecycle, DestroyingItsOwnObjectInsideUpdateIsCleanAndReadsAsNullAtOnce) {
  World world;
  world.CreateScene("Test", 0);
  GameObject& go = world.CreateObject("go");
  world.CreateObject("child", &go.transform());
  Ref<SelfDestroyer> d = go.AddComponent<SelfDestroyer>();
  Ref<GameObject> ref(go);
  world.Frame(0.0);
  world.Frame(0.1);
  EXPECT_FALSE(d);
  EXPECT_FALSE(ref);
  EXPECT_EQ(world.objectCount(), 0u);
}

}  // namespace
}  // namespace engine
