/*
 * Turns a sorted list of quests into a scrolling tower and keeps cards alive just for the floors
 * in view. Init computes type, height and altitude of each floor, and Ready then sizes the
 * content, focuses the top and prepares an opening. From there each scroll goes through
 * OnUpdateScroll, which moves the background, gives back floors that left the view and spawns
 * those that entered. The guide is a single object handed between the top floor's anchor and _top,
 * and she stays hidden while an opening is pending. PlayOpen plays that opening and then brings
 * her back.
 */
#include "outgame/events/tower/TowerMapManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/table/RowSearch.h"
#include "masterdata/text/MainTexts.h"
#include "outgame/events/tower/ToworMapSD.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/text/UITextCtrlObj.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/AnimatorCtrl.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel::Events {

DESCRIBE(TowerMapManager) {
    FIELDS(_enviromentPrefab, _sdCharaPrefab, _roof, _scroll, _buttom, _top, _base, _pooler, _floorSetting,
           _floorDecorateKeys, _btnShop, _btnOrder, _buttomScreenRatio, _waitClearDirect);
}

// The first frame is set at once because Ready prepares the opening well before PlayOpen starts
// it; until then the floor waits in that pose.
void TowerMapManager::OpenDirectStack::SetOpen(Ref<AnimatorCtrl> open) {
    _open = std::move(open);
    if (_open) {
        _open->SetFirstFrame("Open");
    }
}

void TowerMapManager::OpenDirectStack::SetClear(Ref<AnimatorCtrl> clear) {
    _clear = std::move(clear);
    if (_clear) {
        _clear->SetFirstFrame("Clear");
    }
}

void TowerMapManager::WhenCreated() {
    for (const Floor& floor : _floorSetting) {
        // Where two settings share a type the later one wins. A type without a setting has height
        // 0 and gets no card.
        _disps[floor.type] = floor;
    }
    _enviroment = Instantiate(_enviromentPrefab, Owner().Parent());
    _enviroment->Owner().SetAsFirstSibling();
    _sdCharacter = Instantiate(_sdCharaPrefab, _top);
    _sdCharacter->Owner().SetActive(false);
    _roof->Owner().SetActive(false);
    _scroll->OnValueChanged.Add(this, [this](Vec2) { OnUpdateScroll(); });
}

void TowerMapManager::WhenEnabled() {
    if (_enviroment) {
        _enviroment->Owner().SetActive(true);
    }
    // While an opening is pending the guide stays hidden; OpenDirection shows her at its end.
    if (!ExistOpenDirect()) {
        ShowSD();
    }
}

void TowerMapManager::WhenDisabled() {
    if (_enviroment) {
        _enviroment->Owner().SetActive(false);
    }
    if (_sdCharacter) {
        _sdCharacter->Owner().SetActive(false);
    }
}

void TowerMapManager::WhenDestroyed() {
    // The background hangs beside the tower, under the same parent, so it does not go with the
    // tower's own node and is destroyed here.
    ComponentEx::DestroyNode(_enviroment);
    ComponentEx::DestroyNode(_sdCharacter);
    _btnShop.Dispose();
}

bool TowerMapManager::Enable() const {
    return _scroll->IsEnabled();
}

void TowerMapManager::SetEnable(bool enable) {
    _scroll->SetEnabled(enable);
}

// Must come before Ready. It leaves the scroll disabled, which also mutes the floors' buttons,
// until the owner calls SetEnable(true).
void TowerMapManager::Init(std::vector<std::shared_ptr<Map::QuestData>>& quests) {
    MakeFloorInfos(quests);
    if (!quests.empty()) {
        const Function<bool()> enabled = [tower = Ref<TowerMapManager>(this)] { return tower && tower->Enable(); };
        _btnOrder.Ready(quests.front()->GroupId(), enabled);
        _btnShop.Ready(quests.front()->GroupId(), enabled);
    }
    SetEnable(false);
}

FloorType TowerMapManager::TypeOf(const Row<RefQuestMaster>& row, const RefQuestMaster& entrance) const {
    // The entrance is tested first, so the lowest quest is the entrance even if it is a story or a
    // boss.
    if (row->StageId == entrance.StageId && row->QuestId == entrance.QuestId) {
        return FloorType::Entrance;
    }
    if (row->Type != QuestType::Quest) {
        return FloorType::Story;
    }
    return QuestMasterItemEx::IsBossQuest(row) ? FloorType::Boss : FloorType::Quest;
}

float TowerMapManager::HeightOf(FloorType type) const {
    const auto found = _disps.find(type);
    return found != _disps.end() && found->second.disp ? found->second.disp->Owner().SizeDelta().y : 0;
}

void TowerMapManager::MakeFloorInfos(std::vector<std::shared_ptr<Map::QuestData>>& quests) {
    // Cards of an earlier list go first, because their Id is an index into _floors, which is about
    // to be refilled.
    Dispose();
    _towerHeight = 0;
    // Sorts the caller's own list, which the scene relies on later. The stage decides, then the
    // quest: (2,1), (1,2), (1,1) becomes (1,1), (1,2), (2,1).
    std::ranges::stable_sort(quests, [](const auto& a, const auto& b) {
        return a->StageId() != b->StageId() ? a->StageId() < b->StageId() : a->QuestId() < b->QuestId();
    });
    if (quests.empty() || !quests.front()->Master()) {
        return;
    }
    const RefQuestMaster& entrance = *quests.front()->Master();
    // The tower as the tables have it, which may hold floors that the player cannot reach yet.
    std::map<std::pair<int, int>, float> heights;
    int rows = 0;
    for (const Row<RefQuestMaster>& row :
         RowsWhere(MasterManager::Current().QuestMasterItems->Questes, &RefQuestMaster::GroupId, entrance.GroupId)) {
        const float height = HeightOf(TypeOf(row, entrance));
        heights[{row->StageId, row->QuestId}] = height;
        // _towerHeight covers all rows of the group, while _base is sized by the given quests
        // alone. With five rows of height 200 and three quests, the first is 1000 and the second
        // 600.
        _towerHeight += height;
        ++rows;
    }
    float altitude = 0;
    for (int i = 0; i < static_cast<int>(quests.size()); ++i) {
        const std::shared_ptr<Map::QuestData>& quest = quests[i];
        // The altitude is the floor's lower edge, the sum of the heights beneath it: heights 300,
        // 200, 200 give altitudes 0, 300, 500 and a base of 700. The id equals the index in
        // _floors.
        FloorInfo floor{.id = i, .quest = quest, .altitude = altitude};
        floor.type = quest->Master() ? TypeOf(quest->Master(), entrance) : FloorType::Quest;
        const auto measured = heights.find({quest->StageId(), quest->QuestId()});
        floor.height = measured != heights.end() ? measured->second : HeightOf(floor.type);
        // Just the floor that completes the table's rows is final. With three quests out of five
        // rows none is, so the roof stays away.
        floor.final = i + 1 == rows;
        altitude += floor.height;
        _floors.push_back(floor);
    }
    _base->SetSizeDelta({_base->SizeDelta().x, altitude});
}

// Stacks foot, floors and top from the bottom up, so all three need their sizes first. A foot of
// 400, a base of 700 and a top of 600 put the base at 400, the top at 1100 and make the content
// 1700 high.
void TowerMapManager::PlaceContent() {
    const float bottom = _buttom->SizeDelta().y;
    const float base = _base->SizeDelta().y;
    _buttom->SetAnchoredPosition({_buttom->AnchoredPosition().x, 0});
    _base->SetAnchoredPosition({_base->AnchoredPosition().x, bottom});
    _top->SetAnchoredPosition({_top->AnchoredPosition().x, bottom + base});
    const Ref<Node> content = _scroll->Content();
    content->SetSizeDelta({content->SizeDelta().x, bottom + base + _top->SizeDelta().y});
}

void TowerMapManager::Ready(const Row<RefQuestMaster>& clear) {
    _openDirect.reset();
    const float h = _scroll->Owner().Size().y;
    // The two parts share one screen height: at 1000 and a ratio of 0.4 the top takes 600 and the
    // foot 400.
    _top->SetSizeDelta({_top->SizeDelta().x, h * (1 - _buttomScreenRatio)});
    _buttom->SetSizeDelta({_buttom->SizeDelta().x, h * _buttomScreenRatio});
    PlaceContent();
    if (_floors.empty()) {
        return;
    }
    const FloorInfo& last = _floors.back();
    // Focusing spawns the cards in view from the lowest up, so the last entry of _dispedFloor is
    // the highest card; the lines below depend on that.
    FocusFloor(last.id);
    if (!_dispedFloor.empty()) {
        _sdCharacter->Owner().SetParent(_dispedFloor.back()->AnchorSDCharacter(), Keep::Local);
        _sdCharacter->Owner().SetLocalPosition(Vec3(0));
    }
    // The motion goes by the progress: a top floor with id 4 gives 4 while it is open and 5 once
    // it is cleared.
    _sdMotionId = last.id + (last.quest->IsClear() ? 1 : 0);
    if (!clear) {
        ShowSD();
        return;
    }
    OpenDirectStack stack;
    const auto cleared = std::ranges::find_if(_floors, [&](const FloorInfo& floor) {
        return floor.quest->QuestId() == clear->QuestId && floor.quest->StageId() == clear->StageId;
    });
    const Ref<AnimatorCtrl> highest =
        _dispedFloor.empty() ? nullptr : _dispedFloor.back()->GetComponent<AnimatorCtrl>();
    // Clearing the final floor opens the roof. Otherwise the highest card opens and the one
    // beneath it plays the clear: with floor 2 cleared and floor 3 reached, 3 opens and 2 clears.
    if (cleared != _floors.end() && cleared->final) {
        stack.SetOpen(_roof);
        stack.SetClear(highest);
    } else {
        stack.SetOpen(highest);
        if (_dispedFloor.size() >= 2) {
            stack.SetClear(_dispedFloor[_dispedFloor.size() - 2]->GetComponent<AnimatorCtrl>());
        }
    }
    _openDirect = stack;
    _sdCharacter->Owner().SetActive(false);
}

void TowerMapManager::ShowSD() {
    if (_sdCharacter && !_floors.empty()) {
        _sdCharacter->Owner().SetActive(true);
        _sdCharacter->SetMotion(_sdMotionId);
    }
}

void TowerMapManager::FocusFloor(int index) {
    if (_floors.empty()) {
        return;
    }
    const FloorInfo& floor = _floors[std::clamp(index, 0, static_cast<int>(_floors.size()) - 1)];
    // The roof and the foot together are a screen high, so every floor's top lies within the scroll's range.
    const Ref<Node> content = _scroll->Content();
    // Puts the floor's upper edge at the foot's height on the screen. For altitude 500 and height
    // 200 the content moves to -700; with a foot of 400 the view then starts at 300, and the edge
    // at 700 lies 400 above it.
    content->SetAnchoredPosition({content->AnchoredPosition().x, -(floor.altitude + floor.height)});
    OnUpdateScroll();
}

void TowerMapManager::OnUpdateScroll() {
    const Ref<Node> content = _scroll->Content();
    const float s = content->AnchoredPosition().y;
    _screen = _scroll->Owner().Size();
    const float d = _towerHeight + _top->SizeDelta().y + _buttom->SizeDelta().y - _screen.y;
    if (_enviroment) {
        // The background follows the scroll instead of playing.
        _enviroment->SetEnabled(true);
        // The scrolled share of the whole tower is the time in the animation. With d at 1000 and s
        // at -700 it is 0.7. As d counts floors not reached yet, the background does not arrive at
        // its end before the player does.
        _enviroment->Play("Enviroment", 0, d > 0 ? std::abs(s / d) : 0);
        // A step of zero applies the pose of that time without moving on, and disabling the
        // animator then holds it.
        _enviroment->Update(0);
        _enviroment->SetEnabled(false);
    }
    // The view's edges in the floors' own altitudes, which start above the foot: s at -700, a foot
    // of 400 and a screen of 1000 give 300 to 1300. A floor that merely touches an edge counts as
    // inside.
    const float lower = -s - _buttom->SizeDelta().y;
    const float upper = lower + _screen.y;
    const auto inside = [&](const FloorInfo& floor) {
        return floor.altitude + floor.height >= lower && floor.altitude <= upper;
    };
    // Runs backwards so that erasing an entry does not shift those still to be visited. Old floors
    // go back to the pool before new ones are taken from it.
    for (int i = static_cast<int>(_dispedFloor.size()) - 1; i >= 0; --i) {
        const Ref<TowerMapFloor> shown = _dispedFloor[i];
        if (shown && inside(_floors[shown->Id])) {
            continue;
        }
        if (shown) {
            Log::Warning("Delete Floor [{}] height = {}", shown->Id, _floors[shown->Id].altitude);
            ReleaseFloor(shown);
        }
        _dispedFloor.erase(_dispedFloor.begin() + i);
    }
    const FloorInfo* highest = nullptr;
    for (const FloorInfo& floor : _floors) {
        if (!inside(floor)) {
            continue;
        }
        highest = &floor;
        if (std::ranges::none_of(_dispedFloor, [&](const auto& shown) { return shown && shown->Id == floor.id; })) {
            AddFloorDisplay(floor);
        }
    }
    // _floors ascends, so highest is the topmost floor in view; the roof shows when that one is
    // final and cleared.
    _roof->Owner().SetActive(highest && highest->final && highest->quest->IsClear());
}

void TowerMapManager::KeepSD(const Ref<TowerMapFloor>& floor) const {
    // The guide stands on a floor only as its guest: she stays when the floor goes.
    if (_sdCharacter && _sdCharacter->Owner().Parent() == floor->AnchorSDCharacter()) {
        _sdCharacter->Owner().SetParent(_top, Keep::Local);
        _sdCharacter->Owner().SetActive(false);
    }
}

void TowerMapManager::StandSD(const Ref<TowerMapFloor>& floor) {
    // Back on the top floor when it comes into view again, where she stood before it left.
    if (!_sdCharacter || _floors.empty() || floor->Id != _floors.back().id || _sdCharacter->Owner().Parent() != _top) {
        return;
    }
    _sdCharacter->Owner().SetParent(floor->AnchorSDCharacter(), Keep::Local);
    _sdCharacter->Owner().SetLocalPosition(Vec3(0));
    if (!ExistOpenDirect()) {
        ShowSD();
    }
}

void TowerMapManager::ReleaseFloor(const Ref<TowerMapFloor>& floor) const {
    // The guide has to leave before the despawn, or she would go into the pool with the card.
    // Removing the entry from _dispedFloor is left to the caller.
    KeepSD(floor);
    floor->Dispose();
    _pooler->Despawn(Ref<Node>(&floor->Owner()));
}

void TowerMapManager::AddFloorDisplay(const FloorInfo& floor) {
    const auto found = _disps.find(floor.type);
    if (found == _disps.end() || !found->second.disp) {
        Log::Warning("The tower has no floor of the kind {}", EnumName(floor.type));
        return;
    }
    const Ref<Node> made = _pooler->Spawn(Ref<Node>(&found->second.disp->Owner()), _base);
    const Ref<TowerMapFloor> disp = made ? made->GetComponent<TowerMapFloor>() : nullptr;
    if (!disp) {
        return;
    }
    made->SetAnchoredPosition({made->AnchoredPosition().x, floor.altitude});
    disp->SetData(floor.quest);
    if (const Ref<UIButtonObj> button = made->GetComponent<UIButtonObj>()) {
        // The listener holds the quest itself, since the FloorInfo lives in _floors and is gone
        // after Dispose.
        const std::shared_ptr<Map::QuestData> quest = floor.quest;
        button->SetListener(Bind(this, [this, quest] {
            if (Enable() && OnSelected) {
                OnSelected(quest);
            }
        }));
    }
    if (const Ref<TowerMapDecoration> decoration = disp->Decoration(); decoration && !_floorDecorateKeys.empty()) {
        // Floors beyond the keys take the last one: with three keys, floor 5 uses the key at index
        // 2.
        decoration->SetDecoration(
            _floorDecorateKeys[std::clamp(floor.id, 0, static_cast<int>(_floorDecorateKeys.size()) - 1)]);
    }
    // Set before the card enters _dispedFloor and before StandSD, as both the scroll update and
    // StandSD find the floor by it.
    disp->Id = floor.id;
    disp->SetSortingOrder(floor.id);
    disp->SetFloorLabel(Format(MainTexts::GetCommonTxt("Floor"), floor.id + 1));
    // Higher floors come earlier among the siblings: of five floors, id 0 asks for index 5 and id
    // 4 for index 1.
    made->SetSiblingIndex(static_cast<int>(_floors.size()) - floor.id);
    _dispedFloor.push_back(disp);
    made->SetActive(true);
    StandSD(disp);
    ItemIconDistributor::Apply();
    Log::Warning("Make Floor [{}] height = {}", floor.id, floor.altitude);
}

void TowerMapManager::PlayOpen() {
    _thread.Stop();
    _thread = StartRoutine(OpenDirection());
}

Routine TowerMapManager::OpenDirection() {
    if (_openDirect) {
        // A copy, so the animators stay at hand through the waits even if _openDirect is reset
        // meanwhile.
        const OpenDirectStack stack = *_openDirect;
        if (stack._clear) {
            stack._clear->Play("Clear");
            if (_waitClearDirect) {
                // The wait also ends when the animator is gone. Without _waitClearDirect the clear
                // and the opening run together.
                co_await While([clear = stack._clear] { return clear && clear->IsPlaying(); });
            }
        }
        if (stack._open) {
            stack._open->Owner().SetActive(true);
            stack._open->Play("Open");
            co_await While([open = stack._open] { return open && open->IsPlaying(); });
        }
    }
    // From here on WhenEnabled and StandSD may show the guide again.
    _openDirect.reset();
    ShowSD();
    _thread = nullptr;
}

void TowerMapManager::Dispose() {
    _floors.clear();
    // The member list is emptied before the first card is destroyed, so it never holds an Id
    // without its floor. Cards are destroyed here, not returned to the pool.
    for (const Ref<TowerMapFloor>& floor : std::exchange(_dispedFloor, {})) {
        if (floor) {
            KeepSD(floor);
            floor->Dispose();
            Destroy(floor->Owner());
        }
    }
    _thread.Stop();
}

} // namespace Tamsel::Events
