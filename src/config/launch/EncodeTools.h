#pragma once
// Digests and ciphers: the MD5 text by which the launch update compares files, a 16-bit CRC, four
// symmetric ciphers that put an 8-byte head before their output, and RSA helpers. All static.
//
// Byte arrays that may be null are std::optional<std::string>; file names are paths (so that a
// byte string is never taken for a file name).
//
// Encrypted layout (little-endian): magic 0x12345678 (bytes 78 56 34 12), type 0 (00 00 00 00)
// for every cipher, then the CBC cipher text of the whole input, PKCS#7 padded. The head does not
// name the cipher: decrypt with the type that encrypted.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace client {

class EncodeTools {
public:
    enum class Enum_EnryptType : int32_t { AES = 0, AES_MD5 = 1, DES = 2, TripleDES = 3 };

    // The numbers of an RSA key, big-endian; a public key has Modulus and Exponent only.
    struct RSAParameters {
        std::string P, Q, D, DP, DQ, InverseQ, Modulus, Exponent;
    };

    static constexpr uint32_t FILE_MAGIC_NUMBER = 0x12345678u;
    static constexpr int32_t ENCRYPT_TYPE = 0;
    // The key text encryption uses when the caller gives none: a build setting (QVN_ENCRYPT_KEY),
    // 25 ASCII characters. Never logged.
    static const std::string ENCRYPT_KEY;
    // CRC-16/MCRF4XX: entry i is i after eight steps of "shift right, and exclusive-or 0x8408
    // when the bit shifted out was 1".
    static constexpr std::array<int32_t, 256> CRC16_TABLE = [] {
        std::array<int32_t, 256> table{};
        for (int32_t i = 0; i < 256; ++i) {
            int32_t v = i;
            for (int k = 0; k < 8; ++k) v = (v & 1) ? (v >> 1) ^ 0x8408 : v >> 1;
            table[static_cast<size_t>(i)] = v;
        }
        return table;
    }();

    // Decimal CRC text; "" for null bytes, "65535" for empty ones.
    static std::string GetCRC(const std::optional<std::string>& bytes);
    static std::string GetCRC(const std::filesystem::path& fileName);
    // 32 lower-case hexadecimal digits; null, empty and unreadable give the digest of nothing.
    static std::string GetMD5(const std::optional<std::string>& bytes);
    static std::string GetMD5(const std::filesystem::path& fileName);

    // Head and cipher text, or null: for null or empty bytes, or a failure (logged). A null or
    // empty key means ENCRYPT_KEY; lv is the text the IV is made from.
    static std::optional<std::string> Encrypt(const std::optional<std::string>& bytes,
                                              const std::optional<std::string>& key,
                                              const std::optional<std::string>& lv, Enum_EnryptType enum_EnryptType);
    // The plain text; the input unchanged when it has no head of this format; null for null or
    // empty bytes, or a failure (a wrong key, logged). The key is used as given: no fallback.
    static std::optional<std::string> Decrypt(const std::optional<std::string>& bytes,
                                              const std::optional<std::string>& key,
                                              const std::optional<std::string>& lv, Enum_EnryptType enum_EnryptType);
    static std::optional<std::string> AESEncrypt(const std::optional<std::string>& bytes,
                                                 const std::optional<std::string>& key,
                                                 const std::optional<std::string>& lv);
    static std::optional<std::string> AESDecrypt(const std::optional<std::string>& bytes,
                                                 const std::optional<std::string>& key,
                                                 const std::optional<std::string>& lv);
    static std::optional<std::string> AES_MD5_Encrypt(const std::optional<std::string>& bytes,
                                                      const std::optional<std::string>& key,
                                                      const std::optional<std::string>& lv);
    static std::optional<std::string> AES_MD5_Decrypt(const std::optional<std::string>& bytes,
                                                      const std::optional<std::string>& key,
                                                      const std::optional<std::string>& lv);
    static std::optional<std::string> DESEncrypt(const std::optional<std::string>& bytes,
                                                 const std::optional<std::string>& key,
                                                 const std::optional<std::string>& lv);
    static std::optional<std::string> DESDecrypt(const std::optional<std::string>& bytes,
                                                 const std::optional<std::string>& key,
                                                 const std::optional<std::string>& lv);
    static std::optional<std::string> TripleDESEncrypt(const std::optional<std::string>& bytes,
                                                       const std::optional<std::string>& key,
                                                       const std::optional<std::string>& lv);
    static std::optional<std::string> TripleDESDecrypt(const std::optional<std::string>& bytes,
                                                       const std::optional<std::string>& key,
                                                       const std::optional<std::string>& lv);
    // The 8-byte head: false (all three 0) for null or fewer than 8 bytes.
    static bool ReadFileHead(uint32_t& magicNumber, int32_t& encrypt_type, int32_t& byteNum,
                             const std::optional<std::string>& bytes);
    // Exactly `number` bytes: byte j of the input added (mod 256) to byte j % number, so a short
    // input is padded with zeros and a long one folded over the start; null input gives zeros.
    // Null for a number below 1 or above 1024.
    static std::optional<std::string> ConvertByteLength(const std::optional<std::string>& data, int32_t number);

    // PKCS#1 v1.5 or OAEP (SHA-1) padding; null on a cryptographic failure (written to the
    // engine log). A key without Modulus or Exponent, or null data, raises std::invalid_argument.
    static std::optional<std::string> RSAEncrypt(const std::optional<std::string>& DataToEncrypt,
                                                 const RSAParameters& RSAKeyInfo, bool DoOAEP_Padding);
    static std::optional<std::string> RSADecrypt(const std::optional<std::string>& DataToDecrypt,
                                                 const RSAParameters& RSAKeyInfo, bool DoOAEP_Padding);
    // A new 1024-bit key pair, kept for the run (never stored) as the XML key texts
    // "<RSAKeyValue><Modulus>..</Modulus><Exponent>..</Exponent>[<P>..<D>..]</RSAKeyValue>".
    static void CreateRSAKey();
    // With the kept public or private key, PKCS#1 v1.5; null before CreateRSAKey.
    static std::optional<std::string> EncryptRSA(const std::optional<std::string>& data);
    static std::optional<std::string> DecryptRSA(const std::optional<std::string>& data);

private:
    static inline std::optional<std::string> sRSAPrivateKey;
    static inline std::optional<std::string> sRSAPublicKey;
};

}  // namespace client
