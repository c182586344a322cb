// Writes the sample package's bundle files from its asset manifest (data/Assets/manifest.json):
// one bundle per asset under data/AssetBundles/, the bundle manifest "AssetBundles", and
// data/Configs/BundleDef.bytes and BundleStrategy.txt; the build runs it into data/ (what it
// writes is not committed):
//     build/tools/make_sample_bundles data
#include <cstdio>

#include "support/BundlePackage.h"

int main(int argc, char** argv) {
    // "--help" and its kind are not folders: writing the package there would leave a stray tree.
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: make_sample_bundles <package folder>\n");
        return 2;
    }
    testsupport::WriteSampleBundles(argv[1]);
    return 0;
}
