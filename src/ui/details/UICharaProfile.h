/*
 * Declares a panel of five labels that can be filled by character id or by equipment id. Both ways
 * go through the public setters, which a caller can also use alone for its own texts.
 */
#pragma once

#include "Prelude.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

/// Introduces a character or a piece of equipment.
class UICharaProfile : public Component {
    DESCRIBED(UICharaProfile, Component);

public:
    // An unknown id blanks the labels, except that the nickname is looked up independently of the
    // character row.
    void SetCharacterProfile(int charaId);
    void SetItemProfile(int itemId);

    void SetCharacterName(std::string_view text) { ComponentEx::SetText(_characterNameText, text); }
    void SetCharacterNickname(std::string_view text) { ComponentEx::SetText(_characterNickname, text); }
    void SetCharacterType(std::string_view text) { ComponentEx::SetText(_characterType, text); }
    void SetCharacterVoice(std::string_view text) { ComponentEx::SetText(_characterVoiceText, text); }
    void SetCharacterCaption(std::string_view text) { ComponentEx::SetText(_characterCaptionText, text); }

private:
    Ref<Text> _characterNameText;
    Ref<Text> _characterNickname;
    Ref<Text> _characterType;
    Ref<Text> _characterVoiceText;
    Ref<Text> _characterCaptionText;
};

} // namespace Tamsel
