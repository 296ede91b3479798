// Gives a built object the shipped sounds it makes, on a SoundComponent of its own.
#pragma once

#include <initializer_list>

namespace OrcaWorks::Platform {
class GameObject;
}

namespace OrcaWorks::TrailKnot::Content {

class SoundComponentBuilder {
public:
    // Adds a SoundComponent with the sounds of the shipped library named in `names` (see GameSoundNames), in
    // that order. Names the library lacks are left out; with none of them found the object stays silent and
    // gets no component, so a level built without sounds (a test, a tool) logs nothing.
    static void Add(Platform::GameObject& object, std::initializer_list<const char*> names);
};

}  // namespace OrcaWorks::TrailKnot::Content
