#include "support/shop_benchmark.h"

#include <malloc.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <iostream>

#include "common/rights.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/messages.h"
#include "support/large_shop.h"

namespace {

QString largeShop;
bool failed = false;

void Fail(const QString& text) {
  std::cerr << text.toStdString() << '\n';
  failed = true;
}

void RunOnCopy(benchmark::State& state, void (*body)(Figures&)) {
  const QTemporaryDir folder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
  QFile::copy(largeShop, folder.filePath("shop.gdb"));
  TMainFormDati data;
  data.open(folder.filePath("shop.gdb"));
  data.ReportFolder = folder.path();
  LoadUserRights(kAdministrator);
  while (state.KeepRunning()) body(state.counters);
}

class FigurePrinter : public benchmark::BenchmarkReporter {
 public:
  explicit FigurePrinter(std::string prefix) : prefix_(std::move(prefix)) {}

  bool ReportContext(const Context& /*context*/) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      for (const auto& [figure, counter] : run.counters) {
        const std::string name = run.run_name.function_name + '.' + figure;
        const double rounded = std::round(counter.value * 100) / 100;
        if (name.starts_with(prefix_)) std::cout << name << ' ' << rounded << std::endl;
      }
    }
  }

 private:
  std::string prefix_;
};

}  // namespace

double MedianMs(const Step& step, int runs) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    QElapsedTimer timer;
    timer.start();
    step();
    times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  std::ranges::sort(times);
  return times[times.size() / 2];
}

int CountStatements(const Step& step) {
  int count = 0;
  Connection::observer = [&count](const QString&) { ++count; };
  step();
  Connection::observer = nullptr;
  return count;
}

double PeakMb(const Step& step) {
  // What earlier steps freed would otherwise stay in the heap and count, so that the figure of a
  // step depended on the steps measured before it in the same run.
  malloc_trim(0);
  if (QFile peak{"/proc/self/clear_refs"}; peak.open(QFile::WriteOnly)) peak.write("5");
  step();
  QFile status{"/proc/self/status"};
  status.open(QFile::ReadOnly);
  const QString kilobytes = QString{status.readAll()}.section("VmHWM:", 1).section("kB", 0, 0);
  return kilobytes.toDouble() / 1024;
}

void ShowAndPaint(Form& window) {
  window.present();
  window.grab();
}

bool RegisterShopBenchmark(const char* name, void (*body)(Figures&)) {
  return benchmark::RegisterBenchmark(name, RunOnCopy, body)->Iterations(1);
}

/// usage: kalvetra-bench LARGE_SHOP PREFIX
int main(int argc, char** argv) try {
  static const QTemporaryDir scratch;
  qputenv("FIREBIRD_LOCK", scratch.path().toLocal8Bit());
  qputenv("XDG_RUNTIME_DIR", scratch.path().toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "default.warning=false");
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
  const Application application{argc, argv};
  PromptAnswerer = [](const Prompt& prompt) {
    if (prompt.kind == Prompt::Kind::Message) Fail(prompt.text);
    return std::nullopt;
  };

  largeShop = Application::arguments().value(1);
  if (!QFile::exists(largeShop)) {
    std::cerr << "Making the large shop...\n";
    MakeLargeShop(scratch.filePath("DB/large.gdb"));
    QFile::copy(scratch.filePath("DB/large.gdb"), largeShop);
  }

  const QString prefix = Application::arguments().value(2);
  const QString name = prefix.section('.', 0, 0) + (prefix.contains('.') ? "/" : "");
  FigurePrinter printer{prefix.toStdString()};
  benchmark::RunSpecifiedBenchmarks(&printer, '^' + name.toStdString());
  return failed ? 1 : 0;
} catch (const std::exception& error) {
  Fail(MessageOf(error));
  return 1;
}
