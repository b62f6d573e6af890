/*
 * Binds each component class of the level design sample to a string name, the key for finding it;
 * a new component here needs a line of its own, and names must stay distinct.
 */
#include "samples/level_design/register_level_design_types.h"

#include "engine/assets/types.h"
#include "samples/level_design/design_components.h"
#include "samples/level_design/gen_level.h"

void RegisterLevelDesignTypes() {
  engine::Types::Register<GenLevel>("GenLevel");
  engine::Types::Register<DesignLevel>("DesignLevel");
  engine::Types::Register<EditCar>("EditCar");
  engine::Types::Register<EditGarage>("EditGarage");
  engine::Types::Register<EditGuest>("EditGuest");
  engine::Types::Register<GuestGroupEditor>("GuestGroupEditor");
  engine::Types::Register<ConveyorBeltEditor>("ConveyorBeltEditor");
}
