/*
 * A malloc-like allocator that gives blocks of 1 MiB and more a memory mapping of their own and
 * takes smaller ones from the heap. A header in front of each block records its size and origin,
 * which Reallocate and Free read to choose the matching call.
 */
#include "engine/render/decoder_memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine::decoder_memory {

namespace {
constexpr size_t kLarge = size_t(1) << 20;

// Before each block: its size and where it came from. Sixteen bytes keep the block aligned for any type.
struct alignas(16) Header {
  size_t size;
  bool mapped;
};
static_assert(sizeof(Header) == 16);

// Valid only for pointers that Allocate or Reallocate returned, since the header is found by
// stepping back from the block.
Header* HeaderOf(void* block) { return static_cast<Header*>(block) - 1; }
void* BlockOf(Header* header) { return header + 1; }
}  // namespace

void* Allocate(size_t size) {
  const bool mapped = size >= kLarge;
  void* raw = nullptr;
  if (mapped) {
    raw = mmap(nullptr, size + sizeof(Header), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
  } else {
    raw = std::malloc(size + sizeof(Header));
    if (!raw) return nullptr;
  }
  auto* header = static_cast<Header*>(raw);
  *header = {size, mapped};
  return BlockOf(header);
}

void* Reallocate(void* block, size_t size) {
  if (!block) return Allocate(size);
  Header* header = HeaderOf(block);
  // A mapping that stays large is resized by mremap, which can move pages to a new address without
  // copying their bytes.
  if (header->mapped && size >= kLarge) {
    void* moved = mremap(header, header->size + sizeof(Header), size + sizeof(Header), MREMAP_MAYMOVE);
    // As with realloc, a failure leaves the old block intact and still the caller's to free.
    if (moved == MAP_FAILED) return nullptr;
    header = static_cast<Header*>(moved);
    header->size = size;
    return BlockOf(header);
  }
  void* fresh = Allocate(size);
  if (!fresh) return nullptr;
  // Copies only what fits both blocks: shrinking 3 MiB to 512 KiB copies 512 KiB to the heap, then
  // unmaps the old block.
  std::memcpy(fresh, block, std::min(size, header->size));
  Free(block);
  return fresh;
}

void Free(void* block) {
  if (!block) return;
  Header* header = HeaderOf(block);
  if (header->mapped) {
    munmap(header, header->size + sizeof(Header));
  } else {
    std::free(header);
  }
}

}  // namespace engine::decoder_memory
