/*
 * Turns the tags of a description into label nodes under an anchor. MakeUITags copies the template
 * node once per tag, and each copy then gets a frame sprite chosen by the tag's side and the tag's
 * text. Labels are added to those already there, so a caller that wants to replace a description
 * calls Clear first. The layout is marked once after the whole batch; a caller of MakeUITag alone
 * has to call RePaint itself.
 */
#include "battle/combat/efficacy/BattleEfficacyTagSettings.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"

namespace Tamsel::Battle::Combat {

DESCRIBE(BattleEfficacyTagUI) {
    FIELDS(_text);
    OPTIONAL_FIELDS(_frame);
}

DESCRIBE(BattleEfficacyTagSettings) {
    FIELDS(_node);
    OPTIONAL_FIELDS(_frames);
}

void BattleEfficacyTagUI::SetText(std::string_view text) {
    if (_text) {
        _text->SetText(text);
    }
}

void BattleEfficacyTagUI::SetFrame(std::shared_ptr<const Sprite> frame) {
    if (_frame) {
        _frame->SetSprite(std::move(frame));
    }
}

void BattleEfficacyTagSettings::Clear(const Ref<Node>& anchor) const {
    if (!anchor) {
        return;
    }
    // Labels are found by their component, so other children of the anchor stay. Inactive ones are
    // included, or a hidden label would survive and show up beside the next description.
    for (const Ref<BattleEfficacyTagUI>& label :
         anchor->GetComponentsInChildren<BattleEfficacyTagUI>(Inactive::Include)) {
        Destroy(label->Owner());
    }
}

void BattleEfficacyTagSettings::MakeUITags(const std::vector<std::shared_ptr<EfficacyTagNode>>& tags,
                                           const Ref<Node>& anchor) const {
    if (!anchor) {
        return;
    }
    for (const std::shared_ptr<EfficacyTagNode>& tag : tags) {
        if (tag) {
            MakeUITag(*tag, anchor);
        }
    }
    RePaint(anchor);
}

void BattleEfficacyTagSettings::RePaint(const Ref<Node>& anchor) {
    if (anchor) {
        Layout::MarkDirty(*anchor);
    }
}

Ref<BattleEfficacyTagUI> BattleEfficacyTagSettings::MakeUITag(const EfficacyTagNode& tag,
                                                              const Ref<Node>& anchor) const {
    if (!_node || !anchor) {
        return nullptr;
    }
    const Ref<BattleEfficacyTagUI> label = Instantiate(_node, anchor)->GetComponent<BattleEfficacyTagUI>();
    if (label) {
        // A side without an entry in the frame list yields a null sprite, which is passed on as it
        // is.
        label->SetFrame(FidnFrame(tag.Target()));
        label->SetText(tag.GetText());
    }
    return label;
}

std::shared_ptr<const Sprite> BattleEfficacyTagSettings::FidnFrame(BattleTargetTag target) const {
    for (const Frame& frame : _frames) {
        if (frame.target == target) {
            return frame.frame;
        }
    }
    return nullptr;
}

} // namespace Tamsel::Battle::Combat
