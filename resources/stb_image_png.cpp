// The one translation unit that compiles stb_image's implementation, for PNG
// only: the program's built-in pictures are read with it (decodeBuiltInPng).
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>
