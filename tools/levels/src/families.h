// The layout families, registered in a fixed order (the order levels cycle through them).
#pragma once
#include <vector>

#include "layout.h"

namespace levels {

void add_masked_families(std::vector<Family>& out);
void add_path_families(std::vector<Family>& out);

}  // namespace levels
