#pragma once
// The sample package's table and text files (data/templates/): every table the client loads,
// most of them empty, a few with rows, the texts of the launch and login screens. Written by
// tools/make_sample_tables and checked against the committed files by a test, so that the
// committed files are always what this writer produces.
#include <string>

namespace testsupport {

// Writes the files into <folder>/templates/, replacing what is there.
void WriteSampleTables(const std::string& folder);

}  // namespace testsupport
