#pragma once

#include <string>

#include "eng/media/Sprite.h"

namespace eng {
class SpriteFrame;
}

// One letter tile of a panel: a sprite whose face is changed by frame name,
// with the panel's character it stands for and what the player typed on it.
class Casilla : public eng::Sprite {
public:
    // A tile showing the loaded sprite frame of that name (autoreleased);
    // nullptr when no such frame is loaded.
    static Casilla* create(const char* frameName);
    static Casilla* create(eng::SpriteFrame* marco);
    // The tile of panel character `letra` (already lowered): its letter face
    // when `abierta`, else the closed face. A face missing from the sheets
    // still gets a closed tile, so the panel keeps its length and order;
    // nullptr (with a log line) only when not even that is loaded.
    static Casilla* createDePanel(char letra, bool abierta);
    ~Casilla() override;

    const char* getTypeName() const override { return "Casilla"; }

    // Shows its letter face.
    bool abierta = false;
    // The panel's character, A to Z lowered.
    char letra = ' ';
    // Filled by the player while typing a solution.
    bool escrita = false;
    // What the tile stands for in the typed text.
    char letraEscrita = ' ';
};
