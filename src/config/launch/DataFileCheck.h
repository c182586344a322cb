#pragma once
// At launch, before anything reads them: the data files of the writable folder held against the
// lines that describe them, and the packaged files read in their place held against the
// package's index. The copy and the download compare index files only, so a file damaged on
// disk (cut short, overwritten, emptied, a link that leads out of its folder) would stay damaged
// for good; here each one is mended before the configuration, the asset manager or the tables
// read it.
//
// A file of the writable folder is held against the lines of the writable folder that name it:
// its line in the writable index, or in the temporary record of an interrupted copy or download
// ("temp_cp_", "temp_dw_"). Size first, then MD5. A file that no readable line names (its line in
// the index could not be read, or the index lost it) is unknown, not damaged: it may be a newer
// version the update brought. It is left as it is (the update fetches it again, since the
// writable index has no line for it), and said, unless it is the packaged version or it cannot be
// read. A file that matches none of its lines, cannot be read, or leads out of its folder through
// a link is damaged, and is mended with one line naming it:
// - the package holds a good copy (its packaged bytes match the packaged line): it is put back
//   (a bundle is removed instead, so that the packaged one is read, as bundles stay in the
//   package), and the writable index gets the packaged line. Where that differs from the line it
//   replaces (the update had brought a newer version), the download's comparison fetches the
//   newer version again.
// - no good copy: the file is removed and its lines dropped, so that the download fetches it
//   again when the update has it.
// A file missing from the writable folder is read from the package: the packaged copy is held
// against the package's line, and a damaged one has its line dropped from the writable index, so
// that the download fetches it. Where the writable folder's lines named another version (one the
// update had brought), the writable index gets the packaged line instead, so that the download
// fetches that version again. What the update could not mend, the launch tells the player of
// (GetUnmendedFiles); the tables it leaves out stay empty.
//
// Where the writable folder cannot be written, nothing is written: a damaged file's packaged
// copy is read in its place for the run (FileUtility::PassOverWritableCopy), and the launch tells
// the player once that settings will not be kept (TakeNotWritableNotice).
//
// The check costs what changed: the MD5 of every file it read is kept with the file's size and
// times in "data_file_stamps.txt" in the writable folder (as are those of the files the copy and
// the download write), and a file whose size and times are those kept is not read again. A
// table that its loader could not read loses its stamp, so the next launch reads it again.
//
// Before the check, the leftovers of interrupted writes go: the ".temp" files of the safe write
// in the data folders and in the writable folder itself, and the resume records ("temp_cp_",
// "temp_dw_") beside an index that are not that index's own.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace client {

class DataFileCheck {
public:
    static constexpr const char* STAMPS_FILE = "data_file_stamps.txt";

    // The leftovers, then the four index files of the launch (configuration, scripts, tables,
    // bundles); the number of files mended.
    static int32_t CheckAll();
    // The files of one index file in `localRelativeDir`; `copyBack`: a damaged file is put back
    // from the package (otherwise removed, the packaged one then read in its place).
    static int32_t CheckIndexFile(const std::string& localRelativeDir, const std::string& indexFileName, bool copyBack);
    // Removes the half-written files and the resume records that no index names (see the top);
    // the number removed.
    static int32_t RemoveLeftovers();

    // The files of the last check that nothing mended (the package's copy damaged, or none, and
    // the update had not fetched them then), held again against the writable folder's lines now:
    // those still without a good copy, "templates/item.bytes"; a file the update fetched since is
    // said and dropped from the list.
    static std::vector<std::string> GetUnmendedFiles();
    // Once a run, after a check that found the writable folder not writable: the reason (the
    // operation that failed). None otherwise, and ever after.
    static std::optional<std::string> TakeNotWritableNotice();

    // The MD5 text of a data file, through its stamp; none (and why) when it cannot be read.
    static std::optional<std::string> GetFileMD5(const std::string& file, std::string& error);
    // A file just written whose MD5 is known (the copy's and the download's): stamped.
    static void NoteWrittenFile(const std::string& file, const std::string& md5);
    // A file that could not be read as what it should be: read again by the next check.
    static void ForgetFile(const std::string& file);
    // Writes the stamps when they changed (a failure is logged by the write).
    static void SaveStamps();
    // Files read whole by GetFileMD5 since the last CheckAll, and their bytes.
    static int64_t GetFilesRead();
    static int64_t GetBytesRead();
};

}  // namespace client
