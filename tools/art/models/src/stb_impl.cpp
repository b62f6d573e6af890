// The PNG encoder's one implementation unit, built without our warning flags.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
