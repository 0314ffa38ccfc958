#pragma once
// The mains of the benchmarks: a QApplication on the offscreen platform (unless another is asked
// for) for those that show widgets, a QCoreApplication for those that only use the database;
// then Google Benchmark. The widget application lets a benchmark watch every event delivered and
// how long it took (EventWatch), to tell what ran before a window's first paint.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <chrono>
#include <functional>

namespace erp::bench {

// Set, it receives each event the application delivers with its time in ms, after delivery.
inline std::function<void(QObject*, QEvent::Type, double)>& EventWatch() {
  static std::function<void(QObject*, QEvent::Type, double)> watch;
  return watch;
}

class BenchApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    if (!EventWatch()) return QApplication::notify(receiver, event);
    const QEvent::Type type = event->type();
    const auto start = std::chrono::steady_clock::now();
    const bool done = QApplication::notify(receiver, event);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (EventWatch()) EventWatch()(receiver, type, ms);
    return done;
  }
};

}  // namespace erp::bench

#define ERP_WIDGET_BENCHMARK_MAIN()                                                    \
  int main(int argc, char** argv) {                                                    \
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    erp::bench::BenchApplication app(argc, argv);                                      \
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
