/*
 * Forwards each lookup to the single registered look, testing the pointer on every call, so
 * lookups may come before a look is registered or after it is withdrawn.
 */
#include "masterdata/enums/ElementEx.h"

namespace Tamsel::EnumEx {
namespace {

// Borrowed: nothing here deletes it.
const ITraitLook* look = nullptr;

} // namespace

void SetTraitLook(const ITraitLook* given) {
    look = given;
}

std::string GetName(Element element) {
    return look ? look->ElementName(element) : "";
}

std::string GetName(CharacterRole role) {
    return look ? look->RoleName(role) : "";
}

std::string GetRichText(Element element) {
    return look ? look->ElementRichText(element) : "";
}

std::string GetImageFontFormat(Element element) {
    return look ? look->ElementImageFontFormat(element) : "";
}

Engine::Color GetColor(Element element) {
    return look ? look->ElementColor(element) : Engine::Color::White;
}

} // namespace Tamsel::EnumEx
