// The game's constants: the level rules of the popups and the names shared by the board's code.
#pragma once

#include <string_view>

struct Config {
  static constexpr int Level_Show_Ranking = 15;
  static constexpr int Level_Show_SupperGold = 10;
  static constexpr int Level_Show_ParkingSpace = 5;
  static constexpr int Level_Show_Rating = 4;
  static constexpr int Level_Show_Rating2 = 9;
  static constexpr int Level_Show_RemoveAds = 2;
};

struct CGroupPool {
  static constexpr std::string_view Entity = "Entity";
};
struct CTags {
  static constexpr std::string_view Player = "Player";
};
struct CLayers {
  static constexpr std::string_view Player = "Player";
};
struct CGroupState {
  static constexpr std::string_view FlowGame = "FlowGame";
};
struct CEvents {
  static constexpr std::string_view OnPlayerDead = "OnPlayerDead";
};
struct CData {
  static constexpr std::string_view CoinData = "CoinData.txt";
};
