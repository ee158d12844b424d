#pragma once

#include "common/main_form_dati.h"
#include "common/ui/color_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

/// The workers side by side: the hours planned for the works that they clocked in a period against
/// the hours that they worked, best first. A row is coloured when its per cent passes one of two
/// thresholds; the thresholds and their colours stay from one run of the program to the next.
class TDarbinProduktivSalidzin : public Form {
 public:
  explicit TDarbinProduktivSalidzin(QWidget* owner);
  ~TDarbinProduktivSalidzin() override;

  /// Reads the rows again, for the period and the workers chosen.
  void RefreshComparison();
  /// The period that the rows are read for.
  Moment periodFrom() const;
  Moment periodTo() const;

 private:
  void loadSettings();
  void btAtlaseClick();
  CellStyle grdZQDarbuPlansDrawColumnCell(const Record& row) const;

  Dataset qAtskaite{Db()};

  QLabel* Label3 = New<QLabel>("Label3", "1. robežvērtība :");
  QLineEdit* edRobeza1 = New<QLineEdit>("edRobeza1", "100");
  QLabel* Label6 = New<QLabel>("Label6", "Krāsa");
  ColorBox* cmbColor1 = New<ColorBox>("cmbColor1");
  QLabel* Label4 = New<QLabel>("Label4", "2. robežvērtība :");
  QLineEdit* edRobeza2 = New<QLineEdit>("edRobeza2", "110");
  QLabel* Label5 = New<QLabel>("Label5", "Krāsa");
  ColorBox* cmbColor2 = New<ColorBox>("cmbColor2");
  QLabel* Label1 = New<QLabel>("Label1", "No :");
  DateEdit* DatumsNo = New<DateEdit>("DatumsNo");
  QLabel* Label2 = New<QLabel>("Label2", "Līdz :");
  DateEdit* DatumsLidz = New<DateEdit>("DatumsLidz");
  QPushButton* btAtlase = NewButton("btAtlase", "&Atlase", "filter");
  QPushButton* btAtskVeidot = NewButton("btAtskVeidot", "Atjaunot", "refresh");
  QPushButton* btClose = NewButton("btClose", "Ai&zvērt", "close");
  QTabWidget* pgLappuses = New<QTabWidget>("pgLappuses");
  Grid* grdZQDarbuPlans = New<Grid>("grdZQDarbuPlans");
};

inline QPointer<TDarbinProduktivSalidzin> DarbinProduktivSalidzin;
