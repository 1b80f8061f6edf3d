#pragma once

#include "Prelude.h"
#include "engine/format/Format.h"
#include "engine/format/Parse.h"
#include "story/introduction/script/ArgCollection.h"

#include <string>
#include <vector>

namespace Tamsel::Introduct {

/// What a command class tells of itself: its id and the script editor's label.
struct CommandClassAttribute {
    Introduct::CommandId CommandId = Introduct::CommandId::CharacterLoad;
    std::string_view Description;
};

/// What an argument field tells of itself: its position in the record, the script editor's label, and a default that
/// nothing reads.
struct ArgFieldAttribute {
    int32_t Index = 0;
    std::string_view Summary;
    std::string_view DefaultValue;
};

/// Sets a command's argument fields from the texts of its record, each by its field's type. An argument that does
/// not read as its type gives 0, false, an empty text or the enumeration's member 0.
class ArgBinder {
public:
    explicit ArgBinder(const ArgCollection& args) : _args(args) {}

    template <class T> void Arg(int32_t index, T& field, std::string_view summary = {}) {
        Arg(ArgFieldAttribute{index, summary, {}}, field);
    }

    template <class T> void Arg(const ArgFieldAttribute& attribute, T& field) {
        const std::string& text = _args.Item(attribute.Index);
        if constexpr (std::is_same_v<T, std::string>) {
            field = text;
        } else if constexpr (std::is_same_v<T, bool>) {
            field = TryParse<bool>(text).value_or(false);
        } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, float>) {
            field = TryParse<T>(text).value_or(T{});
        } else if constexpr (DescribedEnum<T>) {
            field = ParseEnum<T>(text).value_or(T{});
        } else {
            Unsupported(typeid(T).name());
        }
    }

private:
    static void Unsupported(const char* type);

    const ArgCollection& _args;
};

/// One command of an introduction script. A command that takes time answers NeedsWait, reports its end through IsEnd,
/// and its Dispose leaves the stage as the command would have left it at its end, since a skip disposes it early.
class Command : public Trackable {
public:
    Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    ~Command() override = default;

    CommandId Id() const { return _commandId; }
    const ArgCollection& Args() const { return _args; }

    virtual bool NeedsWait() const { return false; }
    virtual bool IsGroup() const { return false; }

    /// Before binding: may put defaults into empty arguments.
    virtual void SetDefaultArgs(std::vector<std::string>&) {}
    virtual void Run() = 0;
    virtual bool IsEnd() const { return false; }

    /// Every frame while the command's batch waits.
    virtual void Update() {}

    /// In a frame in which the player taps the stage while the batch waits.
    virtual void OnTap() {}

    /// Ends the command; stops the routine that it started.
    virtual void Dispose();

    /// Binds the routines of the command to the component that runs them.
    void SetBehaviour(Ref<Component> behaviour) { _behaviour = std::move(behaviour); }
    const Ref<Component>& Behaviour() const { return _behaviour; }

    /// Runs `routine` on the bound component, once: a second one while the first is remembered is refused.
    void StartCoroutine(Routine routine);

    bool IsSkipped() const { return _isSkipped; }
    void SetSkipped(bool skipped) { _isSkipped = skipped; }

    /// Puts `value`'s text into an argument that is empty or missing.
    template <class T> static void IfNullSetDefault(std::string& arg, const T& value) {
        if (!arg.empty()) {
            return;
        }
        if constexpr (std::is_same_v<T, bool>) {
            arg = value ? "True" : "False";
        } else if constexpr (DescribedEnum<T>) {
            arg = EnumToString(value);
        } else if constexpr (std::is_convertible_v<T, std::string>) {
            arg = std::string(value);
        } else {
            arg = std::to_string(value);
        }
    }

    /// The factory's part: defaults, then the id and the fields.
    void BindRecord(CommandId id, std::vector<std::string> args);

protected:
    /// Lists the argument fields of the class with the binder.
    virtual void BindArgs(ArgBinder&) {}

private:
    CommandId _commandId = CommandId::CharacterLoad;
    ArgCollection _args;
    Ref<Component> _behaviour;
    RoutineHandle _routine;
    bool _isSkipped = false;
};

/// The shape of a command that takes time: its Wait and Group arguments answer NeedsWait and IsGroup, and it has
/// ended once its end callback has come (or its Dispose has put the stage in its end state).
template <class Base> class WaitingCommand : public Base {
public:
    bool Wait = false;
    bool Group = false;

    bool NeedsWait() const override { return Wait; }
    bool IsGroup() const override { return Group; }
    bool IsEnd() const override { return _finished; }

protected:
    /// An end callback that ends the command, as long as the command lives.
    Action<> Finisher() {
        return Bind(this, [this] { _finished = true; });
    }

    bool _finished = false;
};

/// A note for the script's readers; the loader never keeps one.
class TODOCommand final : public Command {
public:
    std::string TODO;

    void Run() override;

protected:
    void BindArgs(ArgBinder& args) override { args.Arg(0, TODO, "TODO"); }
};

} // namespace Tamsel::Introduct
