#pragma once

#include "calendar/time_data_dati.h"
#include "platform/ui/controls.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/form.h"

/// Which time records the time-records window lists. The period outlives the program; the worker,
/// team, station and work, and their "Visi" boxes, last as long as the dialog. Closing the dialog
/// in any way applies the choice.
class TTimeDataFiltrs : public Form {
 public:
  explicit TTimeDataFiltrs(QWidget* owner);
  ~TTimeDataFiltrs() override;

  TimeSelection selection() const;

 private:
  void FormShow() override;

  DateEdit* DatumsNo = New<DateEdit>("DatumsNo");
  DateEdit* DatumsLidz = New<DateEdit>("DatumsLidz");
  LookupBox* cmbAgents = New<LookupBox>("cmbAgents");
  QCheckBox* chkVisiAgenti = New<QCheckBox>("chkVisiAgenti", "Visi");
  LookupBox* cmbKomanda = New<LookupBox>("cmbKomanda");
  QCheckBox* chkVisasKomandas = New<QCheckBox>("chkVisasKomandas", "Visi");
  LookupBox* cmbNodala = New<LookupBox>("cmbNodala");
  QCheckBox* cnkVisasNodalas = New<QCheckBox>("cnkVisasNodalas", "Visi");
  LookupBox* cmbDarbs = New<LookupBox>("cmbDarbs");
  QCheckBox* chkVisiDarbi = New<QCheckBox>("chkVisiDarbi", "Visi");
  QPushButton* btAtlasit = NewButton("btAtlasit", "Atlasīt", "filter");
};

inline QPointer<TTimeDataFiltrs> TimeDataFiltrs;
