// The framework tests' fixture: a headless engine with a test scene, the framework's types registered, the
// service registry emptied before and after, and the framework log switched on and captured.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/game_object.h"
#include "framework/logging/logg.h"
#include "framework/register_types.h"
#include "framework/registry/main.h"
#include "tests/support/test_engine.h"

namespace tests {

class FrameworkTest : public ::testing::Test {
 protected:
  FrameworkTest() {
    RegisterFrameworkTypes();
    Main::Shutdown(ShutdownType::None);
    t.world().CreateScene("Test", 0);
    Zorv::Logg::isLogEnabled = true;
    t.log().Clear();
  }
  ~FrameworkTest() override {
    Zorv::Logg::isLogEnabled = false;
    Main::Shutdown(ShutdownType::None);
  }

  // A new scene object carrying one component of type T.
  template <class T>
  engine::Ref<T> Add(const std::string& objectName = "service") {
    return engine::GameObject::Create(objectName)->AddComponent<T>();
  }

  TestEngine t;
};

}  // namespace tests
