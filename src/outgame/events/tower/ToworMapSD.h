#pragma once

#include "Prelude.h"

namespace Tamsel {
class AnimatorCtrl;
} // namespace Tamsel

namespace Tamsel::Events {

/// The little guide on the tower's highest floor, who moves as the player climbs.
class ToworMapSD : public Component {
    DESCRIBED(ToworMapSD, Component);

public:
    struct Mositons {
        Ref<AnimatorCtrl> _sdChara;
        std::string _str;

        RECORD(Mositons, _sdChara, _str);
    };

    struct MositonSet {
        std::string _key;
        std::string _baseAnimaName;
        std::vector<Mositons> _motions;

        RECORD(MositonSet, _key, _baseAnimaName, _motions);
    };

    /// The motions for that far up the tower; beyond the last, the last.
    void SetMotion(int order);

private:
    std::vector<std::string> _floorMotion;
    std::vector<MositonSet> _mositonsPacks;
    Ref<AnimatorCtrl> _baseAnimator;
};

} // namespace Tamsel::Events
