#include "image_file.h"

#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <png.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes `bytes` to a new file beside `path` and renames it to `path`.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error) {
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temporary = folder + (folder.ends_with('/') ? "" : "/") + "." + name + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    int saved = 0;
    auto failed = [&saved] {
        saved = errno;
        return false;
    };
    // A new file gets the usual permissions rather than mkstemp's 0600.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = WriteAll(fd, bytes) || failed();
    ok = ok && (::fsync(fd) == 0 || failed());
    ok = ok && (::fchmod(fd, 0666 & ~mask) == 0 || failed());
    if (::close(fd) != 0 && ok) {
        ok = failed();
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = failed();
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        error = std::strerror(saved);
    }
    return ok;
}

// A pipe or a device takes the bytes where it is: a file renamed over it
// would cut off whoever reads it, or replace /dev/stdout itself.
bool WriteInPlace(const std::string& path, const std::string& bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    int saved = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        error = std::strerror(saved);
    }
    return ok;
}

// Where a new file at `path` comes to be: at the end of its chain of dangling
// symbolic links, each relative target taken from its own link's folder.
fs::path EndOfLinks(fs::path path, std::error_code& code) {
    constexpr int kMostLinks = 40; // as many as the kernel follows
    for (int links = 0; links <= kMostLinks; ++links) {
        const fs::file_status status = fs::symlink_status(path, code);
        if (!fs::is_symlink(status)) {
            if (status.type() == fs::file_type::not_found) {
                code.clear(); // the name the new file takes
            }
            return path;
        }
        path = path.parent_path() / fs::read_symlink(path, code);
        if (code) {
            return path;
        }
    }
    code = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return path;
}

// libpng writes into a string through this.
void AppendToString(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::string*>(png_get_io_ptr(png));
    bytes->append(reinterpret_cast<const char*>(data), length);
}

void FlushNothing(png_structp) {}

// libpng reports an error by a longjmp back here, so nothing between the
// setjmp and its calls may need destroying: the caller owns the row buffer.
bool WritePng(png_structp png, png_infop info, const Raster& picture, png_byte* row) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width()),
                 static_cast<png_uint_32>(picture.Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Pixel p = picture.At(x, y);
            row[3 * x] = static_cast<png_byte>(p >> 16);
            row[3 * x + 1] = static_cast<png_byte>(p >> 8);
            row[3 * x + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

// 8-bit RGB, no alpha: the pictures are opaque.
std::string EncodePng(const Raster& picture) {
    std::string bytes;
    std::vector<png_byte> row(static_cast<std::size_t>(picture.Width()) * 3);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool written = false;
    if (info != nullptr) {
        png_set_write_fn(png, &bytes, AppendToString, FlushNothing);
        written = WritePng(png, info, picture, row.data());
    }
    png_destroy_write_struct(&png, &info);
    if (!written) {
        throw std::runtime_error("the picture cannot be encoded as PNG");
    }
    return bytes;
}

std::string EncodePpm(const Raster& picture) {
    std::string bytes = "P6\n" + std::to_string(picture.Width()) + " " +
                        std::to_string(picture.Height()) + "\n255\n";
    bytes.reserve(bytes.size() + static_cast<std::size_t>(picture.Width()) * picture.Height() * 3);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Pixel p = picture.At(x, y);
            bytes += static_cast<char>((p >> 16) & 0xFF);
            bytes += static_cast<char>((p >> 8) & 0xFF);
            bytes += static_cast<char>(p & 0xFF);
        }
    }
    return bytes;
}

bool WriteOutputFile(const std::string& path, const std::string& bytes, std::string& error) {
    std::error_code code;
    const fs::file_status status = fs::status(path, code);
    if (fs::is_directory(status)) {
        error = std::strerror(EISDIR);
        return false;
    }
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return WriteInPlace(path, bytes, error);
    }
    // The picture goes beside the file the links end at, so that the rename
    // replaces that file and leaves the links as they are.
    const fs::path target = fs::exists(status) ? fs::canonical(path, code) : EndOfLinks(path, code);
    if (code) {
        error = code.message();
        return false;
    }
    return ReplaceFile(target.string(), bytes, error);
}

bool WriteStandardOutput(const std::string& bytes, std::string& error) {
    if (!WriteAll(STDOUT_FILENO, bytes)) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace velmora
