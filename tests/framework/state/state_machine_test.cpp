/*
 * Checks a state machine that keeps named groups, each with a current state that is ticked every
 * frame unless the machine is paused. The states used here write their steps into one journal
 * shared by the test, so a single comparison shows both which steps ran and in what order.
 * InitState puts a state in place and enters it, while SwitchState exits the old state before it
 * enters the new one. Much of the testing is about who still owes a state its Exit, and about
 * calls that arrive in the middle of a switch or a tick.
 */
#include "framework/state/state_machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "framework/logging/logg.h"
#include "tests/support/test_engine.h"

namespace {

using Journal = std::vector<std::string>;

// A state that writes each of its steps into a shared journal; a step may be given extra work.
class Recorder : public IStateMachine {
 public:
  Recorder(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
  std::string StateName() const override { return name_; }
  void Enter() override { Note("enter", onEnter); }
  void Tick() override { Note("tick", onTick); }
  // Counted and not journalled, because one frame may hold several fixed steps and would make the
  // journal's contents depend on timing.
  void FixedTick() override { ++fixedTicks; }
  void Exit() override { Note("exit", onExit); }
  std::function<void()> onEnter, onTick, onExit;
  int fixedTicks = 0;

 private:
  void Note(const std::string& step, const std::function<void()>& extra) {
    // Noted before the extra work runs, so the step is on record even when that work throws or
    // causes further steps.
    journal_.push_back(name_ + "." + step);
    if (extra) extra();
  }
  std::string name_;
  // A reference, so the recorders of one test write into the same list and their steps interleave
  // in true order.
  Journal& journal_;
};

struct StateMachineTest : ::testing::Test {
  tests::TestEngine t;
  engine::Ref<StateMachine> machine = engine::GameObject::Create("Services")->AddComponent<StateMachine>();
  Journal journal;

  std::shared_ptr<Recorder> Make(const std::string& name) {
    return std::make_shared<Recorder>(name, journal);
  }
  // The switch is global and one test turns it on, so it is reset after each test.
  ~StateMachineTest() override { Zorv::Logg::isLogEnabled = false; }
};

TEST_F(StateMachineTest, TicksEveryGroupUntilPausedAndStillSwitchesWhilePaused) {
  machine->CreateGroup("Bot");
  machine->CreateGroup("Flow");
  auto idle = Make("idle");
  machine->InitState("Bot", idle);
  machine->InitState("Flow", Make("menu"));
  journal.clear();
  // Long enough for at least one fixed step, which the count below relies on.
  t.Step(0.05);
  EXPECT_EQ(journal, (Journal{"idle.tick", "menu.tick"}));
  EXPECT_GT(idle->fixedTicks, 0);

  machine->SetPause(true);
  journal.clear();
  const int fixedBefore = idle->fixedTicks;
  auto attack = Make("attack");
  // A pause stops ticks, not switches: idle is exited and attack entered at once, yet neither is
  // ticked in the three frames that follow.
  machine->SwitchState("Bot", attack);
  t.RunFrames(3);
  EXPECT_EQ(journal, (Journal{"idle.exit", "attack.enter"}));
  EXPECT_EQ(idle->fixedTicks, fixedBefore);
  EXPECT_EQ(attack->fixedTicks, 0);
}

TEST_F(StateMachineTest, SwitchExitsThenEntersAndLeavesThePreviousStateAlone) {
  machine->CreateGroup("Bot");
  auto idle = Make("idle");
  auto attack = Make("attack");
  machine->InitState("Bot", idle);
  machine->SwitchState("Bot", idle);  // the very state that is current: nothing at all
  machine->SwitchState("Bot", attack);
  EXPECT_EQ(journal, (Journal{"idle.enter", "idle.exit", "attack.enter"}));
  EXPECT_EQ(machine->CurrentState(), attack);
  // The group's PreviousState holds a state that is still owed an Exit, and a switch leaves none.
  // The machine's own PreviousState is a separate memory that does keep idle.
  EXPECT_EQ(machine->GetGroup("Bot")->PreviousState, nullptr) << "a switch has exited what it left";
  EXPECT_EQ(machine->PreviousState(), idle) << "the machine remembers what the switch left";

  // States are compared as objects, not by name, so a second "idle" is a real switch.
  machine->SwitchState("Bot", Make("idle"));  // another object of the same kind is another state
  EXPECT_EQ(journal.back(), "idle.enter");
  EXPECT_EQ(machine->PreviousState(), attack);
}

TEST_F(StateMachineTest, TheSwitchedGroupBecomesCurrentOnceItsStateHasEntered) {
  machine->CreateGroup("Bot");
  machine->CreateGroup("Flow");
  machine->InitState("Bot", Make("idle"));
  auto menu = Make("menu");
  std::string currentWhileEntering;
  // Runs inside SwitchState, before the current group changes, so it still sees Bot, which
  // InitState made current.
  menu->onEnter = [&] { currentWhileEntering = machine->currentGroup()->Name; };
  machine->SwitchState("Flow", menu);
  EXPECT_EQ(currentWhileEntering, "Bot");
  EXPECT_EQ(machine->currentGroup()->Name, "Flow");
}

// SetCurrentState exits the current state and the one ExitState moved out; a state a switch has already
// exited must not be exited twice.
TEST_F(StateMachineTest, SettingAStateAfterSwitchesExitsEachStateOnce) {
  machine->CreateGroup("Bot");
  auto idle = Make("idle");
  auto attack = Make("attack");
  auto death = Make("death");
  machine->InitState("Bot", idle);
  machine->SwitchState("Bot", attack);
  // Only attack is exited here. Idle had its Exit during the switch, so a second "idle.exit" would
  // mean the group had kept it as owed.
  machine->GetGroup("Bot")->SetCurrentState(death);
  EXPECT_EQ(journal, (Journal{"idle.enter", "idle.exit", "attack.enter", "attack.exit", "death.enter"}));

  // Moves death out without calling its Exit; that call comes only when the next state is set.
  machine->ExitState("Bot");
  EXPECT_EQ(machine->PreviousState(), death) << "what ExitState moved out";
  machine->GetGroup("Bot")->SetCurrentState(idle);
  EXPECT_EQ(journal.back(), "idle.enter");
  EXPECT_EQ(journal[journal.size() - 2], "death.exit") << "what ExitState moved out is exited now";
}

TEST_F(StateMachineTest, ASwitchAskedForDuringASwitchIsIgnored) {
  machine->CreateGroup("Bot");
  auto idle = Make("idle");
  auto death = Make("death");
  // Asks for death while the switch to attack is under way. The request is dropped, not queued, so
  // death never appears in the journal.
  idle->onExit = [&] { machine->SwitchState("Bot", death); };
  machine->InitState("Bot", idle);
  auto attack = Make("attack");
  machine->SwitchState("Bot", attack);
  EXPECT_EQ(machine->CurrentState(), attack);
  EXPECT_EQ(journal, (Journal{"idle.enter", "idle.exit", "attack.enter"}));
}

TEST_F(StateMachineTest, AStateThatThrowsDoesNotLeaveTheMachineStuck) {
  machine->CreateGroup("Bot");
  auto broken = Make("broken");
  broken->onEnter = [] { throw std::runtime_error("no target"); };
  machine->InitState("Bot", Make("idle"));
  EXPECT_THROW(machine->SwitchState("Bot", broken), std::runtime_error);
  // The flag must be cleared even though Enter threw, or later switches would be ignored as
  // requests made during a switch.
  EXPECT_FALSE(machine->isTransition());

  auto failingExit = Make("leaving");
  failingExit->onExit = [] { throw std::runtime_error("stuck door"); };
  machine->SwitchState("Bot", failingExit);
  // The Exit throws before attack is put in place, so "leaving" stays current and is the state
  // ticked below.
  EXPECT_THROW(machine->SwitchState("Bot", Make("attack")), std::runtime_error);
  EXPECT_FALSE(machine->isTransition());
  journal.clear();
  t.Step();  // ticking goes on
  EXPECT_EQ(journal, (Journal{"leaving.tick"}));
}

TEST_F(StateMachineTest, GroupsMayComeAndGoFromInsideATick) {
  machine->CreateGroup("A");
  machine->CreateGroup("B");
  auto a = Make("a");
  machine->InitState("A", a);
  machine->InitState("B", Make("b"));
  a->onTick = [&] {
    a->onTick = nullptr;
    // B has not been ticked yet in this frame and now must not be. C is entered at once but gets
    // its first tick in the next frame.
    machine->RemoveGroup("B");
    machine->CreateGroup("C");
    machine->InitState("C", Make("c"));
  };
  journal.clear();
  t.Step();
  EXPECT_EQ(journal, (Journal{"a.tick", "c.enter"}));
  journal.clear();
  t.Step();
  EXPECT_EQ(journal, (Journal{"a.tick", "c.tick"}));
}

TEST_F(StateMachineTest, ExitInitAndFinalizeLeaveStatesWithoutOrWithTheirExit) {
  machine->CreateGroup("Bot");
  auto idle = Make("idle");
  machine->InitState("Bot", idle);
  machine->InitState("Bot", Make("attack"));  // replaces without an Exit
  // Leaves the group with no current state, so the next frame ticks nothing, and attack waits in
  // PreviousState without an Exit.
  machine->ExitState("Bot");
  journal.clear();
  t.Step();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(machine->GetGroup("Bot")->PreviousState->StateName(), "attack");

  // Unlike SetCurrentState, a switch does not exit the state that ExitState moved out, so the
  // journal starts with "idle.enter" and holds no "attack.exit".
  machine->SwitchState("Bot", idle);
  machine->FinalizeState("Bot");
  EXPECT_EQ(journal, (Journal{"idle.enter", "idle.exit"}));
  EXPECT_EQ(machine->CurrentState(), nullptr);
  EXPECT_EQ(machine->currentGroup(), nullptr);
  machine->FinalizeState("Bot");  // nothing current: only the references are cleared
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(StateMachineTest, ReportsUnknownAndRepeatedGroups) {
  Zorv::Logg::isLogEnabled = true;
  machine->CreateGroup("Bot");
  machine->AddStateToGroup("Bot", Make("idle"));
  machine->CreateGroup("Bot");
  // Creating a group that exists keeps the old one with its state; an empty replacement would give
  // zero here.
  EXPECT_EQ(machine->GetGroup("Bot")->States.size(), 1u);
  EXPECT_TRUE(t.log().Contains("Warning State group 'Bot' already exists."));
  machine->SwitchState("Ghost", Make("x"));
  EXPECT_TRUE(t.log().Contains("Error State group 'Ghost' not found."));
  machine->RemoveGroup("Ghost");
  EXPECT_TRUE(t.log().Contains("Error Group 'Ghost' not found."));
  machine->AddListStateToGroup("Bot", {Make("a"), Make("b")});
  EXPECT_TRUE(t.log().Contains("Added list state to group 'Bot': 2"));
  // Takes away the whole group and not a single state, which is why the lookup below gives null
  // and the group has to be created again.
  machine->RemoveStateFromGroup("Bot");
  EXPECT_TRUE(t.log().Contains("Removed state group 'Bot'."));
  EXPECT_EQ(machine->GetGroup("Bot"), nullptr);
  machine->CreateGroup("Bot");
  machine->InitState("Bot", Make("idle"));
  // The line names the state's class, not its StateName, which is "idle".
  EXPECT_TRUE(t.log().Contains("<color=White>[Zorv] Recorder</color>"));

  // A missing state is an error line, and the group keeps the state it has.
  machine->InitState("Bot", nullptr);
  machine->SwitchState("Bot", nullptr);
  // The group logs its own wording for this, so the machine's message is counted twice, for
  // InitState and SwitchState, and the group's is checked apart.
  machine->GetGroup("Bot")->SetCurrentState(nullptr);
  EXPECT_EQ(t.log().Count("Error State group 'Bot' was given no state."), 2u);
  EXPECT_TRUE(t.log().Contains("Error StateGroup Bot was given no state."));
  ASSERT_TRUE(machine->CurrentState());
  EXPECT_EQ(machine->CurrentState()->StateName(), "idle");
}

}  // namespace
