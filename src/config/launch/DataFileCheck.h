#pragma once
// At launch, before anything reads them: the data files that the copy and the download put into
// the writable folder, held against their index lines. The copy and the download compare index
// files only, so a file damaged on disk (cut short, overwritten, emptied) would stay damaged for
// good; here each one is mended before the configuration, the asset manager or the tables read it.
//
// A file is held against the lines that describe it: its line in the writable folder's index, or
// in the temporary record of an interrupted copy or download ("temp_cp_", "temp_dw_"); a file none
// of them names, against the packaged index's line. Size first, then MD5 (only where the size
// fits). A file that matches none of its lines is damaged, and is mended with one line naming it:
// - the package holds a good copy (its packaged bytes match the packaged line): it is put back
//   (a bundle is removed instead, so that the packaged one is read, as bundles stay in the
//   package), and the writable index gets the packaged line. Where that differs from the line it
//   replaces (the update had brought a newer version), the download's comparison fetches the
//   newer version again.
// - no good copy: the file is removed and its lines dropped, so that the download fetches it again
//   when the update has it; without that, what a missing file gets follows.
// A file that is missing is left to the packaged copy, as always.
#include <cstdint>
#include <string>

namespace client {

class DataFileCheck {
public:
    // The four index files of the launch (configuration, scripts, tables, bundles); the number of
    // files mended.
    static int32_t CheckAll();
    // The files of one index file in `localRelativeDir`; `copyBack`: a damaged file is put back
    // from the package (otherwise removed, the packaged one then read in its place).
    static int32_t CheckIndexFile(const std::string& localRelativeDir, const std::string& indexFileName, bool copyBack);
};

}  // namespace client
