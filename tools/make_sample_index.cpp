// Writes the index files of the sample package's data folders (run it after any change to them,
// and after make_sample_tables):
//     build/tools/make_sample_index data
#include <cstdio>

#include "support/SampleIndex.h"

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: make_sample_index <package folder>\n");
        return 2;
    }
    testsupport::WriteSampleIndexFiles(argv[1]);
    return 0;
}
