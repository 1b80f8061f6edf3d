#pragma once

// What the client and the servers exchange to log on, all in plain JSON.

#include "engine/reflect/Record.h"

namespace KestroFW {

/// The gate file.
struct GateResponse {
    /// The JSON text of an EntryPoints.
    std::string fqdn;
    RECORD(GateResponse, fqdn);
};

struct EntryPoints {
    std::string api;
    std::string contents;
    RECORD(EntryPoints, api, contents);
};

struct IdentificationRequestParams {
    int64_t timestamp = 0;
    std::string advId;
    std::string deviceVersion;
    std::string deviceCategory;
    std::string storeCategory;
    std::string deviceId;
    std::string userId;
    std::string issuer;
    std::string vhToken;
    std::string vhaCode;
    RECORD(IdentificationRequestParams, timestamp, advId, deviceVersion, deviceCategory, storeCategory, deviceId,
           userId, issuer, vhToken, vhaCode);
};

/// The server's verdict on the publisher's token.
struct QuillValidateVhTokenResponse {
    int errorCode = 0;
    std::string errorText;
    std::string errorDetail;

    bool hasError() const { return errorCode != 0; }
    RECORD(QuillValidateVhTokenResponse, errorCode, errorText, errorDetail);
};

struct IdentificationResponseParams {
    std::string token;
    std::string secret;
    QuillValidateVhTokenResponse vh;
    RECORD(IdentificationResponseParams, token, secret, vh);
};

struct AccessTokenRequestParams {
    /// The current access token.
    std::string userId;
    std::string deviceId;
    int64_t timestamp = 0;
    RECORD(AccessTokenRequestParams, userId, deviceId, timestamp);
};

struct TakeoverRequestParams {
    std::string code;
    std::string advId;
    RECORD(TakeoverRequestParams, code, advId);
};

} // namespace KestroFW
