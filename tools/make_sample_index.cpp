// Writes the index files of the sample package's data folders (run it after any change to them,
// and after make_sample_tables):
//     build/tools/make_sample_index data
#include <cstdio>

#include "support/SampleIndex.h"

int main(int argc, char** argv) {
    // "--help" and its kind are not folders: writing the package there would leave a stray tree.
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: make_sample_index <package folder>\n");
        return 2;
    }
    testsupport::WriteSampleIndexFiles(argv[1]);
    return 0;
}
