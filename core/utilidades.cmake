# Language texts, text helpers, sprites, animations, input boxes and the other shared helpers.
target_sources(zorvel_game PRIVATE
    core/Utilidades.cpp
    core/UtilidadesInput.cpp
    core/UtilidadesTexto.cpp)
