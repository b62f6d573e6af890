/*
 * Finds a pack's record by linear search; the returned pointer leads into DataPacks and holds only
 * while that vector is unchanged.
 */
#include "game/shop/data_pack.h"

#include <algorithm>

const DataPack* DataPackSO::GetDataPack(EPack pack) const {
  const auto it = std::find_if(DataPacks.begin(), DataPacks.end(),
                               [pack](const DataPack& entry) { return entry.pack == pack; });
  return it == DataPacks.end() ? nullptr : &*it;
}
