/*
 * Checks how described objects travel between JSON files and live components: scenes, templates,
 * copies, single records and data assets, and what the asset caches keep of them. Most tests write
 * small files into a temporary folder, start an engine on it and then look at the objects or at
 * the log. The Car component carries a field of each kind these tests need, so one type serves
 * scenes, templates and error messages. The last test needs no engine and looks only at which
 * Assets object is the current one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/event_list.h"
#include "engine/assets/json_fields.h"
#include "engine/assets/types.h"
#include "tests/support/test_engine.h"

namespace engine {
namespace {

enum class Kind { Small, Large };
// The argument only picks the overload for this enum; its value is not used. The list is parsed on
// the first call and shared by later ones.
const std::vector<EnumEntry>& EnumEntriesOf(Kind) {
  static const std::vector<EnumEntry> entries = ParseEnumerators("Small, Large");
  return entries;
}

// A plain struct, not a component: having Describe is enough for it to be an element of a
// described list.
struct Seat {
  glm::vec2 offset{0};
  int row = 0;
  void Describe(Fields& f) { f("offset", offset)("row", row); }
};

class Car : public Component {
 public:
  int color = 0;
  float speed = 1;
  Kind kind = Kind::Small;
  std::string label = "car";
  std::vector<Seat> seats;
  Ref<Transform> arrow;
  Ref<Car> leader;
  Color paint = Color::White();
  EventList onPark;
  // Left out of Describe on purpose of the tests: it counts calls of Park and is neither read from
  // a file nor written to one.
  int parked = 0;

  void Park() { ++parked; }
  void Describe(Fields& f) override {
    f("color", color)("speed", speed)("kind", kind)("label", label)("seats", seats)("arrow", arrow)("leader",
                                                                                                    leader);
    f("paint", paint)("onPark", onPark);
  }
};

// The folder is declared before the engine, so it is destroyed after it and the engine never
// outlives its files.
struct ObjectsTest : ::testing::Test {
  tests::TempFolder assets;
  std::unique_ptr<tests::TestEngine> t;

  // Registered under a group name as well, which lets the scene below write the type both as "Car"
  // and as "Test.Car". Park has to be registered by name, since the event in the file names it as
  // text.
  ObjectsTest() { Types::Register<Car>("Car", "Test").Method("Park", &Car::Park); }
  void Start() {
    // The old engine goes first; assigning over it would build the new one while the old one still
    // lived.
    t.reset();
    t = std::make_unique<tests::TestEngine>(assets.path());
  }
};

// Object a names b before b has been read, and b names a after it, so references can only be
// resolved once all the objects exist. The file also mixes the two spellings of a position, a list
// and an object with x and y.
TEST_F(ObjectsTest, ASceneFillsFieldsAndResolvesReferencesForwardAndBack) {
  assets.Write("Scenes/build.json", R"(["Lot"])");
  assets.Write("Scenes/Lot.json", R"({"objects": [
    {"name": "a", "id": "a", "components": [{"type": "Car", "leader": {"ref": "b"}, "kind": "Large",
      "seats": [{"offset": [1, 2], "row": 3}], "paint": "#FF0000", "arrow": {"ref": "arrowOfA"},
      "onPark": {"calls": [{"target": {"ref": "b"}, "component": "Car", "method": "Park"}]}}],
     "children": [{"name": "arrow", "id": "arrowOfA", "transform": {"position": [0, 0.5, 0]}}]},
    {"name": "b", "id": "b", "transform": {"position": {"x": 3, "y": 4}},
     "components": [{"type": "Test.Car", "color": 5, "leader": {"ref": "a"}}]}]})");
  Start();
  ASSERT_NE(t->scenes().BuildSceneNow("Lot", LoadMode::Single), nullptr) << t->log().lines().back();
  Ref<Car> a = t->world().FindFirstObjectByType<Car>();
  ASSERT_TRUE(a);
  Ref<Car> b = a->leader;
  ASSERT_TRUE(b);
  EXPECT_EQ(b->leader, a);
  EXPECT_EQ(b->color, 5);
  EXPECT_EQ(a->kind, Kind::Large);
  EXPECT_EQ(a->seats.at(0).offset, glm::vec2(1, 2));
  EXPECT_EQ(a->paint, Color::FromHex(0xFF0000));
  EXPECT_EQ(a->arrow->gameObject().name(), "arrow");
  EXPECT_FLOAT_EQ(b->transform().position().y, 4);
  // The call stored in a's event targets the Car on b, so it is b's counter that goes up.
  a->onPark.Invoke();
  EXPECT_EQ(b->parked, 1);
}

// The two templates both describe a Car. The result has the speed 2.5 of the base and the color 7
// of the one extending it, so the components are merged field by field and not replaced. The arrow
// is a child that only the base has, yet the extending template can refer to it by id.
TEST_F(ObjectsTest, ACopyKeepsItsFieldsAndItsInnerReferencesPointIntoTheCopy) {
  assets.Write("Templates/Base.json", R"({"name": "Base", "components": [{"type": "Car", "speed": 2.5}],
    "children": [{"name": "arrow", "id": "arrow"}]})");
  assets.Write("Templates/Car.json", R"({"extends": "Templates/Base", "name": "Car",
    "components": [{"type": "Car", "color": 7, "arrow": {"ref": "arrow"}}]})");
  Start();
  t->world().CreateScene("Test", 0);
  Ref<GameObject> prefab = t->assets().LoadTemplate("Templates/Car");
  ASSERT_TRUE(prefab);
  Ref<Car> original = prefab->GetComponent<Car>();
  EXPECT_FLOAT_EQ(original->speed, 2.5f) << "from the template it extends";
  EXPECT_EQ(original->color, 7);
  // Copying a component copies its whole object with the children; otherwise there would be no
  // second arrow for the copied reference to point to.
  Ref<Car> copy = Instantiate(*original);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, original);
  EXPECT_EQ(copy->color, 7);
  ASSERT_TRUE(copy->arrow);
  EXPECT_TRUE(copy->arrow->IsChildOf(copy->transform())) << "the reference points into the copy";
  EXPECT_TRUE(copy->gameObject().activeInHierarchy());
  EXPECT_FALSE(prefab->activeInHierarchy()) << "templates never wake";
}

// Places are written as a path from the object's name through lists and fields, as in
// x.components[0].seats[0].row. When the type itself is unknown the path starts at objects[0]
// instead.
TEST_F(ObjectsTest, BadDataNamesTheFileAndThePlace) {
  struct Case {
    const char* scene;
    const char* message;
  };
  const Case cases[] = {
      {R"({"objects": [{"name": "x", "components": [{"type": "Car", "color": "red"}]}]})",
       "Scenes/Lot.json: x.components[0].color: expected a whole number"},
      {R"({"objects": [{"name": "x", "components": [{"type": "Bus"}]}]})",
       "Scenes/Lot.json: objects[0].components[0]: unknown type \"Bus\""},
      {R"({"objects": [{"name": "x", "components": [{"type": "Car", "colour": 1}]}]})",
       "Scenes/Lot.json: x.components[0].colour: unknown field"},
      {R"({"objects": [{"name": "x", "components": [{"type": "Car", "leader": {"ref": "nobody"}}]}]})",
       "no object with id \"nobody\""},
      {R"({"objects": [{"name": "x", "components": [{"type": "Car", "seats": [{"row": 1.5}]}]}]})",
       "Scenes/Lot.json: x.components[0].seats[0].row: expected a whole number"},
      {R"({"objects": [ )", "Scenes/Lot.json: not valid JSON"},
  };
  for (const Case& c : cases) {
    assets.Write("Scenes/Lot.json", c.scene);
    // A new engine for each case, so the world searched below holds nothing from the case before.
    Start();
    EXPECT_EQ(t->scenes().BuildSceneNow("Lot", LoadMode::Single), nullptr);
    EXPECT_TRUE(t->log().Contains(c.message)) << c.message << "\n got: " << t->log().lines().back();
    EXPECT_FALSE(t->world().FindFirstObjectByType<Car>(true)) << "nothing is left of a failed load";
  }
}

// Writes a live component to JSON and reads it into another one, which shows that a single
// Describe serves both directions. The label holds a letter outside ASCII to prove that text
// survives the trip.
TEST_F(ObjectsTest, ADescribedObjectReadsBackTheSame) {
  Start();
  t->world().CreateScene("Test", 0);
  Ref<Car> car = GameObject::Create("car")->AddComponent<Car>();
  car->color = 3;
  car->label = "ü";
  car->seats = {{{0.5f, -1}, 2}};
  nlohmann::json out;
  JsonWriter(out).WriteRecord(*car);
  // A bare Car that belongs to no object: reading a record needs only its Describe, not a world
  // around it.
  Car back;
  JsonReader(out, "memory", "").ReadRecord(back);
  EXPECT_EQ(back.color, 3);
  EXPECT_EQ(back.label, "ü");
  EXPECT_EQ(back.seats.at(0).row, 2);
  // Enums are written by name, not by number, so reordering the enumerators does not change what a
  // file means.
  EXPECT_EQ(out["kind"], "Small");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

struct Tariff : DataAsset {
  int price = 0;
  void Describe(Fields& f) override { f("price", price); }
};

// A read leaves nothing in the caches and sees the file as it is now; a load keeps what it read.
TEST_F(ObjectsTest, ReadDataIsFreshEachTimeAndKeptByNoOne) {
  assets.Write("Data/Tariff.json", R"({"price": 3})");
  Start();
  // Taken after the start, so that whatever the engine itself caches is not counted against the
  // reads.
  const size_t cached = t->assets().cachedCount();
  std::unique_ptr<Tariff> first = t->assets().ReadData<Tariff>("Data/Tariff");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->price, 3);
  assets.Write("Data/Tariff.json", R"({"price": 5})");
  // The first answer, 3, must not come back: the file changed between the two reads.
  EXPECT_EQ(t->assets().ReadData<Tariff>("Data/Tariff")->price, 5);
  EXPECT_EQ(t->assets().cachedCount(), cached);
  EXPECT_EQ(t->assets().LoadData<Tariff>("Data/Tariff")->price, 5);
  EXPECT_GT(t->assets().cachedCount(), cached);

  for (const auto& [file, message] :
       {std::pair{"", "Data/Missing.json: no such file"},
        std::pair{R"({"price": )", "Data/Missing.json: not valid JSON"},
        std::pair{R"({"price": "high"})", "Data/Missing.json: price: expected"}}) {
    // The order of the cases matters. The one about a missing file has to run before the others,
    // because they write that very file and nothing removes it.
    if (*file) assets.Write("Data/Missing.json", file);
    EXPECT_FALSE(t->assets().ReadData<Tariff>("Data/Missing"));
    EXPECT_TRUE(t->log().Contains(message)) << message;
  }
}

// A resource for the unloading test: a file's text, holding the note it names after "see ", if any.
struct Note {
  std::string text;
  // A strong hold: as long as this note lives, the one it names lives too.
  Asset<Note> seeAlso;
};

// Sets up one asset for each way of being held: a note the test keeps, a chain of two that only
// the caches keep, and a data asset with the JSON it came from.
TEST_F(ObjectsTest, UnloadingUnusedAssetsLetsGoOfWhatOnlyTheCachesHold) {
  assets.Write("Notes/kept.txt", "kept");
  assets.Write("Notes/chain.txt", "see Notes/end");
  assets.Write("Notes/end.txt", "end");
  assets.Write("Data/Tariff.json", R"({"price": 3})");
  Start();
  t->assets().RegisterLoader(typeid(Note), [](Assets& from, const std::string& path) {
    auto note = std::make_shared<Note>(Note{.text = from.ReadText(path + ".txt").value_or("")});
    // Loads from within a loader, so one call can bring in a whole chain. Cutting four characters
    // turns "see Notes/end" into the path "Notes/end".
    if (note->text.starts_with("see ")) note->seeAlso = from.Load<Note>(note->text.substr(4));
    return std::shared_ptr<const void>(note);
  });
  Asset<Note> kept = t->assets().Load<Note>("Notes/kept");
  // Only a weak pointer is kept; the asset returned by the call is gone at the end of the
  // statement, which leaves the cache as the one holder.
  std::weak_ptr<const Note> chain = t->assets().Load<Note>("Notes/chain").ptr;
  std::weak_ptr<const Note> end = chain.lock()->seeAlso.ptr;
  Ref<Tariff> tariff = t->assets().LoadData<Tariff>("Data/Tariff");
  // Changed on disk after the load, so the 5 found further down can only come from a new read of
  // the file.
  assets.Write("Data/Tariff.json", R"({"price": 5})");

  EXPECT_EQ(t->assets().UnloadUnusedAssets(), 3u) << "the JSON file and the chain of two notes";
  EXPECT_TRUE(chain.expired());
  EXPECT_TRUE(end.expired()) << "the note that only the dropped one held goes in the same call";
  EXPECT_EQ(t->assets().Load<Note>("Notes/kept").ptr, kept.ptr) << "a note still held stays shared";
  EXPECT_EQ(t->assets().LoadData<Tariff>("Data/Tariff").get(), tariff.get()) << "data assets stay";
  EXPECT_EQ(t->assets().Json("Data/Tariff")["price"], 5) << "the file is read again";
  EXPECT_EQ(t->assets().Load<Note>("Notes/chain")->seeAlso->text, "end") << "and so is a dropped resource";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Assets objects form a chain in which the newest is current. Closing them out of order must not
// bring a destroyed one back: once newer goes, the current one is whatever was there before both,
// or none.
TEST(AssetsChain, AssetsClosedBeforeNewerOnesAreNeverCurrentAgain) {
  const bool before = Assets::HasCurrent();
  // Something may already be current when this test runs, so the end state is compared with the
  // start and not with an empty chain.
  Assets* const outer = before ? &Assets::Current() : nullptr;
  auto older = std::make_unique<Assets>("older");
  auto newer = std::make_unique<Assets>("newer");
  older.reset();  // a fixture that replaced its assets
  EXPECT_EQ(Assets::Current().root(), "newer");
  newer.reset();
  ASSERT_EQ(Assets::HasCurrent(), before);
  if (outer) {
    EXPECT_EQ(&Assets::Current(), outer);
  }
}

}  // namespace
}  // namespace engine
