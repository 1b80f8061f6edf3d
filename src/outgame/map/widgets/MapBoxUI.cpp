/*
 * Fills an island box from its loaded data and passes taps on as events. InitMapBoxUI waits for
 * the data, sets marks, picture and names, then hands each difficulty that exists to
 * InitDifficulty, which ties a button to its map. Presses leave through two events, one for the
 * box itself and one carrying the map picked. WorldMapUI makes the boxes from a prefab under its
 * anchor.
 */
#include "outgame/map/widgets/MapBoxUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/QuestEnums.h"
#include "outgame/map/model/MapBoxData.h"
#include "ui/buttons/Refusal.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Map {
namespace {

/// Sets the text and shows its node exactly when it is not empty.
bool ShowText(const Ref<Text>& label, const std::string& text) {
    ComponentEx::SetText(label, text);
    ComponentEx::SetActive(label, !text.empty());
    // A missing label also gives false, so the caller learns whether something is really on show.
    return label && !text.empty();
}

} // namespace

DESCRIBE(MapBoxUI) {
    FIELDS(_tapArea, _mapProgressInfo, _mapImage, _normalParent, _hardParent, _difficultyNormal, _difficultyHard);
    OPTIONAL_FIELDS(_openUI, _closeUI, _mapTitleText, _mapNameText, _mapSubNameText, _mapNameLine);
}

DESCRIBE(WorldMapUI) {
    FIELDS(_mapBoxPrefab, _mapBoxAnchor);
}

Routine MapBoxUI::InitMapBoxUI(std::shared_ptr<WorldMapData> island) {
    const std::shared_ptr<MapBoxData> box = island->MapBoxData();
    // Everything below is read from the box, so the filling starts once its loading has ended.
    co_await Until([box] { return !box->isLoading(); });

    using enum ProgressStatus;
    const ProgressStatus progress = box->MapGroupProgress();
    // The flags exclude one another, so at most one mark shows; a locked island matches none and
    // shows no mark.
    _mapProgressInfo.SetIcons(progress == New, progress == Cleared, progress == Complete);

    _mapImage->SetSprite(box->MapSprite());
    ShowText(_mapTitleText, box->MapTitle());
    const bool name = ShowText(_mapNameText, box->MapName());
    const bool subName = ShowText(_mapSubNameText, box->MapSubName());
    // The line belongs to a pair of names: with a name but an empty sub name it is hidden.
    ComponentEx::SetActive(_mapNameLine, name && subName);

    if (box->NormalDto()) {
        // Normal gets neither a new mark nor a lock, whatever its progress; hard below takes both
        // from its progress.
        InitDifficulty(_difficultyNormal, _normalParent, false, box->NormalProgress(), false, box->MapGroupId(),
                       box->NormalMapId());
    } else {
        _normalParent->SetActive(false);
    }
    if (box->HardDto()) {
        InitDifficulty(_difficultyHard, _hardParent, box->HardProgress() == New, box->HardProgress(), true,
                       box->MapGroupId(), box->HardMapId());
    } else {
        _hardParent->SetActive(false);
    }
    _tapArea.SetListener(Bind(this, [this] { _mapTapSubject(); }));
    co_await NextFrame();
}

void MapBoxUI::InitDifficulty(DifficultyButtonUI& button, const Ref<Node>& parent, bool isNew, ProgressStatus progress,
                              bool lockable, int mapGroupId, int mapId) {
    parent->SetActive(true);
    button.MapProgressInfo().SetIcons(isNew, progress == ProgressStatus::Cleared, progress == ProgressStatus::Complete);
    if (lockable) {
        const bool locked = progress == ProgressStatus::Locked;
        ComponentEx::SetActiveSafe(button.LockButtonIcon(), locked);
        ComponentEx::SetActive(button.ButtonImage(), !locked);
        // Opened, a locked map would have nothing to show, and the world would come back without a word.
        button._difficultyButton.SetEnable(!locked);
        // One member is enough to hold this subscription, because hard is the one difficulty
        // passed as lockable.
        _lockedHard = Refusal::SoundWhenLocked(button.DifficultyButton());
    }
    // The ids are copied into the listener, so a press sends those given at this filling.
    const SelectMapData pick{mapGroupId, mapId};
    button._difficultyButton.SetListener(Bind(this, [this, pick] { _difficultySubject(pick); }));
}

void MapBoxUI::OpenWindow(bool isOpen) {
    ComponentEx::SetActiveSafe(_openUI, isOpen);
    ComponentEx::SetActiveSafe(_closeUI, !isOpen);
}

Ref<MapBoxUI> WorldMapUI::CreateMapBoxUI() const {
    return Instantiate(_mapBoxPrefab, _mapBoxAnchor);
}

} // namespace Tamsel::Map
