#pragma once

// The window from which the standard reports are made: the user picks a report, a period and a
// selection, and the launcher hands them to the report's form and previews it.
//
// Each item of the list is a caption and what it produces (standartizetas_atskaites_items.cpp):
//
//     {"Darba samaksa",
//      [](TStandartizetasAtskaites& launcher) {
//        TPrDarbaApmaksa& report = launcher.form(PrDarbaApmaksa);  // made once, with the period
//        report.DarbiniekiAtlase = launcher.choice(SelectionPage::Workers).caption();
//        report.WorkerFilter =
//            launcher.choice(SelectionPage::Workers).condition("O_ZQ_TIME.ISAGENTS");
//        report.Preview(&launcher);
//      }},
//
// A condition names its column as the report's statement does, table and all.

#include <functional>
#include <vector>

#include "dialogs/selection.h"
#include "platform/ui/controls.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/form.h"

class TStandartizetasAtskaites : public Form {
 public:
  explicit TStandartizetasAtskaites(QWidget* owner);

  /// The item's form, made on first use with the launcher as its owner and kept afterwards. A form
  /// with a period gets the days of the two pickers.
  template <class Report>
  Report& form(QPointer<Report>& instance);
  /// What the selection dialog's page chose when it was last closed; nothing before it ever was.
  const Selection& choice(SelectionPage page) const;
  /// The dialog's sort choice: 0 "Pēc darbinieka", 1 "Pēc darba".
  int sortChoice() const;

  /// The first and the last day of the period, whole days.
  Moment periodFrom() const;
  Moment periodTo() const;
  /// Refuses a period that ends before it starts.
  void checkPeriod() const;

 private:
  void btAtlaseClick();
  void btAtskVeidotClick();

  RadioGroup* rdAtskForma;
  DateEdit* DatumsNo = New<DateEdit>("DatumsNo");
  DateEdit* DatumsLidz = New<DateEdit>("DatumsLidz");
  QPushButton* btAtlase = NewButton("btAtlase", "&Atlase", "filter");
  QPushButton* btAtskVeidot = NewButton("btAtskVeidot", "Atskaite", "print");
  QPushButton* btClose = NewButton("btClose", "Ai&zvērt", "close");
};

inline QPointer<TStandartizetasAtskaites> StandartizetasAtskaites;

/// An item of the launcher's list. One without a step does nothing.
struct StandardReport {
  QString caption;
  std::function<void(TStandartizetasAtskaites& launcher)> produce;
};

/// The launcher's items, in the order of the list.
const std::vector<StandardReport>& StandardReports();

template <class Report>
Report& TStandartizetasAtskaites::form(QPointer<Report>& instance) {
  constexpr bool hasPeriod = requires(Report & report) { report.PeriodFrom = Moment{}; };
  if constexpr (hasPeriod) checkPeriod();
  Report& report = Ensure(instance, this);
  if constexpr (hasPeriod) {
    report.PeriodFrom = periodFrom();
    report.PeriodTo = periodTo();
  }
  return report;
}
