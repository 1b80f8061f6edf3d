#pragma once

// General-purpose kinds of node, which any node table may list under numbers of its own.

#include "battle/core/graph/NodeBaseProcessController.h"
#include "battle/core/graph/ValuePopUpList.h"

namespace Tamsel::Battle {

/// A constant.
template <class T> class InputValueNode : public NodeBaseEditorNode {
public:
    T value{};

    DERIVED_RECORD(InputValueNode, NodeBaseEditorNode, value);

private:
    void InitializeNode() override {
        RegistrOutput("Output", [this] { return value; });
    }
};

using IntInputNode = InputValueNode<int32_t>;
using FloatInputNode = InputValueNode<float>;
using StringInputNode = InputValueNode<std::string>;
using Vector3InputNode = InputValueNode<Vec3>;

/// Reads a local value. Without a name it has no output.
template <class T> class LocalValueNode : public NodeBaseEditorNode {
public:
    std::string LocalValueName;

    DERIVED_RECORD(LocalValueNode, NodeBaseEditorNode, LocalValueName);

private:
    void InitializeNode() override {
        if (!LocalValueName.empty()) {
            const auto local = MainProc->LocalValues().template GetLocalValue<T>(LocalValueName);
            RegistrOutput("Output", [local] { return local ? local->Value : T{}; });
        }
    }
};

using LocalValueIntNode = LocalValueNode<int32_t>;
using LocalValueFloatNode = LocalValueNode<float>;

/// Calculates with its inputs A and B.
template <class T> class CalculationNode : public NodeBaseEditorNode {
public:
    ValueCalcPopUpList _pop;

    DERIVED_RECORD(CalculationNode, NodeBaseEditorNode, _pop);

private:
    void InitializeNode() override {
        RegistrOutput("Result", [this] {
            const T a = GetInputValue<T>("A");
            return _pop.Calcuration(a, GetInputValue<T>("B"));
        });
    }
};

using CalculationIntNode = CalculationNode<int32_t>;
using CalculationFloatNode = CalculationNode<float>;

/// Compares its inputs A and B. Its two kinds are abstract, so that no node table lists them and no graph text holds
/// them: a graph compares by branching.
template <class T> class OparateNode : public NodeBaseEditorNode {
public:
    ValueOparationPopUpList<T> _pop;

    ~OparateNode() override = 0;

    DERIVED_RECORD(OparateNode, NodeBaseEditorNode, _pop);

private:
    void InitializeNode() override {
        RegistrOutput("Result", [this] {
            const T a = GetInputValue<T>("A");
            return _pop.Oparate(a, GetInputValue<T>("B"));
        });
    }
};

template <class T> OparateNode<T>::~OparateNode() = default;

using OparateIntNode = OparateNode<int32_t>;
using OparateFloatNode = OparateNode<float>;

/// Scales a float and truncates it.
class ConvertFloatToIntNode : public NodeBaseEditorNode {
public:
    int FixFloatingPoint = 1;

    DERIVED_RECORD(ConvertFloatToIntNode, NodeBaseEditorNode, FixFloatingPoint);

private:
    void InitializeNode() override;
};

/// Undoes ConvertFloatToIntNode's scaling.
class ConvertIntToFloatNode : public NodeBaseEditorNode {
public:
    int FixFloatingPoint = 1;

    DERIVED_RECORD(ConvertIntToFloatNode, NodeBaseEditorNode, FixFloatingPoint);

private:
    void InitializeNode() override;
};

/// Makes a vector of its inputs x, y and z.
class ConvertFloatToVector3Node : public NodeBaseEditorNode {
public:
    DERIVED_RECORD(ConvertFloatToVector3Node, NodeBaseEditorNode);

private:
    void InitializeNode() override;
};

/// Leaves through "true" or "false" as its input A says.
class SimpleBranchSquenceNode : public NodeBaseEditorSquenceNode {
public:
    void EnterSquence() override { GoNext(Decide() ? "true" : "false"); }

    DERIVED_RECORD(SimpleBranchSquenceNode, NodeBaseEditorSquenceNode);

protected:
    void InitializeNode() override;
    virtual bool Decide() const { return GetInputValue<bool>("A"); }
};

/// Branches on a comparison of its input A with its input B or, when that is not joined, with a constant.
template <class T> class BranchSquenceNode : public SimpleBranchSquenceNode {
public:
    T B_Direct_Input{};
    ValueOparationPopUpList<T> _pop;

    DERIVED_RECORD(BranchSquenceNode, SimpleBranchSquenceNode, B_Direct_Input, _pop);

private:
    bool Decide() const override {
        const T a = GetInputValue<T>("A");
        return _pop.Oparate(a, IsInputExist("B") ? GetInputValue<T>("B") : B_Direct_Input);
    }
};

using BranchIntSquenceNode = BranchSquenceNode<int32_t>;
using BranchFloatSquenceNode = BranchSquenceNode<float>;

/// Counts in a local value how often it is entered.
class LocalValueIncrementSquenceNode : public NodeBaseEditorSquenceNode {
public:
    void EnterSquence() override;

    std::string Name;

    DERIVED_RECORD(LocalValueIncrementSquenceNode, NodeBaseEditorSquenceNode, Name);

private:
    void InitializeNode() override { RegistrExit(NextExit); }
};

} // namespace Tamsel::Battle
