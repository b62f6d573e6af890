// CarData: the car tables (sprites by colour, size and direction; outlines, seats and arrow spots by size)
// and the guests' looks. One per game scene, reached as CarData::Instance(); the tables are read from the
// JSON file named by `tables` when the component wakes.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/color.h"
#include "engine/render/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

struct PathCollider {
  std::vector<glm::vec2> carColliders;
  void Describe(engine::Fields& f) { f("carColliders", carColliders); }
};

struct CarCollider {
  std::vector<PathCollider> colliderDirect;  // obstacle outlines by direction
  std::vector<glm::vec2> posSit;             // seats in boarding order
  std::vector<glm::vec2> listPosArrow;       // the arrow's spot by direction
  std::vector<PathCollider> colliderTouch;   // touch outlines by direction
  void Describe(engine::Fields& f) {
    f("colliderDirect", colliderDirect)("posSit", posSit)("listPosArrow", listPosArrow)("colliderTouch",
                                                                                        colliderTouch);
  }
};

struct CarSpriteDirects {
  std::vector<std::string> carSpriteDirects;  // directions 0 to 4
  std::string spriteOpen;
  void Describe(engine::Fields& f) { f("carSpriteDirects", carSpriteDirects)("spriteOpen", spriteOpen); }
};

struct CarSprites {
  std::vector<CarSpriteDirects> sizeCarSprites;
  void Describe(engine::Fields& f) { f("sizeCarSprites", sizeCarSprites); }
};

// A guest's animation states for one colour: "idle", "run_front", "run_left", "sit".
struct GuestAnimator {
  std::vector<engine::AnimationState> states;
};

class CarData : public engine::Component {
 public:
  std::string tables = "Data/CarData";
  std::vector<GuestAnimator> guestAnimators;
  std::vector<CarSprites> listCarSprites;
  std::vector<CarCollider> sizeCarColliders;
  std::vector<std::string> spriteBgTxt;
  std::vector<engine::Color> colorsBoard;

  static engine::Ref<CarData> Instance();

  engine::Asset<engine::Sprite> GetSpriteDirect(int color, int size, int dir) const;
  engine::Asset<engine::Sprite> GetSpriteOpen(int color, int size) const;
  const std::vector<glm::vec2>& GetColliderDirect(int size, int dir) const;
  const std::vector<glm::vec2>& GetColliderTouch(int size, int dir) const;
  const std::vector<glm::vec2>& GetPosSit(int size) const;
  glm::vec2 GetPosDirect(int size, int dir) const;
  // The sign's tint for a colour; white for a colour the tables lack.
  engine::Color GetBoardColor(int color) const;
  // The arrow of a small car; sizes 1 and 2 have longer ones of their own.
  static engine::Asset<engine::Sprite> GetArrow(int dir);
  static engine::Asset<engine::Sprite> GetArrow(int size, int dir);
  static engine::Asset<engine::Sprite> GetQuest(int dir);
  static engine::Asset<engine::Sprite> GetSpriteMystery(int size, int dir);
  // The facing angle of the odd directions is 5 degrees steeper than the diagonal.
  static float GetRotDirect(int dir);
  // Directions 5 to 7 show the sprite of 3 to 1, mirrored.
  static int FoldDirection(int dir) { return dir <= 4 ? dir : 8 - dir; }

  void Describe(engine::Fields& f) override;
  void Awake() override;

 private:
  void ReadTables();
  void BuildGuestAnimators();
};
