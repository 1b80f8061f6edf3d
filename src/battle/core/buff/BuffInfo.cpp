/*
 * Walks, sums and edits the singly linked chains that hold a unit's buffs of one kind. A
 * BuffStatus is the head and carries no buff itself; Append hangs copies of applied buffs on its
 * tail, and the queries go through DoNodes or the node methods. Being in force is decided by the
 * turn alone, so a node can stay linked after its buff has ended, and RemoveIf is what unlinks it.
 */
#include "battle/core/buff/BuffInfo.h"

#include "battle/core/buff/BuffSetting.h"
#include "masterdata/enums/CharacterTraits.h"

#include <cstdlib>

namespace Tamsel::Battle {

const int BuffInfo::ElementCount = static_cast<int>(Tamsel::Element::Max);

BuffInfo::BuffInfo() : Element(Tamsel::Element::None) {}

bool BuffInfo::MatchElement(Tamsel::Element element) const {
    return Element == element || Element == Tamsel::Element::None;
}

int BuffStatusNode::TotalEfficacy() const {
    int total = Efficacy();
    for (auto node = Next; node; node = node->Next) {
        total += node->Efficacy();
    }
    return total;
}

bool BuffStatusNode::InValidAll() const {
    if (Valid()) {
        return false;
    }
    for (auto node = Next; node; node = node->Next) {
        if (node->Valid()) {
            return false;
        }
    }
    return true;
}

std::string BuffStatusNode::GetName(const SeveralBuffSetting& setting) const {
    return setting.GetName(&Info);
}

std::string BuffStatusNode::GetIconText(const SeveralBuffSetting& setting) const {
    return setting.GetIconText(&Info);
}

bool BuffStatus::Valid() const {
    return Next && !Next->InValidAll();
}

int BuffStatus::Length() const {
    int length = 0;
    DoNodes([&](const BuffStatusNode& node) { length += node.Valid() ? 1 : 0; });
    return length;
}

int BuffStatus::Efficacy() const {
    return Next ? Next->TotalEfficacy() : 0;
}

// End leaves the efficacy in place, so a chain of 200 with two rounds left and 100 at turn 0 gives
// 200 here, where Efficacy() gives 300.
int BuffStatus::GetEfficacy(Tamsel::Element element) const {
    int total = 0;
    DoNodes([&](const BuffStatusNode& node) {
        if (node.Valid() && node.MatchElement(element)) {
            total += node.Efficacy();
        }
    });
    return total;
}

int BuffStatus::GetMaxEfficacy(Tamsel::Element element) const {
    int strongest = 0;
    DoNodes([&](const BuffStatusNode& node) {
        // Compares magnitudes but keeps the sign: 100, -150, 120 gives -150. Without a match the
        // result stays 0.
        if (node.Valid() && node.MatchElement(element) && std::abs(node.Efficacy()) >= std::abs(strongest)) {
            strongest = node.Efficacy();
        }
    });
    return strongest;
}

bool BuffStatus::IsValid(Tamsel::Element element) const {
    bool found = false;
    DoNodes([&](const BuffStatusNode& node) { found = found || node.MatchElement(element); });
    return found;
}

bool BuffStatus::IsTarget(BuffKind kind) const {
    bool found = false;
    DoNodes([&](const BuffStatusNode& node) { found = found || (node.Valid() && node.Info.TargetBuff() == kind); });
    return found;
}

void BuffStatus::DoNodes(const std::function<void(BuffStatusNode&)>& visit) const {
    for (auto node = Next; node;) {
        // The visitor may unlink the node.
        auto next = node->Next;
        visit(*node);
        node = std::move(next);
    }
}

void BuffStatus::Append(const BuffInfo& info) {
    auto node = std::make_shared<BuffStatusNode>(info);
    if (!Next) {
        Next = std::move(node);
        return;
    }
    auto last = Next;
    while (last->Next) {
        last = last->Next;
    }
    last->Next = std::move(node);
}

bool BuffStatus::RemoveIf(const std::function<bool(BuffStatusNode&)>& matches) {
    bool removed = false;
    // Starts at the head object itself, so unlinking the first node needs no case of its own.
    BuffStatusBase* previous = this;
    while (const auto node = previous->Next) {
        if (matches(*node)) {
            previous->Next = node->Next;
            // The local pointer keeps the node alive once it is unlinked. DoNodes has read the
            // following node beforehand, so a visitor that removes the current node does not cut
            // the walk short.
            node->Next = nullptr;
            node->Info.Clear();
            removed = true;
        } else {
            // Moves on only past a kept node, so that two matching neighbours both go.
            previous = node.get();
        }
    }
    return removed;
}

std::shared_ptr<BuffStatus> BuffStatus::Copy() const {
    auto copy = std::make_shared<BuffStatus>(_kind);
    DoNodes([&](const BuffStatusNode& node) { copy->Append(node.Info); });
    return copy;
}

} // namespace Tamsel::Battle
