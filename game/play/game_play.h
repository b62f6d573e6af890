// GamePlay: the play controller of the game scene, reached as GamePlay::Instance().
//
// Every level runs in this one scene: a level start returns all board objects to the pool and spawns the
// next level. Its parts live in separate files: the level start (game_play_start.cpp), the taps
// (game_play_taps.cpp), boarding with the win and the loss (game_play_boarding.cpp), the car sources
// (game_play_sources.cpp), the boosters (game_play_boosters.cpp) and the hand pointer with the emoji timer
// (game_play_helpers.cpp).
#pragma once

#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
class BaseCar;
class BoundMap;
class ConveyorBelt;
class EmojiCtrl;
class Guest;
class GuestCount;
class LevelsController;
class MaskCarObj;
class ParkingCtrl;
class ParkingSpace;
class PointSpawnGuest;

// Calls a callback every `updateTime` seconds of play, without drift; the first call comes at once.
class SlowUpdateProc {
 public:
  engine::Delegate<void()> slowUpdate;
  float updateTime = 2;
  float updateCurrentTime = 0;
  float UpdateTime() const { return updateTime; }
  void SetUpdateTime(float t) { updateTime = t; }
  float DeltaTime() const { return updateTime - updateCurrentTime; }
  void ProceedOnUpdate(float deltaTime);
};

// The first level's hand pointer.
class BaseTutorial : public engine::Component {
 public:
  virtual void InitTut(const engine::Delegate<void()>& action) {
    if (action) action();
  }
  virtual void Show();
  virtual void Hide();
};

class GamePlay : public engine::Component {
 public:
  // The scene's play controller; null in a scene without a board (none is made up).
  static engine::Ref<GamePlay> Instance();

  engine::Ref<ParkingCtrl> parkingCtrl;
  engine::Ref<LevelsController> levelCtrl;
  engine::Ref<EmojiCtrl> emojiCtrl;
  engine::Ref<PointSpawnGuest> pointSpawnGuest;
  engine::Ref<GuestCount> guestCount;
  engine::Ref<BoundMap> boundMap;
  engine::Ref<engine::SpriteRenderer> colorBoard;
  // The lot as drawn without a belt, and with one (its top is lower).
  engine::Ref<engine::GameObject> lotPlain;
  engine::Ref<engine::GameObject> lotBelt;
  std::vector<int> totalGuestColor;
  std::vector<engine::Ref<BaseCar>> listCarOnArea;
  std::vector<engine::Ref<engine::Component>> listMaskCarObj;  // each a MaskCarObj
  std::vector<engine::Ref<ConveyorBelt>> listConveyorBelt;
  std::vector<engine::Ref<Guest>> listCurrGuest;
  std::vector<engine::Ref<BaseCar>> listCarOnPark;
  bool isFilling = false;
  int countCarMove = 0;
  bool isShowVip = false;
  bool isShuffle = false;
  SlowUpdateProc slowUpdateProc;
  int countStopAllConveyor = 0;
  std::vector<int> pickColor;

  // Level counters over the preferences store.
  int LevelTotal() const;
  void SetLevelTotal(int level);
  int LevelGame() const { return LevelTotal(); }
  static int CurrentLevel();
  // The level id of the level in play, as the events carry it ("0007").
  static std::string CurrentLevelId();
  static void SetLevelPlay(int level);
  static int GetLevelPlay(int level);

  // Level start, camera and popups (game_play_start.cpp).
  void StartGame();
  void ShowPopupInLevel();
  void SetCamNoads();
  void NextLevel();
  void PrevLevel();
  void AddCoin();
  // Shows the banner one second after it is started.
  engine::Routine ShowBannerAd();
  // The level's music plays from the level start until the level ends; the player's switch is the sound
  // service's, and turning it on starts the music that is due.
  void StartMusic();
  void StopMusic();
  void ApplySoundSetting();

  // Taps (game_play_taps.cpp).
  void HandleTap(glm::vec2 worldPoint);

  // Boarding, win and loss (game_play_boarding.cpp).
  void CheckNextGuest(bool isSort, bool isStart);
  void FillGuest();
  void OnWin();
  void OnContinue();
  void ReplayGame();

  // Car sources (game_play_sources.cpp).
  void CheckCarInGarage();
  void GetOutConveyor(BaseCar& car);
  void StopAllConveyor(bool isEnable);

  // Boosters (game_play_boosters.cpp).
  void ShuffleCar();
  void SortGuest(int numFill);
  void UnlockAndSort();
  void UnlockVipSlot();

  // Hand pointer and emoji (game_play_helpers.cpp).
  void ShowTut(int carColor);
  // The hand pointer, made from the level's template on first use and kept across levels; null without one.
  engine::Ref<BaseTutorial> _tutorial();
  void HideTut();
  glm::vec2 GetPosCar(int carColor);
  void CheckSpawnEmoji();

  // Whether the level in play has been won (no second win can follow) or a loss is pending.
  bool isWon() const { return isWon_; }
  bool lossPending() const { return lossPending_.IsActive(); }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ResetLevelState();
  void SendToSlot(BaseCar& car, ParkingSpace& target, std::vector<glm::vec3> path, bool vip);
  void Board(BaseCar& car);
  void SendOff(BaseCar& car);
  void OnHeadArrived();
  void CheckParkingFull();
  bool IsStuck() const;
  void ShowWin();
  void ShowLoss();
  engine::Routine ShuffleRoutine();
  void SwapColours();
  engine::Ref<BaseCar> FindSeatFor(const Guest& guest) const;

  engine::Ref<BaseTutorial> tutorial_;
  engine::Tween winCall_;
  engine::Tween lossPending_;
  bool isWon_ = false;
  bool musicDue_ = false;
  double boardCoveredAt_ = -1e9;  // the real time a popup last covered the board
  int lvWin_ = 0;
  int shuffleSerial_ = 0;
  engine::RoutineId shuffleRoutine_ = 0;
  std::vector<std::vector<engine::Ref<BaseCar>>> shuffleGroups_;
};
