// Writes the sample package's character-model files, the model file scrambled with the build's
// XOR_BYTE; the build runs it into data/ (what it writes is not committed):
//     build/tools/make_sample_models data
#include <cstdio>

#include "features/charactermodel/SampleModels.h"

int main(int argc, char** argv) {
    // "--help" and its kind are not folders: writing the package there would leave a stray tree.
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: make_sample_models <package folder>\n");
        return 2;
    }
    testsupport::WriteSampleModels(argv[1]);
    return 0;
}
