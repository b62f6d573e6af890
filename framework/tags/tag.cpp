/*
 * Registers the object under each tag set in its list on Awake, passing over empty entries.
 */
#include "framework/tags/tag.h"

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"
#include "framework/tags/tag_extensions.h"

void Tags::Awake() {
  for (const engine::Ref<Tag>& tag : tags) {
    if (tag) TagExtensions::RegisterGameObjectWithTag(gameObject(), *tag);
  }
}

void Tags::Describe(engine::Fields& f) { f("tags", tags); }
