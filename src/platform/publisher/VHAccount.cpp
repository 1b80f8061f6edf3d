#include "platform/publisher/VHAccount.h"

#include "engine/Engine.h"
#include "engine/format/Guid.h"
#include "engine/host/Device.h"
#include "engine/routine/Timers.h"
#include "platform/publisher/PageWindow.h"
#include "platform/publisher/StoredLogins.h"

namespace VHA {

using namespace Engine;
using enum VHRequestTypeTag;

namespace {

PerRun<VHAccount> instance;

void Answer(const VHAccount::Listener& listener, VHRequestTypeTag tag, int code, std::string text,
            JsonValue result = {}) {
    const JsonValue json(JsonValue::Members{{"errorCode", JsonValue(int64_t{code})},
                                            {"errorText", JsonValue(std::move(text))},
                                            {"result", std::move(result)}});
    if (listener) {
        AfterFrames(1, [=] { listener->OnResult({tag, code, json}); });
    }
}

void AnswerWithLogin(const VHAccount::Listener& listener, VHRequestTypeTag tag) {
    const std::optional<StoredLogin> login = StoredLogins::Current();
    if (!login) {
        Answer(listener, tag, CODE_NOT_LOGGED_IN, "Nobody is signed in.");
        return;
    }
    // A token serves one session and is kept nowhere.
    Answer(listener, tag, CODE_SUCCESS, {},
           JsonValue(JsonValue::Members{{"vhsn", JsonValue(login->serial)},
                                        {"vhToken", JsonValue(Guid::NewGuid().ToText())},
                                        {"vhaCode", JsonValue(login->code)}}));
}

struct Provider {
    VHLoginType type;
    VHRequestTypeTag tag;
    const char* name;
};

constexpr Provider Guest{VHLoginType::Guest, VHRequestTypeLoginWithGuest, "Guest"};
constexpr Provider Google{VHLoginType::GooglePlus, VHRequestTypeLoginWithGPlus, "Google"};
constexpr Provider Twitter{VHLoginType::Twitter, VHRequestTypeLoginWithTwitter, "Twitter"};

const Provider& ProviderOf(VHLoginType type) {
    return type == Google.type ? Google : type == Twitter.type ? Twitter : Guest;
}

Action<> SigningIn(const Provider& provider, const VHAccount::Listener& listener) {
    return [=] {
        StoredLogins::SignIn(provider.type);
        AnswerWithLogin(listener, provider.tag);
    };
}

Page::Choice OpenInBrowser(const std::string& url) {
    return {"Open in browser", [url] { Device::OpenUrl(url); }};
}

} // namespace

Ref<VHAccount> VHAccount::Instance() {
    return *instance;
}

bool VHAccount::FailsAsArmed(VHRequestTypeTag tag, const Listener& listener) {
    const std::optional<int> code = std::exchange(_nextFailure, std::nullopt);
    if (code) {
        Answer(listener, tag, *code, "The service did not answer.");
    }
    return code.has_value();
}

void VHAccount::EnterQuill(Listener listener) {
    if (FailsAsArmed(VHRequestTypeEnterQuill, listener)) {
        return;
    }
    if (StoredLogins::IsUnreadable() && !std::exchange(_hasToldOfUnreadableLogin, true)) {
        PageWindow::Show({.title = "Your login could not be read",
                          .text = "The login kept on this device is damaged. To bring your player back, sign in "
                                  "with the account that you linked it to.\n\"Start as a guest\" begins a new player.",
                          .dismissal = {"OK"}});
    }
    AnswerWithLogin(listener, VHRequestTypeEnterQuill);
}

void VHAccount::GetUserInfo(Listener listener) {
    if (!FailsAsArmed(VHRequestTypeGetUserInfo, listener)) {
        AnswerWithLogin(listener, VHRequestTypeGetUserInfo);
    }
}

void VHAccount::Login(VHLoginType type, Listener listener) {
    if (FailsAsArmed(VHRequestTypeLogin, listener)) {
        return;
    }
    const auto cancel = [listener] { Answer(listener, VHRequestTypeLogin, CODE_USER_CANCELED, "Canceled."); };
    if (type == VHLoginType::Default) {
        PageWindow::Show(
            {.title = "Link an account",
             .text = "Choose the account that is to keep your progress.",
             .choices = {{Google.name, SigningIn(Google, listener)}, {Twitter.name, SigningIn(Twitter, listener)}},
             .dismissal = {"Cancel", cancel}});
    } else if (const Provider& provider = ProviderOf(type); provider.type == VHLoginType::Guest) {
        SigningIn(provider, listener)();
    } else {
        PageWindow::Show({.title = fmt::format("Sign in with {}", provider.name),
                          .text = "Tamsel will keep your progress with this account.",
                          .note = "A practice sign-in: nothing leaves this device.",
                          .choices = {{"Continue", SigningIn(provider, listener)}},
                          .dismissal = {"Cancel", cancel}});
    }
}

VHLoginType VHAccount::GetLoginType() const {
    const std::optional<StoredLogin> login = StoredLogins::Current();
    return login ? login->Type() : VHLoginType::NotLogined;
}

void VHAccount::ShowSettlementFund(const std::string& itemName, const std::string& itemPrice, const std::string&,
                                   Listener listener) {
    const auto answering = [listener](int code) {
        return [=] { Answer(listener, VHRequestTypeGetPolicyList, code, {}); };
    };
    PageWindow::Show({.title = "Before you buy",
                      .text = fmt::format("{}\n{}", itemName, itemPrice),
                      .note = "Minors need the consent of a parent or guardian.",
                      .choices = {{"I am of age, or have consent", answering(CODE_SUCCESS)},
                                  {"I have no consent", answering(CODE_SETTLEMENT_FUND_DISAGREE)}},
                      .dismissal = {"Cancel", answering(CODE_SETTLEMENT_FUND_USER_CANCELED)}});
}

void VHAccount::ShowWeb(const std::string& title, const std::string& url) {
    PageWindow::Show(
        {.title = title, .text = "This page is on the web.", .note = url, .choices = {OpenInBrowser(url)}});
}

void VHAccount::ShowFAQ() {
    PageWindow::Show({.title = "FAQ",
                      .text = "Where is my progress kept?\nOn the server, under your account.\n\n"
                              "How do I start anew?\nDelete the user in the title's menu."});
}

void VHAccount::ShowHelpCenter(const VHCSInfo& info) {
    std::string details;
    for (const auto& [name, value] : info) {
        details += fmt::format("{}{}: {}", details.empty() ? "" : "\n", name, value);
    }
    PageWindow::Show(
        {.title = "Help centre", .text = "Please quote these details when you write to us.", .note = details});
}

void VHAccount::ShowNotice(std::shared_ptr<IVHOnCloseListener> listener) {
    const auto closed = [listener] {
        if (listener) {
            listener->OnClose({"notice"});
        }
    };
    PageWindow::Show({.title = "Notices", .text = "There are no notices just now.", .dismissal = {"Close", closed}});
}

void VHAccount::ShowPlate(int group) {
    PageWindow::Show({.title = "Featured", .text = fmt::format("There are no banners in group {}.", group)});
}

void VHAccount::Share(const std::string& title, const std::string& content, const std::string& url) {
    PageWindow::Show({.title = title, .text = content, .note = url, .choices = {OpenInBrowser(url)}});
}

void VHAccount::ShowAccountMenu(Listener listener) {
    const std::optional<StoredLogin> login = StoredLogins::Current();
    PageWindow::Show(
        {.title = "Account",
         .text = login ? fmt::format("Signed in: {}", ProviderOf(login->Type()).name) : "Nobody is signed in.",
         .note = login ? "Account code " + login->code : "",
         .dismissal = {"Close", [listener] { AnswerWithLogin(listener, VHRequestTypeGetUserInfo); }}});
}

void VHAccount::pushInit(std::shared_ptr<IVHRecvNotificationListener> receiver, const std::string&) {
    _pushReceiver = std::move(receiver);
}

} // namespace VHA
