// The PNG decoder's and encoder's one implementation unit, for the engine and the layers above it, apart from
// the code that calls them.
#include "engine/render/decoder_memory.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
// The decoder's large buffers come straight from the system (see decoder_memory.h).
#define STBI_MALLOC(size) engine::decoder_memory::Allocate(size)
#define STBI_REALLOC(block, size) engine::decoder_memory::Reallocate(block, size)
#define STBI_FREE(block) engine::decoder_memory::Free(block)
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
