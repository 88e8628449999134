#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

// How every view builds, places and animates its nodes. Positions and sizes are in design units
// (320 across, y from the bottom) and are multiplied by the design scale here, the one place the
// views meet the window's pixels. Moves are the exception: they take pixels.
class ViewHelper {
public:
    using ButtonHandler = engine::MenuItem::Callback;

    // Buttons: the pressed picture is the same picture tinted grey.
    static engine::Ref<engine::MenuItemImage> createImageButton(const std::string& path,
                                                                ButtonHandler handler);
    // A menu of one item, boxed like a sprite of the picture. The item stays centred on the
    // menu's own origin, so the picture is drawn centred on the box's lower-left corner.
    static engine::Ref<engine::Menu> createImageButtonAsSingle(const std::string& path,
                                                               ButtonHandler handler);
    static engine::Ref<engine::Menu> createImageButtonAsSingleWithTag(const std::string& path,
                                                                      ButtonHandler handler,
                                                                      int tag);
    // A button that cannot act now looks it: its pictures at rest are dimmed (the pressed one
    // stays as it is). It still takes a tap.
    static void dimButton(engine::Node* menu, bool dimmed);
    static engine::MenuItemImage* changeButtonImage(engine::MenuItemImage* item,
                                                    const std::string& path);
    static void changeSingleMenuButtonImage(engine::Menu* menu, const std::string& path);

    // Fades to 255 (fade in) or 0.
    static void viewFade(engine::Node* node, float duration, bool fadeIn);
    static void viewFadeWithDelay(engine::Node* node, float delay, float duration, bool fadeIn);
    static void viewFadeWithCallBack(engine::Node* node, float duration, bool fadeIn,
                                     std::function<void()> callBack);

    // Labels: system fonts by font type 0-7, and bitmap fonts by file. Lines of a system-font
    // label sit kTextLineSpacing font sizes apart, so a few lines read without crowding.
    static constexpr float kTextLineSpacing = 1.4f;
    static std::string getActualFontName(int fontType);
    static engine::Ref<engine::Label> createTextLabel(const std::string& text, int fontType,
                                                      engine::Color3B color, float size);
    static engine::Ref<engine::LabelBMFont> createBMLabel(const std::string& text,
                                                          const std::string& fntPath,
                                                          engine::Color3B color, float factor);

    // Placement and sizing in design units.
    static void setCenter(engine::Node* node, float x, float y);
    static void setCenterAsHalfAnchor(engine::Node* node, float x, float y);
    static void setOrigin(engine::Node* node, float x, float y);
    static void setOriginWithOutAnchor(engine::Node* node, float x, float y);
    static void setSizeOriginFit(engine::Node* node, engine::Size size);
    static engine::Vec2 getScalePos(float x, float y);
    static engine::Rect convertTextureSize(const engine::Rect& rect);
    static void setContentSize(engine::Node* node, float w, float h);
    static void setScale(engine::Node* node, float w, float h);
    static void setContentSizeAndScale(engine::Node* node, float w, float h);
    // A picture scaled to size with its top-left corner at origin.
    static engine::Ref<engine::Sprite> createPicture(const std::string& path, engine::Vec2 origin,
                                                     engine::Size size);

    // Full-screen backgrounds are drawn 320 x 568 with their top-left corner at (0, 568). On a
    // taller screen the band between 568 and the top edge continues the picture: its top rows
    // (kBackgroundTopRows of a 640 x 1136 picture, the same share of any other) stretched up to
    // the top edge, so a sky, a wall or a ceiling goes on to the top. Adds the band to parent after
    // whatever it holds and returns it; null on screens of 568 or less.
    static constexpr float kBackgroundHeight = 568;
    static constexpr float kBackgroundTopRows = 8;
    // On a window wider than the design each side margin shows the picture again, mirrored at the
    // design's edge so whatever runs off the edge runs on, and flipped back at every further
    // picture's width on a window wider still. The bands are dimmed, with a soft shadow falling
    // from the design onto them, so the eye stays on the game; they lie under everything else
    // parent holds and take no touches. The top band adds them beside the background; any other
    // picture as wide as the design with its top-left corner at (0, top), such as a wall that
    // stands over the background, gets them from addSideBands. Each band mirrors the columns
    // from..to of the picture (design units), starting at the end that meets the design (from on
    // the left, to on the right), so writing in the picture is never shown backwards: a title in
    // the middle is left out by bands of the outer columns alone, a wall's sign at its right end
    // by bands of its plain part (which then meet the right edge where the wall is plain).
    static constexpr engine::Color3B kSideBandTint{128, 128, 128};
    static constexpr int kSideBandsZ = -1;
    struct Columns {
        float from = 0;
        float to = 320;
    };
    struct SideBand {
        std::string path;
        float top = kBackgroundHeight;
        float height = kBackgroundHeight;
        Columns left;
        Columns right;
    };
    static engine::Node* addBackgroundTopBand(engine::Node* parent, const std::string& path);
    // The top band, with side bands of the background's columns given.
    static engine::Node* addBackgroundTopBand(engine::Node* parent, const SideBand& sides);
    // Returns the node that holds both bands; null on a window of the design's shape or narrower.
    static engine::Node* addSideBands(engine::Node* parent, const SideBand& band);
    // The screen's height in design units, never below a background's 568.
    static float backgroundCoverHeight();

    // Moves take window pixels.
    static void viewMove(engine::Node* node, float duration, float x, float y);
    static void viewMoveAfterWait(engine::Node* node, float wait, float duration, float x, float y);
    static void setSpriteTexture(engine::Sprite* sprite, const std::string& path);

private:
    static float designScale();
    // The index-th picture out from the design's edge, inner units out from it, width units of
    // it: the columns that meet its neighbour nearer the design.
    static engine::Ref<engine::Sprite> mirroredPicture(const SideBand& band, bool left, int index,
                                                       float inner, float width);
    static engine::Ref<engine::Node> edgeShadow(bool left, float top, float height);
};
