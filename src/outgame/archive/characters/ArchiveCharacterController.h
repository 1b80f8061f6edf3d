#pragma once

#include "outgame/archive/ArchiveEntries.h"
#include "outgame/archive/ArchiveState.h"
#include "outgame/archive/characters/ArchiveCharacterData.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Tamsel::Archive {

class ArchiveCharacterUI;

/// The character section: the owned characters, whose tap opens a profile, and the owned special illustrations, whose
/// tap shows the picture full size until it is tapped away.
class ArchiveCharacterController final : public Component {
    DESCRIBED(ArchiveCharacterController, Component);

public:
    /// A character's id, when it is tapped.
    Event<int>& OnIconTap() { return _iconTapSubject; }
    /// Nothing in this section sends on it.
    Event<ArchiveState>& OnStateChange() { return _stateSubject; }

    /// Builds the lists anew from the player's data, on the character tab.
    void Init();
    /// For each character cell that a fill lays out.
    void OnCharacterSet(int index, const Ref<Node>& cell);
    /// For each illustration cell that a fill lays out.
    void OnSpecialIllustSet(int index, const Ref<Node>& cell);
    Routine LoadSpecialIllust(ArchiveSpecialIllustDataPtr data);

private:
    void WhenCreated() override;
    void WhenDisabled() override;
    void HideSpecialIllust();

    Ref<ArchiveCharacterUI> _archiveCharacterUI;
    Ref<Button> _specialIllustTapArea;
    Ref<Image> _specialIllustImage;
    std::shared_ptr<ArchiveCharacterList> _archiveCharacterList;
    std::shared_ptr<ArchiveSpecialIllustList> _archiveSpecialIllustList;
    /// One forwarding for each cell, however often a list is filled.
    CellTaps _cellTaps;
    RoutineHandle _showing;

    Event<int> _iconTapSubject;
    Event<ArchiveState> _stateSubject;
};

} // namespace Tamsel::Archive
