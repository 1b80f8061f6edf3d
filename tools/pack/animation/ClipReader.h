#pragma once

#include "pack/animation/ClipDraft.h"
#include "pack/animation/ClipTargets.h"

namespace Pack {

class Job;

/// Reads the one-line clips of docs/animation.md: terms that play together (`+`) or one after the other (`>`).
class ClipReader {
public:
    ClipReader(Job& job, const ClipTargets& targets) : _job(job), _targets(targets) {}

    /// A text, or a list of texts that play together.
    ClipDraft Read(const Doc& clip) { return Read(clip, ""); }

private:
    struct Term;

    /// `subject` is what a term that names no target acts on.
    ClipDraft Read(const Doc& clip, const std::string& subject);
    void ReadTerm(std::span<const Doc> words, const std::string& subject, float start, ClipDraft& clip);
    Term ReadOptions(std::span<const Doc> words, const std::string& subject) const;
    ClipDraft ReadCall(std::span<const Doc> words, const std::string& subject, float& start) const;
    ClipDraft ReadTrack(const Term& term, const Doc& property, Engine::TrackMode mode, const std::string& target);
    ClipDraft ReadStock(const Term& term, const Doc& name, const std::string& target);
    float ValueOf(const Doc& text, const ClipTargets::Channels& channels, size_t channel);

    Job& _job;
    const ClipTargets& _targets;
    Doc _stock;
    int _depth = 0;
};

} // namespace Pack
