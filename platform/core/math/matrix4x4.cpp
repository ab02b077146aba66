/*
 * Builds, indexes, multiplies and inverts 4x4 matrices that act on column vectors. One table of
 * member pointers, kElements, fixes the column-major order shared by the flat index, the
 * comparison and the array copies behind inverse and determinant. Those two both start from the
 * adjugate, four entries of which, taken with the first column, give the determinant. The row and
 * column accessors go through operator()(row, column), while the products read the fields
 * directly.
 */
#include "platform/core/math/matrix4x4.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

using Elements = std::array<float, 16>;

// Column-major, as the fields are declared.
constexpr float Matrix4x4::*kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

// Element (row, column) lands at column * 4 + row, so m03 is e[12]. The array form also supplies
// the element-wise == that the matrix comparison uses.
Elements ToElements(const Matrix4x4& m) {
    Elements e{};
    for (int i = 0; i < 16; ++i) e[i] = m.*kElements[i];
    return e;
}

// count is exclusive: 16 for a flat index, 4 for a row or column. Callers check before they touch
// an element, so a bad index throws with the matrix unchanged.
void CheckIndex(int index, int count) {
    if (index < 0 || index >= count) throw std::out_of_range("Invalid matrix index!");
}

// The adjugate (transposed cofactor matrix) of m, by Laplace expansion; index order is the same
// on input and output, so it serves the column-major layout as well as a row-major one.
Elements Adjugate(const Elements& m) {
    Elements inv{};
    // Each entry is a signed 3x3 minor written out as six triple products. This one strikes out
    // row 0 and column 0. For a diagonal matrix of 2, 4, 5, 1 just the first product is non-zero,
    // giving 4 * 5 * 1 = 20.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    // The transposition is built into the indices: this is row 0, column 1 of the result, yet it
    // uses the minor without row 1 and column 0. Entries whose row plus column is odd, like this
    // one, have their signs flipped; a change to any term must keep both patterns.
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    return inv;
}

// Expansion along the first column of m against the matching cofactors.
float Determinant(const Elements& m, const Elements& adjugate) {
    // Entries 0, 4, 8 and 12 are the adjugate's first row, so this is the top-left element of
    // adjugate * m, which equals the determinant times the identity. With the diagonal 2, 4, 5, 1
    // it is 2 * 20 = 40.
    return m[0] * adjugate[0] + m[1] * adjugate[4] + m[2] * adjugate[8] + m[3] * adjugate[12];
}

}  // namespace

// The result scales first, then rotates, then moves: each rotation column is multiplied by its
// scale factor and p becomes the last column. q must have unit length, as nothing here normalises
// it.
Matrix4x4 Matrix4x4::TRS(Vector3 p, Quaternion q, Vector3 s) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // A quarter turn about z has q.z = q.w = 0.7071, so zz and wz are 0.5 and the first column is
    // (0, 1, 0, 0) before scaling: the x axis is carried onto y.
    return {Vector4{1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy), 0.0f} * s.x,
            Vector4{2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx), 0.0f} * s.y,
            Vector4{2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy), 0.0f} * s.z,
            Vector4{p, 1.0f}};
}

float Matrix4x4::operator[](int index) const {
    CheckIndex(index, 16);
    return this->*kElements[index];
}

float& Matrix4x4::operator[](int index) {
    CheckIndex(index, 16);
    return this->*kElements[index];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    CheckIndex(index, 4);
    const Matrix4x4& m = *this;
    return {m(0, index), m(1, index), m(2, index), m(3, index)};
}

void Matrix4x4::SetColumn(int index, Vector4 c) {
    CheckIndex(index, 4);
    Matrix4x4& m = *this;
    m(0, index) = c.x, m(1, index) = c.y, m(2, index) = c.z, m(3, index) = c.w;
}

Vector4 Matrix4x4::GetRow(int index) const {
    CheckIndex(index, 4);
    const Matrix4x4& m = *this;
    return {m(index, 0), m(index, 1), m(index, 2), m(index, 3)};
}

void Matrix4x4::SetRow(int index, Vector4 r) {
    CheckIndex(index, 4);
    Matrix4x4& m = *this;
    m(index, 0) = r.x, m(index, 1) = r.y, m(index, 2) = r.z, m(index, 3) = r.w;
}

Matrix4x4 Matrix4x4::inverse() const {
    const Elements e = ToElements(*this);
    const Elements adjugate = Adjugate(e);
    const float det = Determinant(e, adjugate);
    Matrix4x4 result;
    // A singular matrix has no inverse, so the default-constructed result is returned instead of
    // dividing by zero. The test is exact: a tiny non-zero determinant still goes through the
    // division and can give huge elements.
    if (det == 0.0f) return result;
    for (int i = 0; i < 16; ++i) result.*kElements[i] = adjugate[i] / det;
    return result;
}

Matrix4x4 Matrix4x4::transpose() const {
    // The four-vector constructor takes columns, so handing it the rows swaps the two.
    return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)};
}

float Matrix4x4::determinant() const {
    const Elements e = ToElements(*this);
    return Determinant(e, Adjugate(e));
}

std::string Matrix4x4::ToString() const {
    std::string text;
    for (int row = 0; row < 4; ++row) {
        const Vector4 r = GetRow(row);
        char line[128];
        std::snprintf(line, sizeof line, "%.5f\t%.5f\t%.5f\t%.5f\n", static_cast<double>(r.x),
                      static_cast<double>(r.y), static_cast<double>(r.z), static_cast<double>(r.w));
        text += line;
    }
    return text;
}

// The full projective transform: p enters with w = 1 and the result is divided by the w that comes
// out. With a bottom row of (0, 0, 1, 0), a point at z = 4 has its x, y and z divided by 4.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 v = *this * Vector4{p, 1.0f};
    return Vector3{v.x, v.y, v.z} / v.w;
}

// Ignores the bottom row and skips the division, so it agrees with MultiplyPoint when that row is
// (0, 0, 0, 1), as TRS builds it.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Leaves out the fourth column, so a direction is rotated and scaled but not moved.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

// Transforms sit on the per-step path of every moving body, so products read the fields directly
// instead of through the checked accessors; the summation order is that of column0*x + ... + column3*w.
Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

// Each column of the product is a applied to the matching column of b. So b acts first on a
// vector, and a parent's matrix belongs on the left of its child's.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    return {a * Vector4{b.m00, b.m10, b.m20, b.m30}, a * Vector4{b.m01, b.m11, b.m21, b.m31},
            a * Vector4{b.m02, b.m12, b.m22, b.m32}, a * Vector4{b.m03, b.m13, b.m23, b.m33}};
}

// Exact comparison with no tolerance: matrices that differ by rounding are unequal, and one
// holding a NaN is not equal even to itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    return ToElements(a) == ToElements(b);
}

}  // namespace engine
