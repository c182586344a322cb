/*
 * Cuts, matches and rewrites strings and moves whole files in and out of memory for the rest of
 * the walk. ReadEntries builds on Trim to turn a list file into entries, each with a seen count of
 * zero that its user raises.
 */
#include "walk_text.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace walk {

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// compare clamps the range to the end of s, so a string shorter than the head is simply unequal.
bool StartsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

bool WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

std::vector<Entry> ReadEntries(const std::string& file) {
    std::vector<Entry> out;
    // No file name means no list, which is no error, unlike a named file that fails to open.
    if (file.empty()) return out;
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "walk: cannot read %s\n", file.c_str());
        std::exit(2);
    }
    for (std::string line; std::getline(in, line);) {
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        // The first bar with a space on both sides divides the line: "a|b | c | d" gives the
        // pattern "a|b" and the reason "c | d".
        const size_t bar = line.find(" | ");
        Entry e;
        e.pattern = Trim(bar == std::string::npos ? line : line.substr(0, bar));
        e.why = bar == std::string::npos ? std::string() : Trim(line.substr(bar + 3));
        out.push_back(e);
    }
    return out;
}

}  // namespace walk
