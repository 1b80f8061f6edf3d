/*
 * Builds a row of treasure boxes from the result's drops, then plays them in two phases: a
 * staggered entrance and an opening one box at a time. Ready fills the list that Open walks, and
 * starts with Dispose so that a repeated call begins with an empty row. Skip only raises a flag,
 * which the opening phase checks between boxes and on each frame of an ordinary one.
 */
#include "battle/presentation/result/ResultDropItemsModule.h"

#include "app/main/GameMainManager.h"
#include "battle/core/settings/OtherSettings.h"
#include "battle/presentation/result/ResultDropItemIcon.h"
#include "engine/reflect/Describe.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "ui/factories/IncreaseDispFactory.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(ResultDropItemsModule) {
    FIELDS(_tbSetting, _dropGroupTypeSetting, _itemFolder, _specialAnchor);
    OPTIONAL_FIELDS(_dispLimit, _animator, _playOut, _secInSpan, _secOpenBegin, _emptyUI);
}

void ResultDropItemsModule::Ready(const std::shared_ptr<const IResultDto>& data) {
    Dispose();
    if (_emptyUI) {
        _emptyUI->SetActive(false);
    }
    if (!data) {
        return;
    }
    const Ref<GameMainManager> main = GameMainManager::Instance();
    for (const auto& drop : data->DropDtos()) {
        // The limit counts boxes made, not drops read: a drop passed over for want of a chest or a
        // box prefab takes no place.
        if (static_cast<int>(_itemIcons.size()) >= _dispLimit) {
            break;
        }
        const auto* chest = (*_tbSetting)[drop->ChestId()];
        if (!chest || !chest->ResultBox) {
            continue;
        }
        const Ref<Node> box = Instantiate(chest->ResultBox, _itemFolder);
        box->SetLocalScale(chest->ResultBox->LocalScale());
        const Ref<ResultDropItemIcon> icon = box->GetComponent<ResultDropItemIcon>();
        // A prefab without the icon component cannot be played, so its instance is removed again
        // and not counted.
        if (!icon) {
            Engine::Destroy(box);
            continue;
        }
        icon->Ready(drop, *_dropGroupTypeSetting);
        if (const int ratio = data->GetIncreaseRatio(drop->Item()); ratio > 0 && main && main->IncreaseDispFactory()) {
            main->IncreaseDispFactory()->Use(Ref<Node>(&icon->Owner()), ratio);
        }
        _itemIcons.push_back(icon);
    }
    if (_emptyUI) {
        _emptyUI->SetActive(_itemIcons.empty());
    }
    ItemIconDistributor::Apply();
}

Routine ResultDropItemsModule::Open() {
    if (_animator) {
        co_await _animator->PlayToEnd("In");
    }
    co_await OpenSequence();
}

Routine ResultDropItemsModule::OpenSequence() {
    _entering = 0;
    for (size_t i = 0; i < _itemIcons.size(); ++i) {
        const Ref<ResultDropItemIcon>& icon = _itemIcons[i];
        // Each box starts one span after the previous: at 0.1 the third one waits 0.2 seconds.
        // Only boxes that really play are counted, since no end would arrive to lower the count
        // for the others.
        icon->In(static_cast<float>(i) * _secInSpan);
        if (icon->IsPlaying()) {
            ++_entering;
            icon->OnAnimationEnd().Add([this] { --_entering; });
        }
    }
    co_await While([this] { return _entering > 0; });
    // A skip asked for during the entrance is forgotten here; one made in the pause that follows
    // still counts.
    SkipRequest = false;
    co_await Seconds(_secOpenBegin);
    for (const Ref<ResultDropItemIcon>& icon : _itemIcons) {
        if (!icon) {
            continue;
        }
        // This branch comes before the skip test. With a special box between two ordinary ones, a
        // skip during the first also jumps the third to its end, but the middle one is waited for.
        if (icon->DropDto && icon->DropDto->Special()) {
            icon->Special(_specialAnchor);
            co_await While([&icon] { return icon && icon->IsPlaying(); });
        } else if (SkipRequest) {
            icon->Skip();
        } else {
            icon->Open();
            while (icon && icon->IsPlaying()) {
                if (SkipRequest) {
                    icon->Skip();
                    break;
                }
                co_await NextFrame();
            }
        }
    }
}

void ResultDropItemsModule::Close() {
    if (_playOut && _animator) {
        _animator->Play("Out", 0.0f);
    }
}

void ResultDropItemsModule::Dispose() {
    for (const Ref<ResultDropItemIcon>& icon : _itemIcons) {
        if (icon) {
            icon->Dispose();
            icon->ReleaseItemIcon();
            Engine::Destroy(Ref<Node>(&icon->Owner()));
        }
    }
    _itemIcons.clear();
}

} // namespace Tamsel::Battle::Presentation
