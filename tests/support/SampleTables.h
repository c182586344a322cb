#pragma once
// The sample package's table and text files (data/templates/): every table the client loads,
// each with rows, the texts of the views and the words of the templates' fixed labels. Written into
// data/ by the build (tools/make_sample_tables; not committed), and checked against data/ by a
// test, so that the package's files are always what this writer produces.
#include <string>

namespace testsupport {

// Makes <folder>/templates/ hold the files (and no other table file), leaving a file alone whose
// bytes are right already.
void WriteSampleTables(const std::string& folder);
// Writes them into an empty <folder>/templates/.
void WriteSampleTablesInto(const std::string& folder);

}  // namespace testsupport
