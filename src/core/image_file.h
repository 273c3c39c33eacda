// Pictures as files, for velmora-render and the worksheet actions: PNG, binary
// PPM, and writing a file whole or not at all.
#pragma once

#include <raster.h>
#include <string>

namespace velmora {

std::string EncodePng(const Raster& picture);
std::string EncodePpm(const Raster& picture);

// Writes `bytes` to `path`, following its symbolic links. A regular file, old
// or new, is written beside its final name and renamed to it, so that it holds
// either the whole picture or what it held before; a pipe or a device is
// written directly. On failure returns false with `error` set to the reason.
bool WriteOutputFile(const std::string& path, const std::string& bytes, std::string& error);

// Writes `bytes` to standard output.
bool WriteStandardOutput(const std::string& bytes, std::string& error);

} // namespace velmora
