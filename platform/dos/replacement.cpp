#include <fcntl.h>

#include <cstdio>

#include "platform/dos/channel.h"
#include "platform/dos/directory.h"
#include "platform/dos/file.h"

namespace dos {
namespace {

namespace fs = std::filesystem;

// Beside the target, under a name that no DOS path or search can reach.
std::string draftNameFor(const fs::path& target) {
    return target.parent_path() /
           ("." + target.filename().string() + "+" + std::to_string(getpid()));
}

} // namespace

Replacement::Replacement(std::string_view path) : path_(path), file_(begin()) {}

Replacement::~Replacement() {
    if (!draft_.empty()) {
        unlink(draft_.c_str());
    }
}

File Replacement::begin() {
    const fs::path path = hostPath(path_);
    struct stat old {};
    const bool exists = stat(path.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        return openOnHost(path, O_WRONLY, path_);
    }
    if (exists && access(path.c_str(), W_OK) != 0) {
        throw hostError(path_);
    }
    std::error_code ignored;
    target_ = exists ? fs::canonical(path, ignored) : fs::absolute(path, ignored);

    File file = openDraft();
    if (exists) {
        fchmod(file.channel().descriptor(), old.st_mode & 0666);
    }
    return file;
}

// A file without a name leaves nothing behind even when its program is killed. Naming it later
// takes /proc, and not every file system can make one.
File Replacement::openDraft() {
    if (access("/proc/self/fd", F_OK) == 0) {
        Descriptor unnamed(
            open(fs::path(target_).parent_path().c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
        if (unnamed.isOpen()) {
            return File(std::make_unique<File::Channel>(std::move(unnamed), path_));
        }
    }
    draft_ = draftNameFor(target_);
    return openOnHost(draft_, O_RDWR | O_CREAT | O_TRUNC, path_);
}

void Replacement::commit() {
    if (target_.empty()) {
        file_.close();
        return;
    }
    if (draft_.empty()) {
        draft_ = draftNameFor(target_);
        const std::string self = "/proc/self/fd/" + std::to_string(file_.channel().descriptor());
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, draft_.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            throw hostError(path_, Code::WriteFault);
        }
    }
    file_.close();
    if (std::rename(draft_.c_str(), target_.c_str()) != 0) {
        throw hostError(path_);
    }
    draft_.clear();
}

} // namespace dos
