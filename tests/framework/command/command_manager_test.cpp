/*
 * Runs commands through named histories and undoes them newest first. Each command moves a counter
 * and logs its undo, so the tests can check both the resulting position and the order.
 */
#include "framework/command/command_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/test_engine.h"

namespace Zorv {
namespace {

// Moves a counter by a step and back.
class Step : public ICommand {
 public:
  Step(int& position, int by, std::vector<int>& undone) : position_(position), by_(by), undone_(undone) {}
  void Execute() override {
    // Throws before the position changes, so a failed step leaves nothing to undo.
    if (by_ == 0) throw std::runtime_error("blocked");
    position_ += by_;
  }
  void Undo() override {
    position_ -= by_;
    undone_.push_back(by_);
  }

 private:
  int& position_;
  int by_;
  std::vector<int>& undone_;
};

struct CommandManagerTest : ::testing::Test {
  tests::TestEngine t;
  engine::Ref<CommandManager> commands =
      engine::GameObject::Create("Services")->AddComponent<CommandManager>();
  int player = 0, camera = 0;
  std::vector<int> undone;
};

TEST_F(CommandManagerTest, UndoesNewestFirstPerHistoryAndThenNothing) {
  for (int by : {1, 2, 3}) commands->Create("playermove", std::make_shared<Step>(player, by, undone));
  commands->Create("camera", std::make_shared<Step>(camera, 10, undone));
  EXPECT_EQ(player, 6);
  // Four undos meet three commands: 6 goes back through 3 and 1 to 0, and the fourth finds an
  // empty history and does nothing.
  for (int i = 0; i < 4; ++i) commands->Undo("playermove");
  EXPECT_EQ(undone, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(player, 0);
  EXPECT_EQ(camera, 10);  // another history is untouched
  EXPECT_EQ(commands->HistorySize("camera"), 1u);
}

TEST_F(CommandManagerTest, AnUnusedNameMakesNoHistoryAndAFailedCommandIsNotKept) {
  commands->Undo("never");
  EXPECT_FALSE(commands->HasHistory("never"));
  EXPECT_THROW(commands->Create("playermove", std::make_shared<Step>(player, 0, undone)), std::runtime_error);
  // The name's history exists but is empty, so the command is kept only once Execute has returned.
  EXPECT_TRUE(commands->HasHistory("playermove"));
  EXPECT_EQ(commands->HistorySize("playermove"), 0u);
  commands->Create("jump", nullptr);  // no command: nothing to run, nothing kept
  EXPECT_FALSE(commands->HasHistory("jump"));
}

}  // namespace
}  // namespace Zorv
