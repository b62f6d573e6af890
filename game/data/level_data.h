// The level records: what a level file under assets/level/ holds, and the checks it must pass before play.
//
// Colours are 1 to 8 in the files (0 to 7 on the live cars and guests), sizes 0 to 2, directions 0 to 7
// counter-clockwise from up. Every seat of every car (board, garages, belts) has one guest of its colour.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/assets/fields.h"

struct Position {
  float x = 0, y = 0, z = 0;
  void Describe(engine::Fields& f) { f("x", x)("y", y)("z", z); }
};

struct CarInfo {
  int carColor = 1;
  int carSize = 0;
  Position carPosition;
  int carDirection = 0;
  bool isMysteryCar = false;
  void Describe(engine::Fields& f) {
    f("carColor", carColor)("carSize", carSize)("carPosition", carPosition)("carDirection", carDirection)(
        "isMysteryCar", isMysteryCar);
  }
};

struct GarageInfo {
  Position garagePosition;
  int direction = 0;
  std::vector<CarInfo> cars;
  void Describe(engine::Fields& f) {
    f("garagePosition", garagePosition)("direction", direction)("cars", cars);
  }
};

struct ConveyorBeltInfo {
  Position conveyorBeltPosition;
  std::vector<CarInfo> cars;
  void Describe(engine::Fields& f) { f("conveyorBeltPosition", conveyorBeltPosition)("cars", cars); }
};

struct LevelData {
  int ParkingSpaceInit = 4;
  std::vector<int> GuestColor;
  std::vector<::CarInfo> CarInfo;
  std::vector<::GarageInfo> GarageInfo;
  std::vector<::ConveyorBeltInfo> ConveyorBeltInfo;
  void Describe(engine::Fields& f) {
    f("ParkingSpaceInit", ParkingSpaceInit)("GuestColor", GuestColor)("CarInfo", CarInfo)(
        "GarageInfo", GarageInfo)("ConveyorBeltInfo", ConveyorBeltInfo);
  }
};

class LevelDataScriptableObject : public engine::DataAsset {
 public:
  LevelData levelData;
  void Describe(engine::Fields& f) override { f("levelData", levelData); }
};

// Seats of a car of each size.
int SeatsOfSize(int size);

// Why the level cannot be played, or nothing when it can.
std::optional<std::string> CheckLevel(const LevelData& level);
