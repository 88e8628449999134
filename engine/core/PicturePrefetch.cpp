/*
 * Gathers the textures of visible sprites under the given roots and hands them to the renderer in
 * one batch. The remembered read count decides whether the trees are walked at all.
 */
#include "engine/core/PicturePrefetch.h"

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {
// The pictures of the sprites the drawing will reach: visible all the way up, not clear.
void collect(const Node& node, std::vector<Texture*>& pictures) {
    // Returning here cuts off the whole subtree.
    if (!node.isVisible())
        return;
    // An opacity of 0 leaves out only this sprite's own picture; its children are still walked.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
        sprite && sprite->texture() && sprite->opacity() > 0)
        pictures.push_back(sprite->texture());
    for (const Ref<Node>& child : node.children())
        collect(*child, pictures);
}
}  // namespace

void PicturePrefetch::beforeDraw(Renderer& renderer, std::initializer_list<Node*> roots) {
    std::size_t read = TextureCache::shared().readCount();
    if (read == seen_)
        return;
    seen_ = read;
    std::vector<Texture*> pictures;
    for (Node* root : roots) {
        if (root)
            collect(*root, pictures);
    }
    renderer.prepare(pictures);
}

}  // namespace engine
