#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

struct SDL_Surface;

namespace engine {

// One texture per picture path, read from the picture set in use (the path names the base-set
// file; its large twin is read where the large set is in use and has it). A picture that cannot
// be found or read, or that is more than 8192 pixels on a side, gives a placeholder texture (and
// one log line with its path), never nothing; a PNG's size is checked before it is decoded.
class TextureCache {
public:
    static TextureCache& shared();

    Ref<Texture> get(const std::string& path);
    // The pixels of the picture file at fullPath, 32 bits with alpha, or null (SDL's error says
    // why).
    static SDL_Surface* decode(const std::string& fullPath);
    // Lets go of every picture nothing but the cache holds (the scene shown no longer uses it).
    void removeUnused();
    bool isCached(const std::string& path) const { return textures_.count(path) > 0; }
    void remove(const std::string& path) { textures_.erase(path); }
    void clear() { textures_.clear(); }
    std::size_t size() const { return textures_.size(); }

private:
    std::unordered_map<std::string, Ref<Texture>> textures_;
};

}  // namespace engine
