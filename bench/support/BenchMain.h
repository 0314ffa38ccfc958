#pragma once
// The mains of the benchmarks: a QApplication on the offscreen platform (unless another is asked
// for) for those that show widgets, a QCoreApplication for those that only use the database;
// then Google Benchmark.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>

#define ERP_WIDGET_BENCHMARK_MAIN()                                                    \
  int main(int argc, char** argv) {                                                    \
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    QApplication app(argc, argv);                                                      \
    benchmark::Initialize(&argc, argv);                                                \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;                  \
    benchmark::RunSpecifiedBenchmarks();                                               \
    benchmark::Shutdown();                                                             \
    return 0;                                                                          \
  }

#define ERP_BENCHMARK_MAIN()                                          \
  int main(int argc, char** argv) {                                   \
    QCoreApplication app(argc, argv);                                 \
    benchmark::Initialize(&argc, argv);                               \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
    benchmark::RunSpecifiedBenchmarks();                              \
    benchmark::Shutdown();                                            \
    return 0;                                                         \
  }
