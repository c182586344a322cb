// Writes the index files of the sample package's data folders, after the other writers; the build
// runs it into data/ (what it writes is not committed):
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
