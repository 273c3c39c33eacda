#include "runtime_folder.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// As Qt judges it: a folder of this user's, open to nobody else.
bool Usable(const std::string& path) {
    struct stat status {};
    return !path.empty() && path.front() == '/' && ::stat(path.c_str(), &status) == 0 &&
           S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & 07777) == 0700;
}

std::string TemporaryFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = tmp != nullptr && *tmp == '/' ? tmp : "/tmp";
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

} // namespace

void EnsureRuntimeFolder() {
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    if (given != nullptr && Usable(given)) {
        return;
    }
    // One folder a user, kept between runs; one of its own if another has
    // taken the name.
    const std::string base = TemporaryFolder();
    std::string folder = base + "/velmora-runtime-" + std::to_string(::geteuid());
    ::mkdir(folder.c_str(), 0700);
    if (!Usable(folder)) {
        std::string pattern = base + "/velmora-runtime-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            return; // Qt says why it has none
        }
        folder = pattern;
    }
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

} // namespace velmora
