/*
 * Checks the ring of skid mark sections and the mesh built from it. AddSkidMark stores a section,
 * links it to the index passed in as its predecessor and returns the new index, so a strip is made
 * by feeding each result into the next call. Indices keep counting while the slots wrap after 1024
 * sections. Adding a section only raises the updated flag; the next step turns linked sections
 * into quads and lowers it, so the tests that look at quads run a step first.
 */
#include "vehicle/veh_skidmarks.h"

#include <limits>

#include <gtest/gtest.h>

#include "platform/anim/mesh.h"
#include "platform/anim/mesh_filter.h"
#include "tests/vehicle/ground_fixture.h"

namespace vehicle_test {
namespace {

using vehicle_test::PrintTo;

using engine::Vector3;
using vehicle::VehSkidmarks;

class Skidmarks : public GroundTest {
  protected:
    // The position is set before the component is added, so a test can see the manager leave it at
    // its first step.
    VehSkidmarks& Manager(Vector3 at = Vector3::zero) {
        engine::GameObject& object = engine::GameObject::Create("VehSkidmarksManager");
        object.transform().SetPosition(at);
        return object.AddComponent<VehSkidmarks>();
    }
    // One strip of `count` sections along +z on flat ground, 1 m apart.
    static int Strip(VehSkidmarks& marks, int count, int last = -1, float x = 0.0f) {
        // The default last of -1 opens a new strip. Three sections get the indices 0, 1 and 2 and
        // the predecessors -1, 0 and 1 in a new manager; the last index comes back so that the
        // caller can extend the strip.
        for (int i = 0; i < count; ++i) last = marks.AddSkidMark({x, 0, float(i)}, Vector3::up, 0.5f, last);
        return last;
    }
    static engine::Mesh& MeshOf(VehSkidmarks& marks) {
        return *marks.GetComponent<engine::MeshFilter>()->mesh();
    }
};

TEST_F(Skidmarks, ASectionIsLiftedAlongTheNormalAndReturnsItsIndex) {
    VehSkidmarks& marks = Manager();
    // A tilted normal tells a lift along the surface normal from one straight up, which flat
    // ground could not.
    const Vector3 normal = Vector3(0, 1, 1).normalized();
    EXPECT_EQ(marks.AddSkidMark({1, 2, 3}, normal, 0.4f, -1), 0);
    EXPECT_EQ(marks.AddSkidMark({1, 2, 4}, normal, 0.4f, 0), 1);
    const vehicle::MarkSection& first = marks.skidmarkSections[0];
    EXPECT_EQ(first.Pos, Vector3(1, 2, 3) + normal * 0.02f);
    EXPECT_EQ(first.Normal, normal);
    EXPECT_FLOAT_EQ(first.Intensity, 0.4f);
    EXPECT_EQ(first.LastIndex, -1);
    EXPECT_EQ(marks.skidmarkSections[1].LastIndex, 0);
    EXPECT_EQ(marks.numMarks, 2);
    EXPECT_TRUE(marks.updated);
}

TEST_F(Skidmarks, IntensityIsCappedAndNegativeOrNonNumbersStoreNothing) {
    VehSkidmarks& marks = Manager();
    struct Case {
        float intensity;
        int index;
        float stored;
    } const cases[] = {
        {2.5f, 0, 1.0f}, {0.0f, 1, 0.0f}, {-0.01f, -1, 0}, {std::numeric_limits<float>::quiet_NaN(), -1, 0}};
    // The cases share one manager, so the expected indices build up: the two accepted ones get 0
    // and 1, and a rejected one returns -1 without using up an index. Zero is still accepted. NaN
    // needs its own case because it compares false with everything, so a plain test for below zero
    // would let it through.
    for (const Case& c : cases) {
        const int index = marks.AddSkidMark({}, Vector3::up, c.intensity, -1);
        EXPECT_EQ(index, c.index) << c.intensity;
        if (index >= 0) {
            EXPECT_EQ(marks.skidmarkSections[index].Intensity, c.stored);
        }
    }
    EXPECT_EQ(marks.numMarks, 2);
}

TEST_F(Skidmarks, EdgesLieHalfAMarkWidthAcrossTheStrip) {
    VehSkidmarks& marks = Manager();
    const int first = marks.AddSkidMark({0, 0, 0}, Vector3::up, 1, -1);
    // The direction comes from the step between the two sections, so the edges can be worked out
    // only now: the forward (0, 0, 1) crossed with up gives (-1, 0, 0), and 0.1375 along it is
    // half of a 0.275 m mark.
    const int second = marks.AddSkidMark({0, 0, 2}, Vector3::up, 1, first);
    // Driving along +z on flat ground, Cross(forward, up) points to -x.
    const Vector3 half(-0.1375f, 0, 0);
    const vehicle::MarkSection& cur = marks.skidmarkSections[second];
    EXPECT_EQ(cur.Tangent, engine::Vector4(-1, 0, 0, 1));
    EXPECT_EQ(cur.Posl, cur.Pos + half);
    EXPECT_EQ(cur.Posr, cur.Pos - half);
    // The strip's opening section takes the second one's direction and its edges.
    const vehicle::MarkSection& opening = marks.skidmarkSections[first];
    EXPECT_EQ(opening.Tangent, cur.Tangent);
    EXPECT_EQ(opening.Posl, cur.Posl);
    EXPECT_EQ(opening.Posr, cur.Posr);
    // A third section leaves the earlier ones alone.
    marks.AddSkidMark({0, 0, 4}, Vector3::up, 1, second);
    EXPECT_EQ(marks.skidmarkSections[second].Posl, cur.Pos + half);
}

TEST_F(Skidmarks, ASectionOnTheSameSpotHasNoWidth) {
    VehSkidmarks& marks = Manager();
    const int first = marks.AddSkidMark({5, 0, 5}, Vector3::up, 1, -1);
    // With no distance between the sections there is no direction. The tangent must come out as
    // zero rather than NaN, which puts both edges on the centre point.
    const int second = marks.AddSkidMark({5, 0, 5}, Vector3::up, 1, first);
    EXPECT_EQ(marks.skidmarkSections[second].Tangent, engine::Vector4(0, 0, 0, 1));
    EXPECT_EQ(marks.skidmarkSections[second].Posl, marks.skidmarkSections[second].Pos);
}

TEST_F(Skidmarks, TheRingWrapsAfterMaxMarksSections) {
    VehSkidmarks& marks = Manager();
    ASSERT_EQ(marks.skidmarkSections.size(), 1024u);
    const int last = Strip(marks, 1024);
    EXPECT_EQ(last, 1023);
    // The returned index is 1024, not the slot 1024 % 1024 = 0. Callers must hand back this
    // running index, since a slot number could not tell an old section from the one that replaced
    // it.
    EXPECT_EQ(marks.AddSkidMark({7, 0, 7}, Vector3::up, 0.5f, last), 1024);
    // The 1025th section took the first one's slot.
    EXPECT_EQ(marks.skidmarkSections[0].Pos, Vector3(7, 0.02f, 7));
    EXPECT_EQ(marks.skidmarkSections[0].LastIndex, 1023);
    // Slot 1 still names index 0, whose slot now holds section 1024. Joining the two would draw a
    // quad right across the world, which is why the mesh compares indices before it uses a
    // predecessor.
    EXPECT_EQ(marks.skidmarkSections[1].LastIndex, 0);
}

TEST_F(Skidmarks, ABadLastIndexOpensAStripInsteadOfReadingOutsideTheRing) {
    VehSkidmarks& marks = Manager();
    Strip(marks, 3);
    // In C++ -7 % 1024 is still -7, so the wrap alone would not bring this index into the ring.
    const int index = marks.AddSkidMark({0, 0, 9}, Vector3::up, 1, -7);
    EXPECT_EQ(marks.skidmarkSections[index].LastIndex, -1);
}

// Quads in the mesh after one strip of n sections, in a ring of 1024: every section but the
// strip's first forms one while its predecessor's index is above numMarks - maxMarks.
struct QuadCase {
    const char* what;
    int sections;
    // With 1025 sections the bound is 1, so predecessors 2 to 1023 count and give 1022 quads. With
    // 2 sections the bound is -1022, which even -1 exceeds, so the opening section has to be left
    // out by a check of its own.
    int quads;
};

class SkidmarkMesh : public Skidmarks, public ::testing::WithParamInterface<QuadCase> {};

TEST_P(SkidmarkMesh, HasAQuadPerSectionWhosePredecessorIsStillInTheRing) {
    const QuadCase& c = GetParam();
    VehSkidmarks& marks = Manager();
    Strip(marks, c.sections);
    RunSteps(1);
    const engine::Mesh& mesh = MeshOf(marks);
    // Neighbouring quads share no vertices: each has four of its own and six indices for its two
    // triangles.
    EXPECT_EQ(mesh.vertexCount(), 4 * c.quads);
    EXPECT_EQ(mesh.triangles().size(), std::size_t(6 * c.quads));
    EXPECT_EQ(mesh.colors().size(), std::size_t(4 * c.quads));
    EXPECT_FALSE(marks.updated);
}

INSTANTIATE_TEST_SUITE_P(Strips, SkidmarkMesh,
                         ::testing::Values(QuadCase{"one section", 1, 0}, QuadCase{"two sections", 2, 1},
                                           QuadCase{"one short of the ring", 1023, 1022},
                                           // From here the oldest section's successor is left out
                                           // too: its predecessor's index is not above the bound.
                                           QuadCase{"a full ring", 1024, 1022},
                                           QuadCase{"one past the ring", 1025, 1022},
                                           QuadCase{"twice round", 2048, 1022}),
                         CaseName{});

TEST_F(Skidmarks, AQuadJoinsASectionToItsPredecessor) {
    VehSkidmarks& marks = Manager();
    const int a = marks.AddSkidMark({0, 0, 0}, Vector3::up, 0.2f, -1);
    marks.AddSkidMark({3, 0, 0}, Vector3::up, 1.0f, -1);  // another wheel's strip in between
    // Section b has index 2 but names 0 as its predecessor, so the quad must follow the link and
    // not the neighbouring slot. The two opening sections add no quads, which leaves four
    // vertices.
    const int b = marks.AddSkidMark({0, 0, 1}, Vector3::up, 0.6f, a);
    RunSteps(1);
    const engine::Mesh& mesh = MeshOf(marks);
    ASSERT_EQ(mesh.vertexCount(), 4);
    const vehicle::MarkSection& last = marks.skidmarkSections[a];
    const vehicle::MarkSection& cur = marks.skidmarkSections[b];
    EXPECT_EQ(mesh.vertices(), (std::vector<Vector3>{last.Posl, last.Posr, cur.Posl, cur.Posr}));
    // Both triangles wind the same way and share the edge between vertices 1 and 2; swapping two
    // indices in one of them would turn it to face the other way.
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 2, 1, 2, 3, 1}));
    // Intensity goes into the alpha of each end, so the mark blends from 0.2 to 0.6 along the
    // quad.
    EXPECT_FLOAT_EQ(mesh.colors()[0].a, 0.2f);
    EXPECT_FLOAT_EQ(mesh.colors()[3].a, 0.6f);
    EXPECT_EQ(mesh.colors()[0].r, 0.0f);
    EXPECT_EQ(mesh.uv()[3], engine::Vector2(1, 1));
    EXPECT_EQ(mesh.normals()[2], Vector3::up);
    EXPECT_EQ(mesh.tangents()[0], last.Tangent);
}

TEST_F(Skidmarks, TheMeshIsRebuiltOnlyAfterAFrameThatAddedMarks) {
    VehSkidmarks& marks = Manager();
    Strip(marks, 3);
    RunSteps(1);
    ASSERT_EQ(MeshOf(marks).vertexCount(), 8);
    // Emptying the mesh by hand works as a probe: a rebuild in the next step would bring the 8
    // vertices back.
    MeshOf(marks).Clear();
    RunSteps(1);
    EXPECT_EQ(MeshOf(marks).vertexCount(), 0);
}

TEST_F(Skidmarks, TheManagerMovesToTheWorldOriginWhenItStarts) {
    VehSkidmarks& marks = Manager({4, 5, 6});
    RunSteps(1);
    // Mesh vertices are the sections' world positions, so any offset left on the transform would
    // shift every mark by that amount.
    EXPECT_EQ(marks.transform().position(), Vector3::zero);
}

TEST_F(Skidmarks, KeepsAMeshTheFilterAlreadyHas) {
    engine::GameObject& object = engine::GameObject::Create("Marks");
    auto mine = std::make_unique<engine::Mesh>("Authored");
    // The raw pointer is taken before ownership moves to the filter and serves to recognise the
    // mesh later. The filter has to be filled before VehSkidmarks is added, because the mesh is
    // compared without running a step.
    engine::Mesh* authored = mine.get();
    object.AddComponent<engine::MeshFilter>().SetMesh(std::move(mine));
    VehSkidmarks& marks = object.AddComponent<VehSkidmarks>();
    EXPECT_EQ(&MeshOf(marks), authored);
}

}  // namespace
}  // namespace vehicle_test
