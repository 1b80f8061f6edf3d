/*
 * Opens an input field with several requested kinds and limits and checks which limit and content
 * type it ends up with.
 */
#include "ui/text/UIInputFieldCtrl.h"
#include "support/UiTest.h"

namespace Tamsel {
namespace {

using InputFieldCtrl = Testing::UiTest;

// The limit that a screen asks for replaces the field's own; asking for none keeps the field's.
TEST_F(InputFieldCtrl, TakesTheAskedLimitAndKindAndKeepsItsOwnLimitWhenNoneIsAsked) {
    const struct {
        InputTextType kind;
        int limit;
        int kept;
        InputContent content;
    } cases[] = {
        {InputTextType::Number, 8, 8, InputContent::Integer},
        {InputTextType::Anything, 0, 0, InputContent::Standard},
        {InputTextType::Anything, InputFieldStatus::Unlimited, 5, InputContent::Standard},
        {InputTextType::Nothing, -7, 5, InputContent::Standard},
    };
    for (const auto& [kind, limit, kept, content] : cases) {
        // Each case opens a new field, so a limit set by one case cannot pass for the kept limit
        // of the next.
        const Ref<UIInputFieldCtrl> field = Show<UIInputFieldCtrl>(
            "A: {use: Common/InputField, InputField: remove, UIInputFieldCtrl: {label: Label, characterLimit: 5}}");
        field->Init(InputFieldStatus{._textType = kind, ._strCount = limit});
        EXPECT_EQ(field->CharacterLimit(), kept) << limit;
        EXPECT_EQ(field->ContentType(), content) << limit;
    }
}

} // namespace
} // namespace Tamsel
