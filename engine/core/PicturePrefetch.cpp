#include "engine/core/PicturePrefetch.h"

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {
// The pictures of the sprites the drawing will reach: visible all the way up, not clear. A
// picture resting is left out: the renderer draws it from the scaled copy it keeps.
void collect(const Node& node, unsigned rendererId, std::vector<Texture*>& pictures) {
    if (!node.isVisible())
        return;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
        sprite && sprite->texture() && sprite->opacity() > 0 &&
        !sprite->texture()->isRestingFor(rendererId))
        pictures.push_back(sprite->texture());
    for (const Ref<Node>& child : node.children())
        collect(*child, rendererId, pictures);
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
            collect(*root, renderer.id(), pictures);
    }
    renderer.prepare(pictures);
}

}  // namespace engine
