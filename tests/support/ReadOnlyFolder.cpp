/*
 * Makes a folder tree refuse new files by one of two means, picked by the effective user id. The
 * constructor gathers the folders first, changes them next, and last tries to create a file to
 * learn whether the change took. The destructor walks the same list, with mImmutable telling it
 * which means to reverse.
 */
#include "support/ReadOnlyFolder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace testsupport {

namespace fs = std::filesystem;

namespace {

bool SetImmutable(const std::string& folder, bool on) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    // The set call replaces the whole flag word, so the current flags are read first and the
    // folder's other attributes kept.
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// Whether a file can be made in the folder (and is removed again).
bool TakesAFile(const std::string& folder) {
    const std::string probe = folder + "/.read_only_probe";
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(const std::string& folder) {
    std::error_code ec;
    mFolders.push_back(folder);
    // Parents are listed before their children: for a, a/b, a/b/c the reversed loops change a/b/c
    // first and a last. Symlinked folders are left out.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec)) mFolders.push_back(it->path().string());
    // Deepest first: a folder still takes the change of the ones inside it.
    if (::geteuid() == 0) {
        mImmutable = true;
        for (auto it = mFolders.rbegin(); it != mFolders.rend(); ++it) SetImmutable(*it, true);
    } else {
        for (auto it = mFolders.rbegin(); it != mFolders.rend(); ++it)
            fs::permissions(*it, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove, ec);
    }
    // Failed changes above go unreported; this probe of the top folder decides Holds().
    mHolds = !TakesAFile(folder);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    std::error_code ec;
    for (const std::string& f : mFolders) {
        if (mImmutable)
            SetImmutable(f, false);
        else
            fs::permissions(f, fs::perms::owner_write, fs::perm_options::add, ec);
    }
}

}  // namespace testsupport
