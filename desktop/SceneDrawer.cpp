/*
 * Turns renderers into coloured solids and draws them with instancing, in an opaque pass and then
 * a see-through pass. For each renderer Draw calls AppendInstances, drops the solids that MaySee
 * rules out and sorts the rest into two lists, which DrawBatch uploads and draws in runs of the
 * same solid. ModelOf puts the centre of the bounds in the matrix's translation column, and both
 * the culling and the distance sort read it there. The working vectors are members so that their
 * memory is reused from frame to frame.
 */
#include "desktop/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "desktop/GlHeaders.h"
#include "desktop/Lighting.h"
#include "desktop/ShaderProgram.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace ma::desktop {

namespace {

// A mat4 attribute takes four locations, so model fills 2 to 5 and color follows at 6. For the
// normals, a scale of (2, 1, 1) gives squares (4, 1, 1): normal (1, 1, 0) is divided to (0.25, 1,
// 0), and the model turns it into (0.5, 1, 0), as the inverse transpose would. The lower bound
// keeps the division finite when an axis is scaled to zero.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in mat4 model;
layout(location = 6) in vec4 color;
uniform mat4 viewProjection;
out vec3 worldNormal;
out vec3 worldPosition;
out vec4 surfaceColor;
void main() {
    // Model = rotation * scale, so its inverse transpose turns normals by rotation / scale.
    vec3 squares = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz),
                        dot(model[2].xyz, model[2].xyz));
    worldNormal = mat3(model) * (normal / max(squares, vec3(1e-8)));
    surfaceColor = color;
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    gl_Position = viewProjection * world;
}
)";

// The same formula as LightFactor, worked out for each fragment. The normal is normalised again
// because interpolation and the vertex shader both change its length.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 worldNormal;
in vec3 worldPosition;
in vec4 surfaceColor;
uniform vec3 sun;
uniform vec3 eye;
uniform float ambient;
out vec4 fragment;
void main() {
    vec3 n = normalize(worldNormal);
    // The side of a flat shape that is seen is lit as its front.
    if (dot(n, eye - worldPosition) < 0.0) n = -n;
    float facing = max(dot(n, sun), 0.0);
    fragment = vec4(surfaceColor.rgb * (ambient + (1.0 - ambient) * facing), surfaceColor.a);
}
)";

constexpr Color kNoMaterial{0.72f, 0.72f, 0.72f, 1.0f};
// Sixteen for the matrix and four for the colour; DrawBatch's copying and attribute offsets depend
// on this layout.
constexpr int kFloatsPerInstance = 20;
constexpr const char* kRingArc = "_Arc1";
// A share of the ring's own alpha: at 0.8 the empty part is drawn with 0.24.
constexpr float kRingEmptyAlpha = 0.3f;

glm::mat4 ModelOf(const Transform& transform, Vector3 boundsCenter, Vector3 boundsSize) {
    const Vector3 p = transform.position();
    const Quaternion q = transform.rotation();
    const Vector3 s = transform.lossyScale();
    // The steps act on a vertex from last to first: the unit solid is stretched to the bounds,
    // moved to their centre, then scaled, turned and placed with the object. Unrotated at (5, 0,
    // 0) with scale 2 and bounds centre (0, 1, 0), the solid is centred on (5, 2, 0).
    glm::mat4 m = glm::translate(glm::mat4(1.0f), {p.x, p.y, p.z});
    // glm's quaternion constructor takes w first.
    m *= glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z));
    m = glm::scale(m, {s.x, s.y, s.z});
    m = glm::translate(m, {boundsCenter.x, boundsCenter.y, boundsCenter.z});
    return glm::scale(m, {boundsSize.x, boundsSize.y, boundsSize.z});
}

// The six planes (a, b, c, d: inside where a x + b y + c z + d >= 0) of the view volume of a
// column-major view-projection matrix.
void FrustumPlanes(const float m[16], float planes[6][4]) {
    for (int i = 0; i < 3; ++i) {
        for (int side = 0; side < 2; ++side) {
            float* plane = planes[i * 2 + side];
            const float sign = side == 0 ? 1.0f : -1.0f;
            // A point is inside when -w <= x <= w in clip space, and likewise for y and z, so each
            // plane is the matrix's fourth row plus or minus row i. Column-major storage puts row
            // i of column c at m[c * 4 + i].
            for (int c = 0; c < 4; ++c) plane[c] = m[c * 4 + 3] + sign * m[c * 4 + i];
        }
    }
}

// Whether the sphere around the instance's solid may touch the view volume.
bool MaySee(const float planes[6][4], const SolidInstance& instance) {
    const float* m = instance.model;
    // Half the diagonal of a unit cube is about 0.866, rounded up here and multiplied by the
    // longest axis. A 2 x 1 x 1 box gets 1.74 where 1.22 would do, so the test errs towards
    // keeping it.
    const float radius = 0.87f * std::sqrt(std::max({m[0] * m[0] + m[1] * m[1] + m[2] * m[2],
                                                     m[4] * m[4] + m[5] * m[5] + m[6] * m[6],
                                                     m[8] * m[8] + m[9] * m[9] + m[10] * m[10]}));
    for (int i = 0; i < 6; ++i) {
        const float* p = planes[i];
        const float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        // The planes are not normalised, so the radius is multiplied by the plane's length
        // instead. One plane with the whole sphere behind it is enough to reject; a sphere near a
        // corner of the volume may pass unseen.
        if (p[0] * m[12] + p[1] * m[13] + p[2] * m[14] + p[3] < -radius * length) return false;
    }
    return true;
}

Color Tint(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

SceneDrawer::SceneDrawer()
    : meshes_(std::make_unique<ShapeMeshes>()),
      program_(std::make_unique<ShaderProgram>(kVertexShader, kFragmentShader)) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &instanceBuffer_);
    glBindVertexArray(vertexArray_);
    // glVertexAttribPointer records the buffer bound at the time of the call, so attributes 0 and
    // 1 stay with the mesh buffer when DrawBatch binds another. Each vertex is six floats,
    // position and then normal.
    glBindBuffer(GL_ARRAY_BUFFER, meshes_->buffer());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));
    for (GLuint i = 2; i <= 6; ++i) {
        glEnableVertexAttribArray(i);
        // Attributes 2 to 6 advance once per instance rather than per vertex. Their pointers are
        // left to DrawBatch, since they change with each run.
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
}

SceneDrawer::~SceneDrawer() {
    // The context must still be current here, and also when the members free the meshes and the
    // program afterwards.
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void SceneDrawer::ViewProjection(const Camera& camera, int width, int height, float out[16]) {
    const Transform& t = camera.transform();
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    // The camera looks along its +z; the view space of the projection looks along -z.
    glm::mat4 view = glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, -1.0f});
    // The view undoes the camera's placement: its position is subtracted first, then its rotation
    // is reversed, a unit quaternion's conjugate being its inverse.
    view *= glm::mat4_cast(glm::conjugate(glm::quat(q.w, q.x, q.y, q.z)));
    view = glm::translate(view, {-p.x, -p.y, -p.z});
    // A height of 0 would divide by zero, so it counts as 1.
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    const glm::mat4 projection = glm::perspective(glm::radians(camera.fieldOfView), aspect,
                                                  camera.nearClipPlane, camera.farClipPlane);
    const glm::mat4 viewProjection = projection * view;
    std::copy_n(glm::value_ptr(viewProjection), 16, out);
}

// Adds to `out` without clearing it, so the caller decides when a list starts afresh.
void SceneDrawer::AppendInstances(Renderer& renderer, std::vector<SolidInstance>& out) {
    const Material* material = renderer.sharedMaterial();
    Color color = material ? material->color() : kNoMaterial;
    if (renderer.HasPropertyBlock()) {
        MaterialPropertyBlock block;
        renderer.GetPropertyBlock(block);
        if (block.HasColor("_Color")) color = block.GetColor("_Color");
    }
    // A renderer that is none of the types below is drawn as a box.
    Solid solid = Solid::Box;
    bool ring = false;
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer)) {
        solid = SolidOf(mesh->sharedMesh().shape);
    } else if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
        solid = SolidOf(skinned->sharedMesh().shape);
    } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) {
        solid = Solid::Disc;
        // White leaves the sprite's colour unchanged when there is no material. `ring` is true
        // only with a material, which is why the arc can be read from it below unchecked.
        color = Tint(sprite->color(), material ? material->color() : Color::white());
        ring = material && material->HasFloat(kRingArc);
    }
    if (color.a <= 0.0f) return;
    const glm::mat4 model =
        ModelOf(renderer.transform(), renderer.boundsCenter, renderer.boundsSize);
    SolidInstance instance;
    instance.color = color;
    instance.solid = solid;
    if (!ring) {
        std::copy_n(glm::value_ptr(model), 16, instance.model);
        out.push_back(instance);
        return;
    }
    const float arc = std::clamp(material->GetFloat(kRingArc), 0.0f, 360.0f);
    // The arc measures the empty share: 90 leaves 270 degrees filled, so the first three quarters
    // of the segments are bright. Clamping keeps the count between none and the full circle.
    const int filled = static_cast<int>(std::lround((360.0f - arc) / kRingSegmentDegrees));
    instance.solid = Solid::RingSegment;
    for (int i = 0; i < kRingSegments; ++i) {
        // Segment i covers the i-th step clockwise from the top.
        const float start = 90.0f - static_cast<float>(i + 1) * kRingSegmentDegrees;
        // Multiplied on the right, the turn happens in the solid's own space before the bounds
        // stretch it, so unequal bounds give an oval ring with its segments still joined.
        const glm::mat4 segment =
            glm::rotate(model, glm::radians(start), glm::vec3(0.0f, 0.0f, 1.0f));
        std::copy_n(glm::value_ptr(segment), 16, instance.model);
        instance.color = i < filled ? color : color.WithAlpha(color.a * kRingEmptyAlpha);
        out.push_back(instance);
    }
}

void SceneDrawer::Draw(const Camera& camera, int width, int height,
                       const std::vector<Renderer*>& renderers,
                       const std::vector<SolidInstance>& extra) {
    opaque_.clear();
    seeThrough_.clear();
    float viewProjection[16];
    ViewProjection(camera, width, height, viewProjection);
    float planes[6][4];
    FrustumPlanes(viewProjection, planes);
    // What the camera cannot see costs the rasteriser nothing.
    auto sort = [this, &planes](const SolidInstance& i) {
        // Any alpha below 1 goes to the see-through list, so the faint part of a ring is blended
        // even when its bright part is opaque.
        if (MaySee(planes, i)) (i.color.a < 1.0f ? seeThrough_ : opaque_).push_back(i);
    };
    for (Renderer* renderer : renderers) {
        instances_.clear();
        AppendInstances(*renderer, instances_);
        for (const SolidInstance& i : instances_) sort(i);
    }
    for (const SolidInstance& i : extra) sort(i);
    // Batches of one solid each.
    std::sort(opaque_.begin(), opaque_.end(),
              [](const SolidInstance& a, const SolidInstance& b) { return a.solid < b.solid; });
    const Vector3 eye = camera.transform().position();
    auto distance = [&eye](const SolidInstance& i) {
        const float dx = i.model[12] - eye.x, dy = i.model[13] - eye.y, dz = i.model[14] - eye.z;
        // The square root is left out, as squared distances sort the same way.
        return dx * dx + dy * dy + dz * dz;
    };
    // Order by distance comes before batching here, so neighbouring solids may differ and
    // DrawBatch may need more runs than for the opaque list.
    std::sort(
        seeThrough_.begin(), seeThrough_.end(),
        [&](const SolidInstance& a, const SolidInstance& b) { return distance(a) > distance(b); });

    program_->Use();
    // glUniform calls act on the program in use, so they must follow Use.
    glUniformMatrix4fv(program_->Uniform("viewProjection"), 1, GL_FALSE, viewProjection);
    const Vector3 sun = SunDirection();
    glUniform3f(program_->Uniform("sun"), sun.x, sun.y, sun.z);
    glUniform1f(program_->Uniform("ambient"), kAmbient);
    glUniform3f(program_->Uniform("eye"), eye.x, eye.y, eye.z);
    glEnable(GL_DEPTH_TEST);
    // Both sides of a surface are drawn; the fragment shader turns the normal towards the eye.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray_);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawBatch(opaque_.data(), opaque_.size());
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through solids are still hidden by opaque ones in front, but do not write depth and so
    // cannot hide each other.
    glDepthMask(GL_FALSE);
    DrawBatch(seeThrough_.data(), seeThrough_.size());
    // Depth writes go back on because glClear obeys the mask too: left off, a later clear would
    // not touch the depth buffer.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void SceneDrawer::DrawBatch(const SolidInstance* first, std::size_t count) {
    if (count == 0) return;
    upload_.resize(count * kFloatsPerInstance);
    for (std::size_t i = 0; i < count; ++i) {
        float* out = &upload_[i * kFloatsPerInstance];
        std::copy_n(first[i].model, 16, out);
        out[16] = first[i].color.r;
        out[17] = first[i].color.g;
        out[18] = first[i].color.b;
        out[19] = first[i].color.a;
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The store is replaced as a whole on each call, so the see-through batch cannot overwrite
    // data the opaque draws still use.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload_.size() * sizeof(float)),
                 upload_.data(), GL_STREAM_DRAW);
    // Runs of one solid, each from its offset in the instance buffer.
    std::size_t start = 0;
    // Box, Box, Disc gives two runs, instances 0 to 1 and instance 2, each drawn with one call.
    while (start < count) {
        std::size_t end = start + 1;
        while (end < count && first[end].solid == first[start].solid) ++end;
        // An instance is 80 bytes, so a run starting at instance 2 has its matrix at byte 160 and
        // its colour at 224. The pointers are moved for every run because OpenGL 3.3 has no draw
        // call that starts at a given instance.
        const std::size_t stride = kFloatsPerInstance * sizeof(float);
        const std::size_t base = start * stride;
        for (GLuint column = 0; column < 4; ++column) {
            glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(base + column * 4 * sizeof(float)));
        }
        glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + 16 * sizeof(float)));
        const ShapeMeshes::Range range = meshes_->range(first[start].solid);
        glDrawArraysInstanced(GL_TRIANGLES, range.first, range.count,
                              static_cast<GLsizei>(end - start));
        start = end;
    }
}

}  // namespace ma::desktop
