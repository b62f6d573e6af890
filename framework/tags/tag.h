// Tags as data assets: a Tag is a tag by its identity (two tags are equal only when they are the same asset)
// and its name is the asset's name. A Tags component lists the tags of its object and registers the object
// under each of them when it is created.
#pragma once

#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/scene/component.h"

class Tag : public engine::DataAsset {};

class Tags : public engine::Component {
 public:
  const std::vector<engine::Ref<Tag>>& GetTags() const { return tags; }
  // Replaces the list; the registry keeps the tags registered at creation.
  void SetTags(std::vector<engine::Ref<Tag>> newTags) { tags = std::move(newTags); }

  void Awake() override;
  void Describe(engine::Fields& f) override;

 private:
  std::vector<engine::Ref<Tag>> tags;
};
