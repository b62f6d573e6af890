/*
 * Gives the readable name of a type: the one registered with the engine if there is one, otherwise
 * the demangled C++ name with dots between scopes.
 */
#include "framework/entity/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/assets/types.h"

namespace Zorv {
namespace {
std::string Demangled(const std::type_info& type) {
  int status = 0;
  char* plain = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && plain ? plain : type.name();
  // The demangler allocates the buffer and leaves freeing to the caller; the name has been copied
  // by now, and freeing null is harmless.
  std::free(plain);
  return name;
}
}  // namespace

std::string FullTypeName(const std::type_info& type) {
  if (const engine::TypeInfo* info = engine::Types::Of(type)) return info->fullName;
  const std::string name = Demangled(type);
  std::string dotted;
  for (size_t i = 0; i < name.size(); ++i) {
    const bool scope = name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':';
    dotted += scope ? '.' : name[i];
    // Steps over the second colon, so "a::b" becomes "a.b".
    i += scope ? 1 : 0;
  }
  return dotted;
}

std::string SimpleTypeName(const std::type_info& type) {
  if (const engine::TypeInfo* info = engine::Types::Of(type)) return info->name;
  const std::string full = FullTypeName(type);
  const size_t dot = full.rfind('.');
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace Zorv
