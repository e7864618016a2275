zv_benchmark(zorvel_records_bench
    SOURCES tests/bench/RecordsBench.cpp
    DEPS zorvel_game)
