/*
 * Draws player icons that may arrive late, a countdown and a running contribution total. Icon
 * receivers wait in the player's own event while the load runs, and each then checks that its
 * entry still shows that player. The countdown rewrites its text when the whole seconds change or
 * a new limit is set. The total gathers points between pops and starts afresh after each one.
 */
#include "multiplayer/battle/MultiEventManager.h"

#include "engine/core/Time.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/managers/PlayerCharacterMasterManager.h"
#include "util/playback/PlayModule.h"

#include <cmath>

namespace Tamsel::Multi {

// The own player's icon, and a log entry's.

void UserIconCtrl::Show(int userId) {
    // A new int on each call makes the receivers of earlier calls expire, even when the same
    // player is shown again.
    _disp = std::make_shared<int>(userId);
    if (_icon) {
        _icon->Owner().SetActive(false);
    }
}

void UserIconCtrl::OnIconLoaded(int userId, const std::shared_ptr<const Sprite>& sprite) const {
    if (userId == DispUserId() && _icon) {
        _icon->SetSprite(sprite);
        _icon->Owner().SetActive(true);
    }
}

Action<int, std::shared_ptr<const Sprite>> UserIconCtrl::Receiver() const {
    return [icon = _icon, disp = std::weak_ptr<int>(_disp)](int userId, std::shared_ptr<const Sprite> sprite) {
        const std::shared_ptr<int> shown = disp.lock();
        if (shown && *shown == userId && icon) {
            icon->SetSprite(std::move(sprite));
            icon->Owner().SetActive(true);
        }
    };
}

void JoineUser::ApplyIcon(Action<int, std::shared_ptr<const Sprite>> receiver) {
    if (!receiver) {
        return;
    }
    if (Icon.IsLoaded()) {
        receiver(UserId(), Icon.Resource());
        return;
    }
    // Queued before the load starts, so that a load ending at once still finds the receiver. While
    // Data is set, later callers just join the queue.
    _onLoaded.Add(std::move(receiver));
    if (!Icon.Data) {
        LoadIcon();
    }
}

void JoineUser::ApplyIcon(UserIconCtrl& icon) {
    // Show must come first, because the receiver watches the marker that Show creates.
    icon.Show(UserId());
    ApplyIcon(icon.Receiver());
}

void JoineUser::LoadIcon() {
    const std::string path =
        PlayerCharacterMasterManager::GetIconAssetPath(Response.FavoriteCharaId, Response.FavoriteDressId);
    // The weak pointer keeps a pending load from holding the player alive; if he is gone, the
    // result is dropped.
    Icon.Load(path, [weak = weak_from_this()](AssetHandle<Sprite> sprite) {
        if (const std::shared_ptr<JoineUser> user = weak.lock()) {
            // The receivers leave before they are called, so that one of them may ask again.
            Event<int, std::shared_ptr<const Sprite>> waiting = std::move(user->_onLoaded);
            user->_onLoaded = {};
            waiting(user->UserId(), sprite);
        }
    });
}

// The remaining time and the contribution pop.

void TimeCounter::Refine(Describer<TimeCounter>& type) {
    type["Counter"].optional = true;
    type["Format"].optional = true;
}

void ContributionPop::Refine(Describer<ContributionPop>& type) {
    type["_anime"].optional = true;
    type["_contribution"].optional = true;
    type["_format"].optional = true;
}

void TimeCounter::SetLimit(float limit, float now) {
    // No clamped second count equals -1, so Redraw writes the text even if the new limit gives the
    // same seconds.
    UpdatedSec = -1;
    RemainSec = limit - now;
    Redraw();
}

void TimeCounter::Advance(float seconds) {
    if (RemainSec > 0) {
        RemainSec -= seconds;
        Redraw();
    }
}

void TimeCounter::Redraw() {
    if (!Counter) {
        return;
    }
    RemainSec = std::max(RemainSec, 0.0f);
    // Rounding up leaves zero for the real end: with the default format 61.2 s shows 01:02, and
    // 0.3 s still shows 00:01.
    const int whole = static_cast<int>(std::ceil(RemainSec));
    if (whole == UpdatedSec) {
        return;
    }
    Counter->SetText(Engine::Format(Format, whole / 60, whole % 60));
    UpdatedSec = whole;
}

void ContributionPop::Add(const Message::ContributionResponse& response) {
    if (PopContribution) {
        // Only the points add up; the other fields stay those of the first response. 30 and then
        // 20 pop as 50.
        PopContribution->Contribution += response.Contribution;
    } else {
        PopContribution = response;
    }
}

void ContributionPop::Pop() {
    if (!PopContribution) {
        return;
    }
    if (_contribution) {
        _contribution->SetText(Engine::Format(_format, PopContribution->Contribution));
    }
    if (const Ref<PlayModuleCtrlObjectBase> anime = _anime) {
        anime->Owner().SetActive(true);
        anime->Play();
        anime->OnAnimationEnd().Add([anime] {
            if (anime) {
                anime->Owner().SetActive(false);
            }
        });
    }
    // Reached even without a text or an animation, so points are never carried into a second pop.
    PopContribution.reset();
}

} // namespace Tamsel::Multi
