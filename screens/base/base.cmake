# The screen base and the dialogs every screen shows.
target_sources(zorvel_game PRIVATE
    screens/base/Alertas.cpp
    screens/base/AlertasAvisos.cpp
    screens/base/Encaje.cpp
    screens/base/EsperaPuente.cpp
    screens/base/FamiliaDialogos.cpp
    screens/base/MarcoDialogo.cpp
    screens/base/PantallaBase.cpp
    screens/base/Piezas.cpp
    screens/base/PublicidadCompleta.cpp)
