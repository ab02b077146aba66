#pragma once
// 4x4 float matrix acting on column vectors (p' = M * p), stored column-major: m<row><column>
// fields laid out column after column, and operator[](i) reads element i in that order
// (row i % 4, column i / 4). TRS(t, r, s) scales, then rotates, then translates.
// inverse() of a singular matrix is the zero matrix.

#include <string>

#include "platform/core/math/quaternion.h"
#include "platform/core/math/vector3.h"
#include "platform/core/math/vector4.h"

namespace engine {

struct Matrix4x4 {
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3);

    static const Matrix4x4 zero, identity;

    // Construction
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 v) { return TRS(v, Quaternion::identity, Vector3::one); }
    static Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::zero, q, Vector3::one); }
    static Matrix4x4 Scale(Vector3 v) { return TRS(Vector3::zero, Quaternion::identity, v); }

    // Elements; indices out of range throw std::out_of_range
    float operator[](int index) const;
    float& operator[](int index);
    float operator()(int row, int column) const { return (*this)[row + column * 4]; }
    float& operator()(int row, int column) { return (*this)[row + column * 4]; }
    Vector4 GetColumn(int index) const;
    void SetColumn(int index, Vector4 column);
    Vector4 GetRow(int index) const;
    void SetRow(int index, Vector4 row);
    Vector3 GetPosition() const { return {m03, m13, m23}; }

    // Derived matrices
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    std::string ToString() const;

    // Transforming; MultiplyPoint divides by w (projective), MultiplyPoint3x4 ignores the bottom row,
    // MultiplyVector ignores translation
    Vector3 MultiplyPoint(Vector3 point) const;
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    Vector3 MultiplyVector(Vector3 vector) const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, Vector4 v);
// Element-wise exact comparison.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

constexpr Matrix4x4::Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
    : m00(c0.x),
      m10(c0.y),
      m20(c0.z),
      m30(c0.w),
      m01(c1.x),
      m11(c1.y),
      m21(c1.z),
      m31(c1.w),
      m02(c2.x),
      m12(c2.y),
      m22(c2.z),
      m32(c2.w),
      m03(c3.x),
      m13(c3.y),
      m23(c3.z),
      m33(c3.w) {
}

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{
    {1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};

}  // namespace engine
