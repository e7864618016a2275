#pragma once

#include <functional>

// Callbacks a real-time session would hand to the match screens. Nothing
// fills them yet; all three are empty until someone sets them.
class ListenerPartidas {
public:
    ListenerPartidas() = default;

    std::function<void()> llamada1;
    std::function<void()> llamada2;
    std::function<void()> llamada3;
};
