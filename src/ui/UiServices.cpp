/*
 * Forwards the interface's calls to functions that the application hands over, so that widgets
 * need not include the main manager. Provide stores the whole set at once, and the other methods
 * fetch it through Given and call the matching entry. Provide therefore has to run before a widget
 * uses any of them.
 */
#include "ui/UiServices.h"

#include "engine/core/Provision.h"

namespace Tamsel {
namespace {

Engine::Provision<UiServices::Getters> given;

// The one way to the stored set; the message names the cause when a call comes before Provide.
const UiServices::Getters& Given() {
    return given.Get("the application has given no services to the interface");
}

} // namespace

void UiServices::Provide(const Getters& getters) {
    given.Give(getters,
               getters.iconDisp && getters.cmnIconFactory && getters.increaseDispFactory && getters.infoWnd &&
                   getters.rewardWnd && getters.gorgeousRewardWnd && getters.generateCommonButton &&
                   getters.releseButton && getters.statusColor && getters.showError && getters.showDialogYN &&
                   getters.jumpPath && getters.pathName && getters.isLockedEventMap && getters.moveToQuest,
               "the interface's services lack a getter");
}

const std::shared_ptr<const UIUtilIconSetting>& UiServices::IconDisp() {
    return Given().iconDisp();
}

const Ref<CommonItemIconFactory>& UiServices::CmnIconFactory() {
    return Given().cmnIconFactory();
}

const Ref<IncreaseDispFactory>& UiServices::IncreaseDispFactory() {
    return Given().increaseDispFactory();
}

const Ref<CommonInfoWindow>& UiServices::InfoWnd() {
    return Given().infoWnd();
}

const Ref<RewardWindow>& UiServices::RewardWnd() {
    return Given().rewardWnd();
}

const Ref<RewardWindow>& UiServices::GorgeousRewardWnd() {
    return Given().gorgeousRewardWnd();
}

Ref<UIButtonObj> UiServices::GenerateCommonButton(CommonButtonKind kind, const std::string& text,
                                                  const Ref<Node>& parent, std::optional<Vec2> size) {
    // An empty size is handed on as it is, which leaves the choice of size to the application.
    return Given().generateCommonButton(kind, text, parent, size);
}

void UiServices::ReleseButton(const Ref<UIButtonObj>& button) {
    Given().releseButton(button);
}

Color UiServices::StatusColor(std::string_view name) {
    return Given().statusColor(name);
}

void UiServices::ShowError(const std::string& error) {
    Given().showError(error);
}

void UiServices::ShowDialogYN(DlgCtrl& ctrl, std::string title, std::string message) {
    // The controller goes on by reference, as the answer is written to the caller's own object,
    // while the texts are moved.
    Given().showDialogYN(ctrl, std::move(title), std::move(message));
}

void UiServices::JumpPath(std::string_view path) {
    Given().jumpPath(path);
}

std::string UiServices::PathName(std::string_view path) {
    return Given().pathName(path);
}

bool UiServices::IsLockedEventMap() {
    return Given().isLockedEventMap();
}

void UiServices::MoveToQuest(const std::shared_ptr<QuestDto>& quest, const UIParamArgument& character) {
    Given().moveToQuest(quest, character);
}

} // namespace Tamsel
