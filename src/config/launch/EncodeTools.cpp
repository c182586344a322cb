/*
 * Computes checksums and encrypts or decrypts byte strings, using OpenSSL for MD5, the CBC ciphers
 * and RSA. The public cipher methods pick one of four CipherSpec constants and pass it to
 * EncryptWith or DecryptWith, which turn the key and IV texts into bytes, run the cipher and add
 * or strip an 8-byte head. The head marks data as encrypted but does not say with which cipher, so
 * both sides must agree on it. The RSA part works on raw key numbers or on the XML key texts held
 * in two static members, which CreateRSAKey must have filled, or something else must have set,
 * before EncryptRSA and DecryptRSA give a result.
 */
#include "config/launch/EncodeTools.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <pugixml.hpp>

#include "config/launch/FileUtility.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/base/Debug.h"

#ifndef QVN_ENCRYPT_KEY
#error "QVN_ENCRYPT_KEY is a build setting (CMakeLists.txt)"
#endif

namespace client {

// EncryptWith falls back to this key when the caller's key is null or empty. DecryptWith has no
// such fallback, so data written with it is read back by passing ENCRYPT_KEY explicitly.
const std::string EncodeTools::ENCRYPT_KEY = QVN_ENCRYPT_KEY;

namespace {

// The MD5 text of zero bytes. GetMD5 returns it for null as well as for empty input, so the two
// cannot be told apart by their MD5.
constexpr const char* kEmptyMD5 = "d41d8cd98f00b204e9800998ecf8427e";

// The oldest error OpenSSL queued, and the queue emptied.
std::string OpenSSLError(const char* what) {
    // Zero means that OpenSSL queued nothing; the text is then just the caller's own words.
    unsigned long code = ERR_get_error();
    std::string text = what;
    if (code != 0) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        text += ": ";
        text += buffer;
    }
    // Later errors of the same failure are dropped too, or the next unrelated failure on this
    // thread would report them as its own.
    ERR_clear_error();
    return text;
}

// Throws runtime_error on purpose of type: the RSA methods catch runtime_error and return null,
// while the invalid_argument thrown for bad arguments or key texts passes through them to the
// caller.
[[noreturn]] void Fail(const char* what) { throw std::runtime_error(OpenSSLError(what)); }

// The free function is a template argument, not a stored pointer, so each unique_ptr below needs
// no constructor argument for it.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, Deleter<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>>;
using Cipher = std::unique_ptr<EVP_CIPHER, Deleter<EVP_CIPHER, EVP_CIPHER_free>>;
using PKey = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using PKeyCtx = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using Bignum = std::unique_ptr<BIGNUM, Deleter<BIGNUM, BN_free>>;
using ParamBld = std::unique_ptr<OSSL_PARAM_BLD, Deleter<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>>;
using Params = std::unique_ptr<OSSL_PARAM, Deleter<OSSL_PARAM, OSSL_PARAM_free>>;

// DES lives in OpenSSL's legacy provider. It is loaded into a library context of our own (with
// the default provider beside it), so the process-wide context stays as it is.
class LegacyContext {
public:
    // The static is built once, at the first DES call, and C++ makes that first call thread-safe.
    // Programs that never use DES never load the legacy provider through here.
    static OSSL_LIB_CTX* Get() {
        static LegacyContext context;
        return context.mCtx;
    }
    // The providers go before the context they were loaded into.
    ~LegacyContext() {
        if (mLegacy) OSSL_PROVIDER_unload(mLegacy);
        if (mDefault) OSSL_PROVIDER_unload(mDefault);
        if (mCtx) OSSL_LIB_CTX_free(mCtx);
    }

private:
    // A provider that fails to load is not reported here: the queue is cleared, and the failure
    // shows up later when RunCipher cannot fetch the cipher. The default provider is named
    // explicitly because loading any provider by hand stops OpenSSL from loading it by itself in
    // that context.
    LegacyContext() {
        mCtx = OSSL_LIB_CTX_new();
        if (!mCtx) return;
        mLegacy = OSSL_PROVIDER_load(mCtx, "legacy");
        mDefault = OSSL_PROVIDER_load(mCtx, "default");
        ERR_clear_error();
    }
    OSSL_LIB_CTX* mCtx = nullptr;
    OSSL_PROVIDER* mLegacy = nullptr;
    OSSL_PROVIDER* mDefault = nullptr;
};

// The sizes must match what OpenSSL expects for the named cipher, since RunCipher hands over bare
// pointers without lengths. blockBytes serves both as the IV length and as the room for padding.
struct CipherSpec {
    const char* name;
    int keyBytes;
    int blockBytes;
    bool legacy;
    bool md5Keys;  // key and IV are the MD5 digests of the converted texts
};
constexpr CipherSpec kAES{"AES-256-CBC", 32, 16, false, false};
// An MD5 digest has 16 bytes, which is exactly an AES-128 key and an AES IV.
constexpr CipherSpec kAES_MD5{"AES-128-CBC", 16, 16, false, true};
constexpr CipherSpec kDES{"DES-CBC", 8, 8, true, false};
// Triple DES is in OpenSSL's default provider, so unlike kDES it needs no legacy context.
constexpr CipherSpec kTripleDES{"DES-EDE3-CBC", 24, 8, false, false};

// Returns the 16 raw digest bytes, not hex text; GetMD5 does the hex step.
std::string Digest(std::string_view bytes) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), md, &length, EVP_md5(), nullptr) != 1) Fail("MD5");
    return std::string(reinterpret_cast<const char*>(md), length);
}

// CBC with PKCS#7 padding over the whole input; throws with OpenSSL's reason on failure.
std::string RunCipher(const CipherSpec& spec, bool encrypt, const std::string& key, const std::string& iv,
                      std::string_view input) {
    // A null library context means the process-wide one; only the legacy cipher is fetched from
    // LegacyContext.
    Cipher cipher(EVP_CIPHER_fetch(spec.legacy ? LegacyContext::Get() : nullptr, spec.name, nullptr));
    if (!cipher) Fail(spec.name);
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) Fail("EVP_CIPHER_CTX_new");
    // OpenSSL reads as many key and IV bytes as the cipher defines, so both strings must be at
    // least that long. KeyAndIV provides this.
    if (EVP_CipherInit_ex2(ctx.get(), cipher.get(), reinterpret_cast<const unsigned char*>(key.data()),
                           reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0, nullptr) != 1)
        Fail(encrypt ? "cipher init (encrypt)" : "cipher init (decrypt)");
    // Padding adds between 1 and blockBytes bytes, so one extra block is enough. With AES, 20
    // bytes become 32 in a buffer of 36, and 16 bytes become 32 in a buffer of 32.
    std::string out(input.size() + static_cast<size_t>(spec.blockBytes), '\0');
    int written = 0, last = 0;
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                         reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size())) != 1)
        Fail("cipher update");
    // Writes behind what the update produced. When decrypting, the update holds back the last
    // block so that its padding can be checked and removed here; this is where a wrong key usually
    // shows.
    if (EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last) != 1)
        Fail(encrypt ? "cipher final" : "cipher final: bad padding (a wrong key or cipher)");
    out.resize(static_cast<size_t>(written + last));
    return out;
}

// The key and IV bytes of a cipher from their texts.
std::pair<std::string, std::string> KeyAndIV(const CipherSpec& spec, const std::string& keyText, const std::string& lv) {
    // ConvertByteLength returns null only for lengths outside 1 to 1024, and the specs ask for 8
    // to 32, so the results are dereferenced without a check.
    std::string key = *EncodeTools::ConvertByteLength(keyText, spec.keyBytes);
    std::string iv = *EncodeTools::ConvertByteLength(lv, spec.blockBytes);
    // The texts are first folded to 16 bytes and then digested. Swapping the steps would give
    // other keys for any text that is not 16 bytes long, and existing data could no longer be
    // read.
    if (spec.md5Keys) {
        key = Digest(key);
        iv = Digest(iv);
    }
    return {key, iv};
}

// Writes the lowest byte first whatever the machine's byte order: 0x01020304 becomes 04 03 02 01.
// ReadFileHead reverses this.
void PutLE32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The result is the magic number, ENCRYPT_TYPE and then the cipher text: 20 bytes under AES give 8
// + 32 = 40. Null or empty input gives null silently, while a failure is logged and gives null.
std::optional<std::string> EncryptWith(const CipherSpec& spec, const std::optional<std::string>& bytes,
                                       const std::optional<std::string>& key, const std::optional<std::string>& lv) {
    if (!bytes || bytes->empty()) return std::nullopt;
    const std::string& keyText = key && !key->empty() ? *key : EncodeTools::ENCRYPT_KEY;
    try {
        // Thrown inside the try so that a null IV text ends like any other failure, logged and
        // with a null result. An empty text is accepted and converts to zero bytes.
        if (!lv) throw std::invalid_argument("the IV text (lv) is null");
        auto [k, iv] = KeyAndIV(spec, keyText, *lv);
        std::string out;
        PutLE32(out, EncodeTools::FILE_MAGIC_NUMBER);
        PutLE32(out, static_cast<uint32_t>(EncodeTools::ENCRYPT_TYPE));
        out += RunCipher(spec, true, k, iv, *bytes);
        return out;
    } catch (const std::exception& e) {
        Log::LogException(e);
        return std::nullopt;
    }
}

// Has three outcomes: the plain bytes, null for empty input or a failed decryption, or the input
// unchanged when its head is not recognised. A non-null result therefore does not prove that
// anything was decrypted.
std::optional<std::string> DecryptWith(const CipherSpec& spec, const std::optional<std::string>& bytes,
                                       const std::optional<std::string>& key, const std::optional<std::string>& lv) {
    if (!bytes || bytes->empty()) return std::nullopt;
    uint32_t magic = 0;
    int32_t type = 0, headLength = 0;
    // Fewer than 8 bytes cannot hold a head, so such input is returned as it is, without a log
    // entry.
    if (!EncodeTools::ReadFileHead(magic, type, headLength, bytes)) return bytes;
    if (magic != EncodeTools::FILE_MAGIC_NUMBER || type != EncodeTools::ENCRYPT_TYPE) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%X", magic);
        Log::LogError(std::string("Invalid format: 0X") + hex + " " + std::to_string(type));
        return bytes;
    }
    try {
        if (!key) throw std::invalid_argument("the key is null");
        if (!lv) throw std::invalid_argument("the IV text (lv) is null");
        auto [k, iv] = KeyAndIV(spec, *key, *lv);
        // The view skips the 8 head bytes without copying the rest. If nothing follows the head,
        // the final cipher step fails and the result is null.
        return RunCipher(spec, false, k, iv, std::string_view(*bytes).substr(static_cast<size_t>(headLength)));
    } catch (const std::exception& e) {
        Log::LogException(e);
        return std::nullopt;
    }
}

// ---- RSA

std::string ToBytes(const BIGNUM* bn) {
    // BN_bn2bin writes the number big-endian without leading zero bytes, so the length follows the
    // value and not the key size.
    std::string out(static_cast<size_t>(BN_num_bytes(bn)), '\0');
    BN_bn2bin(bn, reinterpret_cast<unsigned char*>(out.data()));
    return out;
}

// EVP_EncodeBlock writes 4 characters for each started group of 3 bytes and a closing NUL, hence
// the extra byte, which the resize removes. A 128-byte modulus needs 4 * 43 + 1 = 173 bytes and
// yields 172 characters.
std::string Base64(const std::string& bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

// Whitespace is dropped first, so a number may be wrapped over several lines in the XML. Empty
// text gives empty bytes, which is how ParseKeyText represents an absent number.
std::string FromBase64(const std::string& text) {
    std::string trimmed;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') trimmed += c;
    if (trimmed.size() % 4 != 0) throw std::invalid_argument("a key number is not Base64");
    std::string out(trimmed.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(trimmed.data()), static_cast<int>(trimmed.size()));
    if (n < 0) throw std::invalid_argument("a key number is not Base64");
    // EVP_DecodeBlock counts padding characters as zero bytes in its result, so they are
    // subtracted: 172 characters with one '=' decode to 129 bytes, of which 128 are kept.
    size_t pad = 0;
    if (!trimmed.empty() && trimmed.back() == '=') ++pad;
    if (trimmed.size() > 1 && trimmed[trimmed.size() - 2] == '=') ++pad;
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

// A key object from its numbers: a whole key pair when D is given, else the public half.
PKey MakeKey(const EncodeTools::RSAParameters& key) {
    if (key.Modulus.empty() || key.Exponent.empty()) throw std::invalid_argument("the RSA key has no modulus or exponent");
    bool isPrivate = !key.D.empty();
    ParamBld bld(OSSL_PARAM_BLD_new());
    if (!bld) Fail("OSSL_PARAM_BLD_new");
    // The builder keeps only pointers to the pushed numbers, so they must stay alive until
    // OSSL_PARAM_BLD_to_param has copied them.
    std::vector<Bignum> numbers;
    auto push = [&](const char* name, const std::string& bytes) {
        // An absent number is skipped, not pushed as zero, so a private key can be described by
        // modulus, exponent and D alone.
        if (bytes.empty()) return;
        numbers.emplace_back(BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                                       nullptr));
        if (!numbers.back() || OSSL_PARAM_BLD_push_BN(bld.get(), name, numbers.back().get()) != 1) Fail("RSA number");
    };
    push(OSSL_PKEY_PARAM_RSA_N, key.Modulus);
    push(OSSL_PKEY_PARAM_RSA_E, key.Exponent);
    if (isPrivate) {
        push(OSSL_PKEY_PARAM_RSA_D, key.D);
        push(OSSL_PKEY_PARAM_RSA_FACTOR1, key.P);
        push(OSSL_PKEY_PARAM_RSA_FACTOR2, key.Q);
        push(OSSL_PKEY_PARAM_RSA_EXPONENT1, key.DP);
        push(OSSL_PKEY_PARAM_RSA_EXPONENT2, key.DQ);
        push(OSSL_PKEY_PARAM_RSA_COEFFICIENT1, key.InverseQ);
    }
    Params params(OSSL_PARAM_BLD_to_param(bld.get()));
    if (!params) Fail("OSSL_PARAM_BLD_to_param");
    PKeyCtx ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    if (!ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1) Fail("EVP_PKEY_fromdata_init");
    // OpenSSL returns a bare pointer here, and the PKey returned below takes ownership of it.
    EVP_PKEY* made = nullptr;
    if (EVP_PKEY_fromdata(ctx.get(), &made, isPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params.get()) != 1)
        Fail("EVP_PKEY_fromdata");
    return PKey(made);
}

// Handles one RSA block and does not split the data. With a 1024-bit key (128 bytes), encryption
// takes at most 117 bytes with PKCS#1 padding or 86 with OAEP; longer input makes it throw.
std::string RunRSA(EVP_PKEY* key, bool encrypt, bool oaep, const std::string& data) {
    PKeyCtx ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
    if (!ctx) Fail("EVP_PKEY_CTX_new_from_pkey");
    if ((encrypt ? EVP_PKEY_encrypt_init(ctx.get()) : EVP_PKEY_decrypt_init(ctx.get())) != 1) Fail("RSA init");
    // OAEP with its default digest, SHA-1.
    if (EVP_PKEY_CTX_set_rsa_padding(ctx.get(), oaep ? RSA_PKCS1_OAEP_PADDING : RSA_PKCS1_PADDING) != 1)
        Fail("RSA padding");
    const auto* in = reinterpret_cast<const unsigned char*>(data.data());
    size_t length = 0;
    auto run = [&](unsigned char* out, size_t* outLength) {
        return encrypt ? EVP_PKEY_encrypt(ctx.get(), out, outLength, in, data.size())
                       : EVP_PKEY_decrypt(ctx.get(), out, outLength, in, data.size());
    };
    // The first call, without a buffer, only asks for the largest possible output size. The second
    // sets the real length, which is usually shorter when decrypting, so the string is cut
    // afterwards.
    if (run(nullptr, &length) != 1) Fail(encrypt ? "RSA encrypt" : "RSA decrypt");
    std::string out(length, '\0');
    if (run(reinterpret_cast<unsigned char*>(out.data()), &length) != 1) Fail(encrypt ? "RSA encrypt" : "RSA decrypt");
    out.resize(length);
    return out;
}

// The numbers of an XML key text.
EncodeTools::RSAParameters ParseKeyText(const std::string& text) {
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default & ~pugi::parse_doctype))
        throw std::invalid_argument("the RSA key text is not XML");
    pugi::xml_node root = doc.child("RSAKeyValue");
    if (!root) throw std::invalid_argument("the RSA key text has no RSAKeyValue");
    // child_value returns an empty string for a missing element, so a public key text leaves D
    // empty and MakeKey then builds the public half.
    auto number = [&](const char* name) { return FromBase64(root.child_value(name)); };
    EncodeTools::RSAParameters key;
    key.Modulus = number("Modulus");
    key.Exponent = number("Exponent");
    key.P = number("P");
    key.Q = number("Q");
    key.DP = number("DP");
    key.DQ = number("DQ");
    key.InverseQ = number("InverseQ");
    key.D = number("D");
    return key;
}

// Writes the same element names that ParseKeyText reads. With withPrivate set, the key must hold
// all its private numbers, otherwise this throws.
std::string KeyText(EVP_PKEY* key, bool withPrivate) {
    auto number = [&](const char* name) {
        BIGNUM* bn = nullptr;
        if (EVP_PKEY_get_bn_param(key, name, &bn) != 1) Fail("RSA key number");
        // EVP_PKEY_get_bn_param allocated the number because bn was null, so it has to be freed
        // here, even if the encoding below throws.
        Bignum held(bn);
        return Base64(ToBytes(bn));
    };
    std::string text = "<RSAKeyValue><Modulus>" + number(OSSL_PKEY_PARAM_RSA_N) + "</Modulus><Exponent>" +
                       number(OSSL_PKEY_PARAM_RSA_E) + "</Exponent>";
    if (withPrivate) {
        text += "<P>" + number(OSSL_PKEY_PARAM_RSA_FACTOR1) + "</P><Q>" + number(OSSL_PKEY_PARAM_RSA_FACTOR2) + "</Q><DP>" +
                number(OSSL_PKEY_PARAM_RSA_EXPONENT1) + "</DP><DQ>" + number(OSSL_PKEY_PARAM_RSA_EXPONENT2) +
                "</DQ><InverseQ>" + number(OSSL_PKEY_PARAM_RSA_COEFFICIENT1) + "</InverseQ><D>" +
                number(OSSL_PKEY_PARAM_RSA_D) + "</D>";
    }
    return text + "</RSAKeyValue>";
}

}  // namespace

// Table-driven CRC that returns the value as decimal text. Null gives an empty string, while empty
// input gives the untouched start value, "65535".
std::string EncodeTools::GetCRC(const std::optional<std::string>& bytes) {
    HOTFIX_STATIC_FN(EncodeTools, GetCRC, 0, bytes);
    if (!bytes) return {};
    uint32_t value = 0xFFFF;
    // The low byte of the running value combined with the input byte picks the table entry. A
    // first byte of 0x41 picks entry 0xBE, which is then combined with 0xFFFF >> 8 = 0xFF. The
    // unsigned type keeps bytes above 0x7F from becoming negative.
    for (unsigned char b : *bytes)
        value = static_cast<uint32_t>(CRC16_TABLE[(b ^ value) & 0xFF]) ^ (value >> 8);
    return std::to_string(value);
}

// The whole file is loaded into memory first, and a null from the load becomes an empty string.
std::string EncodeTools::GetCRC(const std::filesystem::path& fileName) {
    HOTFIX_STATIC_FN(EncodeTools, GetCRC, 1, fileName);
    return GetCRC(FileUtility::Load(fileName.string()));
}

// Returns 32 lowercase hex digits. Unlike the cipher methods it does not answer a failure with
// null, but logs it and throws a runtime_error.
std::string EncodeTools::GetMD5(const std::optional<std::string>& bytes) {
    HOTFIX_STATIC_FN(EncodeTools, GetMD5, 0, bytes);
    if (!bytes || bytes->empty()) return kEmptyMD5;
    std::string digest;
    try {
        digest = Digest(*bytes);
    } catch (const std::exception& e) {
        Log::LogError(e.what());
        throw std::runtime_error(std::string("GetMD5() failed: ") + e.what());
    }
    static const char* kHex = "0123456789abcdef";
    std::string text;
    // The high half comes first, so 0xD4 becomes "d4". With a signed char the shift could give a
    // negative index.
    for (unsigned char c : digest) {
        text += kHex[c >> 4];
        text += kHex[c & 0xF];
    }
    return text;
}

std::string EncodeTools::GetMD5(const std::filesystem::path& fileName) {
    HOTFIX_STATIC_FN(EncodeTools, GetMD5, 1, fileName);
    return GetMD5(FileUtility::Load(fileName.string()));
}

std::optional<std::string> EncodeTools::Encrypt(const std::optional<std::string>& bytes,
                                                const std::optional<std::string>& key,
                                                const std::optional<std::string>& lv, Enum_EnryptType enum_EnryptType) {
    HOTFIX_STATIC_FN(EncodeTools, Encrypt, 0, bytes, key, lv, enum_EnryptType);
    if (!bytes || bytes->empty()) return std::nullopt;
    switch (enum_EnryptType) {
        case Enum_EnryptType::AES_MD5: return AES_MD5_Encrypt(bytes, key, lv);
        case Enum_EnryptType::DES: return DESEncrypt(bytes, key, lv);
        case Enum_EnryptType::TripleDES: return TripleDESEncrypt(bytes, key, lv);
        // Any value without its own case, not just the AES one, ends up here; Decrypt does the
        // same, so the two stay paired.
        default: return AESEncrypt(bytes, key, lv);
    }
}

// The caller must name the cipher that was used to encrypt, as the head does not record it. Plain
// data comes back unchanged whatever the key, IV and cipher are, even when they are null.
std::optional<std::string> EncodeTools::Decrypt(const std::optional<std::string>& bytes,
                                                const std::optional<std::string>& key,
                                                const std::optional<std::string>& lv, Enum_EnryptType enum_EnryptType) {
    HOTFIX_STATIC_FN(EncodeTools, Decrypt, 0, bytes, key, lv, enum_EnryptType);
    if (!bytes || bytes->empty()) return std::nullopt;
    uint32_t magic = 0;
    int32_t type = 0, headLength = 0;
    // Data without the head counts as plain.
    if (!ReadFileHead(magic, type, headLength, bytes) || magic != FILE_MAGIC_NUMBER) return bytes;
    switch (enum_EnryptType) {
        case Enum_EnryptType::AES_MD5: return AES_MD5_Decrypt(bytes, key, lv);
        case Enum_EnryptType::DES: return DESDecrypt(bytes, key, lv);
        case Enum_EnryptType::TripleDES: return TripleDESDecrypt(bytes, key, lv);
        default: return AESDecrypt(bytes, key, lv);
    }
}

std::optional<std::string> EncodeTools::AESEncrypt(const std::optional<std::string>& bytes,
                                                   const std::optional<std::string>& key,
                                                   const std::optional<std::string>& lv) {
    HOTFIX_STATIC_FN(EncodeTools, AESEncrypt, 0, bytes, key, lv);
    return EncryptWith(kAES, bytes, key, lv);
}

std::optional<std::string> EncodeTools::AESDecrypt(const std::optional<std::string>& bytes,
                                                   const std::optional<std::string>& key,
                                                   const std::optional<std::string>& lv) {
    HOTFIX_STATIC_FN(EncodeTools, AESDecrypt, 0, bytes, key, lv);
    return DecryptWith(kAES, bytes, key, lv);
}

// Not interchangeable with AESEncrypt: both the key size and the way the key and IV are derived
// differ, though the head is the same.
std::optional<std::string> EncodeTools::AES_MD5_Encrypt(const std::optional<std::string>& bytes,
                                                        const std::optional<std::string>& key,
                                                        const std::optional<std::string>& lv) {
    HOTFIX_STATIC_FN(EncodeTools, AES_MD5_Encrypt, 0, bytes, key, lv);
    return EncryptWith(kAES_MD5, bytes, key, lv);
}

std::optional<std::string> EncodeTools::AES_MD5_Decrypt(const std::optional<std::string>& bytes,
                                                        const std::optional<std::string>& key,
                                                        const std::optional<std::string>& lv) {
    HOTFIX_STATIC_FN(EncodeTools, AES_MD5_Decrypt, 0, bytes, key, lv);
    return DecryptWith(kAES_MD5, bytes, key, lv);
}

// The key and the IV are both folded to 8 bytes, and the first call sets up LegacyContext.
std::optional<std::string> EncodeTools::DESEncrypt(const std::optional<std::string>& bytes,
                                                   const std::optional<std::string>& key,
                                                   const std::optional<std::string>& lv) {
    HOTFIX_STATIC_FN(EncodeTools, DESEncrypt, 0, bytes, key, lv);
    return EncryptWith(kDES, bytes, key, lv);
}

std::optional<std::string> EncodeTools::DESDecrypt(const std::optional<std::string>& bytes,
                                                   const std::optional<std::string>& key,
                                                   const std::optional<std::string>& lv) {
    HOTFIX_STATIC_FN(EncodeTools, DESDecrypt, 0, bytes, key, lv);
    return DecryptWith(kDES, bytes, key, lv);
}

// The key text is folded to 24 bytes and the IV text to 8.
std::optional<std::string> EncodeTools::TripleDESEncrypt(const std::optional<std::string>& bytes,
                                                         const std::optional<std::string>& key,
                                                         const std::optional<std::string>& lv) {
    HOTFIX_STATIC_FN(EncodeTools, TripleDESEncrypt, 0, bytes, key, lv);
    return EncryptWith(kTripleDES, bytes, key, lv);
}

std::optional<std::string> EncodeTools::TripleDESDecrypt(const std::optional<std::string>& bytes,
                                                         const std::optional<std::string>& key,
                                                         const std::optional<std::string>& lv) {
    HOTFIX_STATIC_FN(EncodeTools, TripleDESDecrypt, 0, bytes, key, lv);
    return DecryptWith(kTripleDES, bytes, key, lv);
}

// True only means that there were at least 8 bytes; comparing the magic number and the type is
// left to the caller. On false all three outputs are zero.
bool EncodeTools::ReadFileHead(uint32_t& magicNumber, int32_t& encrypt_type, int32_t& byteNum,
                               const std::optional<std::string>& bytes) {
    HOTFIX_STATIC_FN(EncodeTools, ReadFileHead, 0, HOTFIX_OUT(magicNumber), HOTFIX_OUT(encrypt_type),
                     HOTFIX_OUT(byteNum), bytes);
    magicNumber = 0;
    encrypt_type = 0;
    byteNum = 0;
    if (!bytes || bytes->size() < 8) return false;
    auto le32 = [&](size_t at) {
        uint32_t v = 0;
        // Goes from the highest byte down, so 04 03 02 01 gives 0x01020304. The cast keeps bytes
        // above 0x7F from spreading their sign into the upper bits.
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>((*bytes)[at + static_cast<size_t>(i)]);
        return v;
    };
    magicNumber = le32(0);
    encrypt_type = static_cast<int32_t>(le32(4));
    byteNum = 8;
    return true;
}

// Fits a text of any length into exactly number bytes. Shorter data is followed by zero bytes,
// null data gives zeros throughout, and longer data wraps round and is added to the bytes already
// there. Both sides of an encryption depend on this rule, so changing it changes every derived
// key.
std::optional<std::string> EncodeTools::ConvertByteLength(const std::optional<std::string>& data, int32_t number) {
    HOTFIX_STATIC_FN(EncodeTools, ConvertByteLength, 0, data, number);
    if (number < 1 || number > 1024) return std::nullopt;
    std::string out(static_cast<size_t>(number), '\0');
    if (data) {
        for (size_t j = 0; j < data->size(); ++j) {
            auto& slot = out[j % static_cast<size_t>(number)];
            // Folding "ABCDEFGHI" to 8 bytes adds 'I' (0x49) to 'A' (0x41), so the first byte
            // becomes 0x8A. Sums wrap at 256.
            slot = static_cast<char>(static_cast<unsigned char>(slot) + static_cast<unsigned char>((*data)[j]));
        }
    }
    return out;
}

// OpenSSL failures, such as data too long for the key, are logged and give null. Null data and a
// key without modulus or exponent throw invalid_argument to the caller.
std::optional<std::string> EncodeTools::RSAEncrypt(const std::optional<std::string>& DataToEncrypt,
                                                   const RSAParameters& RSAKeyInfo, bool DoOAEP_Padding) {
    HOTFIX_STATIC_FN(EncodeTools, RSAEncrypt, 0, DataToEncrypt, RSAKeyInfo, DoOAEP_Padding);
    if (!DataToEncrypt) throw std::invalid_argument("RSAEncrypt: the data is null");
    try {
        PKey key = MakeKey(RSAKeyInfo);
        return RunRSA(key.get(), true, DoOAEP_Padding, *DataToEncrypt);
    } catch (const std::runtime_error& e) {
        engine::Debug::Log(e.what());
        return std::nullopt;
    }
}

// RSAKeyInfo needs D; without it MakeKey builds a public key only, and the decryption ends in the
// logged null result. The padding flag must match the one used to encrypt.
std::optional<std::string> EncodeTools::RSADecrypt(const std::optional<std::string>& DataToDecrypt,
                                                   const RSAParameters& RSAKeyInfo, bool DoOAEP_Padding) {
    HOTFIX_STATIC_FN(EncodeTools, RSADecrypt, 0, DataToDecrypt, RSAKeyInfo, DoOAEP_Padding);
    if (!DataToDecrypt) throw std::invalid_argument("RSADecrypt: the data is null");
    try {
        PKey key = MakeKey(RSAKeyInfo);
        return RunRSA(key.get(), false, DoOAEP_Padding, *DataToDecrypt);
    } catch (const std::runtime_error& e) {
        engine::Debug::Log(std::string("RSADecrypt failed: ") + e.what());
        return std::nullopt;
    }
}

void EncodeTools::CreateRSAKey() {
    HOTFIX_STATIC_VOID(EncodeTools, CreateRSAKey, 0);
    try {
        // EVP_PKEY_Q_keygen is variadic and reads the bit count as a size_t, so the cast is
        // needed: a plain int would be passed with the wrong type.
        PKey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(1024)));
        if (!key) Fail("RSA key generation");
        // Both texts are built before either member is assigned, so a failure leaves the previous
        // pair in place and the two keys always belong together.
        std::string privateText = KeyText(key.get(), true);
        std::string publicText = KeyText(key.get(), false);
        sRSAPrivateKey = std::move(privateText);
        sRSAPublicKey = std::move(publicText);
    } catch (const std::exception& e) {
        Log::LogException(e);
    }
}

std::optional<std::string> EncodeTools::EncryptRSA(const std::optional<std::string>& data) {
    HOTFIX_STATIC_FN(EncodeTools, EncryptRSA, 0, data);
    // Checked before the data, so without a public key even null data gives null instead of
    // throwing.
    if (!sRSAPublicKey) return std::nullopt;
    if (!data) throw std::invalid_argument("EncryptRSA: the data is null");
    try {
        // The key text is parsed again at each call, so a changed key text takes effect at once. A
        // malformed text throws invalid_argument, which the catch below does not hold back.
        PKey key = MakeKey(ParseKeyText(*sRSAPublicKey));
        return RunRSA(key.get(), true, false, *data);
    } catch (const std::runtime_error& e) {
        Log::LogException(e);
        return std::nullopt;
    }
}

// The counterpart of EncryptRSA, with the same PKCS#1 padding. It works only on data encrypted
// with the public half of the current pair, so a new CreateRSAKey call makes earlier results
// unreadable.
std::optional<std::string> EncodeTools::DecryptRSA(const std::optional<std::string>& data) {
    HOTFIX_STATIC_FN(EncodeTools, DecryptRSA, 0, data);
    if (!sRSAPrivateKey) return std::nullopt;
    if (!data) throw std::invalid_argument("DecryptRSA: the data is null");
    try {
        PKey key = MakeKey(ParseKeyText(*sRSAPrivateKey));
        return RunRSA(key.get(), false, false, *data);
    } catch (const std::runtime_error& e) {
        Log::LogException(e);
        return std::nullopt;
    }
}

}  // namespace client
