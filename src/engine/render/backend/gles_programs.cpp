#include "engine/render/backend/gles_programs.h"

#include <stdexcept>

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec2 InPosition;
layout(location = 1) in vec2 InUv;
layout(location = 2) in vec4 InTint;
uniform vec2 TargetSize;
out vec2 Uv;
out vec4 Tint;
void main() {
    Uv = InUv;
    Tint = InTint;
    gl_Position = vec4(InPosition / TargetSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* FragmentPrelude = R"(#version 300 es
precision highp float;
uniform sampler2D Picture;
uniform vec4 Parameters[3];
in vec2 Uv;
in vec4 Tint;
out vec4 Result;
#define A Parameters[0]
#define B Parameters[1]
#define C Parameters[2]
vec4 Texel() { return texture(Picture, Uv) * Tint; }
vec4 Wash(vec4 texel, vec3 color, float amount) {
    return vec4(mix(texel.rgb, color * texel.a, clamp(amount, 0.0, 1.0)), texel.a);
}
)";

const char* FragmentSource(DeviceProgram program)
{
    switch (program) {
    // A: the colour, and how much of it.
    case DeviceProgram::Fill: return "void main() { Result = Wash(Texel(), A.rgb, A.a); }";

    // A: the colour and its strength. B: the band's middle line, scaled so that its edges are at distance 1.
    case DeviceProgram::BandShine:
        return R"(void main() {
            float away = abs(dot(gl_FragCoord.xy, B.xy) - B.z);
            Result = Wash(Texel(), A.rgb, A.a * (1.0 - smoothstep(0.3, 1.0, away)));
        })";

    // A: the colour and its strength. B: the ring's centre, radius and width.
    case DeviceProgram::CircleShine:
        return R"(void main() {
            float away = abs(distance(gl_FragCoord.xy, B.xy) - B.z) / B.w;
            Result = Wash(Texel(), A.rgb, A.a * (1.0 - smoothstep(0.3, 1.0, away)));
        })";

    // A, B: the colours at the top and at the bottom. C: the bottom and the height.
    case DeviceProgram::TwoColor:
        return "void main() { Result = Texel() * mix(B, A, smoothstep(0.2, 0.8, (gl_FragCoord.y - C.x) / C.y)); }";

    // A: the shade. B: the centre of the light, and the radii at which the shade begins and is full.
    case DeviceProgram::Spotlight:
        return "void main() { Result = A * Texel().a * smoothstep(B.z, B.w, distance(gl_FragCoord.xy, B.xy)); }";

    // A: the wave's centre, radius and width. B.x: how far it bends the picture. C: where the copied picture lies.
    case DeviceProgram::Ripple:
        return R"(void main() {
            vec2 outward = gl_FragCoord.xy - A.xy;
            float reach = max(length(outward), 0.001);
            float along = clamp((reach - A.z) / A.w, -1.0, 1.0);
            float swell = sin(along * 3.14159) * (1.0 - along * along);
            vec2 source = gl_FragCoord.xy - outward / reach * swell * B.x;
            Result = vec4(texture(Picture, (source - C.xy) / C.zw).rgb + swell * B.x / A.w * 0.3, 1.0);
        })";

    // A.x: the least alpha that counts.
    case DeviceProgram::CutOut: return "void main() { if (texture(Picture, Uv).a < A.x) discard; Result = vec4(0.0); }";

    default: return "void main() { Result = Texel(); }";
    }
}

void AttachShader(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

unsigned BuildGlesProgram(DeviceProgram program)
{
    const GLuint name = glCreateProgram();
    AttachShader(name, GL_VERTEX_SHADER, VertexSource);
    AttachShader(name, GL_FRAGMENT_SHADER, std::string(FragmentPrelude) + FragmentSource(program));
    glLinkProgram(name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        char reason[512] = {};
        glGetProgramInfoLog(name, sizeof reason, nullptr, reason);
        glDeleteProgram(name);
        throw std::runtime_error(std::string("The graphics driver refuses a shader: ") + reason);
    }
    return name;
}

} // namespace engine
