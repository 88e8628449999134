#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/SceneChanges.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;
// A border corner sharper than this keeps a cut-off miter instead of a long spike.
constexpr float kMiterLimit = 4;

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

std::vector<Vec2> withoutRepeats(const std::vector<Vec2>& points) {
    std::vector<Vec2> out;
    for (Vec2 p : points) {
        if (out.empty() || !(out.back() == p))
            out.push_back(p);
    }
    while (out.size() > 1 && out.front() == out.back())
        out.pop_back();
    return out;
}

float signedArea(const std::vector<Vec2>& points) {
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vec2 a = points[i], b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// The unit normal of the edge from a to b that points out of a polygon of the given winding.
Vec2 outwardNormal(Vec2 a, Vec2 b, float winding) {
    Vec2 d = b - a;
    float l = length(d);
    return Vec2{d.y / l, -d.x / l} * winding;
}
}  // namespace

Ref<DrawNode> DrawNode::create() {
    return make<DrawNode>();
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, Color4B fill, float borderWidth,
                           Color4B border) {
    std::vector<Vec2> corners = withoutRepeats(points);
    float area = corners.size() >= 3 ? signedArea(corners) : 0;
    if (area == 0) {
        Log::once("drawnode:flat", "draw node: a polygon needs three corners that enclose an area");
        return;
    }
    shapes_.push_back({corners, fill});
    SceneChanges::note();
    if (borderWidth > 0)
        addBorder(corners, borderWidth, border);
}

// One band per edge between the border's outer and inner outlines, joined by miters, so the
// corners are filled exactly once (a translucent border has no darker corners).
void DrawNode::addBorder(const std::vector<Vec2>& points, float width, Color4B color) {
    float winding = signedArea(points) > 0 ? 1.0f : -1.0f;
    std::size_t n = points.size();
    std::vector<Vec2> outer(n), inner(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 prev = points[(i + n - 1) % n], here = points[i], next = points[(i + 1) % n];
        Vec2 n1 = outwardNormal(prev, here, winding), n2 = outwardNormal(here, next, winding);
        Vec2 miter = n1 + n2;
        float l = length(miter);
        miter = l > 0 ? miter * (1 / l) : n2;
        float cosine = std::max(miter.x * n2.x + miter.y * n2.y, 1 / kMiterLimit);
        Vec2 offset = miter * (width / 2 / cosine);
        outer[i] = here + offset;
        inner[i] = here - offset;
    }
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = (i + 1) % n;
        shapes_.push_back({{outer[i], outer[j], inner[j], inner[i]}, color});
    }
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float width, Color4B color) {
    Vec2 d = to - from;
    float l = length(d);
    if (l == 0 || width <= 0)
        return;
    Vec2 side{-d.y / l * width / 2, d.x / l * width / 2};
    shapes_.push_back({{from + side, to + side, to - side, from - side}, color});
    SceneChanges::note();
}

void DrawNode::drawDot(Vec2 centre, float radius, Color4B color) {
    if (radius <= 0)
        return;
    // Enough corners that the edge never strays a visible fraction of a point from the circle.
    int count = std::clamp(static_cast<int>(radius * 2), 12, 96);
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
        points.push_back(
            {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    shapes_.push_back({points, color});
    SceneChanges::note();
}

void DrawNode::clear() {
    if (!shapes_.empty())
        SceneChanges::note();
    shapes_.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    for (const Shape& s : shapes_)
        renderer.drawPolygon(s.points, nodeToWorld, s.color);
}

}  // namespace engine
