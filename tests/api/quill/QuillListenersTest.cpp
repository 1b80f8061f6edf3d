/*
 * Feeds hand-made results to the login, enter and user-info requests and records which of their
 * two callbacks ran. ResultOf builds the result, Hear starts a request and hands it that result,
 * and the test then looks in the Outcome for an identity or a failure code.
 */
#include "api/quill/QuillListeners.h"
#include "support/MainSceneTest.h"

namespace Tamsel {
namespace {

using enum VHA::VHRequestTypeTag;
using QuillListenersTest = Testing::MainSceneTest;

struct Outcome {
    std::optional<AccountIdentity> identity;
    std::optional<int> failure;
};

// The code goes both into the result itself and into its JSON as errorCode. The player's three
// fields are filled in even for a failing code, so a failure is never due to missing data.
VHA::VHResult ResultOf(VHA::VHRequestTypeTag tag, int code) {
    const JsonValue player(
        JsonValue::Members{{"vhsn", JsonValue("s")}, {"vhToken", JsonValue("t")}, {"vhaCode", JsonValue("c")}});
    return {tag, code,
            JsonValue(JsonValue::Members{
                {"errorCode", JsonValue(int64_t{code})}, {"errorText", JsonValue("why")}, {"result", player}})};
}

/// What a request makes of the first result that reaches it.
template <class Request, class... Arguments> Outcome Hear(const VHA::VHResult& result, const Arguments&... arguments) {
    Outcome outcome;
    const auto request = std::make_shared<Request>();
    request->Start(
        arguments..., [&](const AccountIdentity& identity) { outcome.identity = identity; },
        [&](int code, const std::string& message) {
            outcome.failure = code;
            EXPECT_EQ(message, "why");
        });
    request->OnResult(result);
    return outcome;
}

TEST_F(QuillListenersTest, OnlyAResultOfTheRightKindWithoutErrorSucceeds) {
    const Outcome login = Hear<QuillLogin>(ResultOf(VHRequestTypeLoginWithGPlus, 0), VHA::VHLoginType::GooglePlus);
    ASSERT_TRUE(login.identity);
    EXPECT_EQ(login.identity->serial, "s");
    EXPECT_EQ(login.identity->token, "t");
    EXPECT_EQ(login.identity->code, "c");

    EXPECT_EQ(
        Hear<QuillLogin>(ResultOf(VHRequestTypeLoginWithGPlus, VHA::CODE_USER_CANCELED), VHA::VHLoginType::GooglePlus)
            .failure,
        VHA::CODE_USER_CANCELED);
    // A result of another request's kind is a failure although its code is 0, so a failure
    // callback must not take 0 to mean success.
    EXPECT_EQ(Hear<QuillLogin>(ResultOf(VHRequestTypeGetUserInfo, 0), VHA::VHLoginType::Guest).failure, 0);
    EXPECT_EQ(Hear<QuillEnter>(ResultOf(VHRequestTypeGetUserInfo, 0)).failure, 0);
    EXPECT_TRUE(Hear<QuillEnter>(ResultOf(VHRequestTypeEnterQuill, 0)).identity);
    EXPECT_TRUE(Hear<QuillGetUserInfo>(ResultOf(VHRequestTypeGetUserInfo, 0)).identity);
    EXPECT_EQ(Hear<QuillGetUserInfo>(ResultOf(VHRequestTypeGetUserInfo, 42)).failure, 42);
}

} // namespace
} // namespace Tamsel
