/*
 * Builds the carousel from the server's banners and sends each tap to its destination.
 * CreateBanner clears the old boxes, resets the pager and asks for each picture; a box is made
 * only when its picture arrives, and a generation number turns away pictures asked for by an
 * earlier build. A tap goes through OnTapBanner, which picks a jump function by destination and
 * passes it the banner's Materiality text. Most of these functions read numbers from that text and
 * fall back to the plain screen when they do not fit.
 */
#include "outgame/home/banner/HomeBannerWindow.h"

#include "api/quill/QuillPages.h"
#include "api/records/UserRecords.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/GameSceneUtil.h"
#include "app/scene/SceneID.h"
#include "engine/format/Format.h"
#include "engine/format/Parse.h"
#include "engine/format/Strings.h"
#include "engine/host/Device.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "framework/assets/IAssetBundleFacade.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/MissionEnums.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/shop/GachaMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "outgame/home/banner/BannerBoxCtrl.h"
#include "outgame/home/common/HomeButtomMenuUI.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/paging/UIPageScrollRect.h"
#include "ui/paging/UIPager.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Home::Banner {
namespace {

// A banner path of summer/a gives Assets/AssetBundles/Home/Banner/summer/a.png.
constexpr char BannerPath[] = "Assets/AssetBundles/Home/Banner/{0}.png";

// Refuses a backslash anywhere and a segment that is exactly two dots. So a/b passes and a/../b
// does not, while a..b passes because its dots are only part of a name.
bool StaysInFolder(const std::string& name) {
    return !Strings::Contains(name, "\\") && std::ranges::count(Strings::Split(name, "/"), "..") == 0;
}

void Push(SceneID scene, ParamArgumentsPtr args = nullptr) {
    GameSceneManager::Instance()->MoveNextOverlapScene(scene, std::move(args));
}

void JumpNotice(const std::string& materiality) {
    const auto& settings = GameMainManager::Instance()->ApplicationSettingManager();
    const std::vector<std::string> pages = Strings::Split(materiality, "/");
    const std::optional<int> testPage = TryParse<int>(pages.front());
    // The text 12/3 opens page 3 of notice 12. With 12 alone or 12/x there is no second number,
    // and the top page opens instead.
    const std::optional<int> page = pages.size() > 1 ? TryParse<int>(pages[1]) : std::nullopt;
    QuillWebView::Show(HomeBannerWindow::NoticeTitle,
                       testPage && page ? settings->GetNoticeURL(std::to_string(*testPage), std::to_string(*page))
                                        : settings->GetNoticeTopURL());
}

// The device opens web and mail addresses alone, whoever wrote the banner.
void JumpWeb(const std::string& url) {
    Device::OpenUrl(url);
}

void JumpGacha(const std::string& materiality) {
    const std::optional<int> id = TryParse<int>(materiality);
    // The scene needs the display type from the gacha's row as well as the id, so an id without a
    // row opens the gacha screen with no arguments.
    const auto gacha = id ? (*MasterManager::Current().GachaItem)[*id] : nullptr;
    Push(SceneID::Gacha,
         gacha ? ParamArguments::Of({{TamselDefine::GachaType, gacha->gachaDisplayType}, {TamselDefine::GachaId, *id}})
               : nullptr);
}

void JumpMission(const std::string& materiality) {
    const std::optional<int> id = TryParse<int>(materiality);
    // The number is passed on without a lookup; text that is not a number opens the mission screen
    // with no arguments.
    Push(SceneID::Mission, id ? ParamArguments::Of({{TamselDefine::Mission, *id}}) : nullptr);
}

void JumpEvent(const std::string& materiality) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    // Checked first, so that a locked event map gives a warning and neither changes the scene nor
    // touches the loading display.
    if (GameSceneUtil::IsLockedEventMap()) {
        main->ShowError(GameMainManager::GetCommonTxt("UnLinkWarning"));
        return;
    }
    const auto quests = MasterManager::Current().QuestMasterItems;
    const std::vector<std::string> ids = Strings::Split(materiality, "/");
    const auto quest = FirstRow(quests->Questes, [&](const RefQuestMaster& row) {
        // Compared as text: 5/2 finds the first quest of group 5 and stage 2, and 5 alone the
        // first quest of group 5 in any stage. 05 matches nothing and leads to the plain event
        // map.
        return std::to_string(row.GroupId) == ids[0] && (ids.size() < 2 || std::to_string(row.StageId) == ids[1]);
    });
    if (!quest) {
        Push(SceneID::EventMap);
    } else if (const auto map = quests->Find(quest->GroupId); map && map->MapType == MapType::TowerEvent) {
        Push(SceneID::EventEntrance, ParamArguments::Of({{TamselDefine::MapId, quest->GroupId}}));
    } else {
        Push(SceneID::EventMap, ParamArguments::Of({{TamselDefine::MapId, quest->GroupId},
                                                    {TamselDefine::StageId, quest->StageId},
                                                    {TamselDefine::Quest, quest}}));
    }
    // The next screen hides it; without one, nobody would.
    main->SetNowLoading(GameSceneManager::Instance()->Busy());
}

void JumpShop(const std::string& materiality) {
    // A number opens the shop scene at that shop. Anything else opens the shop window of the home
    // footer, which exists only while there is a HomeCommon.
    if (const std::optional<int> id = TryParse<int>(materiality)) {
        GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::Shop,
                                                           ParamArguments::Of({{TamselDefine::Shop, *id}}),
                                                           /*fade*/ true, /*reload*/ true);
    } else if (const Ref<HomeCommon> common = HomeCommon::Instance()) {
        common->FooterMenu()->OpenShopWindow();
    }
}

void JumpStore() {
    // The store belongs to the home screen, so without a HomeCommon the tap does nothing.
    if (const Ref<HomeCommon> common = HomeCommon::Instance()) {
        common->OpenPurchaseUI();
    }
}

} // namespace

DESCRIBE(HomeBannerWindow) {
    FIELDS(_bannerPrefab, _bannerAnchor, _pageScrollRect, _uiPager);
}

void HomeBannerWindow::CreateBanner(const std::vector<BannerResponse>& responses) {
    // The list is emptied as the old boxes are discarded, so PlayAll cannot reach them afterwards.
    for (const Ref<BannerBoxCtrl>& box : std::exchange(_bannerBoxCtrls, {})) {
        ComponentEx::Discard(box->Owner());
    }
    _uiPager->Init(static_cast<int>(responses.size()));
    _uiPager->SetPage(0);
    _pageScrollRect->SetHorizontalNormalizedPosition(0);
    _pageScrollRect->OnFinishMove = Bind(this, [this](int page) { _uiPager->SetPage(page); });

    // Raised before the requests, which copy the new value. If a rebuild takes it from 4 to 5, a
    // picture asked for under 4 fails the comparison and makes no box.
    ++_generation;
    for (const BannerResponse& response : responses) {
        if (!StaysInFolder(response.Path)) {
            Log::Warning("A banner's picture lies outside the banners' folder");
            continue;
        }
        // Holds its own copy of the response, because the list passed in may be gone by the time
        // the picture arrives.
        const auto arrived = [this, response, generation = _generation](const std::string&,
                                                                        std::shared_ptr<Sprite> sprite) {
            if (sprite && generation == _generation) {
                AddBox(response, std::move(sprite));
            }
        };
        const std::string path = Format(BannerPath, response.Path);
        // A failed load is only logged, so the other banners still appear.
        GameMainManager::Instance()->AssetBundleFacade()->AssetBundle_LoadAsset<Sprite>(
            path, Bind(this, arrived), [path](auto&&...) { Log::Warning("There is no banner {}", path); });
    }
}

void HomeBannerWindow::AddBox(const BannerResponse& response, std::shared_ptr<const Sprite> sprite) {
    const Ref<BannerBoxCtrl> box = Instantiate(_bannerPrefab, _bannerAnchor);
    // The tap action carries its own copy of the response and calls a static method, so it depends
    // on no state of the window.
    box->BannerButton().SetListener([response] { OnTapBanner(response); });
    box->SetBannerImage(std::move(sprite));
    box->SetRemainingTime(response.Notes);
    // Each box plays its own entrance, since it may arrive after OpenBanner has run through the
    // list.
    box->Play("In");
    _bannerBoxCtrls.push_back(box);
}

void HomeBannerWindow::PlayAll(const std::string& state) {
    for (const Ref<BannerBoxCtrl>& box : _bannerBoxCtrls) {
        box->Play(state);
    }
}

void HomeBannerWindow::OnTapBanner(const BannerResponse& response) {
    // There is no default case: a destination value outside the list does nothing.
    switch (response.Destination) {
    case BannerDestinationType::Notice:
        return JumpNotice(response.Materiality);
    case BannerDestinationType::WebSite:
        return JumpWeb(response.Materiality);
    case BannerDestinationType::Gacha:
        return JumpGacha(response.Materiality);
    case BannerDestinationType::Mission:
        return JumpMission(response.Materiality);
    case BannerDestinationType::Event:
        return JumpEvent(response.Materiality);
    case BannerDestinationType::Shop:
        return JumpShop(response.Materiality);
    case BannerDestinationType::Store:
        return JumpStore();
    }
}

} // namespace Tamsel::Home::Banner
