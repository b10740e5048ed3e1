#include "imaging/png_rows.h"

#include <csetjmp>
#include <vector>

#include <png.h>

namespace brisa::imaging {

// libpng reports errors by longjmp to the setjmp of the function that called
// it. Each function below that calls libpng sets its own, and holds no
// object with a destructor between that point and the libpng calls: the
// jump skips destructors.
struct PngRows::State {
    QIODevice& device;
    png_structp png = nullptr;
    png_infop info = nullptr;
    int width = 0;
    int height = 0;
    bool interlaced = false;
    std::vector<png_byte> row;

    explicit State(QIODevice& from) : device(from) {}
};

namespace {

void readData(png_structp png, png_bytep data, std::size_t length) {
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    const qint64 wanted = static_cast<qint64>(length);
    if (device->read(reinterpret_cast<char*>(data), wanted) != wanted) {
        png_error(png, "the data ends early");
    }
}

[[noreturn]] void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
// Warnings (an sRGB profile libpng knows to be wrong, a damaged text chunk)
// change nothing in the pixels the import takes.
void onWarning(png_structp, png_const_charp) {}

}  // namespace

PngRows::PngRows(QIODevice& device) : state_(std::make_unique<State>(device)) {
    State& s = *state_;
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (s.png != nullptr) {
        s.info = png_create_info_struct(s.png);
        png_set_read_fn(s.png, &s.device, readData);
    }
}

PngRows::~PngRows() {
    if (state_->png != nullptr) {
        png_destroy_read_struct(&state_->png, state_->info != nullptr ? &state_->info : nullptr, nullptr);
    }
}

bool PngRows::readHeader() {
    State& s = *state_;
    if (s.png == nullptr || s.info == nullptr) {
        return false;
    }
    if (setjmp(png_jmpbuf(s.png)) != 0) {
        return false;
    }
    // The import sets its own size limits and refuses larger pictures with a
    // message that gives their size; libpng's would only fail.
    png_set_user_limits(s.png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_read_info(s.png, s.info);
    // Every colour type and depth to 8-bit blue, green, red, alpha.
    png_set_expand(s.png);  // palette to colours, small greys to 8 bits, tRNS to alpha
    png_set_scale_16(s.png);
    png_set_gray_to_rgb(s.png);
    png_set_filler(s.png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(s.png);
    s.interlaced = png_set_interlace_handling(s.png) > 1;
    png_read_update_info(s.png, s.info);
    s.width = static_cast<int>(png_get_image_width(s.png, s.info));
    s.height = static_cast<int>(png_get_image_height(s.png, s.info));
    return png_get_rowbytes(s.png, s.info) == 4 * static_cast<std::size_t>(s.width);
}

int PngRows::width() const { return state_->width; }
int PngRows::height() const { return state_->height; }
bool PngRows::interlaced() const { return state_->interlaced; }

bool PngRows::readRows(RowSink& sink) {
    State& s = *state_;
    s.row.resize(4 * static_cast<std::size_t>(s.width));
    png_bytep row = s.row.data();
    const int height = s.height;
    if (setjmp(png_jmpbuf(s.png)) != 0) {
        return false;
    }
    for (int y = 0; y < height; ++y) {
        png_read_row(s.png, row, nullptr);
        sink.addRow(reinterpret_cast<const QRgb*>(row));
    }
    png_read_end(s.png, nullptr);
    return true;
}

bool PngRows::readImage(QImage& picture) {
    State& s = *state_;
    if (picture.width() != s.width || picture.height() != s.height || picture.format() != QImage::Format_ARGB32) {
        return false;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(s.height));
    for (int y = 0; y < s.height; ++y) {
        rows[static_cast<std::size_t>(y)] = picture.scanLine(y);
    }
    png_bytepp rowPointers = rows.data();
    if (setjmp(png_jmpbuf(s.png)) != 0) {
        return false;
    }
    png_read_image(s.png, rowPointers);
    png_read_end(s.png, nullptr);
    return true;
}

}  // namespace brisa::imaging
