#pragma once

#include "engine/reflect/Record.h"

#include <filesystem>

namespace KestroFW {

/// What ties a client to one set of servers. None of it is in the code: the host reads it from a file that comes
/// with the build, or that the development server wrote.
struct Deployment {
    /// This run's. Everything is empty, and no server is trusted, until the host sets it.
    static Deployment& Current();

    /// Throws for a file that is missing or malformed.
    static Deployment Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;

    /// 32 letters and digits that the game server knows too.
    std::string appSecret;
    std::string gateUrl;

    /// The API domain until the gate names one.
    std::string defaultApiDomain;

    /// The host of the login service that vouches for a player's serial number.
    std::string issuer;

    /// The SHA-1 digests, in hexadecimal, of the certificates that the servers may present.
    std::vector<std::string> trustedThumbprints;

    /// What the content server wants to see in "x-app-domain": the Base64 text of 16 bytes.
    std::string contentAccess;

    /// The base address of the publisher's web service, ending in a slash.
    std::string inquiryUrl;

    // What the two tracking services have issued. The event tokens are in the order of AdjustStatus.
    std::string offerwallKey;
    std::string attributionToken;
    std::vector<std::string> attributionEventTokens;

    /// Logs in without the publisher's SDK, under the account code that follows.
    bool offlineAccount = false;
    std::string offlineAccountCode = "VqjnhvWufVeou";

    /// The team chat's webhook, for the problem reporter of debug builds.
    std::string problemReportUrl;

    /// How many bytes the master data that the server sends may expand to; a larger record is refused as damaged.
    int64_t largestMasterRecord = int64_t{16} << 20;

    /// The key with which the phone's store signs its receipts, which the game's server checks.
    std::string storeKey;

    RECORD(Deployment, appSecret, gateUrl, defaultApiDomain, issuer, trustedThumbprints, contentAccess,
           problemReportUrl, inquiryUrl, offerwallKey, attributionToken, attributionEventTokens, offlineAccount,
           offlineAccountCode, largestMasterRecord, storeKey);
};

inline constexpr const char* ContentAccessHeader = "x-app-domain";

} // namespace KestroFW
