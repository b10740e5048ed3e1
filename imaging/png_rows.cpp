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
    // The chunks' CRC-32s already guard every byte of the compressed data;
    // zlib's Adler-32 over the inflated data would check it a second time
    // and costs a twentieth of the decoding.
    png_set_option(s.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(s.png, s.info);
    s.width = static_cast<int>(png_get_image_width(s.png, s.info));
    s.height = static_cast<int>(png_get_image_height(s.png, s.info));
    s.interlaced = png_get_interlace_type(s.png, s.info) != PNG_INTERLACE_NONE;
    return true;
}

// Every colour type and depth to 8-bit red, green, blue, alpha (or blue,
// green, red, alpha), in all rows. False when libpng would give anything
// else.
static bool startRows(png_structp png, png_infop info, int width, bool bgr) {
    png_set_expand(png);  // palette to colours, small greys to 8 bits, tRNS to alpha
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    if (bgr) {
        png_set_bgr(png);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == 4 * static_cast<std::size_t>(width);
}

int PngRows::width() const { return state_->width; }
int PngRows::height() const { return state_->height; }
bool PngRows::interlaced() const { return state_->interlaced; }

bool PngRows::readRows(RowSink& sink) {
    State& s = *state_;
    s.row.resize(4 * static_cast<std::size_t>(s.width));
    png_bytep row = s.row.data();
    const int height = s.height;
    if (setjmp(png_jmpbuf(s.png)) != 0 || !startRows(s.png, s.info, s.width, false)) {
        return false;
    }
    for (int y = 0; y < height; ++y) {
        png_read_row(s.png, row, nullptr);
        sink.addRow(row);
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
    if (setjmp(png_jmpbuf(s.png)) != 0 || !startRows(s.png, s.info, s.width, true)) {
        return false;
    }
    png_read_image(s.png, rowPointers);
    png_read_end(s.png, nullptr);
    return true;
}

}  // namespace brisa::imaging
