#pragma once
// A 4 x 4 matrix of floats, indexed [row][column]; it multiplies column vectors, so a
// translation sits in column 3. Shader matrix properties hold one.
namespace engine {

struct Matrix4x4 {
    float m[4][4] = {};

    static constexpr Matrix4x4 identity() {
        Matrix4x4 r;
        for (int i = 0; i < 4; ++i) r.m[i][i] = 1;
        return r;
    }
    static constexpr Matrix4x4 zero() { return {}; }

    constexpr float operator()(int row, int column) const { return m[row][column]; }
    constexpr float& operator()(int row, int column) { return m[row][column]; }

    constexpr Matrix4x4 operator*(const Matrix4x4& o) const {
        Matrix4x4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += m[i][k] * o.m[k][j];
                r.m[i][j] = s;
            }
        return r;
    }
    constexpr bool operator==(const Matrix4x4& o) const {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if (m[i][j] != o.m[i][j]) return false;
        return true;
    }
};

}  // namespace engine
