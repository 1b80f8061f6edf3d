/*
 * Holds the parts of the character detail screen and looks after those that change: the strip of
 * costume icons, whose length ResetDressIcons adjusts, and the listeners, animators and toggles
 * that Dispose lets go. The strip's icons are made from one prefab, and each takes its click
 * action through its own Init. Filling the texts and images is left to users of the class.
 */
#include "outgame/characters/detail/view/CharacterDetailUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/characters/detail/parts/Tags.h"
#include "outgame/characters/detail/proficiency/ProficiencyDetailUI.h"
#include "outgame/characters/detail/view/DetailToggles.h"
#include "outgame/equipment/EquipIcon.h"
#include "ui/icons/characters/UICharaImage.h"
#include "ui/models/ModelViews.h"
#include "util/extensions/ComponentEx.h"
#include "util/input/ButtonEx.h"
#include "util/input/PinchManager.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::CharacterDetail {

DESCRIBE(DressIcon) {
    FIELDS(CharaIcon, Button, Selected);
}

DESCRIBE(CharacterDetailUI) {
    FIELDS(SpineAnchor, SortingLayer, SortingOrder, ChangeModeButton, StatusAnimator, ProfileAnimator, BottomAnimator,
           CharacterTapArea, _pinchManager, _pinchLimitCharaScale, NameText, VoiceActorNameText, RarityImage,
           ElementImage, RoleIconImage, RoleNameText, LevelValueText, TotalStatusValueText, HpValueText, AtkValueText,
           DefValueText, HealValueText, CriticalRatioValueText, CriticalScaleValueText, HpAdditionValueText,
           AtkAdditionValueText, DefAdditionValueText, HealAdditionValueText, CriticalRatioAdditionValueText,
           CriticalScaleAdditionValueText, ProficiencyUI, ProficiencyDetailButton, EquipButton, EquipIcon,
           StanceNoDataObject, StanceInfoUI, SexTag, GraduateTag, JobTag, HairstyleTag, PersonalitiesTagContainer,
           FeatureTagContainer, OptionTagContainer, CaptionText, ProfileVoiceActorNameText, FavoriteToggle,
           SupporterToggle, ScenarioButton, CostumeButton, ResonanceBoardButton, SkillDetailButton, StanceDetailButton,
           VoiceButton, IllustButton, OpenViewerButton, CloseViewerButton, DressContents, DressIconAnchor,
           DressIconPrefab);
    type.States("StatusAnimator", {"Idle", "FrameIn", "FrameOut"});
    type.States("ProfileAnimator", {"Idle", "FrameIn", "FrameOut"});
    type.States("BottomAnimator", {"Idle", "FrameIn", "FrameOut"});
}

void DressIcon::Init(Action<> onClicked) {
    // Clears first, so that calling Init again on a kept icon does not leave two actions on one
    // button.
    ButtonEx::RemoveAllListeners(Button);
    // The subscription is stored in the icon, which ties the click to the icon's own Init and
    // Dispose.
    _click = ButtonEx::SetOnClick(Button, std::move(onClicked));
}

void DressIcon::Dispose() {
    CharaIcon->Dispose();
    _click = {};
    ButtonEx::RemoveAllListeners(Button);
}

void CharacterDetailUI::ResetDressIcons(int dressCount) {
    // Clamped before the cast: -1 would otherwise become a huge unsigned number and the first loop
    // would go on making icons. A negative count therefore empties the strip.
    const auto count = static_cast<size_t>(std::max(dressCount, 0));
    // At most one of the two loops runs. From 3 icons to 5, two are added at the end; from 5 to 2,
    // the last three go. Icons that remain keep their content and click action, so the caller has
    // to set them up anew.
    while (DressIcons.size() < count) {
        DressIcons.push_back(Instantiate(DressIconPrefab, DressIconAnchor));
    }
    while (DressIcons.size() > count) {
        // A copy, because `pop_back` destroys the list's own reference while the node is still
        // needed below.
        const Ref<DressIcon> icon = DressIcons.back();
        DressIcons.pop_back();
        // Taken out of the strip first, so the anchor no longer counts it as a child whenever the
        // node itself goes.
        icon->Owner().SetParent(nullptr);
        ComponentEx::DestroyNode(icon);
    }
}

void CharacterDetailUI::Dispose() {
    for (const Ref<Button>& button :
         {ChangeModeButton, ProficiencyDetailButton, EquipButton, ScenarioButton, CostumeButton, ResonanceBoardButton,
          SkillDetailButton, StanceDetailButton, VoiceButton, IllustButton, OpenViewerButton, CloseViewerButton}) {
        ButtonEx::RemoveAllListeners(button);
    }
    for (const Ref<AnimatorCtrl>& animator : {StatusAnimator, ProfileAnimator, BottomAnimator}) {
        animator->Dispose();
    }
    FavoriteToggle->Dispose();
    SupporterToggle->Dispose();
    for (const Ref<DressIcon>& icon : DressIcons) {
        // An entry may refer to an icon that has already been destroyed. The list itself is not
        // emptied, so a later ResetDressIcons still counts these entries.
        if (icon) {
            icon->Dispose();
        }
    }
}

} // namespace Tamsel::CharacterDetail
