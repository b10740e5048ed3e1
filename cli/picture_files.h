// A menu's pictures as PNG files in a folder, as `dump --images` and
// `images export` write them: 00.png, 01.png, ... in image list order.
#pragma once

#include <string>
#include <vector>

#include "cli/picture_layer.h"
#include "model/product_image.h"

namespace brisa::cli {

// Why a picture file cannot be read, in the system's words ("No such file
// or directory", "Is a directory", "Permission denied"), or "not a regular
// file" for a named pipe, socket or device, which would keep the tool
// waiting; empty when it can be opened for reading.
std::string pictureFileProblem(const std::string& file);

// The name of picture k in an export folder: "00.png", "01.png", ... "39.png".
std::string exportedImageName(int k);

// Writes every picture of `images` into `folder` (created when missing),
// each through the picture side's PNG export, so that importing a file gives
// the same picture back. `files` receives each file's path: `folder` as
// given, joined with the picture's name. A folder that holds numbered
// pictures this export would not write (from the export of a longer list)
// is refused before anything is written: they would pass for part of the
// menu, and a user's files are never deleted. On failure, false and `error`
// says which file and why; the pictures written before it stay.
bool exportPictures(const PictureLayer& pictures, const ImageList& images, const std::string& folder,
                    std::vector<std::string>& files, std::string& error);

}  // namespace brisa::cli
