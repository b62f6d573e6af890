// Field visitors over JSON: JsonReader fills fields from a JSON value, JsonWriter writes them into one.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/fields.h"

namespace engine {

// How the reader turns a reference into an object.
struct RefResolver {
  // An object of the same file by its "id".
  std::function<Object*(std::string_view id)> local;
};

class JsonReader final : public FieldVisitor {
 public:
  // `file` names the data in error messages; `place` is where `node` sits in it.
  JsonReader(const nlohmann::json& node, std::string file, std::string place, RefResolver resolver = {});
  ~JsonReader() override;

  // Reads a whole record (the object `node` names) with its Describe; unknown keys are an error, except
  // `ignore`.
  template <class T>
  void ReadRecord(T& record, const std::vector<std::string_view>& ignore = {}) {
    Fields f(*this);
    record.Describe(f);
    CheckUnknownKeys(ignore);
  }
  void CheckUnknownKeys(const std::vector<std::string_view>& ignore);
  // From here on keys that no field names are passed over at every depth, as saved data written by a later
  // version may hold them. Scenes, templates and settings keep the check, which catches their typos.
  void IgnoreUnknownKeys() { ignoreUnknown_ = true; }

  bool reading() const override { return true; }
  void Value(std::string_view name, bool& v) override;
  void Value(std::string_view name, int64_t& v) override;
  void Value(std::string_view name, double& v) override;
  void Value(std::string_view name, std::string& v) override;
  void Value(std::string_view name, Color& v) override;
  void Value(std::string_view name, Scalar& v) override;
  void Floats(std::string_view name, float* v, int count) override;
  void Enum(std::string_view name, long long& v, const std::vector<EnumEntry>& entries) override;
  void Reference(std::string_view name, RefSlot slot) override;
  void AssetPath(std::string_view name, AssetSlot slot) override;
  void Reject(std::string_view name, std::string_view cause) override { Fail(name, cause); }
  bool BeginRecord(std::string_view name) override;
  void EndRecord() override;
  bool BeginList(std::string_view name, size_t& size) override;
  void Element(size_t index) override;
  void EndList() override;

 private:
  struct Frame;
  const nlohmann::json* Find(std::string_view name);
  [[noreturn]] void Fail(std::string_view name, std::string_view cause) const;
  std::string Place(std::string_view name) const;

  std::string file_;
  RefResolver resolver_;
  std::vector<Frame> stack_;
  bool ignoreUnknown_ = false;
};

// How the writer names a referenced object.
struct RefNamer {
  // The "id" of an object of the same file, or nothing when it lies outside.
  std::function<std::optional<std::string>(const Object&)> local;
};

class JsonWriter final : public FieldVisitor {
 public:
  explicit JsonWriter(nlohmann::json& out, RefNamer namer = {});
  ~JsonWriter() override;

  template <class T>
  void WriteRecord(T& record) {
    Fields f(*this);
    record.Describe(f);
  }

  bool reading() const override { return false; }
  void Value(std::string_view name, bool& v) override;
  void Value(std::string_view name, int64_t& v) override;
  void Value(std::string_view name, double& v) override;
  void Value(std::string_view name, std::string& v) override;
  void Value(std::string_view name, Color& v) override;
  void Value(std::string_view name, Scalar& v) override;
  void Floats(std::string_view name, float* v, int count) override;
  void Enum(std::string_view name, long long& v, const std::vector<EnumEntry>& entries) override;
  void Reference(std::string_view name, RefSlot slot) override;
  void AssetPath(std::string_view name, AssetSlot slot) override;
  bool BeginRecord(std::string_view name) override;
  void EndRecord() override;
  bool BeginList(std::string_view name, size_t& size) override;
  void Element(size_t index) override;
  void EndList() override;

 private:
  nlohmann::json& Slot(std::string_view name);

  RefNamer namer_;
  std::vector<nlohmann::json*> stack_;
  std::vector<size_t> index_;
};

}  // namespace engine
