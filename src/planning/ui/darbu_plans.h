#pragma once

#include <QHash>

#include "common/main_form_dati.h"
#include "planning/plan_list.h"
#include "platform/ui/controls.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

/// The work plan, a line for each planned work and a column for each day. Each showing and
/// "Atjaunot" recalculate the plan first; the selection, the number boxes and the dates narrow the
/// list, and the window writes it to a spreadsheet and opens its two reports.
class TDarbuPlans : public Form {
 public:
  explicit TDarbuPlans(QWidget* owner);

  /// Recalculates the plan, then loads the list.
  void RecalcAndLoadPlan();
  /// Rebuilds the list and its day columns from the plan as it stands. A number box that holds no
  /// number is refused, and the list stays as it was.
  void LoadPlanList();

 private:
  void FormShow() override;
  void btAtlaseClick();
  void btExportExcelClick();
  void btRazIntervalsClick();
  void btDikstaveClick();

  PlanFilter currentFilter() const;
  std::vector<GridColumn> planColumns() const;
  CellStyle dayStyle(const Record& line, const QString& field) const;

  /// False while the list is rebuilt: the day cells then show nothing.
  bool PlanLoaded = false;
  Dataset cdsSaraksts{Db()};
  PlanDays days_;
  QHash<QString, Moment> dayOfField_;

  Grid* grdZQDarbuPlans = New<Grid>("grdZQDarbuPlans");
  QPushButton* btAtlase = NewButton("btAtlase", "&Atlase", "filter");
  QLabel* Label1 = New<QLabel>("Label1", "Darba (h)");
  QLineEdit* edDarba_H = New<QLineEdit>("edDarba_H");
  QLabel* Label2 = New<QLabel>("Label2", "Darbin.sk.");
  QLineEdit* edDarbinSk = New<QLineEdit>("edDarbinSk");
  QLabel* Label3 = New<QLabel>("Label3", "Cilvēk.(h)");
  QLineEdit* edCilvek_H = New<QLineEdit>("edCilvek_H");
  RadioGroup* rdDatumi =
      New<RadioGroup>("rdDatumi", "Datumu atlase",
                      QStringList{"Neatlasīt", "Darba sākums", "Darba beigas"}, Qt::Horizontal);
  DateEdit* dtDatumsNo = New<DateEdit>("dtDatumsNo");
  DateEdit* dtDatumsLidz = New<DateEdit>("dtDatumsLidz");
  QPushButton* btExportExcel = NewButton("btExportExcel", "Eksports", "sheet");
  QPushButton* btRazIntervals = NewButton("btRazIntervals", "Ražošanas intervāls", "print");
  QPushButton* btDikstave = NewButton("btDikstave", "Dīkstāve", "print");
  QPushButton* btRefresh = NewButton("btRefresh", "Atjaunot", "refresh");
  QPushButton* btClose = NewButton("btClose", "Aizvērt", "close");
};

inline QPointer<TDarbuPlans> DarbuPlans;
