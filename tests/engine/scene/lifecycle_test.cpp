/*
 * Checks the order in which components receive their callbacks, what destroying an object does to
 * the refs that point at it, and how finding by type keeps up with changes. Every test builds its
 * own World with one scene and changes it through objects and components; all but the last then
 * step it with Frame, which takes the time reached and not the time passed. The probes write to
 * one journal shared by the whole file, so a test that reads it clears it first.
 */
#include <gtest/gtest.h>

#include <functional>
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

// The name is set only after the component is added, so a callback that ran inside AddComponent
// would not carry it. The tests that read the journal therefore add their probes in a creation
// batch or to an inactive object, where Awake comes later.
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
  // Awake and OnEnable are held back until here, then run as a pair for each object in creation
  // order: a.Awake, a.OnEnable, b.Awake, b.OnEnable.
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
  // No frame follows, so OnDisable has to be written inside this very call to be in the journal
  // below.
  go.SetActive(false);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.OnDisable"}));
}

class SelfDestroyer : public Component {
 public:
  void Update() override {
    Destroy(&gameObject());
    // The object counts as destroyed at once, yet this method is still running on it, and the next
    // line writes to a member. The memory must therefore last until Update has returned.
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
  // Only the parent was destroyed; zero shows that its child went with it.
  EXPECT_EQ(world.objectCount(), 0u);
}

// The lists by type follow every change that makes a component active and enabled or not, keep creation
// order, and are not walked for again while nothing has changed.
TEST(Lifecycle, FindingByTypeFollowsEveryChangeAndAnUnchangedWorldIsNotWalkedAgain) {
  World world;
  world.CreateScene("Test", 0);
  GameObject& parent = world.CreateObject("parent");
  GameObject& go = world.CreateObject("go", &parent.transform());
  Ref<Probe> first = AddProbe(go, "first");
  Ref<Probe> second = AddProbe(world.CreateObject("other"), "second");
  GameObject& off = world.CreateObject("off");
  off.SetActive(false);
  // Joins the names found with single spaces, in the order the world returns them, so one string
  // checks both content and creation order.
  const auto found = [&](bool includeInactive) {
    std::vector<Ref<Probe>> probes;
    world.FindObjectsByType(probes, includeInactive);
    std::string names;
    for (const Ref<Probe>& p : probes) names += (names.empty() ? "" : " ") + p->name();
    return names;
  };
  struct Case {
    const char* change;
    std::function<void()> apply;
    const char* active;  // what is found, active and enabled only
    const char* all;     // and with the inactive ones
  };
  // The steps build on each other: each change applies to the world the previous ones left, so a
  // row can't be moved or dropped alone. For example, "third" joins while its object is inactive
  // and appears in the active list only when the next row activates it.
  const Case cases[] = {
      {"nothing", [] {}, "first second", "first second"},
      {"disabled", [&] { first->SetEnabled(false); }, "second", "first second"},
      {"enabled again", [&] { first->SetEnabled(true); }, "first second", "first second"},
      {"its parent deactivated", [&] { parent.SetActive(false); }, "second", "first second"},
      {"its parent activated", [&] { parent.SetActive(true); }, "first second", "first second"},
      {"moved under an inactive object", [&] { go.transform().SetParent(&off.transform()); }, "second",
       "first second"},
      {"moved back", [&] { go.transform().SetParent(&parent.transform()); }, "first second", "first second"},
      {"added to an inactive object", [&] { AddProbe(off, "third"); }, "first second", "first second third"},
      {"that object activated", [&] { off.SetActive(true); }, "first second third", "first second third"},
      {"destroyed", [&] { Destroy(second.get()); }, "first third", "first third"},
      {"its object destroyed", [&] { Destroy(&go); }, "third", "third"},
  };
  for (const Case& c : cases) {
    c.apply();
    EXPECT_EQ(found(false), c.active) << c.change;
    EXPECT_EQ(found(true), c.all) << c.change;
    // Taken after both kinds of question have been asked since the change, so whatever walking the
    // change made necessary is already counted.
    const size_t walks = world.typeWalks();
    EXPECT_EQ(found(false), c.active) << c.change;
    const Ref<Probe> front = world.FindFirstObjectByType<Probe>();
    // The first word of the expected list: "first second" gives "first". With no space, as in
    // "third", find returns npos and substr keeps the whole string.
    EXPECT_EQ(front ? front->name() : "", std::string(c.active).substr(0, std::string(c.active).find(' ')))
        << c.change;
    EXPECT_EQ(world.typeWalks(), walks) << c.change << ": asked again with nothing changed";
  }
}

}  // namespace
}  // namespace engine
