#include "cli/picture_layer.h"

#include "cli/messages.h"

#if defined(BRISA_PICTURE_MODULE_PATH)
#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#endif

namespace brisa::cli {

namespace {

const PictureLayer* linkedLayer = nullptr;

#if defined(BRISA_PICTURE_MODULE_PATH)

// The module sits at a fixed place relative to the program, in the build
// tree and once installed alike (bin/ and lib/brisa-plattor/modules/), so the
// program finds its own module and no other.
std::filesystem::path modulePath(std::string& why) {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        why = std::string(messages::kPicturesNotLoaded) + "the program's own path: " + ec.message();
        return {};
    }
    return program.parent_path() / BRISA_PICTURE_MODULE_PATH;
}

const PictureLayer* loadModule(std::string& why) {
    const std::filesystem::path path = modulePath(why);
    if (path.empty()) {
        return nullptr;
    }
    // RTLD_LOCAL: the module keeps its symbols to itself. It stays loaded
    // until the program ends.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* error = ::dlerror();
        why = std::string(messages::kPicturesNotLoaded) + (error != nullptr ? error : path.string());
        return nullptr;
    }
    using Entry = const PictureLayer* (*)(int);
    const auto entry = reinterpret_cast<Entry>(::dlsym(module, "brisa_cbr_picture_layer"));
    const PictureLayer* layer = entry != nullptr ? entry(kPictureLayerVersion) : nullptr;
    if (layer == nullptr) {
        why = std::string(messages::kPicturesNotLoaded) + path.string() + messages::kPicturesOtherVersion;
    }
    return layer;
}

#endif

}  // namespace

void setPictureLayer(const PictureLayer* layer) { linkedLayer = layer; }

const PictureLayer* pictureLayer(std::string& why) {
    if (linkedLayer != nullptr) {
        return linkedLayer;
    }
#if defined(BRISA_PICTURE_MODULE_PATH)
    static std::string loadFailure;
    static const PictureLayer* const loaded = loadModule(loadFailure);
    why = loadFailure;
    return loaded;
#else
    why = messages::kNoPictureSide;
    return nullptr;
#endif
}

}  // namespace brisa::cli
