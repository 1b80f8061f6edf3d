// Logging on, keeping a session, and moving an account to another device.

#include "devserver/core/Backend.h"
#include "devserver/core/Routes.h"
#include "framework/auth/AuthRecords.h"
#include "framework/encryption/ConvertUtil.h"
#include "framework/encryption/Protection.h"
#include "framework/settings/AuthSettings.h"

namespace Tamsel::Server {
namespace {

using namespace KestroFW;

struct TakeoverCode {
    std::string code;
    int player = 0;
    RECORD(TakeoverCode, code, player);
};

/// The codes that have been issued and not yet redeemed, at most one for a player.
struct TakeoverCodes {
    std::vector<TakeoverCode> open;
    RECORD(TakeoverCodes, open);
};

IdentificationRequestParams Decrypted(const std::string& body, const std::string& appSecret) {
    try {
        return Json::Read<IdentificationRequestParams>(
            Protection::OpenSSLDecrypt(ConvertUtil::FromUrlSafeBase64String(body), appSecret));
    } catch (const std::exception&) {
        throw Refusal(ResultCode::BadRequest);
    }
}

// The publisher's stand-in has no service to ask, so any token of the right issuer passes.
Reply Identify(Call& call) {
    const std::string& appSecret = call.GetBackend().credentials.appSecret;
    const IdentificationRequestParams request = Decrypted(call.Request().body, appSecret);
    IdentificationResponseParams answer;
    if (request.userId.empty() || request.vhToken.empty() || request.issuer != Issuer) {
        answer.vh = {1, "invalid login", "the user, the token or the issuer is not valid"};
    } else {
        const Session session = call.GetBackend().accounts.LogOn(request.userId);
        answer = {session.token, session.secret};
    }
    return Reply::Text(ConvertUtil::ToUrlSafeBase64String(Protection::OpenSSLEncrypt(Json::Write(answer), appSecret)));
}

// Sessions here never expire, so proving that it has one is all that a client needs to do.
void RefreshToken(Call&) {}

Reply IssueTakeoverCode(Call& call) {
    std::vector<TakeoverCode>& open = call.Shared<TakeoverCodes>().open;
    std::erase_if(open, [&](const TakeoverCode& earlier) { return earlier.player == call.PlayerId(); });
    return Reply::Text(open.emplace_back(NewSecret(), call.PlayerId()).code);
}

Reply RedeemTakeoverCode(Call& call, const TakeoverRequestParams& request) {
    std::vector<TakeoverCode>& open = call.Shared<TakeoverCodes>().open;
    const auto found = std::ranges::find(open, request.code, &TakeoverCode::code);
    Require(found != open.end());
    const int player = found->player;
    open.erase(found);
    call.GetBackend().accounts.Transfer(player, call.GetSession().user);
    return Reply::Text(std::to_string(player));
}

int ResetPlayer(Call& call) {
    call.ErasePlayer();
    return static_cast<int>(ResultCode::Ok);
}

const Routes routes = {
    Post(AuthSettings::AUTH_URL_BOOT, &Identify, Proof::Application),
    Post(AuthSettings::AUTH_URL_REFRESH_TOKEN, &RefreshToken, Proof::TokenInBody),
    Get(AuthSettings::URL_TAKEOVER, &IssueTakeoverCode),
    Post(AuthSettings::URL_TAKEOVER, &RedeemTakeoverCode, Proof::SessionByToken),
    Post(EndPoint::GetUserReset, &ResetPlayer),
};

} // namespace
} // namespace Tamsel::Server
