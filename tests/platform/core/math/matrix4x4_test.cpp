/*
 * Checks matrices built from position, rotation and scale against the same work done with vectors
 * and quaternions. The table of transforms is shared, so composition, determinant and inverse are
 * tested on the same inputs, among them a mirrored one.
 */
#include "platform/core/math/matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/platform/core/math/printers.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

namespace {

struct Trs {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

const Trs kCases[] = {
    {{0, 0, 0}, Quaternion::identity, {1, 1, 1}},
    {{1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 1}},
    {{-5, 0.5f, 7}, Quaternion::Euler(30, 40, 50), {2, 0.5f, 3}},
    {{0, -10, 0}, Quaternion::Euler(-80, 200, 10), {-1, 1, 4}},
};

void ExpectNearMatrix(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a[i], b[i], 1e-4f) << "element " << i;
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    const Vector3 points[] = {{1, 0, 0}, {0, 1, 0}, {0.3f, -2, 5}};
    for (const Trs& c : kCases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.position, c.rotation, c.scale);
        for (const Vector3& p : points) {
            // Worked out without a matrix, which makes it an independent check of the order:
            // scale, rotate, translate.
            const Vector3 expected = c.position + c.rotation * Vector3::Scale(c.scale, p);
            EXPECT_EQ(m.MultiplyPoint3x4(p), expected);
            EXPECT_EQ(m.MultiplyPoint(p), expected);
            // A direction is not moved, so the position is absent here.
            EXPECT_EQ(m.MultiplyVector(p), c.rotation * Vector3::Scale(c.scale, p));
        }
        // Rotation and translation leave the determinant alone; the mirrored case gives -1 * 1 * 4
        // = -4.
        EXPECT_NEAR(m.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-4f);
    }
}

TEST(Matrix4x4, StorageIsColumnMajor) {
    const Matrix4x4 m = Matrix4x4::Translate({1, 2, 3});
    EXPECT_EQ(m.m03, 1.0f);
    // Column 3 starts at 3 * 4 = 12, so the x translation sits there; the two-index form takes row
    // first, then column.
    EXPECT_EQ(m[12], 1.0f);
    EXPECT_EQ(m(1, 3), 2.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(m.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(m.transpose().GetRow(3), Vector4(1, 2, 3, 1));
}

TEST(Matrix4x4, InverseUndoesAndProductComposes) {
    const Vector3 p{0.7f, -1.5f, 2};
    for (const Trs& c : kCases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.position, c.rotation, c.scale);
        ExpectNearMatrix(m * m.inverse(), Matrix4x4::identity);
        ExpectNearMatrix(m.inverse() * m, Matrix4x4::identity);
        EXPECT_EQ(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    }
    const Matrix4x4 a = Matrix4x4::TRS(kCases[1].position, kCases[1].rotation, kCases[1].scale);
    const Matrix4x4 b = Matrix4x4::TRS(kCases[2].position, kCases[2].rotation, kCases[2].scale);
    // The right-hand factor acts first: b, then a.
    EXPECT_EQ((a * b).MultiplyPoint3x4(p), a.MultiplyPoint3x4(b.MultiplyPoint3x4(p)));
    // A scale of 0 on y cannot be undone, and the inverse is then the zero matrix.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
}

}  // namespace
