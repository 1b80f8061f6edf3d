/*
 * Keeps the packer's registries and answers lookups in them. Constructors fill them, and static
 * functions such as For and All read them later. Each registry is a static inside a function
 * template, made on first use, so the order in which files are initialised does not matter. The
 * entry type alone selects the registry, so extensions with the same entry type would share one.
 * Nothing is locked: registering must be over before jobs run.
 */
#include "pack/core/Extensions.h"

namespace Pack {
namespace {

template <class T> std::vector<T>& Listed() {
    static std::vector<T> listed;
    return listed;
}

template <class T> std::map<std::string, T, std::less<>>& Named() {
    static std::map<std::string, T, std::less<>> named;
    return named;
}

template <class T> void Register(const std::string& name, T extension) {
    if (!Named<T>().emplace(name, extension).second) {
        throw std::logic_error("two extensions of the packer are named " + name);
    }
}

template <class T> const T* Lookup(std::string_view name) {
    // std::less<> allows the search without building a std::string.
    const auto found = Named<T>().find(name);
    return found == Named<T>().end() ? nullptr : &found->second;
}

} // namespace

Step::Step(Rule rule) {
    Register(rule.kind + "/" + rule.extension, rule);
}

const Step::Rule* Step::For(const SourceFile& source) {
    // For an .svg of kind "art" this tries "art/.svg", "/.svg" and "art/" in turn.
    for (const auto& name : {source.kind + "/" + source.extension, "/" + source.extension, source.kind + "/"}) {
        if (const Rule* rule = Lookup<Rule>(name)) {
            return rule;
        }
    }
    return nullptr;
}

FinalStep::FinalStep(Run run) {
    Listed<Run>().push_back(run);
}

const std::vector<FinalStep::Run>& FinalStep::All() {
    return Listed<Run>();
}

Shorthand::Shorthand(std::string key, void (*apply)(NodeDraft&, const Doc&), int order) {
    Register(key, Rule{apply, order});
}

const Shorthand::Rule* Shorthand::For(std::string_view key) {
    return Lookup<Rule>(key);
}

Expander::Expander(std::string typeName, Expand expand) {
    Register(typeName, expand);
}

Expander::Expand Expander::For(std::string_view typeName) {
    const Expand* expand = Lookup<Expand>(typeName);
    return expand ? *expand : nullptr;
}

StateLister::StateLister(List list) {
    Listed<List>().push_back(list);
}

StateLister::States StateLister::Of(const NodeDraft& node, Job& job) {
    States all;
    for (const List list : Listed<List>()) {
        if (const States states = list(node, job)) {
            // Stays empty until a lister answers, so "no lister knows this node" differs from "it
            // has no states".
            all = all.value_or(std::vector<std::string>());
            all->insert(all->end(), states->begin(), states->end());
        }
    }
    return all;
}

} // namespace Pack
