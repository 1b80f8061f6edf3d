#pragma once

#include "engine/core/Ref.h"
#include "platform/publisher/VHTypes.h"

#include <memory>

namespace VHA {

/// A stand-in for the publisher's platform SDK. It keeps its logins on this device, shows its pages as windows over
/// the game, and only takes note of notifications. Results come in a later frame; a listener is kept until then.
class VHAccount : public Engine::Trackable {
public:
    using Listener = std::shared_ptr<IVHListener>;

    static Engine::Ref<VHAccount> Instance();

    // The login

    /// Checks the login that is kept. When it cannot be read, a page says so once.
    void EnterQuill(Listener listener);

    /// A social account that has been used before brings back its own player; a new one takes over the guest.
    void Login(VHLoginType type, Listener listener);
    void GetUserInfo(Listener listener);
    VHLoginType GetLoginType() const;

    /// The failure calls for a new login.
    static bool isAuthCrashError(int errorCode) { return errorCode == CODE_NOT_LOGGED_IN; }

    /// Makes the next of the three requests above fail, as the publisher's service might.
    void FailNextRequest(int errorCode) { _nextFailure = errorCode; }

    void setLocale(VHLocale locale) { _locale = locale; }
    VHLocale Locale() const { return _locale; }

    // Pages

    /// Asks for the player's age before a paid purchase.
    void ShowSettlementFund(const std::string& itemName, const std::string& itemPrice, const std::string& productId,
                            Listener listener);
    void ShowWeb(const std::string& title, const std::string& url);
    void ShowFAQ();
    void ShowHelpCenter(const VHCSInfo& info);
    void ShowNotice(std::shared_ptr<IVHOnCloseListener> listener);
    void ShowPlate(int group);
    void Share(const std::string& title, const std::string& content, const std::string& url);
    void ShowAccountMenu(Listener listener);

    // Notifications

    void pushInit(std::shared_ptr<IVHRecvNotificationListener> receiver, const std::string& senderId);
    const std::shared_ptr<IVHRecvNotificationListener>& PushReceiver() const { return _pushReceiver; }

    void dispatchLocalPush(const VHNotificationData& data) { _localPushes[data.notificationId] = data; }
    void cancelLocalPush(int id) { _localPushes.erase(id); }
    void cancelAllLocalPush() { _localPushes.clear(); }
    const std::map<int, VHNotificationData>& LocalPushes() const { return _localPushes; }

private:
    /// Answers with the armed failure, if there is one.
    bool FailsAsArmed(VHRequestTypeTag tag, const Listener& listener);

    std::optional<int> _nextFailure;
    bool _hasToldOfUnreadableLogin = false;
    VHLocale _locale = VHLocale::Device;
    std::shared_ptr<IVHRecvNotificationListener> _pushReceiver;
    std::map<int, VHNotificationData> _localPushes;
};

} // namespace VHA
