#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Geometry.h"
#include "engine/render/RendererCover.h"
#include "engine/render/RendererPageParts.h"
#include "engine/render/RendererRaster.h"
#include "engine/render/RendererSpans.h"
#include "engine/render/RendererStretchCache.h"
#ifdef __EMSCRIPTEN__
#include "engine/render/PageCanvas.h"
#endif

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;

namespace engine {

class Texture;

// Draws the scene with SDL's renderer into a window or, headless, into an offscreen surface.
// Every draw takes a node-to-world transform in points (y up) and turns it into window pixels.
class Renderer {
public:
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // A resizable window of size screen points, its top-left corner at place (centred when
    // none), drawn at the display's own pixels; false when there is no display (nothing logged:
    // the caller says so) or, with one log line, when the window cannot be made.
    bool openWindow(const std::string& title, Size size, std::optional<Vec2> place = {});
    // After the window changed size: draws at its new pixels from the next frame (size() tells
    // them). False, with one log line, when it cannot draw into the window any more.
    bool followWindow();
    // The window's icon (a taskbar's, a switcher's) from a PNG file; false, with one log line,
    // when the file cannot be read.
    bool setWindowIcon(const std::string& path);
    SDL_Window* window() const { return window_; }
    // Whether a real display can be reached (SDL's video system is asked, then ended again).
    static bool hasDisplay();
    bool openOffscreen(Size size);
    bool isOpen() const { return renderer_ != nullptr; }
    bool isWindow() const { return window_ != nullptr; }
    Size size() const { return size_; }

    // Offscreen, a frame's draws are kept until it ends (or is read), and then only what later
    // draws do not paint over is drawn. A frame whose draws land on the very pixels the last
    // frame's did, with the frame still holding that one, is not drawn again (nor shown).
    void beginFrame(Color4B clear);
    void endFrame();
    // The next frame is drawn in full and shown, whatever the last one was: what the window
    // showed may be gone (uncovered, shown again).
    void drawNextInFull() { holdsLast_ = false; }

    // The part src (texture pixels) of texture, filling the node's box (0,0)-(w,h) in points.
    void drawTexture(Texture& texture, const Rect& src, Size size, const AffineTransform& toWorld,
                     Color4B tint);
    // Decodes, side by side, those of the pictures that have no copy for this renderer yet (a
    // frame about to draw them for the first time).
    void prepare(const std::vector<Texture*>& pictures);
    // A filled convex polygon in node points.
    void drawPolygon(const std::vector<Vec2>& points, const AffineTransform& toWorld, Color4B fill);

    // What the last offscreen frame drew: its draws, those left out as painted over, those
    // drawn straight into the frame rather than through SDL, and those of pictures left resting
    // (holding no copy of their own) once it was drawn; and whether it was left as the frame
    // before it, its draws landing on the very same pixels, or drawn again only in part, where
    // its draws differ from those.
    struct Counts {
        int draws = 0;
        int hidden = 0;
        int direct = 0;
        int resting = 0;
        bool unchanged = false;
        bool inPart = false;
    };
    const Counts& lastFrame() const { return counts_; }

    // Off, every draw goes through SDL's own software paths, even where the offscreen frame has
    // a faster way to the very same pixels: the reference the faster ways are checked against.
    void setFastPaths(bool on) { fastPaths_ = on; }
    // Off, font pages are drawn whole at 32 bits even where they are held at 8 (the reference
    // the pictures of their parts are checked against).
    void setPagesAtEightBits(bool on) { pageParts_.setOn(on); }

    // Clipping to a world rectangle (table views); nested clips intersect.
    void pushClip(const Rect& world);
    void popClip();

    // The last frame drawn, as PNG. False (and one log line) on failure.
    bool saveFrame(const std::string& path);

    // One pixel of the frame drawn so far, in window pixels from the bottom-left corner; clear
    // (0, 0, 0, 0) outside the frame.
    Color4B pixelAt(int x, int y) const;
    // The whole frame drawn so far, row by row from the top; empty when nothing can be read.
    std::vector<Color4B> pixels() const;
    unsigned id() const { return id_; }
    // Whether the renderer with this id still exists (its textures with it).
    static bool isAlive(unsigned id);

private:
    static std::string emulatedGpu();
    static std::string openGlName(SDL_Renderer* renderer);
    // The offscreen frame the software renderer draws into.
    bool makeFrame(Size size);
    // Shows the frame drawn in the window (copied there when drawn in a frame of its own).
    void showFrame();
    // Finishes opening: true once the renderer exists, else logs failure with SDL's reason.
    bool ready(Size size, const char* failure);
    // The window's pixels, as drawn into.
    Size windowPixels() const;
    bool renewWindowPixels();
    void setFrameSize(Size size);
    // The clip as window pixels, rows from the top, as SDL is given it.
    struct Clip {
        bool on = false;
        RendererRaster::Box pixels{0, 0, 0, 0};
    };
    // A draw of the frame being kept.
    struct Command {
        Texture* texture = nullptr;  // none for a polygon
        Rect src;
        Size size;
        AffineTransform toWorld;
        Color4B colour;
        std::vector<Vec2> points;
        Clip clip;
    };
    // The clip the stack of clips asks for, and giving it to SDL.
    Clip clipOf() const;
    void setClip(const Clip& clip);
    void applyClip();
    void drawTextureNow(Texture& texture, const Rect& src, Size size,
                        const AffineTransform& toWorld, Color4B tint);
    void drawPolygonNow(const std::vector<Vec2>& points, const AffineTransform& toWorld,
                        Color4B fill);
    // What a kept draw may touch and whether it paints over all of that.
    RendererCover::Draw coverOf(const Command& command);
    // Only some rows of a picture drawn at its own size.
    void drawRows(const Command& command, const std::vector<RendererCover::Rows>& rows);
    // Draws what is kept of the frame, leaving out what is painted over.
    void flush();
    // What the kept draws come to in the frame's pixels, word by word: the same words, the same
    // pixels (a draw landing on whole pixels is told by those, whatever its exact scale).
    // Each draw's look starts at a word of its own.
    void lookOfKept(std::vector<uint32_t>& look, std::vector<std::size_t>& starts) const;
    void addLook(const Command& command, std::vector<uint32_t>& look) const;
    // Where the frame being begun must be drawn: nowhere when it holds the last frame's pixels,
    // drawn from the same look, and nothing painted there since; else the boxes, old and new,
    // of the draws that differ, grown over any draw it would cut inexactly; else all of it.
    RendererRaster::Box changedArea(const std::vector<RendererCover::Draw>& draws);
    RendererRaster::Box differingArea(const std::vector<RendererCover::Draw>& draws,
                                      const std::vector<uint32_t>& look,
                                      const std::vector<std::size_t>& starts) const;
    // In a frame drawn in part, the scaled copies of the draws left out stay kept.
    void keepScaledCopiesOfAll();
    // Before the frame is drawn, the scaled copies it will not draw are let go of, so that the
    // last screen's are gone before the new one's are scaled.
    void keepScaledCopiesShown(const std::vector<RendererCover::Shown>& shown);
    // Whether the kept draw of the part from onto to is drawn from a scaled copy of all of it.
    bool scalesWhole(const Command& command, const SDL_Rect& from, const SDL_Rect& to) const;
    // Once the frame is drawn, the pictures it left out as painted over let go of their copies
    // as a picture drawn from its scaled copy does (they are decoded again when next shown).
    void restHidden(const std::vector<RendererCover::Shown>& shown);
    void flushKept() const { const_cast<Renderer*>(this)->flush(); }
    // The offscreen frame's pixels, or none when drawing goes through SDL alone.
    bool rasterFrame(RendererRaster::Pixels& frame) const;
    // The window pixels a draw may touch: the frame, within the clip.
    RendererRaster::Box drawableBox() const;
    static bool isQuarterTurn(const AffineTransform& t);
    // The window rectangle of four corners when they make one on whole pixels.
    static bool wholePixelBox(const std::vector<SDL_Vertex>& corners, SDL_Rect& box);
    void drawQuarterTurned(SDL_Texture* texture, const Rect& src, Size size,
                           const AffineTransform& toWorld, Color4B tint);
    void drawUpright(Texture& texture, const Rect& src, Size size, const AffineTransform& toWorld,
                     Color4B tint, bool copy);
    // The picture's copy, made again should it be resting, set to be drawn by SDL with the tint;
    // the picture keeps its copy from now on.
    SDL_Texture* sdlCopyOf(Texture& texture, Color4B tint, bool copy);
    // Draws the part from of the picture onto the window pixels to straight into the offscreen
    // frame, exactly as SDL would; false when this draw is left to SDL.
    bool drawRaster(Texture& texture, const SDL_Rect& from, const SDL_Rect& to, Color4B tint,
                    bool copy);
    // The part from of the picture scaled to the size of to: kept from an earlier frame, else
    // scaled from the picture's copy. A picture only ever drawn at that shape, from what the
    // cache keeps, rests.
    const RendererStretchCache::Scaled* scaledCopyOf(Texture& texture, const SDL_Rect& from,
                                                     const SDL_Rect& to);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    // The window's own pixels, drawn into straight: the window owns them.
    bool surfaceOfWindow_ = false;
    Size size_;
    std::vector<Rect> clips_;
    Clip clip_;  // as SDL was given it
    bool keeping_ = false;
    Counts counts_;
    bool clearKept_ = false;
    Color4B clear_;
    std::vector<Command> kept_;
    // The look of the last frame, and whether the frame still holds what it drew.
    std::vector<uint32_t> lastLook_;
    std::vector<std::size_t> lastStarts_;
    std::vector<RendererRaster::Box> lastTouches_;
    bool holdsLast_ = false;
    bool fastPaths_ = true;
    RendererStretchCache stretches_;
    RendererPageParts pageParts_;
    RendererSpans spans_;
    std::vector<uint32_t> plainRow_;  // a row of a scaled part of one colour
    unsigned id_ = 0;
    // The window's video system, ended with the renderer.
    bool videoStarted_ = false;
#ifdef __EMSCRIPTEN__
    PageCanvas canvas_;
#endif
};

}  // namespace engine
