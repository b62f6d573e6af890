/*
 * The installed sets form a linked stack through previous_: construction pushes, destroying the
 * top one pops, and Current() throws std::logic_error while the stack is empty.
 */
#include "sdk/services/services.h"

#include <stdexcept>

namespace Nerav {
namespace {
Services* current = nullptr;
}

Services::Services() : previous_(current) { current = this; }

Services::~Services() {
  if (current == this) current = previous_;
}

Services& Services::Current() {
  if (!current) throw std::logic_error("no SDK services installed: make a Nerav::LocalServices first");
  return *current;
}

bool Services::HasCurrent() { return current != nullptr; }

}  // namespace Nerav
