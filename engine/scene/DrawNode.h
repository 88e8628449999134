#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Shapes drawn in the node's own space, kept until clear(): filled polygons with a border,
// segments and dots, drawn in the order they were added. Polygons must be convex (rectangles and
// the like): they are filled as a fan from the first point. The colours are the shapes' own, so
// the node takes no part in the colour and opacity protocol.
class DrawNode : public Node {
public:
    static Ref<DrawNode> create();

    // A filled polygon; a border of borderWidth points (0 for none) is centred on its edges.
    // Fewer than three distinct points draw nothing.
    void drawPolygon(const std::vector<Vec2>& points, Color4B fill, float borderWidth,
                     Color4B border);
    // A straight line width points wide.
    void drawSegment(Vec2 from, Vec2 to, float width, Color4B color);
    // A filled circle.
    void drawDot(Vec2 centre, float radius, Color4B color);
    void clear();
    bool isEmpty() const { return shapes_.empty(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    struct Shape {
        std::vector<Vec2> points;
        Color4B color;
    };
    void addBorder(const std::vector<Vec2>& points, float width, Color4B color);

    std::vector<Shape> shapes_;
};

}  // namespace engine
