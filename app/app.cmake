target_sources(zorvel_game PRIVATE
    app/AppDelegate.cpp
    app/PantallaSplash.cpp
    app/ReaccionesReanudar.cpp
    app/RegistroPantallas.cpp)
