/*
 * Grows a pool of marks copied from a template and moves one pointer among them; surplus marks are
 * hidden and kept for a later, longer row.
 */
#include "ui/paging/UIPager.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

namespace {

constexpr int StandardMarks = 5;

} // namespace

DESCRIBE(UIPager) {
    FIELDS(_mark, _pointer);
}

void UIPager::Init(int len) {
    _pointer->SetActive(false);
    while (std::ssize(_marks) < len) {
        _marks.push_back(Instantiate(_mark, _mark->Parent()));
    }
    ShowMarks(len, static_cast<int>(_marks.size()));
    _mark->SetActive(false);
}

void UIPager::SetPage(int page) {
    if (page >= 0 && page < std::ssize(_marks)) {
        // As the mark's child the pointer moves with it; position and scale are then reset so that
        // it sits on the mark.
        _pointer->SetParent(_marks[page]);
        _pointer->SetLocalPosition(Vec3(0));
        _pointer->SetLocalScale(Vec3(1));
        _pointer->SetActive(true);
    }
}

void UIPager::Use(int len) {
    ShowMarks(len, StandardMarks);
}

void UIPager::ShowMarks(int shown, int among) const {
    for (int index = 0; index < among && index < std::ssize(_marks); ++index) {
        _marks[index]->SetActive(index < shown);
    }
}

} // namespace Tamsel
