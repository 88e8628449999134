#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>

#include <cstdio>
#include "engine/base/Log.h"
#include "engine/base/SceneChanges.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The name of what draws the page's WebGL when that is the processor, else empty: the page asks
// the browser before the game starts (page.js).
EM_JS(char*, pageWebGlByProcessor, (),
      { return stringToNewUTF8(Module['tenkoroWebGlByProcessor'] || ""); });
#endif

namespace engine {

namespace {
// The ids of renderers that are ready and not yet destroyed, shared by the whole program so that
// isAlive() can be asked without a renderer pointer.
std::set<unsigned>& liveRenderers() {
    static std::set<unsigned> live;
    return live;
}

// Counts from 1, so 0 can stand for no renderer. A new renderer gets a new id even if it is
// allocated at an old one's address.
unsigned nextRendererId() {
    static unsigned counter = 0;
    return ++counter;
}

SDL_Color toSdl(Color4B c) {
    return {c.r, c.g, c.b, c.a};
}

// Where an unturned picture lands in window pixels (rows from the top): its box, and for one
// not flipped the whole pixels it is drawn on, which let the software blitter copy rows
// instead of resampling.
struct Placement {
    // The exact box, used for flipped pictures, which are drawn at fractional positions.
    SDL_FRect dst;
    SDL_Rect whole;
    // The part of the texture to read, in whole texture pixels; fractions are cut off.
    SDL_Rect from;
    int flip;
};

Placement placeUpright(float frameHeight, const Rect& src, Size size,
                       const AffineTransform& toWorld) {
    // Two opposite corners are enough without rotation. A 30 x 40 picture moved to (10, 20) in a
    // frame 480 high spans y 20 to 60, so its box starts at row 480 - 60 = 420. Taking min and abs
    // keeps the box positive under a negative scale.
    Vec2 a = toWorld.apply({0, 0});
    Vec2 b = toWorld.apply({size.width, size.height});
    Placement p;
    p.dst = {std::min(a.x, b.x), frameHeight - std::max(a.y, b.y), std::abs(b.x - a.x),
             std::abs(b.y - a.y)};
    p.from = {static_cast<int>(src.minX()), static_cast<int>(src.minY()),
              static_cast<int>(src.size.width), static_cast<int>(src.size.height)};
    p.flip = (toWorld.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (toWorld.d < 0 ? SDL_FLIP_VERTICAL : 0);
    // Position and size are rounded separately, so a picture keeps the same pixel size wherever it
    // moves.
    p.whole = {static_cast<int>(std::lround(p.dst.x)), static_cast<int>(std::lround(p.dst.y)),
               static_cast<int>(std::lround(p.dst.w)), static_cast<int>(std::lround(p.dst.h))};
    return p;
}

// Whole pixels around a box given by two corners, with a pixel to spare on each side.
RendererRaster::Box around(Vec2 low, Vec2 high) {
    // The spare pixel makes the box too large rather than too small, since a draw reaching outside
    // its reported box could be wrongly left out. From 10.2 to 12.7 gives 9 to 14, a width of 5.
    int x0 = static_cast<int>(std::floor(low.x)) - 1, y0 = static_cast<int>(std::floor(low.y)) - 1;
    int x1 = static_cast<int>(std::ceil(high.x)) + 1, y1 = static_cast<int>(std::ceil(high.y)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whole pixels around node-space corners once they are in the window (rows from the top).
RendererRaster::Box aroundCorners(const std::vector<Vec2>& corners, const AffineTransform& toWorld,
                                  float frameHeight) {
    // Starts inside out, so the first corner sets both bounds.
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (Vec2 corner : corners) {
        Vec2 w = toWorld.apply(corner);
        low = {std::min(low.x, w.x), std::min(low.y, frameHeight - w.y)};
        high = {std::max(high.x, w.x), std::max(high.y, frameHeight - w.y)};
    }
    return around(low, high);
}

// The four bytes of a value, as a word of a frame's look.
template <typename T>
uint32_t wordOf(T value) {
    static_assert(sizeof(T) == 4);
    uint32_t word;
    std::memcpy(&word, &value, 4);
    return word;
}

// An opaque picture drawn at full opacity is copied: blending it would change nothing.
bool copiesWithoutBlending(const Texture& texture, Color4B tint) {
    return texture.isOpaque() && tint.a == 255;
}
}  // namespace

bool Renderer::isAlive(unsigned id) {
    return liveRenderers().count(id) > 0;
}

Renderer::~Renderer() {
    liveRenderers().erase(id_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_ && !surfaceOfWindow_)
        SDL_FreeSurface(surface_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Renderer::hasDisplay() {
    // Without a display SDL quietly falls back to drawing nowhere; that is no window.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") &&
        !std::getenv("WAYLAND_DISPLAY"))
        return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // The driver's name is known only while video is started, so it is started for the question
    // and released again. SDL counts these starts, so a window already open keeps its own.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return driver != "offscreen" && driver != "dummy";
}

bool Renderer::openWindow(const std::string& title, Size size, std::optional<Vec2> place) {
    if (!hasDisplay() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    videoStarted_ = true;
    std::string emulated = emulatedGpu();
    int x = place ? static_cast<int>(place->x) : SDL_WINDOWPOS_CENTERED;
    int y = place ? static_cast<int>(place->y) : SDL_WINDOWPOS_CENTERED;
#ifdef __EMSCRIPTEN__
    // The page sizes its canvas itself.
    Uint32 flags = SDL_WINDOW_SHOWN;
#else
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    window_ = SDL_CreateWindow(title.c_str(), x, y, static_cast<int>(size.width),
                               static_cast<int>(size.height), flags);
    if (!window_) {
        Log::write(std::string("display: cannot open a window: ") + SDL_GetError());
        return false;
    }
    if (emulated.empty()) {
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    } else {
        Log::write("display: OpenGL here is drawn by the processor (" + emulated +
                   "); drawing with SDL's software renderer, which costs less");
    }
    // Without a GPU the window is drawn as an offscreen frame is, with the same faster ways:
    // straight into the window's own pixels where they are laid out as the frame's, else into
    // a frame of its own copied into the window.
    if (!renderer_) {
        // The window's own pixels, not a texture of a hidden renderer: that one loses its
        // texture when the window is resized between frames.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        SDL_Surface* shown = SDL_GetWindowSurface(window_);
        Uint32 format = shown ? shown->format->format : 0;
        if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) {
            surface_ = shown;
            surfaceOfWindow_ = true;
        } else {
            makeFrame(windowPixels());
        }
        if (surface_)
            renderer_ = SDL_CreateSoftwareRenderer(surface_);
        Log::write(std::string("display: drawing ") +
                   (surfaceOfWindow_ ? "straight into the window's pixels"
                                     : "into a frame copied into the window"));
    }
    return ready(windowPixels(), "display: cannot draw into the window: ");
}

bool Renderer::setWindowIcon(const std::string& path) {
    std::optional<PngFile::Size> size = PngFile::declaredSize(path);
    int w = size ? static_cast<int>(size->width) : 0, h = size ? static_cast<int>(size->height) : 0;
    SDL_Surface* icon = window_ && w > 0
                            ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)
                            : nullptr;
    bool opaque = false;
    std::string error = "no PNG file";
    bool read = icon && PngFile::decode(path, w, h, icon->pixels, icon->pitch, opaque, error);
    if (read)
        SDL_SetWindowIcon(window_, icon);
    else
        Log::write("display: no window icon from " + path + ": " + error);
    SDL_FreeSurface(icon);
    return read;
}

// On a high-density display the window has more pixels than screen points.
Size Renderer::windowPixels() const {
    int w = 0, h = 0;
    if (renderer_ && !surface_)
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    else if (SDL_Surface* shown = SDL_GetWindowSurface(window_))
        w = shown->w, h = shown->h;
    return {static_cast<float>(w), static_cast<float>(h)};
}

bool Renderer::followWindow() {
    if (!window_ || !renderer_)
        return false;
    // SDL's own renderer follows the window by itself, its pictures kept.
    if (!surface_) {
        setFrameSize(windowPixels());
        return true;
    }
    return renewWindowPixels();
}

// The window's pixels are new: a software renderer is made for them, and the pictures decoded
// for the old one are decoded again.
bool Renderer::renewWindowPixels() {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    liveRenderers().erase(id_);
    if (surfaceOfWindow_) {
        surface_ = SDL_GetWindowSurface(window_);
    } else {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
        makeFrame(windowPixels());
    }
    if (surface_)
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    return ready(windowPixels(), "display: cannot draw into the resized window: ");
}

void Renderer::setFrameSize(Size size) {
    size_ = size;
    holdsLast_ = false;
    stretches_.sizeFor(static_cast<int>(size.width), static_cast<int>(size.height));
}

// The name of the OpenGL renderer when the accelerated renderer would be OpenGL drawn by the
// processor (Mesa's llvmpipe or softpipe), else empty; asked of a hidden window of its own, so
// the game's window never had an OpenGL context. A renderer asked for by name
// (SDL_RENDER_DRIVER) is kept whatever it is.
std::string Renderer::emulatedGpu() {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return "";
#ifdef __EMSCRIPTEN__
    char* name = pageWebGlByProcessor();
    std::string gl = name;
    std::free(name);
    return gl;
#else
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    SDL_Renderer* accelerated =
        probe ? SDL_CreateRenderer(probe, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    std::string gl = accelerated ? openGlName(accelerated) : "";
    if (accelerated)
        SDL_DestroyRenderer(accelerated);
    if (probe)
        SDL_DestroyWindow(probe);
    // What the hidden window told is no event of the game's window.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (gl.find(software) != std::string::npos)
            return gl;
    }
    return "";
#endif
}

// The OpenGL renderer's name of an SDL renderer that draws with OpenGL, else empty.
std::string Renderer::openGlName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0)
        return "";
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

bool Renderer::openOffscreen(Size size) {
    if (!makeFrame(size))
        return false;
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    return ready(size, "render: cannot draw offscreen: ");
}

bool Renderer::makeFrame(Size size) {
    surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width),
                                       static_cast<int>(size.height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::write(std::string("render: cannot make an offscreen surface: ") + SDL_GetError());
        return false;
    }
    // Shown in a window by a copy: the frame's alpha is no part of the picture.
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    return true;
}

void Renderer::showFrame() {
#ifdef __EMSCRIPTEN__
    // The page's canvas takes the frame as it is drawn, with no copy into SDL's window pixels.
    if (!surfaceOfWindow_) {
        canvas_.show(*surface_);
        return;
    }
#endif
    SDL_Surface* shown = surfaceOfWindow_ ? surface_ : SDL_GetWindowSurface(window_);
    bool copied =
        shown && (surfaceOfWindow_ || SDL_BlitSurface(surface_, nullptr, shown, nullptr) == 0);
    if (copied && SDL_UpdateWindowSurface(window_) == 0)
        return;
    Log::once("display:show", std::string("display: cannot show a frame: ") + SDL_GetError());
    // The window's pixels went under the game's feet (a resize between frames): the next frame
    // is drawn into the ones it has now.
    if (renewWindowPixels())
        SceneChanges::note();
}

bool Renderer::ready(Size size, const char* failure) {
    if (!renderer_) {
        Log::write(failure + std::string(SDL_GetError()));
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    setFrameSize(size);
    id_ = nextRendererId();
    liveRenderers().insert(id_);
    return true;
}

void Renderer::beginFrame(Color4B clear) {
    if (!renderer_)
        return;
    clips_.clear();
    setClip({});
    kept_.clear();
    counts_ = {};
    keeping_ = surface_ && fastPaths_;
    clearKept_ = keeping_;
    clear_ = clear;
    if (keeping_)
        return;
    holdsLast_ = false;
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

void Renderer::endFrame() {
    flush();
    keeping_ = false;
    // A frame left as it was found no scaled copy: the ones it shows are kept.
    if (!counts_.unchanged)
        stretches_.endFrame();
    pageParts_.endFrame();
    if (renderer_ && window_ && surface_ && !counts_.unchanged)
        showFrame();
    else if (renderer_ && window_ && !surface_)
        SDL_RenderPresent(renderer_);
}

void Renderer::prepare(const std::vector<Texture*>& pictures) {
    if (renderer_)
        Texture::decodeTogether(pictures, renderer_, id_);
}

void Renderer::drawTexture(Texture& picture, const Rect& part, Size size,
                           const AffineTransform& toWorld, Color4B tint) {
    // Drawn into a frame in memory, a character of a font page held at 8 bits is read from a
    // picture of its part alone; turned ones read the page whole.
    Rect src = part;
    Texture& texture = surface_ && toWorld.b == 0 && toWorld.c == 0
                           ? pageParts_.pictureFor(picture, src)
                           : picture;
    if (!keeping_) {
        holdsLast_ = false;
        drawTextureNow(texture, src, size, toWorld, tint);
        return;
    }
    Command& c = kept_.emplace_back();
    c.texture = &texture;
    c.src = src;
    c.size = size;
    c.toWorld = toWorld;
    c.colour = tint;
    c.clip = clipOf();
}

void Renderer::drawPolygon(const std::vector<Vec2>& points, const AffineTransform& toWorld,
                           Color4B fill) {
    if (!keeping_) {
        holdsLast_ = false;
        drawPolygonNow(points, toWorld, fill);
        return;
    }
    Command& c = kept_.emplace_back();
    c.points = points;
    c.toWorld = toWorld;
    c.colour = fill;
    c.clip = clipOf();
}

void Renderer::flush() {
    if (!renderer_ || (!clearKept_ && kept_.empty()))
        return;
    std::vector<RendererCover::Draw> draws;
    draws.reserve(kept_.size() + 1);
    RendererRaster::Box whole{0, 0, surface_->w, surface_->h};
    draws.push_back({clearKept_ ? whole : RendererRaster::Box{0, 0, 0, 0}, true, false});
    for (const Command& c : kept_)
        draws.push_back(coverOf(c));
    RendererRaster::Box area = whole;
    if (clearKept_) {
        area = changedArea(draws);
    } else {
        // Drawn over once read: the look kept is only the frame's first part's.
        holdsLast_ = false;
        counts_.unchanged = counts_.inPart = false;
    }
    if (area.w <= 0 || area.h <= 0) {
        counts_.draws = static_cast<int>(kept_.size());
        counts_.unchanged = true;
        clearKept_ = false;
        kept_.clear();
        return;
    }
    bool inPart = area.x != 0 || area.y != 0 || area.w != whole.w || area.h != whole.h;
    if (inPart) {
        counts_.inPart = true;
        for (RendererCover::Draw& d : draws)
            d.touches = RendererRaster::intersect(d.touches, area);
        keepScaledCopiesOfAll();
    }
    std::vector<RendererCover::Shown> shown = RendererCover::shown(draws);
    keepScaledCopiesShown(shown);
    if (clearKept_ && !shown[0].hidden) {
        setClip({});
        SDL_Rect part{area.x, area.y, area.w, area.h};
        if (inPart)
            SDL_FillRect(surface_, &part,
                         SDL_MapRGBA(surface_->format, clear_.r, clear_.g, clear_.b, clear_.a));
        else {
            SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
            SDL_RenderClear(renderer_);
        }
    }
    clearKept_ = false;
    for (std::size_t i = 0; i < kept_.size(); ++i) {
        const Command& c = kept_[i];
        const RendererCover::Shown& s = shown[i + 1];
        ++counts_.draws;
        if (s.hidden) {
            ++counts_.hidden;
            continue;
        }
        setClip(!inPart ? c.clip
                        : Clip{true,
                               c.clip.on ? RendererRaster::intersect(c.clip.pixels, area) : area});
        if (!s.rows.empty())
            drawRows(c, s.rows);
        else if (c.texture)
            drawTextureNow(*c.texture, c.src, c.size, c.toWorld, c.colour);
        else
            drawPolygonNow(c.points, c.toWorld, c.colour);
    }
    // What a frame drawn in part leaves out is not painted over.
    if (!inPart)
        restHidden(shown);
    kept_.clear();
    setClip(clipOf());
}

RendererRaster::Box Renderer::changedArea(const std::vector<RendererCover::Draw>& draws) {
    std::vector<uint32_t> look;
    std::vector<std::size_t> starts;
    lookOfKept(look, starts);
    RendererRaster::Box area = differingArea(draws, look, starts);
    lastLook_ = std::move(look);
    lastStarts_ = std::move(starts);
    lastTouches_.clear();
    for (std::size_t i = 1; i < draws.size(); ++i)
        lastTouches_.push_back(draws[i].touches);
    holdsLast_ = true;
    return area;
}

namespace {
bool isEmpty(const RendererRaster::Box& b) {
    return b.w <= 0 || b.h <= 0;
}

// The smallest box holding both.
RendererRaster::Box bounding(const RendererRaster::Box& a, const RendererRaster::Box& b) {
    if (isEmpty(a) || isEmpty(b))
        return isEmpty(a) ? b : a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

RendererRaster::Box Renderer::differingArea(const std::vector<RendererCover::Draw>& draws,
                                            const std::vector<uint32_t>& look,
                                            const std::vector<std::size_t>& starts) const {
    RendererRaster::Box whole{0, 0, surface_->w, surface_->h};
    if (!holdsLast_ || starts.size() != lastStarts_.size() ||
        !std::equal(look.begin(), look.begin() + 3, lastLook_.begin()))
        return whole;
    RendererRaster::Box area{0, 0, 0, 0};
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const Clip& clip = kept_[i].clip;
        if (clip.on && isEmpty(clip.pixels))
            return whole;  // SDL's to read
        std::size_t end = i + 1 < starts.size() ? starts[i + 1] : look.size();
        std::size_t lastEnd = i + 1 < starts.size() ? lastStarts_[i + 1] : lastLook_.size();
        if (!std::equal(look.begin() + static_cast<long>(starts[i]),
                        look.begin() + static_cast<long>(end),
                        lastLook_.begin() + static_cast<long>(lastStarts_[i]),
                        lastLook_.begin() + static_cast<long>(lastEnd)))
            area = bounding(bounding(area, draws[i + 1].touches), lastTouches_[i]);
    }
    // A draw cut by the area that might not come out as drawn whole there is drawn whole.
    for (bool grew = !isEmpty(area); grew;) {
        grew = false;
        for (std::size_t i = 1; i < draws.size(); ++i) {
            const RendererRaster::Box& t = draws[i].touches;
            RendererRaster::Box in = RendererRaster::intersect(t, area);
            if (draws[i].cutExactly || isEmpty(in) || (in.w == t.w && in.h == t.h))
                continue;
            area = bounding(area, t);
            grew = true;
        }
    }
    return area;
}

void Renderer::keepScaledCopiesOfAll() {
    for (const Command& c : kept_) {
        if (!c.texture || c.toWorld.b != 0 || c.toWorld.c != 0)
            continue;
        Placement p = placeUpright(size_.height, c.src, c.size, c.toWorld);
        RendererStretchCache::Part part{p.from.x, p.from.y, p.from.w, p.from.h};
        stretches_.find(c.texture->serial(), part, p.whole.w, p.whole.h);
    }
}

void Renderer::lookOfKept(std::vector<uint32_t>& look, std::vector<std::size_t>& starts) const {
    look = {wordOf(clear_), static_cast<uint32_t>(surface_->w), static_cast<uint32_t>(surface_->h)};
    look.reserve(kept_.size() * 18);
    starts.reserve(kept_.size());
    for (const Command& c : kept_) {
        starts.push_back(look.size());
        addLook(c, look);
    }
}

void Renderer::addLook(const Command& c, std::vector<uint32_t>& look) const {
    auto add = [&look](std::initializer_list<float> exact) {
        for (float f : exact)
            look.push_back(wordOf(f));
    };
    const RendererRaster::Box& clip = c.clip.pixels;
    look.insert(look.end(), {c.texture ? 1u : 0u, wordOf(c.colour), c.clip.on,
                             static_cast<uint32_t>(clip.x), static_cast<uint32_t>(clip.y),
                             static_cast<uint32_t>(clip.w), static_cast<uint32_t>(clip.h)});
    const AffineTransform& m = c.toWorld;
    if (!c.texture) {
        look.push_back(static_cast<uint32_t>(c.points.size()));
        for (Vec2 p : c.points)
            add({p.x, p.y});
        add({m.a, m.b, m.c, m.d, m.tx, m.ty});
        return;
    }
    // A picture read again from its file has the same pixels; one that could not be is a
    // stand-in from then on. Text drawn anew is a new picture.
    const Texture& t = *c.texture;
    uint64_t serial = t.serial();
    look.insert(look.end(), {static_cast<uint32_t>(serial), static_cast<uint32_t>(serial >> 32),
                             (t.isPlaceholder() ? 1u : 0u) | (t.isOpaque() ? 2u : 0u)});
    Placement p = placeUpright(size_.height, c.src, c.size, c.toWorld);
    if (c.toWorld.b == 0 && c.toWorld.c == 0 && p.flip == 0 && c.size.width != 0 &&
        c.size.height != 0) {
        // Drawn from whole pixels onto whole pixels.
        for (int v :
             {p.from.x, p.from.y, p.from.w, p.from.h, p.whole.x, p.whole.y, p.whole.w, p.whole.h})
            look.push_back(static_cast<uint32_t>(v));
        return;
    }
    add({c.src.origin.x, c.src.origin.y, c.src.size.width, c.src.size.height, c.size.width,
         c.size.height, m.a, m.b, m.c, m.d, m.tx, m.ty});
}

void Renderer::restHidden(const std::vector<RendererCover::Shown>& shown) {
    for (std::size_t i = 0; i < kept_.size(); ++i) {
        Texture* picture = kept_[i].texture;
        if (picture && shown[i + 1].hidden)
            picture->rest(id_);
        if (picture && picture->isRestingFor(id_))
            ++counts_.resting;
    }
}

void Renderer::keepScaledCopiesShown(const std::vector<RendererCover::Shown>& shown) {
    std::vector<RendererStretchCache::Wanted> wanted;
    std::vector<Texture*> pictures;
    for (std::size_t i = 0; i < kept_.size(); ++i) {
        const Command& c = kept_[i];
        if (!c.texture || shown[i + 1].hidden || c.toWorld.b != 0 || c.toWorld.c != 0)
            continue;
        Placement p = placeUpright(size_.height, c.src, c.size, c.toWorld);
        RendererStretchCache::Part part{p.from.x, p.from.y, p.from.w, p.from.h};
        if (!stretches_.find(c.texture->serial(), part, p.whole.w, p.whole.h) && p.flip == 0 &&
            scalesWhole(c, p.from, p.whole)) {
            wanted.push_back({c.texture->serial(), nullptr, part, p.whole.w, p.whole.h});
            pictures.push_back(c.texture);
        }
    }
    stretches_.letGoOfUndrawn();
    // What the frame is about to scale, scaled side by side.
    for (std::size_t i = 0; i < wanted.size(); ++i)
        wanted[i].texture = pictures[i]->forRenderer(renderer_, id_);
    wanted.erase(std::remove_if(wanted.begin(), wanted.end(),
                                [](const RendererStretchCache::Wanted& w) { return !w.texture; }),
                 wanted.end());
    if (wanted.size() > 1)
        stretches_.scaleTogether(wanted);
}

bool Renderer::scalesWhole(const Command& c, const SDL_Rect& from, const SDL_Rect& to) const {
    // As drawRaster asks of a scaled part it draws from the cache.
    if (!surface_ || !fastPaths_ || !RendererRaster::available() || c.colour.a == 0 ||
        (from.w == to.w && from.h == to.h) || to.w <= 0 || to.h <= 0 || from.w <= 0 ||
        from.h <= 0 || from.x < 0 || from.y < 0 || from.x + from.w > c.texture->pixelWidth() ||
        from.y + from.h > c.texture->pixelHeight())
        return false;
    bool tinted = !(c.colour == Color4B{255, 255, 255, 255});
    if (copiesWithoutBlending(*c.texture, c.colour) && tinted)
        return false;
    RendererRaster::Box whole{0, 0, surface_->w, surface_->h};
    RendererRaster::Box target{to.x, to.y, to.w, to.h};
    bool clipOk = !c.clip.on || (c.clip.pixels.w > 0 && c.clip.pixels.h > 0);
    RendererRaster::Box limit = c.clip.on ? RendererRaster::intersect(c.clip.pixels, whole) : whole;
    RendererRaster::Box shownBox = RendererRaster::intersect(target, limit);
    bool insideFrame =
        to.x >= 0 && to.y >= 0 && to.x + to.w <= surface_->w && to.y + to.h <= surface_->h;
    return clipOk && shownBox.w > 0 && !(insideFrame && (shownBox.w != to.w || shownBox.h != to.h));
}

void Renderer::drawTextureNow(Texture& texture, const Rect& src, Size size,
                              const AffineTransform& toWorld, Color4B tint) {
    if (!renderer_ || tint.a == 0 || size.width == 0 || size.height == 0)
        return;
    // A resting picture has no copy: it is drawn from its scaled copy, or its copy is made again.
    if (!texture.isRestingFor(id_) && !texture.forRenderer(renderer_, id_))
        return;
    bool copy = copiesWithoutBlending(texture, tint);
    if (toWorld.b == 0 && toWorld.c == 0) {
        drawUpright(texture, src, size, toWorld, tint, copy);
        return;
    }
    SDL_Texture* t = sdlCopyOf(texture, tint, copy);
    if (!t)
        return;
    if (isQuarterTurn(toWorld)) {
        drawQuarterTurned(t, src, size, toWorld, tint);
        return;
    }
    float tw = static_cast<float>(texture.pixelWidth()),
          th = static_cast<float>(texture.pixelHeight());
    float u0 = src.minX() / tw, u1 = src.maxX() / tw;
    // Texture rows run downwards; node y runs upwards, so the top of the box takes the top row.
    float v0 = src.minY() / th, v1 = src.maxY() / th;
    Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    float us[4] = {u0, u1, u1, u0};
    float vs[4] = {v1, v1, v0, v0};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 w = toWorld.apply(corners[i]);
        v[i].position = {w.x, size_.height - w.y};
        v[i].color = toSdl(tint);
        v[i].tex_coord = {us[i], vs[i]};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_RenderGeometry(renderer_, t, v, 4, indices, 6);
}

SDL_Texture* Renderer::sdlCopyOf(Texture& texture, Color4B tint, bool copy) {
    SDL_Texture* t = texture.forRenderer(renderer_, id_);
    if (!t)
        return nullptr;
    texture.drewFromCopy();
    SDL_SetTextureBlendMode(t, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    return t;
}

void Renderer::drawUpright(Texture& texture, const Rect& src, Size size,
                           const AffineTransform& toWorld, Color4B tint, bool copy) {
    // Unrotated pictures take the blitter's fast path; only turned ones need triangles.
    Placement p = placeUpright(size_.height, src, size, toWorld);
    if (p.flip == 0 && drawRaster(texture, p.from, p.whole, tint, copy)) {
        ++counts_.direct;
        return;
    }
    SDL_Texture* t = sdlCopyOf(texture, tint, copy);
    if (!t)
        return;
    if (p.flip == 0) {
        SDL_RenderCopy(renderer_, t, &p.from, &p.whole);
    } else {
        SDL_RenderCopyExF(renderer_, t, &p.from, &p.dst, 0, nullptr,
                          static_cast<SDL_RendererFlip>(p.flip));
    }
}

RendererCover::Draw Renderer::coverOf(const Command& c) {
    RendererRaster::Box frame{0, 0, surface_->w, surface_->h};
    // An empty clip is SDL's to read; the draw is then taken to reach the whole frame.
    bool clipKnown = !c.clip.on || (c.clip.pixels.w > 0 && c.clip.pixels.h > 0);
    RendererRaster::Box limit =
        c.clip.on && clipKnown ? RendererRaster::intersect(c.clip.pixels, frame) : frame;
    RendererCover::Draw d{{0, 0, 0, 0}, false, false};
    RendererRaster::Box box{0, 0, 0, 0};
    if (c.texture) {
        // A picture not decoded yet is left so: its header told whether it is opaque, and what
        // is painted over is then never decoded at all.
        if (c.colour.a == 0 || c.size.width == 0 || c.size.height == 0 ||
            !(c.texture->isRestingFor(id_) || c.texture->awaitsDecoding(id_) ||
              c.texture->forRenderer(renderer_, id_)))
            return d;  // drawn as nothing
        bool copy = copiesWithoutBlending(*c.texture, c.colour);
        if (c.toWorld.b == 0 && c.toWorld.c == 0) {
            Placement p = placeUpright(size_.height, c.src, c.size, c.toWorld);
            if (p.flip == 0) {
                box = {p.whole.x, p.whole.y, p.whole.w, p.whole.h};
                bool inTexture = p.from.x >= 0 && p.from.y >= 0 && p.from.w > 0 && p.from.h > 0 &&
                                 p.from.x + p.from.w <= c.texture->pixelWidth() &&
                                 p.from.y + p.from.h <= c.texture->pixelHeight();
                d.overwrites = copy && clipKnown && inTexture;
                d.byRows = inTexture && p.from.w == p.whole.w && p.from.h == p.whole.h;
                d.cutExactly = d.byRows;
            } else {
                box = around({p.dst.x, p.dst.y}, {p.dst.x + p.dst.w, p.dst.y + p.dst.h});
            }
        } else {
            box = aroundCorners(
                {{0, 0}, {c.size.width, 0}, {c.size.width, c.size.height}, {0, c.size.height}},
                c.toWorld, size_.height);
        }
    } else {
        if (c.points.size() < 3 || c.colour.a == 0)
            return d;
        std::vector<SDL_Vertex> v(c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            Vec2 w = c.toWorld.apply(c.points[i]);
            v[i].position = {w.x, size_.height - w.y};
        }
        SDL_Rect exact;
        if (wholePixelBox(v, exact)) {
            box = {exact.x, exact.y, exact.w, exact.h};
            d.overwrites = c.colour.a == 255 && clipKnown;
            d.cutExactly = true;
        } else {
            box = aroundCorners(c.points, c.toWorld, size_.height);
        }
    }
    d.touches = RendererRaster::intersect(box, limit);
    return d;
}

void Renderer::drawRows(const Command& c, const std::vector<RendererCover::Rows>& rows) {
    bool copy = copiesWithoutBlending(*c.texture, c.colour);
    Placement p = placeUpright(size_.height, c.src, c.size, c.toWorld);
    for (const RendererCover::Rows& r : rows) {
        SDL_Rect part{p.from.x, p.from.y + (r.top - p.whole.y), p.from.w, r.bottom - r.top};
        SDL_Rect to{p.whole.x, r.top, p.whole.w, r.bottom - r.top};
        if (drawRaster(*c.texture, part, to, c.colour, copy))
            ++counts_.direct;
        else if (SDL_Texture* t = sdlCopyOf(*c.texture, c.colour, copy))
            SDL_RenderCopy(renderer_, t, &part, &to);
    }
}

bool Renderer::drawRaster(Texture& texture, const SDL_Rect& from, const SDL_Rect& to, Color4B tint,
                          bool copy) {
    RendererRaster::Pixels frame;
    if (!rasterFrame(frame) || to.w <= 0 || to.h <= 0 || from.w <= 0 || from.h <= 0 || from.x < 0 ||
        from.y < 0 || from.x + from.w > texture.pixelWidth() ||
        from.y + from.h > texture.pixelHeight())
        return false;
    bool tinted = !(tint == Color4B{255, 255, 255, 255});
    bool scaled = from.w != to.w || from.h != to.h;
    // SDL copies an unscaled opaque picture about as fast; a tinted copy is rare.
    if (copy && (tinted || !scaled))
        return false;
    RendererRaster::Box target{to.x, to.y, to.w, to.h};
    RendererRaster::Box shown = RendererRaster::intersect(target, drawableBox());
    if (shown.w == 0) {
        // Nothing of it in sight: SDL would change no pixel either, and it needs no copy.
        texture.rest(id_);
        return true;
    }
    int dx = shown.x - to.x, dy = shown.y - to.y;
    if (!scaled) {
        SDL_Texture* t = texture.forRenderer(renderer_, id_);
        if (!t)
            return false;
        texture.drewFromCopy();
        const RendererRaster::Runs* runs = spans_.of(t);  // found before the lock below
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0)
            return false;
        RendererRaster::Pixels source{static_cast<uint32_t*>(pixels), pitch / 4, runs};
        if (tinted)
            RendererRaster::blendTinted(frame, shown, source, from.x + dx, from.y + dy, tint);
        else
            RendererRaster::blend(frame, shown, source, from.x + dx, from.y + dy);
        SDL_UnlockTexture(t);
        return true;
    }
    // SDL scales the whole part and then clips, except for a picture inside the frame but cut
    // by the clip: that one it scales only in part, which is left to it.
    bool insideFrame =
        to.x >= 0 && to.y >= 0 && to.x + to.w <= surface_->w && to.y + to.h <= surface_->h;
    if (insideFrame && (shown.w != to.w || shown.h != to.h))
        return false;
    const RendererStretchCache::Scaled* s = scaledCopyOf(texture, from, to);
    if (s && s->oneColour && copy) {
        RendererRaster::fill(frame, shown, s->colour);
        return true;
    }
    if (s && s->oneColour) {
        // Blended from one row of the colour, read again for every row.
        plainRow_.assign(static_cast<std::size_t>(shown.w), s->colour);
        RendererRaster::Pixels plain{plainRow_.data(), 0};
        if (tinted)
            RendererRaster::blendTinted(frame, shown, plain, 0, 0, tint);
        else
            RendererRaster::blend(frame, shown, plain, 0, 0);
        return true;
    }
    if (!s || !s->pixels)
        return false;
    RendererRaster::Pixels source{static_cast<uint32_t*>(s->pixels->pixels), s->pixels->pitch / 4,
                                  s->runs.rows.empty() ? nullptr : &s->runs};
    if (copy)
        RendererRaster::copy(frame, shown, source, dx, dy);
    else if (tinted)
        RendererRaster::blendTinted(frame, shown, source, dx, dy, tint);
    else
        RendererRaster::blend(frame, shown, source, dx, dy);
    return true;
}

const RendererStretchCache::Scaled* Renderer::scaledCopyOf(Texture& texture, const SDL_Rect& from,
                                                           const SDL_Rect& to) {
    RendererStretchCache::Part part{from.x, from.y, from.w, from.h};
    const RendererStretchCache::Scaled* s = stretches_.find(texture.serial(), part, to.w, to.h);
    if (!s) {
        SDL_Texture* t = texture.forRenderer(renderer_, id_);
        s = t ? stretches_.get(texture.serial(), t, part, to.w, to.h) : nullptr;
    }
    if (s && stretches_.isKept(s)) {
        texture.drewScaledAs(RendererStretchCache::shapeOf(part, to.w, to.h));
        texture.rest(id_);
    } else if (s) {
        texture.drewFromCopy();
    }
    return s;
}

// True when four corners form an upright rectangle on whole pixels, in either direction round.
// (0,0), (8,0), (8,4), (0,4) gives a box 8 x 4. The comparisons are exact on purpose: an edge at
// 0.5 is left to the triangles.
bool Renderer::wholePixelBox(const std::vector<SDL_Vertex>& corners, SDL_Rect& box) {
    if (corners.size() != 4)
        return false;
    float x0 = corners[0].position.x, y0 = corners[0].position.y;
    float x1 = corners[2].position.x, y1 = corners[2].position.y;
    bool upright = (corners[1].position.x == x1 && corners[1].position.y == y0 &&
                    corners[3].position.x == x0 && corners[3].position.y == y1) ||
                   (corners[1].position.x == x0 && corners[1].position.y == y1 &&
                    corners[3].position.x == x1 && corners[3].position.y == y0);
    if (!upright)
        return false;
    for (float c : {x0, y0, x1, y1}) {
        if (c != std::floor(c))
            return false;
    }
    box = {static_cast<int>(std::min(x0, x1)), static_cast<int>(std::min(y0, y1)),
           static_cast<int>(std::abs(x1 - x0)), static_cast<int>(std::abs(y1 - y0))};
    return true;
}

bool Renderer::isQuarterTurn(const AffineTransform& t) {
    constexpr float kEpsilon = 1e-4f;
    // With a and d near zero the picture's axes have changed places. A positive determinant rules
    // out mirrored pictures, which rotation alone cannot give.
    return std::abs(t.a) < kEpsilon && std::abs(t.d) < kEpsilon && t.a * t.d - t.b * t.c > 0;
}

void Renderer::drawQuarterTurned(SDL_Texture* t, const Rect& src, Size size,
                                 const AffineTransform& toWorld, Color4B tint) {
    // The software rasteriser maps a quarter-turned quad as if it were upright, so these go
    // through the blitter's rotation instead.
    Vec2 centre = toWorld.apply({size.width / 2, size.height / 2});
    // The box is given as it is before turning, because SDL rotates it about its own centre. A 100
    // x 20 picture keeps a box 100 wide and 20 high here and shows as 20 x 100.
    float w = std::abs(toWorld.b) * size.width, h = std::abs(toWorld.c) * size.height;
    SDL_FRect dst{centre.x - w / 2, size_.height - centre.y - h / 2, w, h};
    SDL_Rect from{static_cast<int>(src.minX()), static_cast<int>(src.minY()),
                  static_cast<int>(src.size.width), static_cast<int>(src.size.height)};
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    // SDL's angles run clockwise. A negative b sends the picture's x axis downwards on screen,
    // which is 90; the other quarter turn is 270.
    SDL_RenderCopyExF(renderer_, t, &from, &dst, toWorld.b < 0 ? 90 : 270, nullptr, SDL_FLIP_NONE);
}

void Renderer::drawPolygonNow(const std::vector<Vec2>& points, const AffineTransform& toWorld,
                              Color4B fill) {
    if (!renderer_ || points.size() < 3 || fill.a == 0)
        return;
    std::vector<SDL_Vertex> v(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vec2 w = toWorld.apply(points[i]);
        v[i].position = {w.x, size_.height - w.y};
        v[i].color = toSdl(fill);
        v[i].tex_coord = {0, 0};
    }
    SDL_Rect box;
    if (wholePixelBox(v, box)) {
        // A coloured layer: filled as a rectangle, many times faster than two triangles.
        // An opaque one is written, not blended, like an opaque picture.
        RendererRaster::Pixels frame;
        // Only a see-through fill is blended directly into the surface; an opaque one, or one in a
        // window, goes to SDL below.
        if (fill.a != 255 && rasterFrame(frame)) {
            RendererRaster::Box area{box.x, box.y, box.w, box.h};
            RendererRaster::fillBlended(frame, RendererRaster::intersect(area, drawableBox()),
                                        fill);
            ++counts_.direct;
            return;
        }
        SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, fill.a);
        SDL_SetRenderDrawBlendMode(renderer_,
                                   fill.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderFillRect(renderer_, &box);
        // Blending is the state ready() sets up, and the triangle path below counts on it, so it
        // is put back after an opaque fill.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    std::vector<int> indices;
    // A fan from the first point, which suits convex outlines: five points give the triangles 0 1
    // 2, 0 2 3 and 0 3 4.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(i));
        indices.push_back(static_cast<int>(i + 1));
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// Each entry on the stack is already cut to the one below it, so the top alone is the clip in
// force. An outer clip of x 0 to 100 and a new one of 80 to 150 store 80 to 100.
void Renderer::pushClip(const Rect& world) {
    Rect r = world;
    if (!clips_.empty()) {
        const Rect& outer = clips_.back();
        float x0 = std::max(r.minX(), outer.minX()), y0 = std::max(r.minY(), outer.minY());
        float x1 = std::min(r.maxX(), outer.maxX()), y1 = std::min(r.maxY(), outer.maxY());
        // Clips that do not meet give a size of zero, not a negative one.
        r = {{x0, y0}, {std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)}};
    }
    clips_.push_back(r);
    applyClip();
}

// Popping an empty stack changes nothing, and with no entry left the whole frame is open again.
void Renderer::popClip() {
    if (!clips_.empty())
        clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    // A kept draw remembers its clip; SDL is given it when the draw is made.
    if (!keeping_)
        setClip(clipOf());
}

// Turns the top clip from world space to window rows: in a frame 480 high, a clip from y 100 to
// 150 starts at row 480 - 150 = 330. Without an entry the result is a clip that is off.
Renderer::Clip Renderer::clipOf() const {
    if (clips_.empty())
        return {};
    const Rect& r = clips_.back();
    return {
        true,
        {static_cast<int>(std::floor(r.minX())),
         static_cast<int>(std::floor(size_.height - r.maxY())),
         static_cast<int>(std::ceil(r.size.width)), static_cast<int>(std::ceil(r.size.height))}};
}

void Renderer::setClip(const Clip& clip) {
    if (!renderer_)
        return;
    SDL_Rect px{clip.pixels.x, clip.pixels.y, clip.pixels.w, clip.pixels.h};
    SDL_RenderSetClipRect(renderer_, clip.on ? &px : nullptr);
    // SDL applies the clip to its own draws only, so it is recorded here for rasterFrame() and
    // drawableBox(), which the direct paths ask.
    clip_ = clip;
}

// Fills in the surface's pixels for direct writing, or returns false when the draw has to go
// through SDL. A window has no surface_, so it takes SDL's way throughout.
bool Renderer::rasterFrame(RendererRaster::Pixels& frame) const {
    // An empty clip is left to SDL, whatever it makes of it.
    if (!surface_ || !fastPaths_ || !RendererRaster::available() ||
        (clip_.on && (clip_.pixels.w <= 0 || clip_.pixels.h <= 0)))
        return false;
    frame = {static_cast<uint32_t*>(surface_->pixels), surface_->pitch / 4};
    return true;
}

// The raster code is given no clip of its own, so each direct draw must first be cut to this box
// to stay inside the surface.
RendererRaster::Box Renderer::drawableBox() const {
    RendererRaster::Box whole{0, 0, surface_ ? surface_->w : 0, surface_ ? surface_->h : 0};
    return clip_.on ? RendererRaster::intersect(clip_.pixels, whole) : whole;
}

// Kept draws have to be made first, or the pixel would show an older state. Here y counts from the
// bottom, so y = 0 reads row h - 1; a point outside the frame gives transparent black.
Color4B Renderer::pixelAt(int x, int y) const {
    flushKept();
    int w = static_cast<int>(size_.width), h = static_cast<int>(size_.height);
    if (!renderer_ || x < 0 || y < 0 || x >= w || y >= h)
        return {0, 0, 0, 0};
    Uint8 rgba[4] = {0, 0, 0, 0};
    SDL_Rect at{x, h - 1 - y, 1, 1};
    SDL_RenderReadPixels(renderer_, &at, SDL_PIXELFORMAT_RGBA32, rgba, 4);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

// Rows come from the top, unlike the y of pixelAt(). The result is empty when there is no renderer
// or the read fails.
std::vector<Color4B> Renderer::pixels() const {
    flushKept();
    static_assert(sizeof(Color4B) == 4, "read as SDL's RGBA32: one byte a channel, in order");
    int w = static_cast<int>(size_.width), h = static_cast<int>(size_.height);
    std::vector<Color4B> frame(static_cast<std::size_t>(w) * h);
    if (!renderer_ || frame.empty() ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame.data(), w * 4) != 0)
        return {};
    return frame;
}

bool Renderer::saveFrame(const std::string& path) {
    flush();
    holdsLast_ = false;
    if (!renderer_)
        return false;
    int w = static_cast<int>(size_.width), h = static_cast<int>(size_.height);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot)
        return false;
    std::string error;
    bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                     shot->pitch) == 0;
    bool ok = read && PngFile::write(path, shot, error);
    if (!ok)
        Log::write("screenshot: cannot write " + path + ": " + (read ? error : SDL_GetError()));
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
