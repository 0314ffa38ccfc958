#pragma once
// The main of the benchmarks that show widgets: a QApplication on the offscreen platform (unless
// another is asked for), then Google Benchmark.

#include <benchmark/benchmark.h>

#include <QApplication>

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
