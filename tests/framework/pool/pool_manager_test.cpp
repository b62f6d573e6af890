/*
 * These tests drive one pool manager with two templates, a component on a template object and a
 * plain object, through preloading, spawning, despawning and destroying groups. A pool is found by
 * its group name together with its template, so the same template in two groups has two pools.
 * Each test gets a fresh manager from the fixture, and the expected item counts start from
 * nothing.
 */
#include "framework/pool/pool_manager.h"

#include <stdexcept>

#include "engine/assets/types.h"
#include "engine/scene/world.h"
#include "tests/framework/framework_fixture.h"

namespace {

class Car : public engine::Component {};

class PoolTest : public tests::FrameworkTest {
 protected:
  PoolTest() {
    engine::Types::Register<Car>("Car");
    engine::GameObject& carTemplate = t.world().CreateTemplateObject("Car", nullptr, nullptr);
    car = carTemplate.AddComponent<Car>();
    guest = t.world().CreateTemplateObject("Guest", nullptr, nullptr);
  }
  // Member initializers run before the constructor body, so the manager exists before the two
  // templates are made.
  engine::Ref<Zorv::PoolManager> pool = Add<Zorv::PoolManager>("Pools");
  engine::Ref<Car> car;
  engine::Ref<engine::GameObject> guest;
};

TEST_F(PoolTest, TheFirstSpawnMakesTheGroupObjectAndAPoolOfOne) {
  engine::Ref<Car> spawned = pool->Spawn("Entity", *car);
  ASSERT_TRUE(spawned);
  // No preload came first, so the spawn itself had to make the group object, the pool and its one
  // item. The checks below then follow the parent chain: manager, group, item.
  engine::Ref<engine::GameObject> group = pool->GroupObject("Entity");
  ASSERT_TRUE(group);
  EXPECT_EQ(group->name(), "Entity");
  EXPECT_EQ(group->transform().parent(), &pool->transform());
  EXPECT_EQ(spawned->transform().parent(), &group->transform());
  EXPECT_TRUE(spawned->gameObject().activeInHierarchy());
  EXPECT_EQ(pool->FindPool("Entity", *car)->Count(), 1);
}

TEST_F(PoolTest, PoolsGrowOnlyWhenEveryItemIsOutAndSearchRoundRobin) {
  pool->Preload("Entity", *guest, 3);
  Zorv::PoolManager::Pool& guests = *pool->FindPool("Entity", *guest);
  const auto items = guests.GetAllItems();
  // The search starts behind the first slot and wraps: with three items it gives indexes 1, 2 and
  // then 0.
  EXPECT_EQ(pool->Spawn("Entity", *guest), items[1]);
  EXPECT_EQ(pool->Spawn("Entity", *guest), items[2]);
  EXPECT_EQ(pool->Spawn("Entity", *guest), items[0]);
  // The three preloaded items are out, so this spawn has to grow the pool from 3 to 4.
  engine::Ref<engine::GameObject> fourth = pool->Spawn("Entity", *guest);
  EXPECT_EQ(guests.Count(), 4);
  pool->Despawn(fourth);
  EXPECT_FALSE(fourth->activeSelf());
  EXPECT_EQ(guests.CountUsedItems(), 3);
  // The despawned fourth is the one free item, so the search must come round to it and the count
  // stays at 4.
  EXPECT_EQ(pool->Spawn("Entity", *guest), fourth);
  EXPECT_EQ(guests.Count(), 4);
}

TEST_F(PoolTest, GroupsKeepSeparatePoolsAndGetMakesNothing) {
  EXPECT_EQ(pool->Get("Entity", *car), nullptr);
  EXPECT_FALSE(pool->GroupObject("Entity"));
  engine::Ref<Car> a = pool->Spawn("Entity", *car);
  engine::Ref<Car> b = pool->Spawn("Other", *car);
  EXPECT_NE(pool->FindPool("Entity", *car), pool->FindPool("Other", *car));
  pool->DespawnAllInGroup("Entity");
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_TRUE(b->gameObject().activeSelf());
  // The lookup that gave null at first now finds an item, because the group's despawn freed the
  // one made by the earlier spawn.
  EXPECT_EQ(pool->Get("Entity", *car), a);
}

TEST_F(PoolTest, ASecondPreloadOfOneTemplateInOneGroupThrows) {
  pool->Preload("Bullet", *guest, 10);
  try {
    pool->Preload("Bullet", *guest, 10);
    FAIL() << "expected an exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Pool for prefab 'Guest' in group 'Bullet' has already been created.");
  }
  // The refused call must leave the first pool as it was: 10 items, not 20.
  EXPECT_EQ(pool->FindPool("Bullet", *guest)->Count(), 10);
}

TEST_F(PoolTest, APoolWhoseTemplateWasDestroyedThrowsWhenItMustGrow) {
  engine::Ref<Car> first = pool->Spawn("Entity", *car);
  Car& destroyed = *car;  // still readable in the frame it was destroyed
  engine::Destroy(car);
  try {
    // The pool's one item is still out, so this call would need to clone the template, which is
    // gone.
    pool->Spawn("Entity", destroyed);
    FAIL() << "expected an exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "Pool: the template 'Car' of group 'Entity' was destroyed, so its pool cannot grow.");
  }
  pool->Despawn(first);
  EXPECT_EQ(pool->Spawn("Entity", destroyed), first) << "a free item is still handed out";
}

TEST_F(PoolTest, DespawningWhatNoPoolHandedOutWarnsAndDeactivates) {
  engine::Ref<Car> spawned = pool->Spawn("Entity", *car);
  pool->Despawn(&spawned->gameObject());  // the object of a component item is not the item
  EXPECT_TRUE(
      t.log().Contains("[Zorv] Warning This object pool does not contain the item provided: Car(Clone)"));
  EXPECT_FALSE(spawned->gameObject().activeSelf());
  // The refused despawn switched the object off but did not give the item back, so it still counts
  // as used.
  EXPECT_EQ(pool->FindPool("Entity", *car)->CountUsedItems(), 1);
  engine::Ref<engine::GameObject> stranger = engine::GameObject::Create("stranger");
  pool->Despawn(stranger);
  EXPECT_FALSE(stranger->activeSelf());
  // One warning for the component's object and one for the stranger.
  EXPECT_EQ(t.log().Count("does not contain the item provided"), 2u);
}

TEST_F(PoolTest, ADestroyedGroupTakesItsObjectsAndPoolsWithIt) {
  engine::Ref<engine::GameObject> first = pool->Spawn("AudioSource", *guest);
  pool->Spawn("Entity", *guest);
  pool->DestroyGroup("AudioSource");
  EXPECT_FALSE(first);
  EXPECT_EQ(pool->FindPool("AudioSource", *guest), nullptr);
  // The group is built again from nothing, so its pool holds 1 item and not 2.
  engine::Ref<engine::GameObject> fresh = pool->Spawn("AudioSource", *guest);
  EXPECT_TRUE(pool->GroupObject("AudioSource"));
  EXPECT_EQ(pool->FindPool("AudioSource", *guest)->Count(), 1);
  pool->DespawnAllActive();
  EXPECT_FALSE(fresh->activeSelf());
  pool->DestroyAllGroups();
  EXPECT_FALSE(pool->GroupObject("Entity"));
  EXPECT_FALSE(fresh);
}

}  // namespace
