// The short texts of the direct reads: the check of fewer than 16 bytes by one masked load looks at
// the text's own bytes and no others, and a read that may look past the text's end gives what the
// read by the text's length alone gives, wherever the text lies in the input.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/wire/ShortText.h"

using namespace tvrprotocol;

namespace {

// Every length below 16 against a byte above 0x7F at every place of the 16 bytes looked at: the
// text is ASCII exactly when that byte lies past it.
TEST(ShortText, TheMaskedCheckJudgesTheTextsBytesOnly) {
    for (const uint8_t high : {uint8_t{0x80}, uint8_t{0xC3}, uint8_t{0xFF}}) {
        for (size_t at = 0; at < shorttext::SHORT_CHECK; ++at) {
            std::vector<uint8_t> bytes(shorttext::SHORT_CHECK, 'a');
            bytes[at] = high;
            for (size_t n = 0; n < shorttext::SHORT_CHECK; ++n) {
                const bool ascii = at >= n;
                EXPECT_EQ(shorttext::IsShortAscii(bytes.data(), n), ascii) << "length " << n << ", byte at " << at;
                EXPECT_EQ(shorttext::IsShortAsciiInWords(bytes.data(), n), ascii)
                    << "in words, length " << n << ", byte at " << at;
            }
        }
    }
}

// Texts of 0 to 20 bytes, ASCII, with a two-byte character at their end, and with a stray byte,
// each followed by 0 to 20 bytes of the input: the read that knows the input's end takes the same
// texts as the one that looks at the text alone, and refuses the same.
TEST(ShortText, ReadingUpToTheInputsEndTakesWhatTheTextAloneGives) {
    for (size_t length = 0; length <= 20; ++length) {
        std::vector<std::string> texts = {std::string(length, 'x')};
        if (length >= 2) texts.push_back(std::string(length - 2, 'x') + "\xC3\xA9");
        if (length >= 1) texts.push_back(std::string(length - 1, 'x') + "\xFF");
        for (const std::string& text : texts) {
            for (size_t after = 0; after <= 20; ++after) {
                std::vector<uint8_t> input{static_cast<uint8_t>(text.size())};
                input.insert(input.end(), text.begin(), text.end());
                input.insert(input.end(), after, 0x80);
                const uint8_t* begin = input.data();
                const uint8_t* end = begin + 1 + text.size();  // the block ends with the text
                const uint8_t* alone = nullptr;
                size_t aloneLength = 0;
                const uint8_t* within = nullptr;
                size_t withinLength = 0;
                const bool taken = shorttext::At(begin, end, alone, aloneLength);
                ASSERT_EQ(shorttext::At(begin, end, begin + input.size(), within, withinLength), taken)
                    << "length " << length << ", " << after << " bytes after";
                EXPECT_EQ(taken, text.empty() || text.back() != '\xFF');
                if (taken) {
                    EXPECT_EQ(within, alone);
                    EXPECT_EQ(withinLength, aloneLength);
                }
                // Cut by its block one byte short, it is no text of that length.
                if (!text.empty()) {
                    EXPECT_FALSE(shorttext::At(begin, end - 1, begin + input.size(), within, withinLength));
                }
            }
        }
    }
}

}  // namespace
