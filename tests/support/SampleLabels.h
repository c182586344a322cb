#pragma once
// The words of the sample templates' fixed labels: each label's TextLocalize names its text id
// here, and the sample TEXT table (and every table fixture's, for the ids a test leaves free)
// holds the words.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

const std::vector<std::pair<uint32_t, std::string>>& SampleLabels();

}  // namespace testsupport
