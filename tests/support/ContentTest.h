#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "support/EngineTest.h"

namespace Pack {
class Catalog;
}

namespace Testing {

/// A running engine with the packed content mounted, development content included.
class ContentTest : public EngineTest {
protected:
    ContentTest();
    ~ContentTest() override;

    /// Quits the engine, starts a new one and mounts the content again.
    void Restart();

    /// Packs what could be a template's file. It may use all shipped content. Throws Pack::Refusal.
    std::shared_ptr<Engine::Template> MakeTemplate(std::string_view yaml);

    /// A live copy of that template's first root, named as it is.
    Engine::Ref<Engine::Node> Make(std::string_view yaml, const Engine::Ref<Engine::Node>& parent = nullptr);

    /// The first T in such a copy.
    template <class T> Engine::Ref<T> Make(std::string_view yaml, const Engine::Ref<Engine::Node>& parent = nullptr) {
        return Make(yaml, parent)->GetComponentInChildren<T>(Engine::Inactive::Include);
    }

    /// Why the packer refuses that template, as "inline:LINE: reason"; empty when it does not. It cannot tell of assets
    /// and templates that are missing.
    std::string RefusalOf(std::string_view yaml);

private:
    std::unique_ptr<Pack::Catalog> _catalog;
};

} // namespace Testing
