#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

class RootScene;

// What the keyboard does on the game's screens. Escape presses the close button of what is open
// on top (a sheet's close, a dialog's cancel, a lone OK) or, on a bare screen, asks before
// quitting; Enter presses the OK of the dialog on top; 1 to 5 choose the tabs while nothing is
// open; the mouse wheel scrolls the list under the pointer. Keys do nothing while a screen change
// runs or a window without buttons (a tutorial step, an animation) waits for its tap.
class KeyCommands {
public:
    // The quit question's id among the root scene's dialogs.
    static constexpr int kQuitDialogId = 9001;

    // Handles one key by name ("Escape", "Return", "1" to "5"); false when it meant nothing.
    static bool press(RootScene& root, const std::string& key);
    // The mouse wheel over a list on top (turns > 0 away from the player, as SDL counts them)
    // scrolls it; false when no list lies under the world point.
    static bool wheel(RootScene& root, engine::Vec2 world, float turns);
    // Whether a dialog's answer is the yes of the quit question.
    static bool isQuitYes(const std::string& event, const engine::Value& object);
};
