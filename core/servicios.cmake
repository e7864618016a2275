# Stored settings, compile-time constants, the server transport and the reply gate.
target_sources(zorvel_game PRIVATE
    core/BDLocal.cpp
    core/Constantes.cpp
    core/HacerPeticion.cpp
    core/Mascara.cpp
    core/RecibirDatos.cpp)
