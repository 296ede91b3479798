// A small system for the registry and lifecycle tests: one saved counter, and a journal of the lifecycle
// steps it went through together with what it could see of the registry at each of them.
#pragma once

#include <string>
#include <vector>

#include "framework/BaseSystem.h"
#include "framework/Orca.h"
#include "persistence/SaveSystem.h"

namespace OrcaWorks::Testing {

inline std::vector<std::string>& ProbeJournal() {
    static std::vector<std::string> journal;
    return journal;
}

template <typename Self>
class JournalingSystem : public Systems::BaseSystem<Self> {
public:
    static constexpr const char* COUNT_KEY = "Orca.Probe.Count";
    static inline int defaultCount = 3;  // what SetDefaults puts; a test may change it between sessions

    int count = 0;
    int initializeCalls = 0;

    void DescribeSavedFields(Systems::SavedFieldList& fields) override { fields.Add(COUNT_KEY, count); }
    void SetDefaults() override {
        count = defaultCount;
        Note("SetDefaults");
    }
    void PostLoad() override { Note("PostLoad"); }
    void Initialize() override {
        ++initializeCalls;
        Note("Initialize");
    }
    void DeInitialize() override {
        Note("DeInitialize");
        count = 99;  // lets a test see that saving comes after this step
    }
    void PreSave() override { Note("PreSave"); }

private:
    // e.g. "PostLoad count=8 registered save=ready"
    void Note(const std::string& step) {
        Systems::SaveSystem* save = Systems::Orca::IsRegistered<Systems::SaveSystem>()
                                        ? Systems::Orca::GetSystem<Systems::SaveSystem>()
                                        : nullptr;
        ProbeJournal().push_back(step + " count=" + std::to_string(count) +
                                 (Systems::Orca::IsRegistered<Self>() ? " registered" : " unregistered") +
                                 (save != nullptr ? " save=ready" : " save=none"));
    }
};

class ProbeSystem : public JournalingSystem<ProbeSystem> {};
class OtherProbeSystem : public JournalingSystem<OtherProbeSystem> {};

// For a fixture's SetUp.
inline void ResetProbes() {
    ProbeJournal().clear();
    ProbeSystem::defaultCount = 3;
    OtherProbeSystem::defaultCount = 3;
}

}  // namespace OrcaWorks::Testing
