# The board's stand-alone scenes: the wheel on its own and the panel layout viewer.
target_sources(zorvel_game PRIVATE
    board/Gavorna.cpp
    board/PruebaPaneles.cpp)
