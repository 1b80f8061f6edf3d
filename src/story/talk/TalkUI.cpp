/*
 * Runs a typing balloon on top of its base class: Begin dresses the balloon for a line and hands
 * the text to the base, and Talk then waits for the typing to end before it shows the cursor. Init
 * has to run first, since it connects PlaySe to the base's text updates.
 */
#include "story/talk/TalkUI.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "sound/SeManager.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(TalkUI) {
    OPTIONAL_FIELDS(nameRoot, nameText, balloon, balloonSprites, animator, cursor, FontSettings);
    FIELDS(seCueName);
    METHODS(Talkz, Skip);
    type.States("animator", {"Show", "Hide"});
}

void TalkUI::Init() {
    Clear();
    OnUpdateText = Bind(this, &TalkUI::PlaySe);
    Hide();
}

Routine TalkUI::Talk(Serif serif) {
    Begin(serif);
    co_await Until([this] { return IsCompleteDisplayText(); });
    ComponentEx::SetActiveSafe(cursor, true);
}

void TalkUI::Show() {
    Owner().SetActive(true);
    // The node is activated first, because Hide switches it off when there is no animator.
    if (animator) {
        animator->Play("Show");
    }
}

void TalkUI::Hide() {
    if (animator) {
        animator->Play("Hide");
    } else {
        Owner().SetActive(false);
    }
}

void TalkUI::Clear() {
    Super::Clear();
    ComponentEx::SetText(nameText, "");
    ComponentEx::SetActiveSafe(cursor, false);
}

void TalkUI::PlaySe() const {
    if (!seCueName.empty()) {
        SeManager::Instance()->PlayIntroduction(seCueName);
    }
}

void TalkUI::Begin(const Serif& serif) {
    ComponentEx::SetText(nameText, serif.Name);
    ComponentEx::SetActiveSafe(nameRoot, serif.IsNameDisplay);
    if (balloon && !balloonSprites.empty()) {
        // The type is the index, Right 0 and Left 1. A list too short for it makes at() throw.
        balloon->SetSprite(balloonSprites.at(static_cast<size_t>(serif.Type)));
    }
    // Replaces a cue given through SetSe; a line without a cue is silent.
    seCueName = serif.CueName;
    Show();
    // The base's Clear is called directly, because this class's own would blank the name set
    // above.
    Super::Clear();
    Scenario = serif.Text;
    Super::Init();
}

} // namespace Tamsel
