// GameFrameworkComponent: the base of every framework service. Its creation step enters it into Main's
// registry; a service that extends Awake runs this base step first.
#pragma once

#include "engine/scene/component.h"

class GameFrameworkComponent : public engine::Component {
 public:
  void Awake() override;
};
