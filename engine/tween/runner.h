// Runner: advances the tweens of one world in its tweens phase. Make one for each world, next to it:
//
//   World world;
//   tween::Runner runner(world);
//
// Tweens made while that world is current belong to it. Scaled tweens advance by game time, real-time ones
// by real time; a runner allocates nothing per frame once its pool of tweens has grown to the load.
#pragma once

#include <cstddef>
#include <memory>

namespace engine {

class World;

namespace tween_detail {
class Pool;
}

namespace tween {

class Runner {
 public:
  explicit Runner(World& world);
  ~Runner();
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  // The runner of the current world, or null when it has none.
  static Runner* Current();

  // Tweens that have neither completed nor been killed.
  size_t activeCount() const;

  tween_detail::Pool& pool() { return *pool_; }

 private:
  World* world_;
  std::unique_ptr<tween_detail::Pool> pool_;
  // The world's phase hook reads the runner through this, so a runner may go before its world.
  std::shared_ptr<Runner*> hookTarget_;
};

}  // namespace tween
}  // namespace engine
