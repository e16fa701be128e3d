/*
 * Supplies a benchmark program's main(), keeping one QCoreApplication alive from before the first
 * benchmark until after the last.
 */
#pragma once
// Benchmarks run with a QCoreApplication (the store's halves talk through event loops).
#include <QCoreApplication>
#include <benchmark/benchmark.h>

// Use it once per program, outside any namespace, as it defines main(). Initialize() takes the
// address of argc because it removes the flags it recognises.
#define PANTREL_BENCHMARK_MAIN()                                                                   \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        QCoreApplication app(argc, argv);                                                          \
        benchmark::Initialize(&argc, argv);                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                       \
        benchmark::Shutdown();                                                                     \
        return 0;                                                                                  \
    }
