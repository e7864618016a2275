zv_benchmark(eng_core_bench
    SOURCES bench/CoreBench.cpp
    DEPS eng_core)
