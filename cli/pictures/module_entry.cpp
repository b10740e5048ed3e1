// The entry point of brisa-cbr-pictures.so, the picture side that brisa-cbr
// loads on demand (cli/picture_loader.cpp).
#include "cli/pictures/qt_picture_layer.h"

extern "C" __attribute__((visibility("default"))) const brisa::cli::PictureLayer* brisa_cbr_picture_layer(
    int version) {
    return version == brisa::cli::kPictureLayerVersion ? &brisa::cli::qtPictureLayer() : nullptr;
}
