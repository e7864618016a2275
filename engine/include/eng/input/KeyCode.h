#pragma once

namespace eng {

// Key codes the game and the widgets use. The phone's back key is 6; the
// desktop maps Escape to it (never Backspace, which edit boxes need).
enum class KeyCode : int {
    None = 0,
    Back = 6,
    Backspace = 7,
    Tab = 8,
    Enter = 35,
    Left = 26,
    Right = 27,
    Up = 28,
    Down = 29,
    Delete = 36,
    Home = 37,
    End = 38,
};

} // namespace eng
