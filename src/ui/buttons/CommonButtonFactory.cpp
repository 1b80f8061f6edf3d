/*
 * Lends buttons from a pool and takes them back. GenerateButton spawns one from the template,
 * undoes what an earlier borrower changed, then applies the label and the look of the kind.
 * ReleseButton unhooks the borrower before the button returns to the pool.
 */
#include "ui/buttons/CommonButtonFactory.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "ui/buttons/OnClickSoundPlayer.h"
#include "util/extensions/FindFirst.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel {

DESCRIBE(CommonButtonFactory) {
    FIELDS(_template, _settings, _pooler);
}

Ref<UIButtonObj> CommonButtonFactory::GenerateButton(CommonButtonKind kind, const std::string& text,
                                                     const Ref<Node>& parent, std::optional<Vec2> size) {
    const Ref<UIButtonObj> button = _pooler->Spawn(_template, parent);

    // The last borrower may have named it, or anchored, placed and scaled it for a place of its own.
    Node& made = button->Owner();
    const Node& original = _template->Owner();
    made.SetName(original.Name());
    made.SetAnchors(original.AnchorMin(), original.AnchorMax());
    made.SetPivot(original.Pivot());
    made.SetAnchoredPosition(original.AnchoredPosition());
    made.SetLocalScale(original.LocalScale());
    // A given size replaces the template's size delta, so a reused button does not keep its last
    // size.
    made.SetSizeDelta(size.value_or(original.SizeDelta()));
    button->SetText(text);
    if (const BtnSetting* setting = Get(kind)) {
        button->SetNormalSprite(setting->Normal);
        button->SetPressingSprite(setting->Pressing);
        if (const auto sound = button->GetComponent<OnClickSoundPlayer>()) {
            sound->SetSEOverride(setting->Se);
        }
    }
    // An earlier borrower may have disabled or hidden the button, so both states are set on every
    // loan.
    button->SetEnable(true);
    button->SetActive(true);
    return button;
}

void CommonButtonFactory::ReleseButton(const Ref<UIButtonObj>& button) {
    if (button) {
        // Without this the pooled button would keep its borrower's callback into the next loan.
        button->SetListener(nullptr);
        _pooler->Despawn(button);
    }
}

const CommonButtonFactory::BtnSetting* CommonButtonFactory::Get(CommonButtonKind kind) const {
    return FindFirst(_settings, &BtnSetting::Kind, kind);
}

} // namespace Tamsel
