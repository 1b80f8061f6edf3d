/*
 * Applies the operation picked in an editor list, either a comparison or an arithmetic step.
 * Selected serves both as the index into the labels and as the enum value, so the labels in each
 * constructor must keep the order of the enum.
 */
#include "battle/core/graph/ValuePopUpList.h"

#include "engine/core/Math.h"

namespace Tamsel::Battle {
namespace {

// Divide and Remainder must be sorted out before this call, because whatever is neither Subtract
// nor Multiply ends up as a sum here.
template <class T> T AddSubtractOrMultiply(int operation, T A, T B) {
    return operation == ValueCalcPopUpList::Subtract   ? A - B
           : operation == ValueCalcPopUpList::Multiply ? A * B
                                                       : A + B;
}

} // namespace

ValueComparison::ValueComparison()
    : ValuePopUpList{
          Equal,
          {"A は B より上", "A は B 以上", "A は B と等しい", "A は B ではない", "A は B 以下", "A は B 未満"}} {}

bool ValueComparison::Holds(std::weak_ordering order) const {
    switch (Selected) {
    case Above:
        return order > 0;
    case AtLeast:
        return order >= 0;
    case Equal:
        return order == 0;
    case NotEqual:
        return order != 0;
    case AtMost:
        return order <= 0;
    case Below:
        return order < 0;
    default:
        return false;
    }
}

ValueCalcPopUpList::ValueCalcPopUpList()
    : ValuePopUpList{Add, {"A ＋ B ", "A ー B ", "A ｘ B ", "A ／ B ", "A ％ B "}} {}

int32_t ValueCalcPopUpList::Calcuration(int32_t A, int32_t B) const {
    return Selected == Divide      ? Engine::Math::Divide(A, B)
           : Selected == Remainder ? Engine::Math::Remainder(A, B)
                                   : AddSubtractOrMultiply(Selected, A, B);
}

float ValueCalcPopUpList::Calcuration(float A, float B) const {
    // std::fmod keeps the sign of A, so -7 and 3 give -1.
    return Selected == Divide ? A / B : Selected == Remainder ? std::fmod(A, B) : AddSubtractOrMultiply(Selected, A, B);
}

} // namespace Tamsel::Battle
