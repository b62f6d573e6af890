// The names of a type as the framework prints and matches them: the full name with its namespace written
// with dots ("Zorv.PoolManager") and the simple name ("PoolManager").
//
// A type registered with engine::Types uses its registered names; any other type the compiler's own.
#pragma once

#include <string>
#include <typeinfo>

namespace Zorv {

std::string FullTypeName(const std::type_info& type);
std::string SimpleTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
  return FullTypeName(typeid(T));
}
template <class T>
std::string SimpleTypeName() {
  return SimpleTypeName(typeid(T));
}

}  // namespace Zorv
