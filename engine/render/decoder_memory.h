// Memory for the picture decoder. Blocks of a megabyte and more come straight from the system and go back to
// it when freed: atlases are decoded on threads of their own, and the heaps of those threads would keep the
// freed buffers of each decode (some 30 MiB an atlas) resident for the rest of the run.
#pragma once

#include <cstddef>

namespace engine::decoder_memory {

void* Allocate(size_t size);
// As realloc: the block's contents up to the smaller size stay; null makes a new block.
void* Reallocate(void* block, size_t size);
void Free(void* block);

}  // namespace engine::decoder_memory
