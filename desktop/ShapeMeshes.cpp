/*
 * Builds the triangles of the solids once on the CPU, in one shared vertex list, and uploads them
 * to a single GL buffer. The Add functions append their vertices to that list, and the constructor
 * notes where each run starts and how long it is, so that a draw can pick a solid by its range.
 * The builders have to stand in the order of Solid. Construction and destruction make GL calls, so
 * both need a current GL context.
 */
#include "desktop/ShapeMeshes.h"

#include <cmath>
#include <functional>
#include <vector>

#include "desktop/GlHeaders.h"

namespace ma::desktop {

namespace {

constexpr float kPi = 3.14159265358979f;
// Shared by walls and caps, so a cylinder's cap rims use the same angles as its wall and meet it
// corner for corner.
constexpr int kSegments = 20;

// Uploaded as raw bytes, six floats (24 bytes) a vertex, so the field order is the layout the
// vertex attributes have to read.
struct Vertex {
    float x, y, z, nx, ny, nz;
};

using Vertices = std::vector<Vertex>;

// Corners go round the outline: the triangles abc and acd share the diagonal from a to c, and
// corners given crosswise would fold the quad.
void Quad(Vertices& v, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    v.insert(v.end(), {a, b, c, a, c, d});
}

void AddBox(Vertices& v) {
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            // Corners of the face at `sign` along `axis`, from the two other axes.
            auto corner = [&](float s, float t) {
                float p[3];
                float n[3] = {0, 0, 0};
                // The modulo picks the two other axes: for axis 1 (y), s moves along z and t along
                // x.
                p[axis] = sign * h;
                p[(axis + 1) % 3] = s * h;
                p[(axis + 2) % 3] = t * h;
                n[axis] = sign;
                return Vertex{p[0], p[1], p[2], n[0], n[1], n[2]};
            };
            // Both signs take the corners in the same order, so the stored normal, not the
            // winding, tells which way a face looks.
            Quad(v, corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
        }
    }
}

// A surface of revolution around y: radius and height along a profile from bottom (0) to top (1).
void AddRevolved(Vertices& v, int rings,
                 const std::function<void(float, float&, float&)>& profile) {
    for (int i = 0; i < rings; ++i) {
        float r0, y0, r1, y1;
        profile(static_cast<float>(i) / rings, r0, y0);
        profile(static_cast<float>(i + 1) / rings, r1, y1);
        // The slope normal of this band in the r-y plane.
        const float dr = r1 - r0, dy = y1 - y0;
        // The step (dr, dy) turned by a right angle gives the outward normal (dy, -dr): a
        // cylinder's wall has dr 0 and dy 1, hence (1, 0). Both edges of a band share it.
        float nr = dy, ny = -dr;
        const float len = std::sqrt(nr * nr + ny * ny);
        if (len > 0) nr /= len, ny /= len;
        for (int s = 0; s < kSegments; ++s) {
            const float a0 = 2 * kPi * s / kSegments, a1 = 2 * kPi * (s + 1) / kSegments;
            auto at = [&](float r, float y, float a, float sr, float sy) {
                return Vertex{r * std::cos(a),  y,  r * std::sin(a),
                              sr * std::cos(a), sy, sr * std::sin(a)};
            };
            // Where a profile closes to radius 0, as at a sphere's poles, two corners coincide and
            // one of the two triangles has no area.
            Quad(v, at(r0, y0, a0, nr, ny), at(r1, y1, a0, nr, ny), at(r1, y1, a1, nr, ny),
                 at(r0, y0, a1, nr, ny));
        }
    }
}

void AddCap(Vertices& v, float y, float normal) {
    for (int s = 0; s < kSegments; ++s) {
        const float a0 = 2 * kPi * s / kSegments, a1 = 2 * kPi * (s + 1) / kSegments;
        v.push_back({0, y, 0, 0, normal, 0});
        v.push_back({0.5f * std::cos(a0), y, 0.5f * std::sin(a0), 0, normal, 0});
        v.push_back({0.5f * std::cos(a1), y, 0.5f * std::sin(a1), 0, normal, 0});
    }
}

void AddCylinder(Vertices& v) {
    AddRevolved(v, 1, [](float t, float& r, float& y) {
        r = 0.5f;
        y = t - 0.5f;
    });
    AddCap(v, -0.5f, -1);
    AddCap(v, 0.5f, 1);
}

// Smooth normals come from the ellipsoid's own shape: each band's slope.
void AddSphere(Vertices& v) {
    AddRevolved(v, 12, [](float t, float& r, float& y) {
        const float a = kPi * (t - 0.5f);
        r = 0.5f * std::cos(a);
        y = 0.5f * std::sin(a);
    });
}

// Half-height caps of a quarter of the height each, around a straight middle.
void AddCapsule(Vertices& v) {
    // The profile is sampled at multiples of 1/14, so no ring falls exactly on the joints at 0.4
    // and 0.6: the band from 5/14 to 6/14 spans the lower one.
    AddRevolved(v, 14, [](float t, float& r, float& y) {
        if (t < 0.4f) {
            const float a = kPi * 0.5f * (t / 0.4f - 1.0f);
            r = 0.5f * std::cos(a);
            y = -0.25f + 0.25f * std::sin(a);
        } else if (t > 0.6f) {
            const float a = kPi * 0.5f * ((t - 0.6f) / 0.4f);
            r = 0.5f * std::cos(a);
            y = 0.25f + 0.25f * std::sin(a);
        } else {
            r = 0.5f;
            y = -0.25f + 0.5f * (t - 0.4f) / 0.2f;
        }
    });
}

void AddPlane(Vertices& v) {
    Quad(v, {-0.5f, 0, -0.5f, 0, 1, 0}, {-0.5f, 0, 0.5f, 0, 1, 0}, {0.5f, 0, 0.5f, 0, 1, 0},
         {0.5f, 0, -0.5f, 0, 1, 0});
}

void AddDisc(Vertices& v) {
    for (int s = 0; s < kSegments; ++s) {
        const float a0 = 2 * kPi * s / kSegments, a1 = 2 * kPi * (s + 1) / kSegments;
        v.push_back({0, 0, 0, 0, 0, -1});
        v.push_back({0.5f * std::cos(a0), 0.5f * std::sin(a0), 0, 0, 0, -1});
        v.push_back({0.5f * std::cos(a1), 0.5f * std::sin(a1), 0, 0, 0, -1});
    }
}

void AddRingSegment(Vertices& v) {
    constexpr float inner = 0.36f, outer = 0.5f;
    // With 36 segments this is 10 degrees. The arc is drawn as a straight-edged quad, and copies
    // turned by 10 degrees each share their end edges.
    const float a0 = 0.0f, a1 = kRingSegmentDegrees * kPi / 180.0f;
    auto at = [](float r, float a) {
        return Vertex{r * std::cos(a), r * std::sin(a), 0, 0, 0, -1};
    };
    Quad(v, at(inner, a0), at(outer, a0), at(outer, a1), at(inner, a1));
}

}  // namespace

Solid SolidOf(MeshShape shape) {
    switch (shape) {
        case MeshShape::Box:
            return Solid::Box;
        case MeshShape::Cylinder:
            return Solid::Cylinder;
        case MeshShape::Sphere:
            return Solid::Sphere;
        case MeshShape::Capsule:
            return Solid::Capsule;
        case MeshShape::Plane:
            return Solid::Plane;
    }
    // Reached only by a value that none of the cases names.
    return Solid::Box;
}

ShapeMeshes::ShapeMeshes() {
    Vertices all;
    // range() indexes by the value of Solid, so an entry out of order would draw the wrong shape.
    const std::array<void (*)(Vertices&), kSolidCount> builders = {
        AddBox, AddCylinder, AddSphere, AddCapsule, AddPlane, AddDisc, AddRingSegment};
    for (int i = 0; i < kSolidCount; ++i) {
        const int first = static_cast<int>(all.size());
        builders[static_cast<std::size_t>(i)](all);
        // Counted in vertices, not bytes: the box is {0, 36}, and the cylinder after it {36, 240},
        // from 120 wall and 2 x 60 cap vertices.
        ranges_[static_cast<std::size_t>(i)] = {first, static_cast<int>(all.size()) - first};
    }
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(Vertex)), all.data(),
                 GL_STATIC_DRAW);
}

ShapeMeshes::~ShapeMeshes() {
    glDeleteBuffers(1, &buffer_);
}

}  // namespace ma::desktop
