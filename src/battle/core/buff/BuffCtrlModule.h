#pragma once

#include "battle/core/buff/BuffInfo.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/PanelEnums.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tamsel::Battle {

class BuffCtrl;
class BuffSetting;

/// Which chains a query visits, by their kind's setting.
class BuffMachModule {
public:
    virtual ~BuffMachModule() = default;

    /// A kind without a setting never matches.
    virtual bool Match(const BuffStatus& status) const = 0;

protected:
    std::shared_ptr<const BuffSetting> Infos() const;
};

class BuffAffectMachModule final : public BuffMachModule {
public:
    /// Every bit of it must be in the kind's; None matches every kind with a setting.
    BuffAffect Affect = BuffAffect::None;
    bool Match(const BuffStatus& status) const override;
};

class BuffCategoryMachModule final : public BuffMachModule {
public:
    BuffCategory Category = BuffCategory::None;
    bool Match(const BuffStatus& status) const override;
};

class BuffTimingMachModule final : public BuffMachModule {
public:
    BuffTiming Timing = BuffTiming::Always;
    bool Match(const BuffStatus& status) const override;
};

class BuffMatcher {
public:
    void Set(BuffAffect affect);

    /// The element is not used.
    void Set(BuffCategory category);
    void Set(BuffCategory category, Tamsel::Element element);
    void Set(BuffTiming timing);
    void Clear() { _current = nullptr; }
    bool Match(const BuffStatus& status) const { return _current && _current->Match(status); }

    BuffAffectMachModule affects;
    BuffCategoryMachModule categorys;
    BuffTimingMachModule timing;

private:
    const BuffMachModule* _current = nullptr;
};

/// What a query collects from the chains it visits.
class IBuffShapeModule {
public:
    virtual ~IBuffShapeModule() = default;

    /// Stop after this chain.
    virtual bool Finish() const = 0;
    virtual void Shape(const BuffStatus& status) = 0;
    virtual void Ready() = 0;
    virtual void Clear() = 0;
};

class BuffShaperExist final : public IBuffShapeModule {
public:
    bool Finish() const override { return _finish; }
    void Shape(const BuffStatus& status) override;
    void Ready() override;
    void Clear() override {}

    BuffKind Kind = BuffKind::None;

private:
    bool _finish = false;
};

class BuffShaperEfficacy final : public IBuffShapeModule {
public:
    bool Finish() const override { return false; }
    void Shape(const BuffStatus& status) override;
    void Ready() override;
    void Clear() override {}

    /// Stores the total and answers it.
    int Get();

    /// One entry per element from Red to ColorLess, or null.
    std::vector<int>* Buffer = nullptr;
    int efficacy = 0;

private:
    int _total = 0;
};

class BuffShaperReact final : public IBuffShapeModule {
public:
    BuffShaperReact();

    bool Finish() const override { return Absport.Value() != 0; }
    void Shape(const BuffStatus& status) override;
    void Ready() override;
    void Clear() override {}

    bool Invalid = false;
    BuffEfficacy Regist;
    BuffEfficacy Absport;
    Tamsel::Element AtkElement;
    std::shared_ptr<const BuffSetting> Infos;
};

class BuffShaperAction final : public IBuffShapeModule {
public:
    bool Finish() const override { return _finish; }
    void Shape(const BuffStatus& status) override { _finish = Function ? Function(status) : true; }
    void Ready() override { _finish = false; }
    void Clear() override { Function = nullptr; }

    std::function<bool(const BuffStatus&)> Function;

private:
    bool _finish = false;
};

class BuffShaperPanelAddition final : public IBuffShapeModule {
public:
    bool Finish() const override { return false; }
    void Shape(const BuffStatus& status) override;
    void Ready() override { Additional = PanelAdditionalKind::None; }
    void Clear() override { Additional = PanelAdditionalKind::None; }

    PanelAdditionalKind Additional = PanelAdditionalKind::None;
};

class BuffShaper {
public:
    void SetExist();
    void SetEfficacy(std::vector<int>* buffer);
    void SetReact(Tamsel::Element attackElement);
    void SetAction(std::function<bool(const BuffStatus&)> function);
    void SetPanelAddition();

    /// True when none is current.
    bool Shape(const BuffStatus& status);
    void Clear();

    BuffShaperExist Exist;
    BuffShaperEfficacy Efficacy;
    BuffShaperReact React;
    BuffShaperAction Action;
    BuffShaperPanelAddition PanelAddition;

private:
    void Use(IBuffShapeModule& shaper);

    IBuffShapeModule* _current = nullptr;
};

/// The matcher and shaper that every buff container of a scene shares. Queries run one at a time and never nest.
class BuffCtrlModule {
public:
    /// Walks the chains in kind order, shaping those that match, until the shaper has finished.
    void Apply(const BuffCtrl& ctrl);
    void Unuse();
    void Dispose() { Unuse(); }

    BuffMatcher Matcher;
    BuffShaper Shaper;
};

} // namespace Tamsel::Battle
