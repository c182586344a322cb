// Digests and ciphers. Expected cipher texts come from the standard algorithms run on the key
// and IV bytes the head-and-fold rules give (OpenSSL's command line, key and IV in hexadecimal).
#include <gtest/gtest.h>

#include <openssl/core_names.h>
#include <openssl/evp.h>

#include "config/launch/EncodeTools.h"
#include "support/EngineFixture.h"
#include "support/TableEncoder.h"

namespace {

using client::EncodeTools;
using Type = EncodeTools::Enum_EnryptType;
using EncodeToolsBytes = std::optional<std::string>;

// Two lower-case digits per byte, high half first. The loop variable is an unsigned char because a
// plain char may be negative from 0x80 up, and the shift would then index before the start of the
// digits.
std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}
// Built byte by byte from a list so that zero bytes survive: a string made from a bare literal
// would end at its first zero.
std::string Raw(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}
// What Encrypt puts ahead of the cipher text: the magic number 0x12345678, lowest byte first, then
// a four-byte kind of 0. The kind is 0 for each of the four encryption types tested here, so the
// head does not tell which one was used and the caller has to remember it.
const std::string kHead = Raw({0x78, 0x56, 0x34, 0x12, 0, 0, 0, 0});

// Adds nothing to EngineTest. The tests use its mPersistent folder for files and its captured
// console to count log lines by type.
class EncodeToolsTest : public testsupport::EngineTest {};

TEST_F(EncodeToolsTest, CRC) {
    // The checksum comes back as decimal text, not hexadecimal: 0x6F91 reads "28561".
    EXPECT_EQ(EncodeTools::GetCRC(EncodeToolsBytes("123456789")), "28561");
    EXPECT_EQ(EncodeTools::GetCRC(EncodeToolsBytes("abc")), "25050");
    // With no bytes the register keeps its start value 0xFFFF, and nothing is XORed in at the end,
    // hence "65535". Null input gives an empty text instead, so a caller can tell the two apart.
    EXPECT_EQ(EncodeTools::GetCRC(EncodeToolsBytes("")), "65535");
    EXPECT_EQ(EncodeTools::GetCRC(EncodeToolsBytes()), "");
    EXPECT_EQ(EncodeTools::CRC16_TABLE[0], 0);
    EXPECT_EQ(EncodeTools::CRC16_TABLE[1], 0x1189);
    // Entry 128 is the bit-reflected polynomial itself: 0x80 is shifted down until its one set bit
    // falls out at the last step, and the polynomial is applied just once.
    EXPECT_EQ(EncodeTools::CRC16_TABLE[128], 0x8408);
    EXPECT_EQ(EncodeTools::CRC16_TABLE[255], 0x0F78);
    testsupport::WriteFile(mPersistent + "/digits.txt", "123456789");
    EXPECT_EQ(EncodeTools::GetCRC(std::filesystem::path(mPersistent + "/digits.txt")), "28561");
    // A file that is not there counts as null input, not as an empty one.
    EXPECT_EQ(EncodeTools::GetCRC(std::filesystem::path(mPersistent + "/none.txt")), "");
}

TEST_F(EncodeToolsTest, MD5) {
    const std::string empty = "d41d8cd98f00b204e9800998ecf8427e";
    // Unlike GetCRC, the digest does not separate null, empty and missing input: all three give
    // the MD5 of zero bytes. A caller who must notice a missing file has to test for it first.
    EXPECT_EQ(EncodeTools::GetMD5(EncodeToolsBytes()), empty);
    EXPECT_EQ(EncodeTools::GetMD5(EncodeToolsBytes("")), empty);
    EXPECT_EQ(EncodeTools::GetMD5(std::filesystem::path(mPersistent + "/none.txt")), empty);
    EXPECT_EQ(EncodeTools::GetMD5(EncodeToolsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    testsupport::WriteFile(mPersistent + "/abc.txt", "abc");
    EXPECT_EQ(EncodeTools::GetMD5(std::filesystem::path(mPersistent + "/abc.txt")), "900150983cd24fb0d6963f7d28e17f72");
    // The length comes from the string and not from a terminator, so one zero byte has a digest of
    // its own.
    EXPECT_EQ(EncodeTools::GetMD5(EncodeToolsBytes(std::string(1, '\0'))), "93b885adfe0da089cdf634904fd59f71");
}

TEST_F(EncodeToolsTest, ConvertByteLength) {
    // Byte i is added into place i modulo the wanted length: folding three bytes into two gives 1
    // + 3 = 4 in the first place and leaves 2 in the second.
    EXPECT_EQ(EncodeTools::ConvertByteLength(Raw({1, 2, 3}), 2), Raw({4, 2}));
    // Sums wrap at 256: 200 + 100 = 300 leaves 44.
    EXPECT_EQ(EncodeTools::ConvertByteLength(Raw({200, 100}), 1), Raw({44}));
    // Input shorter than the wanted length is filled up with zeros at the end. Null and empty
    // input follow the same rule and become all zeros instead of being refused.
    EXPECT_EQ(EncodeTools::ConvertByteLength(std::string("ab"), 4), Raw({'a', 'b', 0, 0}));
    EXPECT_EQ(EncodeTools::ConvertByteLength(EncodeToolsBytes(), 3), Raw({0, 0, 0}));
    EXPECT_EQ(EncodeTools::ConvertByteLength(std::string(), 2), Raw({0, 0}));
    // Lengths from 1 to 1024 are accepted; anything outside gives no result.
    for (int n : {0, -1, 1025}) EXPECT_EQ(EncodeTools::ConvertByteLength(Raw({1}), n), std::nullopt) << n;
    EXPECT_EQ(EncodeTools::ConvertByteLength(Raw({1}), 1024)->size(), 1024u);
}

TEST_F(EncodeToolsTest, CipherTextsOfTheStandardAlgorithms) {
    // The three eight-byte parts differ on purpose of the check: triple DES with three equal parts
    // gives the same result as single DES, and the last two rows could then not tell the
    // algorithms apart.
    const std::string key24 = "0123456789abcdefghijklmn";
    struct Case {
        Type type;
        const char* key;
        // Cipher text without the head. Three bytes of plain text are padded to one block, so the
        // AES rows have 32 digits and the DES rows 16.
        const char* cipherHex;
    } cases[] = {
        {Type::AES, "key", "007a17692fa8a3aab1030f0c59e5f16f"},
        {Type::AES_MD5, "key", "02459c94e47e72de77d06bb3ee3201b4"},
        {Type::DES, key24.c_str(), "e7285f7e53c94b94"},
        {Type::TripleDES, key24.c_str(), "8063212f9c9d12f9"},
    };
    for (const auto& c : cases) {
        EncodeToolsBytes out = EncodeTools::Encrypt(std::string("abc"), std::string(c.key), std::string("iv"), c.type);
        ASSERT_TRUE(out.has_value()) << static_cast<int>(c.type);
        EXPECT_EQ(Hex(*out), Hex(kHead) + c.cipherHex) << static_cast<int>(c.type);
    }
}

TEST_F(EncodeToolsTest, LengthsHeadsAndRoundTrips) {
    // Padding adds at least one byte, so input that already fills its blocks grows by a whole one.
    // With the 8-byte head, 1 byte gives 8 + 16 = 24, 16 bytes give 8 + 32 = 40, and 8 bytes under
    // DES give 8 + 16 = 24.
    EXPECT_EQ(EncodeTools::AESEncrypt(std::string(1, 'x'), std::string("k"), std::string("iv"))->size(), 24u);
    EXPECT_EQ(EncodeTools::AESEncrypt(std::string(16, 'x'), std::string("k"), std::string("iv"))->size(), 40u);
    EXPECT_EQ(EncodeTools::DESEncrypt(std::string(8, 'x'), std::string("k"), std::string("iv"))->size(), 24u);
    const std::string plain = "The cafe opens at nine.\n\x00\xff";
    for (Type type : {Type::AES, Type::AES_MD5, Type::DES, Type::TripleDES}) {
        SCOPED_TRACE(static_cast<int>(type));
        EncodeToolsBytes enc = EncodeTools::Encrypt(plain, std::string("secret key"), std::string("vector"), type);
        ASSERT_TRUE(enc.has_value());
        EXPECT_EQ(enc->substr(0, 8), kHead);
        size_t block = type == Type::DES || type == Type::TripleDES ? 8 : 16;
        // Integer division drops the part block and the added 1 stands for the padded one, which
        // also covers sizes that divide evenly.
        EXPECT_EQ(enc->size(), 8 + (plain.size() / block + 1) * block);
        EXPECT_EQ(EncodeTools::Decrypt(enc, std::string("secret key"), std::string("vector"), type), plain);
        // The three outputs start at 1, a value none of them should end with, so the checks below
        // show that ReadFileHead really wrote each one.
        uint32_t magic = 1;
        int32_t kind = 1, length = 1;
        ASSERT_TRUE(EncodeTools::ReadFileHead(magic, kind, length, enc));
        EXPECT_EQ(magic, EncodeTools::FILE_MAGIC_NUMBER);
        EXPECT_EQ(kind, 0);
        // This is the size of the head, four bytes of magic number and four of kind, not the size
        // of the data after it.
        EXPECT_EQ(length, 8);
    }
    // Null and empty plain text both give no result, as does null cipher text, and none of these
    // calls logs an error or an exception.
    EXPECT_EQ(EncodeTools::Encrypt(EncodeToolsBytes(), std::string("k"), std::string("iv"), Type::AES), std::nullopt);
    EXPECT_EQ(EncodeTools::Encrypt(std::string(), std::string("k"), std::string("iv"), Type::DES), std::nullopt);
    EXPECT_EQ(EncodeTools::Decrypt(EncodeToolsBytes(), std::string("k"), std::string("iv"), Type::AES), std::nullopt);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error) + ConsoleCount(engine::LogType::Exception), 0);
}

// Encrypt swaps a null or empty key for ENCRYPT_KEY, but Decrypt takes the key as given. Whoever
// encrypts without a key must therefore name ENCRYPT_KEY when decrypting.
TEST_F(EncodeToolsTest, OnlyEncryptionFallsBackToTheBuiltInKey) {
    EXPECT_EQ(EncodeTools::ENCRYPT_KEY.size(), 25u);
    const std::string plain = "opening hours";
    for (Type type : {Type::AES, Type::AES_MD5, Type::DES, Type::TripleDES}) {
        SCOPED_TRACE(static_cast<int>(type));
        EncodeToolsBytes withEmpty = EncodeTools::Encrypt(plain, std::string(), std::string("iv"), type);
        EncodeToolsBytes withNull = EncodeTools::Encrypt(plain, EncodeToolsBytes(), std::string("iv"), type);
        EncodeToolsBytes withKey = EncodeTools::Encrypt(plain, EncodeTools::ENCRYPT_KEY, std::string("iv"), type);
        ASSERT_TRUE(withEmpty.has_value());
        EXPECT_EQ(withEmpty, withKey);
        EXPECT_EQ(withNull, withKey);
        // The empty key decrypts as all zeros: not the plain text.
        EXPECT_NE(EncodeTools::Decrypt(withEmpty, std::string(), std::string("iv"), type), EncodeToolsBytes(plain));
        EXPECT_EQ(EncodeTools::Decrypt(withEmpty, EncodeTools::ENCRYPT_KEY, std::string("iv"), type), plain);
    }
}

TEST_F(EncodeToolsTest, DataWithoutTheHeadAndFailures) {
    // Too short, or not our magic number: the bytes come back as they are, nothing logged.
    const std::string shortData = Raw({0x78, 0x56, 0x34, 0x12, 0, 0, 0});
    // Long enough for a head, but read lowest byte first its magic number is 0x44332211.
    const std::string otherMagic = Raw({0x11, 0x22, 0x33, 0x44, 0, 0, 0, 0, 1, 2});
    for (Type type : {Type::AES, Type::DES}) {
        EXPECT_EQ(EncodeTools::Decrypt(shortData, std::string("k"), std::string("iv"), type), shortData);
        EXPECT_EQ(EncodeTools::Decrypt(otherMagic, std::string("k"), std::string("iv"), type), otherMagic);
    }
    EXPECT_EQ(Console().size(), 0u);
    // Starting at 9 makes the zero sum below meaningful: ReadFileHead clears all three outputs
    // even when it fails.
    uint32_t magic = 9;
    int32_t kind = 9, length = 9;
    EXPECT_FALSE(EncodeTools::ReadFileHead(magic, kind, length, shortData));
    EXPECT_EQ(magic + static_cast<uint32_t>(kind) + static_cast<uint32_t>(length), 0u);
    EXPECT_FALSE(EncodeTools::ReadFileHead(magic, kind, length, EncodeToolsBytes()));

    // A variant called on our magic number with another type: logged, bytes back.
    const std::string typeOne = Raw({0x78, 0x56, 0x34, 0x12, 1, 0, 0, 0, 5, 6, 7, 8});
    EXPECT_EQ(EncodeTools::AESDecrypt(typeOne, std::string("k"), std::string("iv")), typeOne);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Invalid format: 0X12345678 1"), 1);
    // The same bytes passed through Decrypt above without a log line. Called directly, a variant
    // reports the magic number and the kind it found, and still hands the bytes back.
    EXPECT_EQ(EncodeTools::TripleDESDecrypt(otherMagic, std::string("k"), std::string("iv")), otherMagic);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Invalid format: 0X44332211 0"), 1);

    // A wrong key, a null key or IV: logged as exceptions, no result.
    EncodeToolsBytes enc = EncodeTools::AESEncrypt(std::string("abc"), std::string("right"), std::string("iv"));
    // Drops the two format errors logged above, so that the count of four covers just the calls
    // that follow.
    ClearConsole();
    EXPECT_EQ(EncodeTools::AESDecrypt(enc, std::string("wrong"), std::string("iv")), std::nullopt);
    // A null key is an error here, while an empty one is accepted and merely fails to give the
    // plain text back.
    EXPECT_EQ(EncodeTools::AESDecrypt(enc, EncodeToolsBytes(), std::string("iv")), std::nullopt);
    EXPECT_EQ(EncodeTools::AESDecrypt(enc, std::string("right"), EncodeToolsBytes()), std::nullopt);
    EXPECT_EQ(EncodeTools::AESEncrypt(std::string("abc"), std::string("right"), EncodeToolsBytes()), std::nullopt);
    EXPECT_EQ(ConsoleCount(engine::LogType::Exception), 4);
}

// Drives every type through its failing paths to fill the console, then searches each line for the
// built-in key and for the caller's own.
TEST_F(EncodeToolsTest, NoLogLineHoldsAKey) {
    const std::string key = "my-own-key-text";
    for (Type type : {Type::AES, Type::AES_MD5, Type::DES, Type::TripleDES}) {
        EncodeToolsBytes enc = EncodeTools::Encrypt(std::string("abc"), std::string(), std::string("iv"), type);
        EncodeTools::Decrypt(enc, key, std::string("iv"), type);              // wrong key
        EncodeTools::Decrypt(enc, std::string(), std::string("iv"), type);    // all-zero key
        EncodeTools::Decrypt(enc, EncodeTools::ENCRYPT_KEY, EncodeToolsBytes(), type);  // no IV
        std::string typeOne = *enc;
        // Byte 4 is the lowest byte of the kind, so the head now reads kind 1 behind a valid magic
        // number.
        typeOne[4] = 1;
        EncodeTools::Decrypt(typeOne, EncodeTools::ENCRYPT_KEY, std::string("iv"), type);
        EncodeTools::Encrypt(std::string("abc"), key, EncodeToolsBytes(), type);
    }
    // Without this check a silent console would let the loop below pass with nothing examined.
    ASSERT_GT(Console().size(), 0u);
    for (const auto& line : Console()) {
        EXPECT_EQ(line.text.find(EncodeTools::ENCRYPT_KEY), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
    }
}

// A key pair made by OpenSSL itself, as the numbers a caller would hand over.
EncodeTools::RSAParameters MakeKey(bool withPrivate) {
    // The bit count is read through variable arguments as a size_t, so the cast is needed: an int
    // passed there would be undefined behaviour.
    EVP_PKEY* pkey = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(1024));
    EXPECT_NE(pkey, nullptr);
    auto number = [&](const char* name) {
        // Starting from null makes OpenSSL allocate the number, which is why this lambda frees it.
        // The bytes come out highest first with no leading zeros, so a part may be shorter than
        // its usual size.
        BIGNUM* bn = nullptr;
        EVP_PKEY_get_bn_param(pkey, name, &bn);
        std::string out(static_cast<size_t>(BN_num_bytes(bn)), '\0');
        BN_bn2bin(bn, reinterpret_cast<unsigned char*>(out.data()));
        BN_free(bn);
        return out;
    };
    EncodeTools::RSAParameters key;
    key.Modulus = number(OSSL_PKEY_PARAM_RSA_N);
    key.Exponent = number(OSSL_PKEY_PARAM_RSA_E);
    if (withPrivate) {
        key.D = number(OSSL_PKEY_PARAM_RSA_D);
        key.P = number(OSSL_PKEY_PARAM_RSA_FACTOR1);
        key.Q = number(OSSL_PKEY_PARAM_RSA_FACTOR2);
        key.DP = number(OSSL_PKEY_PARAM_RSA_EXPONENT1);
        key.DQ = number(OSSL_PKEY_PARAM_RSA_EXPONENT2);
        key.InverseQ = number(OSSL_PKEY_PARAM_RSA_COEFFICIENT1);
    }
    EVP_PKEY_free(pkey);
    return key;
}

TEST_F(EncodeToolsTest, RSA) {
    EncodeTools::RSAParameters full = MakeKey(true);
    EncodeTools::RSAParameters pub = full;
    // Encrypting needs only Modulus and Exponent, so the private parts are blanked to show that
    // they are not used.
    pub.D = pub.P = pub.Q = pub.DP = pub.DQ = pub.InverseQ = "";
    // Counts the refusals of the wrong padding, one or two over both rounds, so that the log can
    // be compared with what really happened.
    int refused = 0;
    for (bool oaep : {false, true}) {
        SCOPED_TRACE(oaep);
        EncodeToolsBytes enc = EncodeTools::RSAEncrypt(std::string("launch"), pub, oaep);
        ASSERT_TRUE(enc.has_value());
        // The size of the modulus, 1024 / 8, whatever the length of the text.
        EXPECT_EQ(enc->size(), 128u);
        EXPECT_EQ(EncodeTools::RSADecrypt(enc, full, oaep), std::string("launch"));
        // The other padding does not read it back. (A random OAEP block passes the older
        // padding's check now and then, giving other bytes; a refusal is logged.)
        auto other = EncodeTools::RSADecrypt(enc, full, !oaep);
        EXPECT_NE(other, std::optional<std::string>("launch"));
        if (!other) ++refused;
    }
    EXPECT_GE(refused, 1) << "OAEP refuses the older padding's block";
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "RSADecrypt failed: "), refused) << "on the engine log";
    // With the older padding a 128-byte block holds at most 128 - 11 = 117 bytes. Too much data
    // gives no result, while null data or an empty key throws.
    EXPECT_EQ(EncodeTools::RSAEncrypt(std::string(200, 'x'), pub, false), std::nullopt) << "too long for the key";
    EXPECT_THROW(EncodeTools::RSAEncrypt(EncodeToolsBytes(), pub, false), std::invalid_argument);
    EXPECT_THROW(EncodeTools::RSAEncrypt(std::string("x"), EncodeTools::RSAParameters(), false), std::invalid_argument);

    // The kept key pair: nothing before it is made.
    ClearConsole();
    // EncryptRSA and DecryptRSA share the pair that CreateRSAKey makes. Until then both quietly
    // give no result, so these checks must stay ahead of that call.
    EXPECT_EQ(EncodeTools::EncryptRSA(std::string("x")), std::nullopt);
    EXPECT_EQ(EncodeTools::DecryptRSA(std::string("x")), std::nullopt);
    EXPECT_EQ(Console().size(), 0u);
    EncodeTools::CreateRSAKey();
    EncodeToolsBytes enc = EncodeTools::EncryptRSA(std::string("kept"));
    ASSERT_TRUE(enc.has_value());
    EXPECT_EQ(EncodeTools::DecryptRSA(enc), std::string("kept"));
    std::string tampered = *enc;
    // Flipping one bit changes the byte whatever its value was.
    tampered[0] = static_cast<char>(tampered[0] ^ 1);
    EXPECT_EQ(EncodeTools::DecryptRSA(tampered), std::nullopt);
    // The kept pair logs its failure as an exception, whereas RSADecrypt above writes a plain log
    // line.
    EXPECT_EQ(ConsoleCount(engine::LogType::Exception), 1);
}

}  // namespace
