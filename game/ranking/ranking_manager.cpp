/*
 * Runs a timed ticket race between the player's entry and generated opponents. Start loads the
 * stored list; each win event raises the player's count in GameData, and AddDataFakePlayer then
 * copies that count into the list and draws tickets for the opponents. Update counts the remaining
 * time down, and EndRace turns ranks into rewards for GetReward to pay. The time, the active flag
 * and the player's tickets live in GameData, the other standings in fakePlayers, which is written
 * back to the preferences as it changes.
 */
#include "game/ranking/ranking_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/prefs.h"
#include "engine/scene/world.h"
#include "framework/registry/main.h"
#include "framework/save/save_manager.h"
#include "game/data/game_data.h"
#include "game/play/game_play.h"
#include "game/view/coins.h"

namespace {
engine::Ref<RankingManager> instance_;
constexpr const char* kKey = "FakePlayers";
}  // namespace

const std::vector<std::string> FakePlayerGenerator::fakePlayerNames = {
    "Ace", "Max", "Kai", "Zoe", "Leo", "Ivy", "Lia", "Ray", "Sam", "Dex", "Lux", "Zed", "Tia",
    "Nox", "Ben", "Eli", "Jax", "Mia", "Ash", "Ada", "Fay", "Neo", "Kit", "Ron", "Eve", "Vox",
    "Cal", "Jan", "Pip", "Tex", "Jin", "Sol", "Rue", "Kim", "Ara", "Bla", "Xan", "Ina", "Moe",
    "Nia", "Rex", "Zan", "Tom", "Lan", "Rio", "Ina", "Eon", "Taz", "Bea", "Vik"};

std::vector<std::string> FakePlayerGenerator::GenerateFakePlayerNames(int numberOfPlayers) const {
  std::vector<int> drawn;
  // Capped at the pool's size, because the loop accepts each index once and could never collect
  // more than there are.
  const int wanted = std::min<int>(numberOfPlayers, int(fakePlayerNames.size()));
  while (int(drawn.size()) < wanted) {
    const int index = engine::SharedRandom().Range(0, int(fakePlayerNames.size()));
    if (std::find(drawn.begin(), drawn.end(), index) == drawn.end()) drawn.push_back(index);
  }
  std::vector<std::string> names;
  names.reserve(drawn.size());
  for (int index : drawn) names.push_back(fakePlayerNames[index]);
  return names;
}

// The countdown works through GameData's getter and setter, so the time left is the stored one and
// not a copy held here.
RankingManager::RankingManager() : countdown_(&GameData::TimeRaceRanking, &GameData::SetTimeRaceRanking) {}

engine::Ref<RankingManager> RankingManager::Instance() {
  // A call that comes before Awake finds the component by search and caches it. When none is
  // found, the next call searches again.
  if (!instance_) instance_ = engine::World::Current().FindFirstObjectByType<RankingManager>();
  return instance_;
}

// EndRace brings about both conditions and StartRace undoes both, so a race that has just been
// reset is not done.
bool RankingManager::IsDoneRace() { return GameData::TimeRaceRanking() <= 0 && !GameData::IsRaceActive(); }

void RankingManager::Describe(engine::Fields& f) { f("_carSprites", _carSprites)("timeInit", timeInit); }

void RankingManager::Awake() {
  // The first instance to wake keeps the slot, and OnDestroy empties it only when the instance
  // going away is the one held.
  if (!instance_) instance_ = engine::Ref<RankingManager>(this);
}

// Loaded before the first frame, once Main (the scene's first object) has found the save service, so that
// no popup can read the standings before they are there.
void RankingManager::Start() {
  DataFakePlayers();
  if (auto bus = Main::EventBus()) bus->Subscribe(this, &RankingManager::OnUpdateRankingEvent);
}

void RankingManager::OnDestroy() {
  if (auto bus = Main::EventBus()) bus->Unsubscribe(this, &RankingManager::OnUpdateRankingEvent);
  if (instance_.get() == this) instance_ = nullptr;
}

void RankingManager::DataFakePlayers() {
  // Set before the read, so it is true even when the store is missing or the list cannot be read.
  loaded_ = true;
  const Zorv::PlayerPrefsSystem* store = Standings();
  try {
    fakePlayers = store ? store->GetList<FakePlayer>(kKey) : std::vector<FakePlayer>{};
  } catch (const std::exception& error) {
    engine::log::Warning("{}: unreadable standings, a fresh field of opponents: {}", kKey, error.what());
    // An unreadable list is treated like a missing one: with a race active InitPlayer refills it,
    // otherwise it stays empty, which makes RankingPopup::Show start a race.
    fakePlayers.clear();
  }
  // A race always has its five entries; a missing or short list gets fresh opponents.
  if (int(fakePlayers.size()) < kEntries && GameData::IsRaceActive())
    InitPlayer();
  else if (int(fakePlayers.size()) < kEntries)
    fakePlayers.clear();
}

void RankingManager::SetDataFakePlayers(const std::vector<FakePlayer>& list) {
  if (Zorv::PlayerPrefsSystem* store = Standings()) store->SetList(kKey, list);
}

Zorv::PlayerPrefsSystem* RankingManager::Standings() {
  engine::Ref<SaveManager> save = Main::Save();
  if (!save) {
    engine::log::Error("{}: the scene has no save service, so the standings are not kept", kKey);
    return nullptr;
  }
  return &save->PlayerPrefs();
}

void RankingManager::StartRace() {
  // InitPlayer zeroes the list's tickets, but AddDataFakePlayer copies GameData's count over the
  // player's entry, so that count has to be zeroed as well or the old race's tickets would return
  // at the first win.
  GameData::SetTimeRaceRanking(timeInit);
  GameData::SetTicketsPlayer(0);
  GameData::SetIsRaceActive(true);
  InitPlayer();
}

void RankingManager::ResetRace() {
  GameData::SetIsRaceActive(false);
  StartRace();
}

void RankingManager::InitPlayer() {
  fakePlayers.clear();
  // The name "Player" is the key by which GetPlayer, GetReward, AddDataFakePlayer and the popup
  // find this entry, so no generated name may equal it. The player takes car 0 and the four
  // opponents cars 1 to 4, in the order of _carSprites.
  fakePlayers.push_back({"Player", 0, 0, 0, 0, 0});
  int car = 1;
  for (const std::string& name : FakePlayerGenerator().GenerateFakePlayerNames(kEntries - 1))
    fakePlayers.push_back({name, 0, 0, 0, 0, car++});
  SetDataFakePlayers(fakePlayers);
}

void RankingManager::OnUpdateRankingEvent(UpdateRankingEvent&) { OnLevelWin(); }

void RankingManager::OnLevelWin() {
  if (!GameData::IsRaceActive()) return;
  // A race started without its standings (by an older build, say) gets its opponents at its first win.
  if (int(fakePlayers.size()) < kEntries) InitPlayer();
  // Raised before AddDataFakePlayer runs, since that is where the new count reaches the player's
  // entry.
  GameData::SetTicketsPlayer(coins::SaturatedSum(GameData::TicketsPlayer(), 1));
  AddDataFakePlayer();
}

// Turns a percentage into tickets by rising thresholds: of an even draw from 0 to 100, about 5%
// give 3, the next 5% give 2, the next 50% give 1, and the last 40% draw again between 0 and 1.
// For example, r = 7 gives 2.
int RankingManager::TicketAddFake(float r) {
  if (r <= 5) return 3;
  if (r <= 10) return 2;
  if (r <= 60) return 1;
  return engine::SharedRandom().Range(0, 2);
}

int RankingManager::TicketAddFake() const { return TicketAddFake(engine::SharedRandom().Value() * 100); }

void RankingManager::AddDataFakePlayer() {
  // The stable sort keeps entries with equal tickets in their earlier order, so a tie does not
  // shuffle them.
  std::stable_sort(fakePlayers.begin(), fakePlayers.end(),
                   [](const FakePlayer& a, const FakePlayer& b) { return a.tickets > b.tickets; });
  for (size_t i = 0; i < fakePlayers.size(); ++i) {
    FakePlayer& entry = fakePlayers[i];
    // An entry that has reached 30 is left alone, so its timeTaken stays at the win that brought
    // it there. An opponent at 29 that draws 3 is held at 30.
    if (entry.tickets < maxTickets) {
      entry.tickets = entry.name == "Player" ? GameData::TicketsPlayer()
                                             : std::min(entry.tickets + TicketAddFake(), int(maxTickets));
      // Time used so far: with 172799 at the start and 100000 left, this is 72799.
      entry.timeTaken = timeInit - GameData::TimeRaceRanking();
      entry.rank = int(i) + 1;
    }
    SetDataFakePlayers(fakePlayers);
  }
  RefreshFakePlayer();
}

void RankingManager::RefreshFakePlayer() const {
  for (const FakePlayer& p : fakePlayers)
    engine::log::Info("Player: " + p.name + "," + fmt::format(" Rank: {0},", p.rank) +
                      fmt::format("Tickets: {0}, ", p.tickets) + fmt::format("Time: {0},", p.timeTaken) +
                      fmt::format("Reward: {0}", p.reward));
  engine::log::Info(fmt::format("Time Race Left: {}", GameData::TimeRaceRanking()));
}

void RankingManager::Update() {
  // IsDoneRace also stops EndRace from running again on the next frame, where CaculatorReward
  // would restore a reward that GetReward has already paid and cleared.
  if (GamePlay::CurrentLevel() < 15 || IsDoneRace()) return;
  if (countdown_.Tick(engine::Time::deltaTime()) <= 0) EndRace();
}

void RankingManager::EndRace() {
  GameData::SetTimeRaceRanking(0);
  GameData::SetIsRaceActive(false);
  CaculatorReward();
  SetDataFakePlayers(fakePlayers);
}

void RankingManager::CaculatorReward() {
  static constexpr const char* kPlaces[] = {"1st: ", "2nd: ", "3rd: ", "4th: ", "5th: "};
  for (FakePlayer& p : fakePlayers) {
    p.reward = p.rank == 1 ? 20000 : p.rank == 2 ? 10000 : p.rank == 3 ? 5000 : 0;
    // Ranks outside 1 to 4 share the last label, which keeps the index inside the array: rank 2
    // gives 1, rank 5 gives 4.
    const int place = p.rank >= 1 && p.rank <= 4 ? p.rank - 1 : 4;
    engine::log::Info(std::string(kPlaces[place]) + p.name);
  }
}

// The pointer leads into fakePlayers, so it must not be used after a call that refills or clears
// the list, such as ResetRace.
const FakePlayer* RankingManager::GetPlayer() const {
  for (const FakePlayer& p : fakePlayers)
    if (p.name == "Player") return &p;
  return nullptr;
}

void RankingManager::GetReward(engine::Ref<engine::Transform> pointSpawnCoin) {
  auto player =
      std::find_if(fakePlayers.begin(), fakePlayers.end(), [](auto& p) { return p.name == "Player"; });
  if (player == fakePlayers.end()) return;
  const int reward = player->reward;
  engine::log::Info(fmt::format("Player: {} Reward: {}", player->name, reward));
  // The coins and the cleared reward reach the disk in the one flush of the stored list.
  coins::Change(reward, true, pointSpawnCoin);
  player->reward = 0;
  SetDataFakePlayers(fakePlayers);
}

// Drops the whole current preferences store, not only the standings' key. Without a current store,
// only the list in memory is emptied.
void RankingManager::ClearData() {
  fakePlayers.clear();
  if (engine::Prefs::HasCurrent()) engine::Prefs::Current().DeleteAll();
}
