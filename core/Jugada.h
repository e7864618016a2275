#pragma once

#include <string>

#include <rapidjson/document.h>

#include "core/BaseBean.h"

// One turn for "toma_jugada". The board fills the three lists (with values
// made with `getAllocator()`); serializing moves them into the body after the
// members added before.
class Jugada : public BaseBean {
public:
    std::string serialize() override;

    rapidjson::Value listaLetras{rapidjson::kArrayType};
    rapidjson::Value listaTiradas{rapidjson::kArrayType};
    rapidjson::Value listaBombasMias{rapidjson::kArrayType};
};
