#pragma once

#include <QDateEdit>
#include <QListWidget>
#include <functional>

#include "platform/data/dataset.h"
#include "platform/ui/controls.h"
#include "platform/ui/wiring.h"
#include "workers/days_off.h"

/// The page of the worker dialog with the worker's own days and weekdays off. Each line that is
/// added or deleted is stored at once, together with whatever else the dialog holds unsaved.
class DaysOffPage : public Panel {
 public:
  explicit DaysOffPage(Dataset& record);

  void LoadBlockedDatesList();
  void LoadBlockedWeekdaysList();

  /// Runs before a line is stored, and refuses it by throwing.
  std::function<void()> beforeStore;

 private:
  void btAddDatumsClick();
  void btDelDatumsClick();
  void btAddNedelaClick();
  void btDeleteNedelaClick();
  void add(const QString& field, const QString& line);
  /// Deletes the stored line that the list shows selected, if any.
  void remove(const QString& field, const QListWidget* list, const std::vector<DayOffItem>& items);
  /// Stores the text in the field with the rest of the record, and goes on editing it.
  void store(const QString& field, const QString& text);

  Dataset& N_AGENTS;
  std::vector<DayOffItem> dated_;
  std::vector<DayOffItem> weekly_;

  QListWidget* lstBloketDatumi = New<QListWidget>("lstBloketDatumi");
  QDateEdit* edDatums = New<QDateEdit>("edDatums");
  QCheckBox* chkVisiDatumi = New<QCheckBox>("chkVisiDatumi", "Visi");
  QComboBox* cmbLaiksNo = New<QComboBox>("cmbLaiksNo");
  QComboBox* cmbLaiksLidz = New<QComboBox>("cmbLaiksLidz");
  QCheckBox* chkVisiLaiki = New<QCheckBox>("chkVisiLaiki", "Visi");
  QPushButton* btAddDatums = NewButton("btAddDatums", "Pievienot", "add");
  QPushButton* btDelDatums = NewButton("btDelDatums", "Dzēst", "delete");

  QListWidget* lstBloketNedela = New<QListWidget>("lstBloketNedela");
  QComboBox* cmbNedelasDienas = New<QComboBox>("cmbNedelasDienas");
  QCheckBox* chkVisiNedDienas = New<QCheckBox>("chkVisiNedDienas", "Visas");
  QComboBox* cmbNedLaiksNo = New<QComboBox>("cmbNedLaiksNo");
  QComboBox* cmbNedLaiksLidz = New<QComboBox>("cmbNedLaiksLidz");
  QCheckBox* chkVisiNedLaiki = New<QCheckBox>("chkVisiNedLaiki", "Visi");
  QPushButton* btAddNedela = NewButton("btAddNedela", "Pievienot", "add");
  QPushButton* btDeleteNedela = NewButton("btDeleteNedela", "Dzēst", "delete");
};
