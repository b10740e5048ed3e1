// The one translation unit that compiles stb_image's implementation, for PNG
// only: the default pictures and the editor's other built-in PNGs are read
// with it (default_pictures.cpp, decodeBuiltInPng).
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>
