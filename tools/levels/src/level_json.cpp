/*
 * Converts levels to and from JSON and writes a tap list as a solution file. Colours count from 0
 * in memory and from 1 in the files, so the writers add one and the readers subtract it. Reading
 * checks ranges before a level is handed on. A solution is made by replaying the taps on a Game,
 * because the point to tap on a board car depends on which cars still stand at that moment.
 */
#include "level_json.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "car_shapes.h"
#include "game.h"

namespace levels {

using Json = nlohmann::ordered_json;

namespace {

// Rounds to three decimals. Adding 0.0 turns a negative zero into a plain one: -0.0004 rounds to
// -0.0 and would otherwise be written with its sign.
double tidy(double v) { return std::round(v * 1000) / 1000 + 0.0; }

Json point(Vec2 p) { return Json{{"x", tidy(p.x)}, {"y", tidy(p.y)}, {"z", 0.0}}; }

Json car_json(const CarSpec& c) {
  return Json{{"carColor", c.colour + 1},
              {"carSize", c.size},
              {"carPosition", point(c.pos)},
              {"carDirection", c.dir},
              {"isMysteryCar", c.mystery}};
}

Json cars_json(const std::vector<CarSpec>& cars) {
  Json a = Json::array();
  for (const auto& c : cars) a.push_back(car_json(c));
  return a;
}

Vec2 read_point(const nlohmann::json& j) { return {j.at("x").get<double>(), j.at("y").get<double>()}; }

// at() throws on a missing key and get() on a wrong type, so a car is either read in full or not
// at all. The range checks matter because size, direction and colour later serve as table indexes.
CarSpec read_car(const nlohmann::json& j) {
  CarSpec c;
  c.colour = j.at("carColor").get<int>() - 1;
  c.size = j.at("carSize").get<int>();
  c.pos = read_point(j.at("carPosition"));
  c.dir = j.at("carDirection").get<int>();
  c.mystery = j.at("isMysteryCar").get<bool>();
  if (c.colour < 0 || c.colour >= kColours) throw std::runtime_error("carColor must be 1 to 8");
  if (c.size < 0 || c.size > 2) throw std::runtime_error("carSize must be 0, 1 or 2");
  if (c.dir < 0 || c.dir > 7) throw std::runtime_error("carDirection must be 0 to 7");
  return c;
}

std::vector<CarSpec> read_cars(const nlohmann::json& j) {
  std::vector<CarSpec> out;
  for (const auto& c : j) out.push_back(read_car(c));
  return out;
}

}  // namespace

// The ordered Json type writes keys in the order given here. ParkingSpaceInit is written from
// kSlots but not read back by level_from_json_file.
std::string level_to_json(const Level& level) {
  Json garages = Json::array(), belts = Json::array(), guests = Json::array();
  for (const auto& g : level.garages)
    garages.push_back(
        Json{{"garagePosition", point(g.pos)}, {"direction", g.dir}, {"cars", cars_json(g.cars)}});
  for (const auto& b : level.belts)
    belts.push_back(Json{{"conveyorBeltPosition", point(b.pos)}, {"cars", cars_json(b.cars)}});
  for (int g : level.guests) guests.push_back(g + 1);
  Json data{{"ParkingSpaceInit", kSlots},
            {"GuestColor", guests},
            {"CarInfo", cars_json(level.cars)},
            {"GarageInfo", garages},
            {"ConveyorBeltInfo", belts}};
  return Json{{"levelData", data}}.dump(1) + "\n";
}

Level level_from_json_file(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot open the level");
  // Parse errors, missing keys and the range errors below all pass through the one handler, which
  // puts the path in front of the cause.
  try {
    nlohmann::json j = nlohmann::json::parse(in);
    const auto& d = j.at("levelData");
    Level level;
    for (const auto& g : d.at("GuestColor")) {
      int c = g.get<int>() - 1;
      if (c < 0 || c >= kColours) throw std::runtime_error("GuestColor entries must be 1 to 8");
      level.guests.push_back(c);
    }
    level.cars = read_cars(d.at("CarInfo"));
    for (const auto& g : d.at("GarageInfo")) {
      GarageSpec gs{read_point(g.at("garagePosition")), g.at("direction").get<int>(),
                    read_cars(g.at("cars"))};
      if (gs.dir < 0 || gs.dir > 7) throw std::runtime_error("garage direction must be 0 to 7");
      level.garages.push_back(gs);
    }
    for (const auto& b : d.at("ConveyorBeltInfo"))
      level.belts.push_back({read_point(b.at("conveyorBeltPosition")), read_cars(b.at("cars"))});
    return level;
  } catch (const std::exception& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
}

Vec2 tap_point(const BoardModel& model, const std::vector<bool>& standing, int id) {
  const ModelCar& car = model.cars[id];
  Polygon own = translated(car_shapes().touch[car.size][car.dir], car.pos);
  auto clear_of_others = [&](Vec2 p) {
    if (!contains(own, p)) return false;
    for (size_t j = 0; j < model.cars.size(); ++j) {
      if (int(j) == id || !standing[j]) continue;
      const ModelCar& o = model.cars[j];
      if (contains(translated(car_shapes().touch[o.size][o.dir], o.pos), p)) return false;
    }
    return true;
  };
  // The pivot first, then points spiralling out from it across the car.
  for (int ring = 0; ring <= 6; ++ring)
    for (int k = 0; k < std::max(1, ring * 8); ++k) {
      Vec2 p = car.pos + rotated({0, ring * 0.07}, k * 360.0 / std::max(1, ring * 8));
      if (clear_of_others(p)) return p;
    }
  return car.pos;
}

std::string solution_to_json(const Level& level, const std::vector<int>& taps) {
  BoardModel model = build_model(level);
  Game game(model);
  Json out = Json::array();
  for (int id : taps) {
    const ModelCar& c = model.cars[id];
    if (c.source == Source::board) {
      // Rebuilt for each board tap, as earlier taps change which cars are present. Belt cars are
      // left out of the overlap test.
      std::vector<bool> standing(model.cars.size());
      for (size_t j = 0; j < standing.size(); ++j)
        standing[j] = game.present(int(j)) && model.cars[j].source != Source::belt;
      Vec2 p = tap_point(model, standing, id);
      out.push_back(Json{{"car", c.source_index}, {"point", Json{{"x", tidy(p.x)}, {"y", tidy(p.y)}}}});
    } else if (c.source == Source::garage) {
      out.push_back(Json{{"garage", c.source_index}, {"release", c.order}});
    } else {
      out.push_back(Json{{"belt", c.source_index}, {"index", c.order}});
    }
    // Comes after the entry is written: the tap point has to be worked out from the board as it is
    // before this car is tapped.
    game.tap(id);
  }
  return out.dump(1) + "\n";
}

void write_file(const std::string& path, const std::string& text) {
  // An ofstream does not create folders, so they have to exist before it opens the file. Binary
  // mode keeps line ends the same on every platform.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error(path + ": cannot write");
  out << text;
}

}  // namespace levels
