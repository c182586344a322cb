// Writes the sample package's pictures (PNG files under data/Assets/, not committed); the build
// runs it:
//     build/tools/make_sample_pictures data
#include <cstdio>
#include <string>

#include "support/SamplePictures.h"

int main(int argc, char** argv) {
    // "--help" and its kind are not folders: writing the package there would leave a stray tree.
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: make_sample_pictures <package folder>\n");
        return 2;
    }
    testsupport::WriteSamplePictures(argv[1]);
    return 0;
}
