/*
 * Registers the test components with the scene factory and keeps the journal they write to. The
 * registrations are constants at namespace scope, so they run during static initialisation, before
 * a test loads a scene. Scene files and PersistentCall::Bind then reach fields and methods through
 * the strings given here.
 */
#include "tests/platform/scene/test_components.h"

#include "platform/scene/reflection.h"

namespace scene_test {

// The list is built on first use and lives until the program ends, so entries carry over between
// tests unless cleared.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void Recorder::Awake() {
    Note("Awake");
    // The lookup runs during Awake, so its result tells whether the other object already existed
    // when this one woke.
    if (!lookFor.empty())
        Note(std::string(engine::GameObject::Find(lookFor) ? "sees " : "misses ") + lookFor);
    if (persistent) DontDestroyOnLoad(gameObject());
}

namespace {
using engine::RegisterComponent;

// Initialisers within one file run in the order written, so Curve is registered before Probe,
// which has a Curve field.
const auto curve = engine::RegisterStruct<Curve>("Curve")
                       .Field("extremum", &Curve::extremum)
                       .Field("stiffness", &Curve::stiffness);

const auto clickable = RegisterComponent<Clickable>("Clickable")
                           .Field("onClick", &Clickable::onClick)
                           .Method("Press", &Clickable::Press);

// Fail is registered like the others so that a test can bind a call that throws.
const auto recorder = RegisterComponent<Recorder>("Recorder")
                          .Field("persistent", &Recorder::persistent)
                          .Field("lookFor", &Recorder::lookFor)
                          .Method("Take", &Recorder::Take)
                          .Method("TakeFloat", &Recorder::TakeFloat)
                          .Method("TakeText", &Recorder::TakeText)
                          .Method("TakeObject", &Recorder::TakeObject)
                          .Method("Poke", &Recorder::Poke)
                          .Method("Fail", &Recorder::Fail);

// Two fields go through functions: "doubled" has just a setter, so 4 in the data is stored as 8,
// and "grip" pairs a getter with a setter.
const auto probe = RegisterComponent<Probe>("Probe")
                       .Field("count", &Probe::count)
                       .Field("speed", &Probe::speed)
                       .Field("ratio", &Probe::ratio)
                       .Field("flag", &Probe::flag)
                       .Field("label", &Probe::label)
                       .Field("mode", &Probe::mode)
                       .Field("offset", &Probe::offset)
                       .Field("at", &Probe::at)
                       .Field("turn", &Probe::turn)
                       .Field("tint", &Probe::tint)
                       .Field("curve", &Probe::curve)
                       .Field("pair", &Probe::pair)
                       .Field("levels", &Probe::levels)
                       .Field("target", &Probe::target)
                       .Field("where", &Probe::where)
                       .Field("partner", &Probe::partner)
                       .Field("anyComponent", &Probe::anyComponent)
                       .Field("buttons", &Probe::buttons)
                       .Field("note", &Probe::note)
                       .Field("changed", &Probe::changed)
                       .Field("doubled", &Probe::SetDoubled)
                       .Field("grip", &Probe::grip, &Probe::SetGrip);
}  // namespace

}  // namespace scene_test
