/*
 * Builds and checks tokens of three parts joined by dots: header, body and signature. The
 * signature covers the encoded text of the first two, so checking recomputes it from the parts as
 * received and decodes the body only after a match.
 */
#include "framework/encryption/JWT.h"

#include "engine/format/Strings.h"
#include "framework/encryption/Base64.h"
#include "framework/encryption/Hashes.h"
#include "platform/crypto/Crypto.h"

namespace KestroFW::JWT {
namespace {

using namespace Engine;

std::string SignatureOf(const std::string& header, const std::string& body, std::string_view key) {
    // The signature loses its padding, while the header and the body keep theirs.
    return Base64::Unpadded(Base64::FromBytes(SHA_2::Sha256Bytes(header + "." + body, key)));
}

} // namespace

std::string Sign(std::string_view json, std::string_view key) {
    const JWTHeaderStruct headerStruct{"HS256", "JWT"};
    const std::string header = Base64::FromString(Json::Write(headerStruct, Json::Dialect::Plain));
    const std::string body = Base64::FromString(json);
    return header + "." + body + "." + SignatureOf(header, body, key);
}

std::string VerifiedBody(std::string_view token, std::string_view key) {
    const std::vector<std::string> parts = Strings::Split(token, ".");
    // The count comes first, since the comparison indexes all three parts.
    const bool isSigned =
        parts.size() == 3 && Platform::Crypto::SameSecret(parts[2], SignatureOf(parts[0], parts[1], key));
    return isSigned ? Base64::ConvertToStr(parts[1]) : std::string();
}

} // namespace KestroFW::JWT
