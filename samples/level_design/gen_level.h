// GenLevel: turns cars placed by hand under it into a level record.
//
// Place BaseCar objects below the generator, pick one as `Mycar`, size the capture rectangle and call
// SaveLevel (an editor button). The chosen car and its guests get `myColor`, every other car and guest
// `theirColor`; the chosen car's guests stand together from queue place `MycolorStartAt`, moved towards the
// front of the queue as far as they must be to fit. Every car gets exactly as many guests as it has seats.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "framework/patterns/singletons.h"
#include "samples/level_design/level_root.h"

class BaseCar;

class GenLevel : public Zorv::SingletonMono<GenLevel> {
 public:
  engine::Ref<BaseCar> Mycar;
  int myColor = 8;
  int theirColor = 5;
  int MycolorStartAt = 10;
  glm::vec2 _boxSize{0};
  glm::vec2 _offset{0};
  std::optional<Root> LevelEditor;  // the last level built

  // Builds a new level into LevelEditor. On an error (logged, naming the cause) LevelEditor stays as it was
  // and the error is returned.
  std::optional<std::string> SaveLevel();

  // Fisher-Yates with a newly seeded generator.
  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    std::mt19937 random{std::random_device{}()};
    for (size_t n = list.size(); n > 1;) {
      const size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(random);
      --n;
      std::swap(list[k], list[n]);
    }
  }

  // The cars below the generator, in hierarchy order, whose position lies in the rectangle (edges included).
  std::vector<engine::Ref<BaseCar>> CarsInBox() const;
  // Draws the capture rectangle as a green wire box (a guide, seen when guide lines are shown).
  void DrawCaptureBox() const;

  void Awake() override;
  void LateUpdate() override { DrawCaptureBox(); }
  void Describe(engine::Fields& f) override;
};

// Seats per car size: 4, 6, and 10 for any other size.
int SeatsOfCar(int size);

// The queue's colours: `seats` places of `mine` starting at `startAt` (moved towards the front so that
// they fit in `count`), every other place `theirs`.
std::vector<int> ColourQueue(int count, int startAt, int seats, int mine, int theirs);
