#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Button;
class Text;

/// The menu of the development scene in which everything can be seen and poked alone. Each template under
/// Gallery/Pages is a page.
class Gallery final : public Component {
    DESCRIBED(Gallery, Component);

public:
    void Open(const std::string& pageName);
    void ShowMenu();

private:
    void WhenStarted() override;
    void EachFrame() override;
    void Show(const Ref<Node>& page, std::string_view title);

    Ref<Button> _entry;
    Ref<Node> _entries;
    Ref<Node> _menu;
    Ref<Node> _stage;
    Ref<Node> _backdrop;
    Ref<Node> _back;
    Ref<Text> _title;
    Ref<Node> _page;
};

} // namespace Engine
