/*
 * Connects the lists of the character section to what a tap does: a character's id goes out on an
 * event, while an illustration is loaded and shown here. Each cell that a list lays out passes
 * through a set handler, which forwards its taps. One routine handle covers the picture on show,
 * so a new tap, a hide or a disable ends a load still waited for.
 */
#include "outgame/archive/characters/ArchiveCharacterController.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "outgame/archive/characters/ArchiveCharacterCells.h"
#include "outgame/archive/characters/ArchiveCharacterUI.h"
#include "ui/lists/ReusableListView.h"

namespace Tamsel::Archive {

DESCRIBE(ArchiveCharacterController) {
    FIELDS(_archiveCharacterUI, _specialIllustTapArea, _specialIllustImage);
}

void ArchiveCharacterController::WhenCreated() {
    // Subscribed once at creation and not in Init, which runs on each entry and would add the
    // handlers again.
    _archiveCharacterUI->CharacterListView()->OnSetCell.Add(this, &ArchiveCharacterController::OnCharacterSet);
    _archiveCharacterUI->SpecialIllustListView()->OnSetCell.Add(this, &ArchiveCharacterController::OnSpecialIllustSet);
}

void ArchiveCharacterController::Init() {
    // New lists on each entry pick up what the player has gained since the last one.
    _archiveCharacterList = std::make_shared<ArchiveCharacterList>();
    _archiveSpecialIllustList = std::make_shared<ArchiveSpecialIllustList>();
    _archiveCharacterUI->Init(_archiveCharacterList, _archiveSpecialIllustList);
    HideSpecialIllust();
    _specialIllustTapArea->OnClick.Set(Bind(this, &ArchiveCharacterController::HideSpecialIllust));
}

void ArchiveCharacterController::WhenDisabled() {
    _cellTaps.Dispose();
    _showing.Stop();
    _specialIllustTapArea->OnClick.Clear();
}

void ArchiveCharacterController::HideSpecialIllust() {
    // Stopped first, or a picture still loading would appear after it was dismissed.
    _showing.Stop();
    _specialIllustImage->Owner().SetActive(false);
    _specialIllustTapArea->Owner().SetActive(false);
}

void ArchiveCharacterController::OnCharacterSet(int, const Ref<Node>& cell) {
    if (const Ref<ArchiveCharacterIconUI> icon = cell ? cell->GetComponent<ArchiveCharacterIconUI>() : nullptr) {
        _cellTaps.Forward(cell, icon->OnTapArea().Add(this, [this](const ArchiveCharacterData& data) {
            _iconTapSubject(data._charaId);
        }));
    }
}

void ArchiveCharacterController::OnSpecialIllustSet(int, const Ref<Node>& cell) {
    if (const Ref<ArchiveSpecialIllustIconUI> icon =
            cell ? cell->GetComponent<ArchiveSpecialIllustIconUI>() : nullptr) {
        _cellTaps.Forward(cell, icon->OnTapArea().Add(this, [this](const ArchiveSpecialIllustDataPtr& data) {
            // The last tap wins: an earlier picture that arrives late is not shown over it.
            _showing.Stop();
            _showing = StartRoutine(LoadSpecialIllust(data));
        }));
    }
}

Routine ArchiveCharacterController::LoadSpecialIllust(ArchiveSpecialIllustDataPtr data) {
    data->GetSprite();
    // A picture loaded before passes without a wait. The routine's own pointer keeps the entry
    // alive meanwhile, as the load holds only a weak one.
    co_await Until([data] { return !data->IsSpriteLoading(); });
    _specialIllustImage->SetSprite(data->Sprite());
    _specialIllustImage->Owner().SetActive(true);
    _specialIllustTapArea->Owner().SetActive(true);
}

} // namespace Tamsel::Archive
