#pragma once

#include "Prelude.h"

namespace Tamsel {

class UserData;
struct UserItemDataResponse;

/// What the main manager holds and shows that the player's data calls: the player's data itself, the busy indicator,
/// the network error and an OK dialog, which the application gives when it loads, and the reward windows, which the
/// interface's layer gives. Each then behaves as the main manager's own does, and throws while there is no manager
/// (`FrameworkServices::Available`) or before it is given.
class UserDataServices {
public:
    struct Getters {
        const std::shared_ptr<UserData>& (*userData)() = nullptr;
        void (*setNowLoading)(bool loading) = nullptr;
        void (*showNetWorkError)() = nullptr;
        Routine (*showDialogOK)(std::string title, std::string message) = nullptr;
    };

    using RewardShower = Routine (*)(bool isBulk, std::string title, std::vector<UserItemDataResponse> rewards,
                                     bool openFailed);

    /// Every getter must be given.
    static void Provide(const Getters& getters);
    static void ProvideRewards(RewardShower shower);

    static const std::shared_ptr<UserData>& UserData();
    static void SetNowLoading(bool loading);
    static void ShowNetWorkError();
    static Routine ShowDialogOK(std::string title, std::string message);

    /// The large reward window, or for a bulk receipt the plain one, with what was received; `openFailed` says that
    /// some of it went to the gift box. Ends once the window has closed.
    static Routine ShowRewards(bool isBulk, std::string title, std::vector<UserItemDataResponse> rewards,
                               bool openFailed);
};

} // namespace Tamsel
