// Level files and solution files.
#pragma once
#include <string>
#include <vector>

#include "board_model.h"
#include "level.h"

namespace levels {

std::string level_to_json(const Level& level);
// Throws std::runtime_error naming the file and the cause.
Level level_from_json_file(const std::string& path);

// A winning tap order as the game sees it: board cars by index with the world point to tap,
// garage cars by garage and release order, belt cars by belt and index in the belt's list.
std::string solution_to_json(const Level& level, const std::vector<int>& taps);

// A point that taps the car and no other car standing on the board at that moment.
Vec2 tap_point(const BoardModel& model, const std::vector<bool>& standing, int id);

void write_file(const std::string& path, const std::string& text);

}  // namespace levels
