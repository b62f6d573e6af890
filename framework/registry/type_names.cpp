/*
 * Gives the dotted names of a type. Both lookups ask engine::Types first and fall back to the
 * demangled compiler name, from which the simple name is then cut.
 */
#include "framework/registry/type_names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/assets/types.h"

namespace Zorv {
namespace {

// "Zorv::PoolManager" becomes "Zorv.PoolManager"; template arguments keep their own spelling.
std::string CompilerName(const std::type_info& type) {
  int status = 0;
  // The demangled text is allocated with malloc, hence std::free as the deleter. When demangling
  // fails, the mangled name is used as it stands.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  const std::string_view raw = status == 0 && demangled ? demangled.get() : type.name();
  std::string name;
  for (size_t i = 0; i < raw.size(); ++i) {
    const bool separator = raw[i] == ':' && i + 1 < raw.size() && raw[i + 1] == ':';
    name += separator ? '.' : raw[i];
    i += separator ? 1 : 0;
  }
  return name;
}

}  // namespace

std::string FullTypeName(const std::type_info& type) {
  if (const engine::TypeInfo* info = engine::Types::Of(type)) return info->fullName;
  return CompilerName(type);
}

std::string SimpleTypeName(const std::type_info& type) {
  if (const engine::TypeInfo* info = engine::Types::Of(type)) return info->name;
  const std::string full = CompilerName(type);
  // Searching back from the '<' keeps dots inside template arguments out of it: "Zorv.Box<a.B>" is
  // cut at index 4 and gives "Box<a.B>". Without a '<' the whole name is searched.
  const size_t templateStart = full.find('<');
  const size_t dot = full.rfind('.', templateStart);
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace Zorv
