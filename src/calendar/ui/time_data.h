#pragma once

#include "calendar/time_data_dati.h"
#include "common/ui/record_editor.h"
#include "platform/ui/controls.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/form.h"

class TTimeDataFiltrs;

/// The time-records window: the records of a period, and the current one's worker, team, station,
/// product, work, start and end, which a user with the right "!H" corrects in place.
///
/// The lists of the record's lookups are read when a record is opened for editing, so that they are
/// current then; in between, each lookup shows only the current record's own choice.
class TTimeData : public Form {
 public:
  explicit TTimeData(QWidget* owner);
  ~TTimeData() override;

  /// Rebuilds the list from the filter and the order, on the record with the key if it is listed.
  void CreateO_TIME_SQL(Key key) { editor_.rebuild(key); }

 private:
  void FormShow() override;
  void FormActivate() override;
  /// Keeps the list's order and its columns for the next run.
  void SaveTimeDataSettings();
  RecordEditor::Setup setup();
  void started();
  void editing();
  void BtFiltrsClick();
  void ReloadTimeDataLookups();
  /// The works of the record's product while it is edited, or of every product when it has none.
  void LoadProductWorks();
  void ShowCurrentChoices();
  void fieldChanged(const QString& field);

  TTimeDataDati& data_;
  Dataset& O_TIME;
  TTimeDataFiltrs* filter_;
  /// The product whose works the works lookup lists: 0 for every product, -1 for none but the
  /// current record's.
  Key worksOf_ = -1;

  QPushButton* BtNew = NewButton("BtNew", "&Jauns", "add");
  QPushButton* BtEdit = NewButton("BtEdit", "&Labot", "edit");
  QPushButton* BtDelete = NewButton("BtDelete", "&Dzēst", "delete");
  QPushButton* BtSave = NewButton("BtSave", "&Saglabāt", "save");
  QPushButton* BtFiltrs = NewButton("BtFiltrs", "Atlasīt", "filter");
  QPushButton* BtClose = NewButton("BtClose", "A&izvērt", "close");

  LookupBox* ISAGENTS = New<LookupBox>("ISAGENTS");
  LookupBox* ISKOMANDA = New<LookupBox>("ISKOMANDA");
  LookupBox* ISNODALA = New<LookupBox>("ISNODALA");
  LookupBox* cmbProdukts = New<LookupBox>("cmbProdukts");
  LookupBox* ISZQDARBI = New<LookupBox>("ISZQDARBI");
  DateEdit* dtDatumsNo = New<DateEdit>("dtDatumsNo");
  TimeEdit* dtTimeNo = New<TimeEdit>("dtTimeNo");
  DateEdit* dtDatumsLidz = New<DateEdit>("dtDatumsLidz");
  TimeEdit* dtTimeLidz = New<TimeEdit>("dtTimeLidz");
  QCheckBox* chkBeigasNav = New<QCheckBox>("chkBeigasNav", "Nepildīt");
  Grid* grdZQ_O_TIME = New<Grid>("grdZQ_O_TIME");

  RecordEditor editor_;
};

inline QPointer<TTimeData> TimeData;
