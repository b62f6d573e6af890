/*
 * Exercises the manager that creates entities on game objects, finds them by ID, type or name, and
 * removes them with or without their object. It also covers an entity's own components, its
 * visibility and its parenting. The fixture puts the manager on a services object inside a test
 * engine and turns logging on, because refused requests are checked through both a null result and
 * the log.
 */
#include "framework/entity/entity_manager.h"

#include <gtest/gtest.h>

#include "engine/assets/types.h"
#include "framework/logging/logg.h"
#include "tests/support/test_engine.h"

namespace {

class Hero : public EComponent {};
// Deriving from Hero makes it possible to tell a lookup by exact type from one that would accept
// subclasses.
class SuperHero : public Hero {};
class Weapon : public EComponent {};

struct EntityManagerTest : ::testing::Test {
  tests::TestEngine t;
  // t is declared first so that the engine exists before this initializer creates an object in it.
  engine::Ref<EntityManager> entities = engine::GameObject::Create("Services")->AddComponent<EntityManager>();
  // The switch is static and so outlives the fixture; the destructor turns it off again.
  EntityManagerTest() { Zorv::Logg::isLogEnabled = true; }
  ~EntityManagerTest() override { Zorv::Logg::isLogEnabled = false; }
};

TEST_F(EntityManagerTest, NamesObjectsAndFindsByIdTypeAndName) {
  auto first = entities->Create("Player");
  auto second = entities->Create("Player");
  EXPECT_EQ(first->gameObject()->name(), "E.Player");
  EXPECT_EQ(second->gameObject()->name(), "E.Player");
  EXPECT_FALSE(first->IsActive());  // until shown, though the object is active
  EXPECT_TRUE(first->gameObject()->activeSelf());

  engine::Ref<Hero> one = entities->Create<Hero>("Player1");
  // The callback receives the new component and switches it off. The lookups below still find it,
  // so being disabled does not hide an entity.
  engine::Ref<Hero> two =
      entities->Create<Hero>("Player2", [](engine::Ref<Hero> h) { h->SetEnabled(false); });
  EXPECT_FALSE(two->enabled());
  EXPECT_EQ(entities->Get<Hero>("Player2"), two);  // chosen by its name, not the first hero
  EXPECT_EQ(entities->Get<Hero>("Player1"), one);
  EXPECT_EQ(entities->Get<Hero>("Nobody"), nullptr);
  // Without a name the first hero created is returned.
  EXPECT_EQ(entities->Get<Hero>()->gameObject()->name(), "E.Player1");
  // The total covers the two plain entities and the two heroes, one of them disabled.
  EXPECT_EQ(entities->GetAll().size(), 4u);
}

TEST_F(EntityManagerTest, AnIdIsRefusedWhileALiveEntityHoldsIt) {
  engine::Types::Register<Weapon>("Weapon");  // copies are made through the type registry
  auto model = entities->Create("Model");
  model->gameObject()->AddComponent<Weapon>();
  auto seven = entities->Create(*model, 7);
  ASSERT_TRUE(seven);
  EXPECT_NE(seven->gameObject(), model->gameObject());
  EXPECT_TRUE(seven->gameObject()->GetComponent<Weapon>());  // a copy of the model's object
  // The refusal returns null and leaves the first holder of ID 7 in place, as the lookup below
  // confirms.
  EXPECT_EQ(entities->Create(*model, 7), nullptr);
  EXPECT_TRUE(t.log().Contains("Error Entity with ID 7 already exists"));
  EXPECT_EQ(entities->Get(7), seven);
  // Removing the entity frees its ID, so the same request succeeds afterwards.
  entities->Remove(seven);
  EXPECT_TRUE(entities->Create(*model, 7));
}

TEST_F(EntityManagerTest, AddsOneComponentOfEachExactType) {
  auto entity = entities->Create("Player");
  engine::Ref<SuperHero> super = entity->Add<SuperHero>();
  ASSERT_TRUE(super);
  EXPECT_EQ(entity->Get<Hero>(), nullptr);  // a subtype is not found
  // A SuperHero does not block a plain Hero, because duplicates are judged by exact type too. Only
  // the second SuperHero is refused, which leaves two components.
  EXPECT_TRUE(entity->Add<Hero>());
  EXPECT_EQ(entity->Add<SuperHero>(), nullptr);
  // The message is matched in two pieces, leaving open what stands in front of the class name.
  EXPECT_TRUE(t.log().Contains("Error Component "));
  EXPECT_TRUE(t.log().Contains("SuperHero already exists"));
  EXPECT_EQ(entity->Get<SuperHero>(), super);
  EXPECT_EQ(entity->components().size(), 2u);
}

TEST_F(EntityManagerTest, RemoveKeepsTheObjectDestroyRemovesBoth) {
  auto kept = entities->Create("Kept");
  auto gone = entities->Create("Gone");
  // The objects are fetched beforehand, because a destroyed entity can no longer lead to its
  // object.
  engine::Ref<engine::GameObject> keptObject = kept->gameObject();
  engine::Ref<engine::GameObject> goneObject = gone->gameObject();
  entities->Remove(kept);
  entities->Destroy(gone);
  EXPECT_TRUE(keptObject);
  EXPECT_FALSE(goneObject);
  EXPECT_TRUE(entities->GetAll().empty());
  entities->Destroy(gone);  // no longer live: nothing
}

TEST_F(EntityManagerTest, ShowHideAndParenting) {
  auto entity = entities->Create("Player");
  entity->Show();
  entity->Hide();
  EXPECT_FALSE(entity->IsActive());
  EXPECT_FALSE(entity->gameObject()->activeSelf());
  engine::Ref<engine::GameObject> parent = engine::GameObject::Create("Parent");
  parent->transform().SetPosition({5, 0, 0});
  entity->gameObject()->transform().SetPosition({1, 2, 0});
  entity->SetParent(parent->transform());
  EXPECT_EQ(entity->gameObject()->transform().parent(), &parent->transform());
  // The child keeps its world position: x stays 1 under a parent at 5, which makes its local x -4.
  EXPECT_FLOAT_EQ(entity->gameObject()->transform().position().x, 1);
  entity->SetParentNull();
  EXPECT_EQ(entity->gameObject()->transform().parent(), nullptr);
}

}  // namespace
