/*
 * Mounts the packed content and turns inline YAML into live nodes. MakeTemplate packs the text as
 * if it were a template's file, writes the result to an archive in memory and loads the template
 * back from it; Make then instantiates its root.
 */
#include "support/ContentTest.h"

#include "pack/core/Catalog.h"
#include "pack/core/Job.h"

namespace Testing {

using namespace Engine;

ContentTest::ContentTest() {
    Resources::Mount(Resources::DefaultFolder(), Resources::Development::Include);
}

// Defined here because the header only declares Catalog, and deleting it through unique_ptr needs
// the complete type.
ContentTest::~ContentTest() = default;

void ContentTest::Restart() {
    EngineTest::Restart();
    Resources::Mount(Resources::DefaultFolder(), Resources::Development::Include);
}

std::shared_ptr<Template> ContentTest::MakeTemplate(std::string_view yaml) {
    // Made on first use and kept for the fixture's later templates. The path climbs two levels, so
    // a/b/c leads to a/content.
    if (!_catalog) {
        _catalog = std::make_unique<Pack::Catalog>(Resources::DefaultFolder().parent_path().parent_path() / "content");
    }
    const Pack::SourceFile source{.file = "inline", .kind = "templates", .path = "Inline"};
    Pack::Job job(*_catalog, {&source});
    job.EmitTemplate(source.path, Pack::Doc::Parse(yaml, source.file));

    std::vector<Archive::Entry> entries;
    for (const Pack::EmittedAsset& asset : job.Result().assets) {
        entries.push_back({asset.path, asset.type, asset.encoding, *asset.blob.bytes});
    }
    const AssetBundle bundle(Archive::FromBytes(Archive::Write(entries)));
    return bundle.LoadAsset<Template>(std::string(AssetBundle::NamePrefix) + source.path);
}

Ref<Node> ContentTest::Make(std::string_view yaml, const Ref<Node>& parent) {
    const std::shared_ptr<Template> made = MakeTemplate(yaml);
    if (!made) {
        throw std::runtime_error("the template could not be loaded");
    }
    const Ref<Node> copy = Instantiate(made->Root(), parent);
    copy->SetName(made->Root()->Name());
    return copy;
}

std::string ContentTest::RefusalOf(std::string_view yaml) {
    try {
        MakeTemplate(yaml);
        return {};
    } catch (const Pack::Refusal& refusal) {
        // Only refusals become text; other exceptions reach the test.
        return refusal.place.ToText() + ": " + refusal.what();
    }
}

} // namespace Testing
