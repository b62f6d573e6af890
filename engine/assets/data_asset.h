// DataAsset: a settings or data object loaded from a JSON file under assets/ and kept for the whole run.
#pragma once

#include "engine/core/object.h"

namespace engine {

class Fields;

class DataAsset : public Object {
 public:
  virtual void Describe(Fields& /*f*/) {}
};

}  // namespace engine
