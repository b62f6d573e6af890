// DataError: bad data in a file under assets/ or the data folder. Its message names the file, the place and
// the cause: "Templates/Car.json: components[1].color: expected a number".
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
