/*
 * Hands calls from the player's data on to functions that other layers supply at run time, so that
 * this code needs no knowledge of who carries them out. Two slots at file scope hold the plain
 * function pointers: one for the application's set of getters, one for the interface's reward
 * windows. Each must be filled before the first call that reads it, and either may be filled
 * without the other.
 */
#include "userdata/UserDataServices.h"

#include "api/records/OwnedItemRecords.h"
#include "engine/core/Provision.h"

namespace Tamsel {
namespace {

Engine::Provision<UserDataServices::Getters> given;
Engine::Provision<UserDataServices::RewardShower> rewards;

const UserDataServices::Getters& Given() {
    return given.Get("the application has given no services to the player's data");
}

} // namespace

void UserDataServices::Provide(const Getters& getters) {
    // The four pointers are tested together, which is why the forwarding methods below call them
    // without a null test of their own.
    given.Give(getters, getters.userData && getters.setNowLoading && getters.showNetWorkError && getters.showDialogOK,
               "the player's data's services lack a getter");
}

void UserDataServices::ProvideRewards(RewardShower shower) {
    rewards.Give(shower, shower != nullptr, "the player's data's reward windows are not given");
}

const std::shared_ptr<UserData>& UserDataServices::UserData() {
    return Given().userData();
}

void UserDataServices::SetNowLoading(bool loading) {
    Given().setNowLoading(loading);
}

void UserDataServices::ShowNetWorkError() {
    Given().showNetWorkError();
}

Routine UserDataServices::ShowDialogOK(std::string title, std::string message) {
    return Given().showDialogOK(std::move(title), std::move(message));
}

// Title and items arrive by value and are moved on, which needs the complete item type that the
// header only declares.
Routine UserDataServices::ShowRewards(bool isBulk, std::string title, std::vector<UserItemDataResponse> items,
                                      bool openFailed) {
    return rewards.Get("the interface has given no reward windows to the player's data")(isBulk, std::move(title),
                                                                                         std::move(items), openFailed);
}

} // namespace Tamsel
