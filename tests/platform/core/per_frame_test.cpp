// Which per-frame messages a script gets: the ones its type overrides, found when it is added,
// whatever the override's access or the class's finality, kept by its copies, and no others.
#include "platform/core/per_frame.h"

#include <array>

#include "platform/core/script_lists.h"
#include "tests/platform/core/core_fixture.h"

using namespace engine;

namespace {

using detail::PerFrame;
using detail::PerFrameBit;
using detail::PerFrameLookup;
using detail::ScriptLists;

constexpr std::array kMessages{PerFrame::FixedUpdate, PerFrame::Update, PerFrame::LateUpdate,
                               PerFrame::OnGUI};
using Calls = std::array<int, kMessages.size()>;  // in the order of kMessages

// Overrides no per-frame message; every script below counts its calls here.
struct Counting : MonoBehaviour {
    Calls calls{};
};

// The script that used to be dropped after one frame: its Update calls an inherited base Update
// that no class between overrides.
struct CallsBaseUpdate : Counting {
  protected:
    void Update() override {
        Counting::Update();
        ++calls[1];
    }
};

struct FixedAndUpdate : Counting {
  protected:
    void FixedUpdate() override { ++calls[0]; }
    void Update() override { ++calls[1]; }
};

// Adds LateUpdate below a base, keeps the base's FixedUpdate, and extends its Update.
struct AddsLateUpdate : FixedAndUpdate {
  protected:
    void Update() override { FixedAndUpdate::Update(); }
    void LateUpdate() override { ++calls[2]; }
};

// A private override in a final class, below inherited protected ones.
class AllFour final : public AddsLateUpdate {
    void OnGUI() override { ++calls[3]; }
};

class PublicOnGui final : public Counting {
  public:
    void OnGUI() override { ++calls[3]; }
};

// A final class inheriting a protected override it does not see from outside.
class InheritsUpdate final : public CallsBaseUpdate {};

// Its copy constructor leaves MonoBehaviour's part fresh; the copy keeps the messages all the same.
struct FreshCopy : FixedAndUpdate {
    FreshCopy() = default;
    FreshCopy(const FreshCopy&) : FixedAndUpdate() {}
};

constexpr std::uint8_t Mask(std::initializer_list<PerFrame> messages) {
    std::uint8_t mask = 0;
    for (PerFrame message : messages) mask |= PerFrameBit(message);
    return mask;
}

static_assert(PerFrameLookup::MaskOf<Transform>() == 0, "not a script");
static_assert(PerFrameLookup::MaskOf<Counting>() == 0);
static_assert(PerFrameLookup::MaskOf<CallsBaseUpdate>() == Mask({PerFrame::Update}));
static_assert(PerFrameLookup::MaskOf<AddsLateUpdate>() ==
              Mask({PerFrame::FixedUpdate, PerFrame::Update, PerFrame::LateUpdate}));
static_assert(PerFrameLookup::MaskOf<AllFour>() ==
              Mask({PerFrame::FixedUpdate, PerFrame::Update, PerFrame::LateUpdate, PerFrame::OnGUI}));
static_assert(PerFrameLookup::MaskOf<PublicOnGui>() == Mask({PerFrame::OnGUI}));
static_assert(PerFrameLookup::MaskOf<InheritsUpdate>() == Mask({PerFrame::Update}));

template <class T>
Counting& AddTo(GameObject& object) {
    return object.AddComponent<T>();
}

struct Case {
    const char* script;
    Counting& (*add)(GameObject&);
    Calls calls;  // after kFrames frames of one fixed step each
};

constexpr int kFrames = 5;
const Case kCases[] = {
    {"Counting", &AddTo<Counting>, {0, 0, 0, 0}},
    {"CallsBaseUpdate", &AddTo<CallsBaseUpdate>, {0, 5, 0, 0}},
    {"FixedAndUpdate", &AddTo<FixedAndUpdate>, {5, 5, 0, 0}},
    {"AddsLateUpdate", &AddTo<AddsLateUpdate>, {5, 5, 5, 0}},
    {"AllFour", &AddTo<AllFour>, {5, 5, 5, 5}},
    {"PublicOnGui", &AddTo<PublicOnGui>, {0, 0, 0, 5}},
    {"InheritsUpdate", &AddTo<InheritsUpdate>, {0, 5, 0, 0}},
};

class PerFrameTest : public core_test::CoreTest {
  protected:
    void RunFixedFrames(int count) { RunFrames(count, 0.02); }  // one fixed step each

    static Calls ListSizes() {
        Calls sizes{};
        for (std::size_t m = 0; m < kMessages.size(); ++m)
            sizes[m] = static_cast<int>(ScriptLists::Count(kMessages[m]));
        return sizes;
    }
};

TEST_F(PerFrameTest, EachScriptGetsEveryFrameExactlyTheMessagesItsTypeOverrides) {
    std::vector<Counting*> scripts;
    Calls listed{};
    for (const Case& c : kCases) {
        scripts.push_back(&c.add(GameObject::Create(c.script)));
        for (std::size_t m = 0; m < kMessages.size(); ++m) listed[m] += c.calls[m] > 0 ? 1 : 0;
    }
    RunFixedFrames(kFrames);
    for (std::size_t i = 0; i < scripts.size(); ++i)
        EXPECT_EQ(scripts[i]->calls, kCases[i].calls) << kCases[i].script;
    EXPECT_EQ(ListSizes(), listed);
}

// Watches the lists from inside the first frame, before the other messages of that frame ran.
struct ListWatcher : MonoBehaviour {
    Calls seen{-1, -1, -1, -1};

  protected:
    void Update() override {
        if (seen[0] >= 0) return;
        for (std::size_t m = 0; m < kMessages.size(); ++m)
            seen[m] = static_cast<int>(ScriptLists::Count(kMessages[m]));
    }
};

TEST_F(PerFrameTest, ScriptsWithoutPerFrameOverridesAreOnNoListEvenInTheirFirstFrame) {
    for (int i = 0; i < 3; ++i) GameObject::Create("quiet").AddComponent<Counting>();
    const ListWatcher& watcher = GameObject::Create("watcher").AddComponent<ListWatcher>();
    RunFixedFrames(1);
    EXPECT_EQ(watcher.seen, (Calls{0, 1, 0, 0}));
}

TEST_F(PerFrameTest, CopiesGetTheOriginalsMessages) {
    GameObject& original = GameObject::Create("original");
    original.AddComponent<AllFour>();
    original.AddComponent<FreshCopy>();
    GameObject& copy = Object::Instantiate(original);
    RunFixedFrames(kFrames);
    EXPECT_EQ(copy.GetComponent<AllFour>()->calls, (Calls{5, 5, 5, 5}));
    EXPECT_EQ(copy.GetComponent<FreshCopy>()->calls, (Calls{5, 5, 0, 0}));
    EXPECT_EQ(ListSizes(), (Calls{4, 4, 2, 2}));
}

}  // namespace
