// The time-records window on the large shop's 500,000 records, with no filter set: opening it,
// going to the last row, sorting by a column title, and saving a new record, each until painted,
// and the memory that it holds with every row fetched.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>

#include "calendar/ui/time_data.h"
#include "platform/seat/settings.h"
#include "support/shop_benchmark.h"

namespace {

QTableView* GridOf(Form& window) { return window.findChild<QTableView*>("grdZQ_O_TIME"); }

/// Focuses the list and presses Ctrl+End, as a person goes to the last row, and paints.
void GoToLastRow(Form& window) {
  QTableView* grid = GridOf(window);
  grid->setFocus();
  QKeyEvent press{QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier};
  QApplication::sendEvent(grid, &press);
  QKeyEvent release{QEvent::KeyRelease, Qt::Key_End, Qt::ControlModifier};
  QApplication::sendEvent(grid, &release);
  window.grab();
}

/// Clicks the title of the column, and paints.
void ClickTitle(Form& window, int column) {
  QHeaderView* header = GridOf(window)->horizontalHeader();
  const QPoint middle{header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                      header->height() / 2};
  QMouseEvent press{
      QEvent::MouseButtonPress, middle,         header->viewport()->mapToGlobal(middle),
      Qt::LeftButton,           Qt::LeftButton, Qt::NoModifier};
  QApplication::sendEvent(header->viewport(), &press);
  QMouseEvent release{QEvent::MouseButtonRelease,
                      middle,
                      header->viewport()->mapToGlobal(middle),
                      Qt::LeftButton,
                      Qt::NoButton,
                      Qt::NoModifier};
  QApplication::sendEvent(header->viewport(), &release);
  window.grab();
}

/// Picks the item of the box that holds the key, or else its first one.
void Choose(Form& window, const char* box, Key key) {
  auto* lookup = window.findChild<QComboBox*>(box);
  const int index = std::max(lookup->findData(key), 0);
  lookup->setCurrentIndex(index);
  emit lookup->activated(index);
}

/// Starts a new record of a worker, team, station and work, ready to be saved.
void StartNewRecord(Form& window) {
  window.findChild<QPushButton*>("BtNew")->click();
  Choose(window, "ISAGENTS", 1001);
  Choose(window, "ISKOMANDA", 101);
  Choose(window, "ISNODALA", 111);
  Choose(window, "cmbProdukts", 101);
  Choose(window, "ISZQDARBI", 0);
}

double MedianOf(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

}  // namespace

SHOP_BENCHMARK(times) {
  const Step open = [] {
    ShowAndPaint(Ensure(TimeData, nullptr));
    delete TimeData;
  };
  figures["statements"] = CountStatements(open);
  figures["ms"] = MedianMs(open);
  figures["peak_mb"] = PeakMb(open);

  figures["all_rows_mb"] = PeakMb([] {
    ShowAndPaint(Ensure(TimeData, nullptr));
    GoToLastRow(*TimeData);
    delete TimeData;
  });

  std::vector<double> lastRow;
  std::vector<double> sort;
  std::vector<double> save;
  for (int run = 0; run < 3; ++run) {
    TTimeData& window = Ensure(TimeData, nullptr);
    ShowAndPaint(window);
    QElapsedTimer timer;
    timer.start();
    GoToLastRow(window);
    lastRow.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);

    timer.restart();
    ClickTitle(window, 0);  // "Darbinieks"
    sort.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    delete TimeData;

    // A save rebuilds the list in the stored order: here the database's own.
    Settings{"ZQ_TimeData"}.setText("Kartiba", "");
    TTimeData& again = Ensure(TimeData, nullptr);
    ShowAndPaint(again);
    StartNewRecord(again);
    timer.restart();
    again.findChild<QPushButton*>("BtSave")->click();
    again.grab();
    save.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    delete TimeData;
  }
  figures["last_row_ms"] = MedianOf(lastRow);
  figures["sort_ms"] = MedianOf(sort);
  figures["save_new_ms"] = MedianOf(save);
}
