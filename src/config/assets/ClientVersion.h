#pragma once
// The revision of the downloaded content, read from a client version file: "key = value" lines
// separated by CR LF, of which "ClientVersion" holds the revision.
#include <cstdint>
#include <string>

namespace client {

class ClientVersion {
public:
    ClientVersion();
    // Reads a client version file; false (and nothing kept) when it is not one.
    bool Load(const std::string& bytes);
    // Above 0 when this revision is greater than the other's, 0 when equal, below 0 when smaller.
    int32_t CompareTo(const ClientVersion& other);
    bool IsValid();
    uint32_t Revision();

    std::string mClientVersion;
    uint32_t m_Revision = 0;
};

}  // namespace client
