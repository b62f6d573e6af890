#pragma once
// Writes atlas<N>.png and atlas<N>.json into the output folder, after removing
// atlases left there by an earlier run with more pages.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "pack/atlas_builder.h"

namespace art {

Image RenderPage(const AtlasPage& page, const std::vector<TrimmedSprite>& sprites, int padding);
nlohmann::json DescribePage(const AtlasPage& page, const std::vector<TrimmedSprite>& sprites,
                            const std::string& texture);
void WriteAtlases(const std::filesystem::path& out_dir, const std::vector<AtlasPage>& pages,
                  const std::vector<TrimmedSprite>& sprites, int padding);

}  // namespace art
