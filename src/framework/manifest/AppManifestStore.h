#pragma once

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Version.h"
#include "framework/bundles/BundleTypes.h"
#include "framework/manifest/StoredRecords.h"

namespace KestroFW {

/// Writes each member of a record into `parameters`: a text as it is, anything else as JSON.
template <class T> void CopyMembers(const T& record, ParamDict& parameters) {
    for (const FieldInfo& field : TypeOf<T>().fields) {
        parameters[field.name] = field.type().kind == TypeKind::String
                                     ? *static_cast<const std::string*>(field.In(&record))
                                     : Json::Write(field.type(), field.In(&record), Json::Dialect::Plain);
    }
}

/// Holds the runtime manifest in force.
template <class T> class RuntimeManifest {
public:
    T& Obj() { return _object; }
    void UpdateObject(T newOne) { _object = std::move(newOne); }

    ParamDict GetDict() const {
        ParamDict parameters;
        CopyMembers(_object, parameters);
        return parameters;
    }

private:
    T _object;
};

/// The build parameters that are shipped as the text "BuildManifest", if any.
template <class T> struct BuildManifest {
    BuildManifest() {
        const auto shipped = Resources::Load<TextAsset>("BuildManifest");
        if (const auto parsed = shipped ? StoredRecords::TryRead<T>(shipped->Text()) : nullptr) {
            Obj = *parsed;
            CopyMembers(Obj, buildParamDict);
        }
        buildParamDict["engineVersion"] = Engine::Version;
    }

    T Obj;
    ParamDict buildParamDict;
};

/// Keeps the runtime manifest and its stored copy in step, and overlays the build parameters with it.
template <class TRuntime, class TBuild> class AppManifestStore {
public:
    /// `load` gives an empty text when nothing is stored.
    AppManifestStore(Function<bool(const std::string&)> overwrite, Function<std::string()> load)
        : _overwrite(std::move(overwrite)), _load(std::move(load)) {
        ReloadFromStorage();
    }

    /// A copy that is missing or damaged is replaced by a default one.
    void ReloadFromStorage() {
        const auto stored = StoredRecords::TryRead<TRuntime>(_load());
        _runtime.UpdateObject(stored ? *stored : TRuntime());
        if (!stored) {
            _overwrite(StoredRecords::Write(_runtime.Obj()));
        }
    }

    /// Worked out anew after an update, but not after a reload.
    const ParamDict& GetParamDict() {
        if (!std::exchange(_isOverlaid, true)) {
            for (const auto& [key, value] : _runtime.GetDict()) {
                _build.buildParamDict[key] = value;
            }
        }
        return _build.buildParamDict;
    }

    const TBuild& GetRawBuildManifest() const { return _build.Obj; }

    /// Changes to it stay in memory until the next update.
    TRuntime& GetRuntimeManifest() { return _runtime.Obj(); }

    /// It comes into force only if it could be stored.
    bool UpdateRuntimeManifest(TRuntime newOne) {
        const bool isStored = _overwrite(StoredRecords::Write(newOne));
        if (isStored) {
            _runtime.UpdateObject(std::move(newOne));
        }
        _isOverlaid = false;
        return isStored;
    }

private:
    RuntimeManifest<TRuntime> _runtime;
    BuildManifest<TBuild> _build;
    Function<bool(const std::string&)> _overwrite;
    Function<std::string()> _load;
    bool _isOverlaid = false;
};

} // namespace KestroFW
