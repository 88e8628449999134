#pragma once

// Where the event screen's two text windows, their name plates and the stage between them lie, in
// design units from the bottom of the screen. The upper window hangs from the top of the screen,
// the lower one stands on its 2:3 place or, where that would run under the banner area, on the
// banner area's top edge; on a screen too short for both at full height they share what is left.
class EventScreenLayout {
public:
    static float windowHeight();
    static float upperWindowTop();
    static float lowerWindowTop();
    // The middle of each window's text block.
    static float upperTextY();
    static float lowerTextY();
    // The top of each name plate (the upper one on the upper window's lower edge, the lower one on
    // the lower window's upper edge) and the middle of the name written on it.
    static float upperPlateTop();
    static float lowerPlateTop();
    static float upperNameY();
    static float lowerNameY();
};
