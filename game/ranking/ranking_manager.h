// RankingManager: the ticket race against four generated opponents, from level 15 on. Each won level gives
// the player one ticket and every opponent 0 to 3 (nobody above 30); the race runs 172,799 seconds of play
// and pays 20000, 10000 and 5000 coins to the first three places. The race state is player data; the
// standings are stored under "FakePlayers" in the save service's preferences, also when the race ends, so
// that a reward survives a restart.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "game/play/game_events.h"
#include "game/view/stored_countdown.h"

// One entry of the standings. `car` is an index into RankingManager::_carSprites.
struct FakePlayer {
  std::string name;
  int rank = 0;
  int tickets = 0;
  float timeTaken = 0;
  int reward = 0;
  int car = 0;
  void Describe(engine::Fields& f) {
    f("name", name)("rank", rank)("tickets", tickets)("timeTaken", timeTaken)("reward", reward)("car", car);
  }
};

struct FakePlayerGenerator {
  static const std::vector<std::string> fakePlayerNames;
  // Distinct indices drawn at random, their names in draw order.
  std::vector<std::string> GenerateFakePlayerNames(int numberOfPlayers) const;
};

namespace Zorv {
class PlayerPrefsSystem;
}

class RankingManager : public engine::Component {
 public:
  static constexpr int maxTickets = 30;
  static constexpr int kEntries = 5;
  std::vector<FakePlayer> fakePlayers;
  std::vector<std::string> _carSprites;  // sprite paths: the player's car first, then the opponents'
  float timeInit = 172799;

  static engine::Ref<RankingManager> Instance();
  static bool IsDoneRace();

  void StartRace();
  void ResetRace();
  void OnUpdateRankingEvent(UpdateRankingEvent& event);
  void OnLevelWin();
  const FakePlayer* GetPlayer() const;
  // Pays the finished race's reward once: the stored reward is cleared as it is paid.
  void GetReward(engine::Ref<engine::Transform> pointSpawnCoin);
  void EndRace();
  void CaculatorReward();
  static int TicketAddFake(float r);
  int TicketAddFake() const;
  void InitPlayer();
  void AddDataFakePlayer();
  void DataFakePlayers();
  void SetDataFakePlayers(const std::vector<FakePlayer>& list);
  void RefreshFakePlayer() const;
  void ClearData();
  bool loaded() const { return loaded_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Describe(engine::Fields& f) override;

 private:
  // The player's preferences of the save service (Main::Save()); none, with an error line, without one.
  static Zorv::PlayerPrefsSystem* Standings();

  bool loaded_ = false;
  StoredCountdown countdown_;

 public:
  RankingManager();
};
