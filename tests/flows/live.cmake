# The match record, the match starters and the real-time holder.
zv_test(zorvel_live_tests
    SOURCES
        tests/flows/LiveArranqueTest.cpp
        tests/flows/LivePartidaTest.cpp
        tests/flows/LiveTiempoRealTest.cpp
    DEPS zorvel_game eng_testing)
