#pragma once

#include <cstddef>
#include <initializer_list>

namespace engine {

class Node;
class Renderer;

// Before a frame is drawn: the pictures it is about to draw for the first time are decoded side
// by side on a few threads, rather than one after another as the drawing reaches each of them.
// Only when pictures were read since the last look is the tree walked: a frame with nothing new
// costs one comparison. A picture that shows up later (under a node made visible) is decoded
// when it is drawn, as before.
class PicturePrefetch {
public:
    void beforeDraw(Renderer& renderer, std::initializer_list<Node*> roots);

private:
    std::size_t seen_ = 0;  // the texture cache's count of pictures read, at the last walk
};

}  // namespace engine
