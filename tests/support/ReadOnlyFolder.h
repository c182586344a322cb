#pragma once
// A folder that takes no new file for as long as the object lives, for the tests of a writable
// folder that cannot be written: the folder and every folder below it lose their write
// permission, or, for root (whom permissions do not stop), get the file system's immutable
// attribute. Files already there can still be read. Everything is put back at scope end.
#include <string>
#include <vector>

namespace testsupport {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::string& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Whether a file can no longer be made in the folder (false where neither way holds: a test
    // then skips).
    bool Holds() const { return mHolds; }

private:
    std::vector<std::string> mFolders;
    bool mImmutable = false;
    bool mHolds = false;
};

}  // namespace testsupport
