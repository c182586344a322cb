#pragma once
// The walk's small text helpers and its list files ("pattern | why" a line).
#include <filesystem>
#include <string>
#include <vector>

namespace walk {

namespace fs = std::filesystem;

std::string Trim(const std::string& s);
bool StartsWith(const std::string& s, const std::string& head);
bool EndsWith(const std::string& s, const std::string& tail);
std::vector<std::string> Words(const std::string& s);
std::string ReadText(const fs::path& file);
bool WriteText(const fs::path& file, const std::string& text);
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);

// An entry of a list file: one "pattern | why" a line, '#' comments and blank lines skipped.
struct Entry {
    std::string pattern;
    std::string why;
    int seen = 0;
};

// The entries of a list file; a file that cannot be read ends the walk with status 2.
std::vector<Entry> ReadEntries(const std::string& file);

}  // namespace walk
