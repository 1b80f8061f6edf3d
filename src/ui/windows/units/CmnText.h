#pragma once

#include "ui/text/UITextCtrl.h"
#include "ui/windows/units/CmnUIUnit.h"

namespace Tamsel {

/// A line of text, with a rule under it if wanted.
class CmnText : public CmnUIUnit {
    DESCRIBED(CmnText, CmnUIUnit);

public:
    void Set(std::string_view text) { _text.SetText(text); }
    void Set(const std::string& category, const std::string& key);
    void SetColor(Color color) { _text.SetColor(color); }
    void SetVisible(bool visible) { ComponentEx::SetActiveSafe(_flame, visible); }
    void SetLineVisible(bool visible) { ComponentEx::SetActiveSafe(_line, visible); }
    void Dispose() override { Set(""); }

private:
    UITextCtrl _text;
    Ref<Node> _flame;
    Ref<Node> _line;
};

/// Makes a CmnText that shows a common text. The window is paper, so content gives it a dark colour.
class CmnTextCtrl : public CmnUnitCtrl<CmnText> {
public:
    void Make(const Ref<Node>& folder) override;

    DERIVED_RECORD(CmnTextCtrl, CmnUnitCtrl<CmnText>, _color, _textKey, _lineDisp);

private:
    Color _color = Color::White;
    std::string _textKey;
    bool _lineDisp = false;
};

} // namespace Tamsel
