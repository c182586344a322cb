// A fixed run of a fuzz target without libFuzzer, for the sanitized tree and CI: every seed of a
// folder, then a given number of inputs made from them by a seeded generator (bytes flipped, set
// to edge values, long varints put in, cut short, joined with another seed), the same inputs on
// every run. A crash or a sanitizer report ends the process as it would under the fuzzer.
//
//     fuzz_<target>_replay <seed dir> [inputs made] [generator seed]

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

using Bytes = std::vector<uint8_t>;

// xorshift64*: the same inputs on every machine.
struct Generator {
    uint64_t state;
    uint64_t Next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 2685821657736338717ull;
    }
    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(Next() % n); }
};

void Mutate(Bytes& input, const std::vector<Bytes>& seeds, Generator& g) {
    static const uint8_t kEdges[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0xFE, 0x08, 0x10, 0x0A, 0x12};
    const size_t steps = 1 + g.Below(4);
    for (size_t s = 0; s < steps; ++s) {
        // The two leading bytes choose the record type: they are left alone.
        const size_t at = input.size() > 2 ? 2 + g.Below(input.size() - 2) : input.size();
        switch (g.Below(6)) {
            case 0:
                if (at < input.size()) input[at] ^= static_cast<uint8_t>(1u << g.Below(8));
                break;
            case 1:
                if (at < input.size()) input[at] = kEdges[g.Below(std::size(kEdges))];
                break;
            case 2: {
                // A varint of 2^32 - 1 or of 2^63 and more.
                const Bytes big = g.Below(2) ? Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}
                                             : Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), big.begin(), big.end());
                break;
            }
            case 3:
                if (at < input.size()) input.resize(at);
                break;
            case 4: {
                const Bytes& other = seeds[g.Below(seeds.size())];
                if (other.size() > 2) input.insert(input.end(), other.begin() + 2, other.end());
                break;
            }
            case 5:
                // A block repeated: lists grow.
                if (at < input.size()) {
                    const size_t n = std::min<size_t>(input.size() - at, 1 + g.Below(16));
                    const Bytes block(input.begin() + static_cast<std::ptrdiff_t>(at),
                                      input.begin() + static_cast<std::ptrdiff_t>(at + n));
                    for (size_t k = 0, times = 1 + g.Below(64); k < times && input.size() < 65536; ++k)
                        input.insert(input.end(), block.begin(), block.end());
                }
                break;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <seed dir> [inputs made] [generator seed]\n", argv[0]);
        return 2;
    }
    const size_t made = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1000;
    Generator g{argc > 3 ? std::strtoull(argv[3], nullptr, 10) | 1 : 0x9E3779B97F4A7C15ull};
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<Bytes> seeds;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "%s: no seeds in %s\n", argv[0], argv[1]);
        return 2;
    }
    LLVMFuzzerInitialize(&argc, &argv);
    for (const Bytes& s : seeds) LLVMFuzzerTestOneInput(s.data(), s.size());
    for (size_t i = 0; i < made; ++i) {
        Bytes input = seeds[g.Below(seeds.size())];
        Mutate(input, seeds, g);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("%s: %zu seeds and %zu inputs made from them ran\n", argv[0], seeds.size(), made);
    return 0;
}
