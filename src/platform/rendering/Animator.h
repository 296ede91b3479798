// The parameters of an authored animation: triggers, flags, numbers and a playback speed. Data only; the
// front end picks the animation to show from them.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/objects/Component.h"

namespace OrcaWorks::Platform {

class Animator : public Component {
public:
    // Marks the trigger pending (until reset) and makes it the last one fired.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const { return pendingTriggers.contains(name); }
    // How often the trigger was fired over the animator's life; ResetValues does not clear it.
    int GetTriggerCount(const std::string& name) const;
    // The trigger fired last, the animation being shown; empty in the default state.
    const std::string& LastTrigger() const { return lastTrigger; }

    void SetBool(const std::string& name, bool value) { bools[name] = value; }
    // False for a flag never set.
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    // 0 for a number never set.
    float GetFloat(const std::string& name) const;

    // Playback speed; 1 is as authored.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    // Back to the default state: no pending triggers, no last trigger, flags and numbers cleared. The speed
    // and the trigger counts are kept.
    void ResetValues();

private:
    std::set<std::string> pendingTriggers;
    std::map<std::string, int> triggerCounts;
    std::string lastTrigger;
    std::map<std::string, bool> bools;
    std::map<std::string, float> floats;
    float speed = 1.0f;
};

}  // namespace OrcaWorks::Platform
