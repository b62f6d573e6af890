// The level designer's components: they only hold what an editor tool fills in, and do nothing in play.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "game/board/base_car.h"
#include "game/board/car_sources.h"
#include "game/board/guest.h"
#include "game/data/level_data.h"

// A level being designed: its number and the groups its board objects sit under.
class DesignLevel : public engine::Component {
 public:
  // Describe passes each field on under a string name, here and in the components below; a new
  // field needs its own entry there to be included.
  int level = 0;
  // The four groups are references to transforms, so the board objects stay in the scene hierarchy
  // and are not held here.
  engine::Ref<engine::Transform> carGroup, garageGroup, beltsGroup, guestGroup;
  void Describe(engine::Fields& f) override {
    f("level", level)("carGroup", carGroup)("garageGroup", garageGroup)("beltsGroup", beltsGroup)(
        "guestGroup", guestGroup);
  }
};

// Pairs a car with a size and a direction of its own; changing these numbers does not by itself
// change the car.
class EditCar : public engine::Component {
 public:
  engine::Ref<BaseCar> car;
  int size = 0;
  int direction = 0;
  void Describe(engine::Fields& f) override { f("car", car)("size", size)("direction", direction); }
};

// A garage with one direction and an ordered list of car records, kept apart from the Garage
// object it refers to.
class EditGarage : public engine::Component {
 public:
  engine::Ref<Garage> garage;
  int direction = 0;
  std::vector<CarInfo> listCars;
  void Describe(engine::Fields& f) override {
    f("garage", garage)("direction", direction)("listCars", listCars);
  }
};

class EditGuest : public engine::Component {
 public:
  engine::Ref<Guest> guest;
  void Describe(engine::Fields& f) override { f("guest", guest); }
};

// Holds the guest template, a count and the sprites; nothing here ties numGuest to the length of
// listSprite.
class GuestGroupEditor : public engine::Component {
 public:
  engine::Ref<EditGuest> editGuestPreb;  // a template
  int numGuest = 0;
  std::vector<engine::Asset<engine::Sprite>> listSprite;
  void Describe(engine::Fields& f) override {
    f("editGuestPreb", editGuestPreb)("numGuest", numGuest)("listSprite", listSprite);
  }
};

class ConveyorBeltEditor : public engine::Component {
 public:
  std::vector<CarInfo> listCars;
  void Describe(engine::Fields& f) override { f("listCars", listCars); }
};
