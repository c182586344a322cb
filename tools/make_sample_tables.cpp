// Writes the sample package's table and text files; the build runs it into data/ (what it
// writes is not committed):
//     build/tools/make_sample_tables data
#include <cstdio>

#include "support/SampleTables.h"

int main(int argc, char** argv) {
    // "--help" and its kind are not folders: writing the package there would leave a stray tree.
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: make_sample_tables <package folder>\n");
        return 2;
    }
    testsupport::WriteSampleTables(argv[1]);
    return 0;
}
