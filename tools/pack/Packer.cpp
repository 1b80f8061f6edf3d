#include "pack/Packer.h"

#include "engine/assets/PackedFormat.h"
#include "engine/scene/Component.h"
#include "pack/core/Catalog.h"
#include "pack/core/Extensions.h"
#include "pack/link/Bundles.h"

namespace Pack {
namespace {

using Engine::TypeInfo;
namespace PackedFormat = Engine::PackedFormat;

/// A job that this pack consists of.
struct Task {
    const Step::Rule* rule;
    std::vector<const SourceFile*> sources;
    std::optional<Outcome> outcome;
    std::string refusal;

    /// Names it from one pack to the next.
    std::string Key() const {
        std::string key = std::to_string(rule->version);
        for (const SourceFile* source : sources) {
            key += " " + source->file;
        }
        return key;
    }
};

/// Runs `work` and gives what it refuses; empty when all is well.
std::string RefusalOf(const std::string& file, const std::function<void()>& work) {
    try {
        work();
        return {};
    } catch (const Refusal& refusal) {
        if (!refusal.place.file) {
            return fmt::format("{}: {}", file, refusal.what());
        }
        const std::string origin = *refusal.place.file == file ? "" : fmt::format(" (packing {})", file);
        return fmt::format("{}: {}{}", refusal.place.ToText(), refusal.what(), origin);
    } catch (const std::exception& error) {
        return fmt::format("{}: {}", file, error.what());
    }
}

/// One pack, from start to end.
class Packer {
public:
    Packer(const std::filesystem::path& content, const std::filesystem::path& output)
        : _output(output), _catalog(content) {}

    PackReport Run(Redo redo) {
        Plan();
        RunInParallel(ReuseOutcomes(redo));
        std::vector<const Outcome*> outcomes = KeepOutcomes();
        if (_report.refusals.empty()) {
            const Outcome lists = RunFinalSteps(outcomes);
            outcomes.push_back(&lists);
            Link(outcomes);
            ListUnusedComponents(outcomes);
        }
        _output.Save();
        return _report;
    }

private:
    void Plan() {
        std::map<std::pair<const Step::Rule*, Delivery>, size_t> gathering;
        for (const SourceFile& source : _catalog.Files()) {
            const Step::Rule* rule = Step::For(source);
            if (source.isPartial) {
                continue;
            }
            if (!rule) {
                _report.refusals.push_back(source.file + ": no step packs such a file in this folder");
                continue;
            }
            const size_t index = rule->takesAllAtOnce
                                     ? gathering.try_emplace({rule, source.delivery}, _tasks.size()).first->second
                                     : _tasks.size();
            if (index == _tasks.size()) {
                _tasks.push_back({.rule = rule});
            }
            _tasks[index].sources.push_back(&source);
        }
        _report.jobCount = static_cast<int>(_tasks.size());
    }

    /// Gives the tasks that have to be done again.
    std::vector<Task*> ReuseOutcomes(Redo redo) {
        const auto isUnchanged = [&](const auto& input) { return _catalog.StampOf(input.first) == input.second; };
        auto earlier = std::exchange(_output.Outcomes(), {});
        std::vector<Task*> due;
        for (Task& task : _tasks) {
            const auto found = redo == Redo::Changed ? earlier.find(task.Key()) : earlier.end();
            if (found != earlier.end() && std::ranges::all_of(found->second.inputs, isUnchanged)) {
                task.outcome = std::move(found->second);
            } else {
                due.push_back(&task);
            }
        }
        _report.redoneCount = static_cast<int>(due.size());
        return due;
    }

    void RunInParallel(const std::vector<Task*>& due) {
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> workers(
            std::min<size_t>(due.size(), std::max(1u, std::thread::hardware_concurrency())));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                for (size_t index = next++; index < due.size(); index = next++) {
                    Task& task = *due[index];
                    task.refusal = RefusalOf(task.sources.front()->file, [&] { task.outcome = RunTask(task); });
                }
            });
        }
    }

    Outcome RunTask(const Task& task) {
        Job job(_catalog, task.sources);
        task.rule->run(job);
        Outcome outcome = std::move(job.Result());
        if (task.rule->version == 0) {
            const std::string packer = Input::Code("tamsel_pack");
            outcome.inputs[packer] = _catalog.StampOf(packer);
        }
        _output.StoreBlobs(outcome);
        return outcome;
    }

    std::vector<const Outcome*> KeepOutcomes() {
        std::vector<const Outcome*> outcomes;
        for (Task& task : _tasks) {
            if (task.outcome) {
                outcomes.push_back(&(_output.Outcomes()[task.Key()] = *std::move(task.outcome)));
            } else {
                _report.refusals.push_back(task.refusal);
            }
        }
        return outcomes;
    }

    Outcome RunFinalSteps(const std::vector<const Outcome*>& outcomes) {
        std::vector<EmittedFile> files;
        for (const Outcome* outcome : outcomes) {
            files.insert(files.end(), outcome->files.begin(), outcome->files.end());
        }
        const SourceFile source{.file = "(the final steps)"};
        Job job(_catalog, {&source});
        for (const FinalStep::Run run : FinalStep::All()) {
            if (std::string refusal = RefusalOf(source.file, [&] { run(job, files); }); !refusal.empty()) {
                _report.refusals.push_back(std::move(refusal));
            }
        }
        return std::move(job.Result());
    }

    void Link(const std::vector<const Outcome*>& outcomes) {
        Linker linker(outcomes);
        _report.refusals.insert(_report.refusals.end(), linker.Refusals().begin(), linker.Refusals().end());
        if (!_report.refusals.empty()) {
            return;
        }
        for (const Outcome* outcome : outcomes) {
            for (const EmittedFile& file : outcome->files) {
                _output.Write(file.file, file.blob.hash, [&] { return _output.BytesOf(file.blob); });
            }
        }
        WriteResources(PackedFormat::ShippedResources, linker.Groups(Delivery::Shipped));
        WriteResources(PackedFormat::DevelopmentResources, linker.Groups(Delivery::Development));
        WriteBundles(linker.Groups(Delivery::Bundle), _output);
        _output.RemoveLeftovers();
    }

    void WriteResources(std::string_view folder, const AssetGroups& groups) {
        std::string index;
        for (const auto& [path, group] : groups) {
            _output.WriteArchive(fmt::format("{}/{}{}", folder, path, PackedFormat::ArchiveExtension), group.assets);
            index += path + "\n";
        }
        _output.Write(fmt::format("{}/{}", folder, PackedFormat::IndexFile), index);
    }

    void ListUnusedComponents(const std::vector<const Outcome*>& outcomes) {
        const std::string typePrefix = Input::Type("");
        std::set<const TypeInfo*> used;
        for (const Outcome* outcome : outcomes) {
            for (const auto& [input, stamp] : outcome->inputs) {
                const bool isType = input.starts_with(typePrefix);
                const TypeInfo* type = isType ? PackedFormat::TypeNamed(input.substr(typePrefix.size())) : nullptr;
                while (type && used.insert(type).second) {
                    type = type->base;
                }
            }
        }
        for (const TypeInfo* type : Engine::TypeRegistry::All()) {
            if (type->makeObject && type->DerivesFrom(Engine::Component::StaticType()) && !used.contains(type)) {
                _report.unusedComponents.emplace_back(PackedFormat::NameOf(*type));
            }
        }
        std::ranges::sort(_report.unusedComponents);
    }

    // The output comes first: the files are looked at only once it is this packer's turn.
    Output _output;
    Catalog _catalog;
    std::vector<Task> _tasks;
    PackReport _report;
};

} // namespace

PackReport PackContent(const std::filesystem::path& content, const std::filesystem::path& output, Redo redo) {
    return Packer(content, output).Run(redo);
}

} // namespace Pack
