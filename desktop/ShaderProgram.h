#pragma once

#include <string>

namespace ma::desktop {

// A linked vertex and fragment shader pair. A compile or link fault throws std::runtime_error
// with the driver's log: a broken shader is a fault of this program, found on its first run.
class ShaderProgram {
public:
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    unsigned id() const { return id_; }
    int Uniform(const char* name) const;
    void Use() const;

private:
    unsigned id_ = 0;
};

}  // namespace ma::desktop
