# Sounds, particle effects, banner advertisements and remote pictures.
target_sources(zorvel_game PRIVATE
    core/ImagenFB.cpp
    core/Particulas.cpp
    core/PublicidadAdmob.cpp
    core/Sonidos.cpp)
