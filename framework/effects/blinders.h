// Blinders: two shutter panels that fold open sideways and close again, telling listeners a little before
// the motion ends.
#pragma once

#include "engine/assets/event_list.h"
#include "engine/scene/component.h"

namespace Zorv {

class Blinders : public engine::Component {
 public:
  engine::Ref<engine::Transform> left;
  engine::Ref<engine::Transform> right;
  bool startsOpen = false;
  bool openAtStart = true;
  engine::EventList openCompleted;
  engine::EventList closeCompleted;
  float duration = 0.3f;
  bool isOpen = false;

  // Opens (again, when already open).
  void Open();
  // Closes; does nothing when closed.
  void Close();
  float GetDuration() const { return duration; }

  void Start() override;
  void Describe(engine::Fields& f) override;

 private:
  void Fold(const glm::vec3& scale);
  void OpenCompleted() { openCompleted.Invoke(); }
  void CloseCompleted() { closeCompleted.Invoke(); }
};

}  // namespace Zorv
