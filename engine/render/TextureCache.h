#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

// One texture per picture path, read from the picture set in use (the path names the base-set
// file; its large twin is read where the large set is in use and has it). A picture that cannot
// be found or read, or that is more than 8192 pixels on a side, gives a placeholder texture (and
// one log line with its path), never nothing. Pictures are PNG files; getting one reads only
// its header (the size is checked there), and the pixels are decoded when it is first drawn.
class TextureCache {
public:
    static TextureCache& shared();

    Ref<Texture> get(const std::string& path);
    // Only the picture's top rows, down to bottom in base-set pixels, are ever drawn (a font
    // page whose characters stop short of its foot): a texture made for it from now on holds
    // those rows and a few empty ones under them, not the empty rest, and may be held at 8 bits
    // a pixel (a font page; see Texture::mayHoldAlphaAlone).
    void drawnDownTo(const std::string& path, float bottom);
    // Lets go of every picture nothing but the cache holds (the scene shown no longer uses it).
    void removeUnused();
    bool isCached(const std::string& path) const { return textures_.count(path) > 0; }
    void remove(const std::string& path) { textures_.erase(path); }
    void clear() { textures_.clear(); }
    std::size_t size() const { return textures_.size(); }
    // How many pictures have been read from files so far: a change means new pictures that no
    // renderer has drawn yet.
    std::size_t readCount() const { return readCount_; }

private:
    std::unordered_map<std::string, Ref<Texture>> textures_;
    std::unordered_map<std::string, float> bottoms_;
    std::size_t readCount_ = 0;
};

}  // namespace engine
