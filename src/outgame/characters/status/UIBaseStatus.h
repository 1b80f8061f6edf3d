#pragma once

#include "Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel::Battle::Presentation {
class ProficiencyDescriptor;
} // namespace Tamsel::Battle::Presentation

namespace Tamsel {

class IStatusUIParamPack;
class UIActDisplay;
class UIStatusNumberBase;

/// The status of a character or a piece of equipment, against which a candidate's can be set. Every part is optional.
class UIBaseStatus : public Component {
    DESCRIBED(UIBaseStatus, Component);

public:
    /// Null changes nothing.
    virtual void Apply(const IStatusUIParamPack* param);
    virtual void BeginDiff(const IStatusUIParamPack& param);
    virtual void EndDiff();

private:
    /// Writes the name, and hands each number its value.
    void Show(const IStatusUIParamPack& param, void (UIStatusNumberBase::*give)(int));

    Ref<Text> _name;
    Ref<UIActDisplay> _act;
    Ref<UIStatusNumberBase> _hp;
    Ref<UIStatusNumberBase> _atk;
    Ref<UIStatusNumberBase> _def;
    Ref<UIStatusNumberBase> _heal;
    Ref<UIStatusNumberBase> _cr;
    Ref<UIStatusNumberBase> _crd;
    Ref<UIStatusNumberBase> _combat;
    Ref<Battle::Presentation::ProficiencyDescriptor> _proficiency;
};

} // namespace Tamsel
