// The browse screen on databases of 10 to 100,000 companies (Companies.h), each with a full
// parameter row: reading the list, reading it again on an open screen, and building and showing
// the screen until it is painted. Each benchmark reports its floor (Floor.h) and their ratio,
// "statements" and "round_trips" per iteration, "rss_growth_MB" what the process's resident
// memory grew by while it ran. The argument is the number of companies; the fitted growth is
// printed after each family.

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

#include "bench/support/BenchMain.h"
#include "bench/support/BenchModule.h"
#include "bench/support/Companies.h"
#include "bench/support/Floor.h"
#include "globals/Global_Library.h"
#include "parameters/browse/ParametrosConsulta.h"
#include "parameters/browse/U_ParametrosVenda.h"
#include "platform/ui/DataGrid.h"

namespace {

using erp::bench::BenchModule;
using erp::bench::StatementLog;

void Report(benchmark::State& state, BenchModule& m, int rows, double rssBefore) {
  state.counters["rows"] = rows;
  state.counters["rss_growth_MB"] = erp::bench::StatusMB("VmRSS:") - rssBefore;
  erp::bench::ReportDatabase(state, m);
  state.SetComplexityN(state.range(0));
}

// What the list must read: codes and names of the permitted companies. The list does not need a
// row whole (the screen reads one when it is opened), so that read is no part of the floor.
std::vector<StatementLog::Entry> ListOnly(std::vector<StatementLog::Entry> sent) {
  std::erase_if(sent, [](const StatementLog::Entry& e) {
    return e.sql == erp::parameters::ParametrosVendaLinhaSql();
  });
  return sent;
}

// The list's query alone, as the screen sets it: open (every row of the list, the first row
// whole) and close.
void BM_BrowseQuery(benchmark::State& state) {
  BenchModule& f = erp::bench::SharedCompanies(static_cast<int>(state.range(0)));
  erp::db::Connection& c = f.Db();
  erp::db::Query q(&c);
  q.SetSQL(erp::parameters::ParametrosVendaListaSql());
  q.SetRowSQL(erp::parameters::ParametrosVendaLinhaSql(), QStringLiteral("CODIGO_EMPRESA"));
  const auto sent = erp::bench::Capture(c, [&] { q.Open(); });
  const int rows = q.RecordCount();
  q.Close();
  erp::bench::RawWork floor(f.Raw(), ListOnly(sent));
  erp::bench::Versus versus(f.Counting());
  const double rss = erp::bench::StatusMB("VmRSS:");
  for (auto _ : state) {
    versus.Ours([&] {
      q.Open();
      benchmark::DoNotOptimize(q.FetchedCount());
      q.Close();
    });
  }
  Report(state, f, rows, rss);
  versus.Floor([&] { floor.Run(); });
  versus.Report(state);
}

// Locate on an open screen: the query and the after-open step (write marks, formats, grid).
void BM_Locate(benchmark::State& state) {
  BenchModule& f = erp::bench::SharedCompanies(static_cast<int>(state.range(0)));
  erp::db::Connection& c = f.Db();
  TF_ParametrosVenda screen;
  screen.show();
  QCoreApplication::processEvents();
  const auto sent = erp::bench::Capture(c, [&] { screen.btnLocalizaClick(); });
  erp::bench::RawWork floor(f.Raw(), ListOnly(sent));
  erp::bench::Versus versus(f.Counting());
  const double rss = erp::bench::StatusMB("VmRSS:");
  for (auto _ : state) {
    versus.Ours([&] {
      screen.btnLocalizaClick();
      QCoreApplication::processEvents();
    });
  }
  Report(state, f, screen.MainTable.FetchedCount(), rss);
  screen.close();
  versus.Floor([&] { floor.Run(); });
  versus.Report(state);
}

// The texts of a list, served to a view as it asks for them.
class TextModel : public QAbstractTableModel {
 public:
  explicit TextModel(const std::vector<std::array<QString, 2>>& rows) : rows_(rows) {}
  int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(rows_.size()); }
  int columnCount(const QModelIndex& = {}) const override { return 2; }
  QVariant data(const QModelIndex& i, int role) const override {
    if (role != Qt::DisplayRole) return {};
    return rows_[static_cast<std::size_t>(i.row())][static_cast<std::size_t>(i.column())];
  }

 private:
  const std::vector<std::array<QString, 2>>& rows_;
};

// How the first paint of a screen went: when it came, and the screen's own deferred work (calls
// it posted to itself, such as preparing the hidden editor) that ran before it and after it.
struct FirstPaint {
  QObject* screen = nullptr;
  bool painted = false;
  double deferredBefore = 0;
  double deferredAfter = 0;
  void Watch() {
    erp::bench::EventWatch() = [this](QObject* receiver, QEvent::Type type, double ms) {
      if (receiver != screen) return;
      if (type == QEvent::Paint) painted = true;
      if (type == QEvent::MetaCall) (painted ? deferredAfter : deferredBefore) += ms;
    };
  }
  ~FirstPaint() { erp::bench::EventWatch() = nullptr; }
};

// Shows the screen and delivers its events, in the order Qt delivers them, until it has painted.
void ShowUntilPainted(QWidget& screen, FirstPaint& watch) {
  screen.show();
  QElapsedTimer t;
  t.start();
  while (!watch.painted && t.elapsed() < 5000) QCoreApplication::processEvents();
  if (!watch.painted) screen.repaint();
}

// From nothing to a painted screen: create it, show it (which reads the list) and deliver its
// events until its first paint. "ours_ms" leaves out the screen's deferred work that ran before
// that paint (the hidden editor's preparation belongs after it); "to_first_paint_ms" is the whole
// wait as it is, "deferred_before_paint_ms" that work, "deferred_after_paint_ms" the deferred work
// that ran after the paint (the preparation where it belongs), all medians.
void BM_ScreenReady(benchmark::State& state) {
  BenchModule& f = erp::bench::SharedCompanies(static_cast<int>(state.range(0)));
  erp::db::Connection& c = f.Db();
  std::vector<StatementLog::Entry> sent;
  std::vector<std::array<QString, 2>> texts;
  QSize size;
  {
    TF_ParametrosVenda screen;
    FirstPaint watch{&screen};
    watch.Watch();
    sent = erp::bench::Capture(c, [&] { ShowUntilPainted(screen, watch); });
    size = screen.size();
  }
  {
    auto cursor = c.OpenCursor(erp::parameters::ParametrosVendaListaSql());
    std::vector<erp::db::Value> row;
    while (cursor->Next(row)) texts.push_back({row[0].AsString(), row[1].AsString()});
  }
  erp::bench::RawWork floor(f.Raw(), ListOnly(sent));
  erp::bench::Versus versus(f.Counting());
  const double rss = erp::bench::StatusMB("VmRSS:");
  std::vector<double> whole, before, after;
  int rows = 0;
  for (auto _ : state) {
    std::unique_ptr<TF_ParametrosVenda> screen;
    FirstPaint watch;
    double ms = 0;
    versus.Ours([&] {
      ms = erp::bench::TimeMs([&] {
        screen = std::make_unique<TF_ParametrosVenda>();
        watch.screen = screen.get();
        watch.Watch();
        ShowUntilPainted(*screen, watch);
      });
    });
    state.PauseTiming();
    QCoreApplication::processEvents();  // the deferred work that waits for the paint
    whole.push_back(ms);
    before.push_back(watch.deferredBefore);
    after.push_back(watch.deferredAfter);
    rows = screen->MainTable.FetchedCount();
    screen.reset();
    state.ResumeTiming();
  }
  Report(state, f, rows, rss);
  // The list shown: a bare window of the screen's size with a view of the list's texts, shown and
  // painted, and the list's statement.
  versus.Floor([&] {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* view = new QTableView(&window);
    TextModel model(texts);
    view->setModel(&model);
    layout->addWidget(view);
    window.resize(size);
    floor.Run();
    window.show();
    QCoreApplication::processEvents();
    window.repaint();
  });
  versus.Report(state);
  // What the user waits now, and the deferred work: ours is the wait without what came before the
  // paint on the screen's behalf.
  std::vector<double> withoutDeferred;
  for (std::size_t i = 0; i < whole.size(); ++i) withoutDeferred.push_back(whole[i] - before[i]);
  const double floorMs = state.counters["floor_ms"];
  state.counters["to_first_paint_ms"] = erp::bench::Median(whole);
  state.counters["deferred_before_paint_ms"] = erp::bench::Median(before);
  state.counters["deferred_after_paint_ms"] = erp::bench::Median(after);
  state.counters["ours_ms"] = erp::bench::Median(withoutDeferred);
  state.counters["ratio"] = floorMs > 0 ? erp::bench::Median(withoutDeferred) / floorMs : 0;
}

BENCHMARK(BM_BrowseQuery)->Apply(erp::bench::CompanySizes);
BENCHMARK(BM_Locate)->Apply(erp::bench::CompanySizes);
BENCHMARK(BM_ScreenReady)->Apply(erp::bench::CompanySizes);

}  // namespace

ERP_WIDGET_BENCHMARK_MAIN()
