/*
 * Turns the battle response from the scene arguments into a DTO, which feeds the result pages and
 * the participant windows. ReadyScene has to run first, since it sets ResultDto and Type;
 * StartScene then launches Main, which plays the animation and the pages and leaves the scene. The
 * participants list and the profile window hang off button taps and read the same DTO, and closing
 * a profile reopens the list.
 */
#include "multiplayer/result/MultiResultScene.h"

#include "api/client/INetworkManager.h"
#include "api/records/UserRecords.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "battle/presentation/result/ResultController.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/MultiEnums.h"
#include "multiplayer/result/MultiResultDto.h"
#include "multiplayer/result/MultiResultPlayerBox.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/home/profile/UserProfileWindow.h"
#include "outgame/party/teambuild/MultiChallengeData.h"
#include "ui/windows/CommonInfoWindow.h"
#include "userdata/UserData.h"
#include "util/arguments/TamselDefine.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Multi::Result {

DESCRIBE(MultiResultScene) {
    FIELDS(_screenAnime, _resultCtrl, _multiResultRankingPrefab, _userProfileWindowPrefab);
    // Both may be absent from the scene's data; ReadyScene tests _screenUI before using it.
    OPTIONAL_FIELDS(_screenUI, _participantButton);
}

namespace {

// Gives null both for an empty pointer and for a result of another kind, so callers need a single
// check.
const MultiResultDto* AsMulti(const std::shared_ptr<const Battle::Presentation::IResultDto>& data) {
    return dynamic_cast<const MultiResultDto*>(data.get());
}

} // namespace

Routine MultiResultScene::ReadyScene(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::ReadyScene(args);
    Owner().SetActive(true);
    const auto response = ParamArgumentsEx::Find<UserMultiResultResponse>(args, TamselDefine::MultiResult);
    if (!response) {
        // Without a response there is nothing to show, so the scene leaves before ResultDto and
        // the button listener are set.
        GameSceneManager::Instance()->MovePreOverlapScene();
        co_return;
    }
    const Ref<GameMainManager> main = GameMainManager::Instance();
    // The user data takes in the response before the home display is refreshed, so that
    // SetUserData runs after the update has finished.
    co_await main->UserData()->UpdateMultiResultResponse(response);
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        co_await common->SetUserData();
    }
    const auto dto = std::make_shared<MultiResultDto>(response);
    ResultDto = dto;
    Type = response->Result;
    _participantButton.SetListener(Bind(this, &MultiResultScene::OpenRankingWindow));
    // The quest can be null as well, and the screen then keeps what it had.
    if (_screenUI && dto->Quest()) {
        _screenUI->SetMultiResult(*dto->Quest());
    }
    _resultCtrl->Ready(ResultDto);
}

void MultiResultScene::StartScene() {
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader(HeaderKey);
    }
    HomeSceneCommon::StartScene();
    Thread = StartRoutine(Main());
}

Routine MultiResultScene::Main() {
    // Every type other than Win, None included, plays "Lose".
    co_await _screenAnime->PlayToEnd(Type == MultiResultType::Win ? "Win" : "Lose");
    _resultCtrl->Play(0);
    // Play does not wait for the pages, so the routine polls until the controller has stopped
    // before it leaves the scene.
    co_await While([this] { return _resultCtrl->IsPlaying(); });
    Thread = nullptr;
    GameSceneManager::Instance()->MovePreOverlapScene();
}

void MultiResultScene::OpenRankingWindow() {
    const MultiResultDto* dto = AsMulti(ResultDto);
    if (!dto) {
        return;
    }
    const std::shared_ptr<UserData> player = UserData::Current();
    const int own = player ? player->UserId : 0;
    const std::vector<MultiMemberDto>& members = dto->Args()->Members;
    // With no current player the id searched for is 0; when no member has it, the list gets a null
    // own member.
    const auto found = std::ranges::find(members, own, &MultiMemberDto::UserId);
    const Ref<CommonInfoWindow> window = GameMainManager::Instance()->InfoWnd();
    const Ref<MultiResultRanking> list =
        window->OpenCloneContents(GameMainManager::GetCommonTxt("JoinedMemberList"), _multiResultRankingPrefab, true);
    if (!list) {
        return;
    }
    // The own member is passed as a pointer into the DTO's member list, not as a copy, so it is
    // valid only as long as that list is.
    list->SetMultiResultRanking(found == members.end() ? nullptr : &*found, members);
    // The subscription is tied to the list being enabled, so each newly opened list gets its own
    // listener and a closed one keeps none.
    list->UntilDisabled(list->OnTapUserProfile().Add(Bind(this, &MultiResultScene::OpenUserProfileWindow)));
}

void MultiResultScene::OpenUserProfileWindow(std::string friendCode) {
    const MultiResultDto* dto = AsMulti(ResultDto);
    // Only friend codes of this battle's members are requested; any other code is dropped before
    // the loading indicator goes up.
    if (!dto || std::ranges::none_of(dto->Args()->Members, [&](const MultiMemberDto& member) {
            return std::string(member.FriendCode) == friendCode;
        })) {
        return;
    }
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    // The request has no failure path of its own to clear the loading indicator: the network layer never reports a
    // failure to the caller. It asks the player to send the request again, whose answer comes here, or hands the
    // error to the scene, which returns to the title and so clears the indicator.
    main->NetworkManager()->GetUserProfile(
        friendCode, Bind(this, [this](std::shared_ptr<UserProfileResponse> answer) {
            const Ref<GameMainManager> manager = GameMainManager::Instance();
            // Cleared before the answer is checked, so that a null answer does not leave the
            // indicator showing.
            manager->SetNowLoading(false);
            if (!answer) {
                return;
            }
            const Ref<CommonInfoWindow> window = manager->InfoWnd();
            const Ref<Home::UserProfileWindow> profile =
                window->OpenCloneContents(GameMainManager::GetCommonTxt("UserProfile"), _userProfileWindowPrefab, true);
            if (!profile) {
                return;
            }
            const std::shared_ptr<UserData> player = UserData::Current();
            // The second argument tells whether the profile is the player's own, found by
            // comparing friend codes; it is false when there is no current player.
            profile->Init(*answer, player && std::string(answer->Friendcode) == player->Friendcode);
            // However the profile is closed, the participants come back, listed afresh.
            window->OnClose = Bind(this, &MultiResultScene::OpenRankingWindow);
        }));
}

void MultiResultScene::DisposeScene() {
    Owner().SetActive(false);
}

void MultiResultScene::Overwritten() {
    HomeSceneCommon::Overwritten();
    DisposeScene();
}

// Goes through ReadyScene again, which reactivates the owner that Overwritten had deactivated and
// rebuilds the DTO from the arguments.
Routine MultiResultScene::Resume(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::Resume(args);
    co_await ReadyScene(args);
}

} // namespace Tamsel::Multi::Result
