// The PNG decoder's and encoder's one implementation unit, for the engine and the layers above it, apart from
// the code that calls them.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
