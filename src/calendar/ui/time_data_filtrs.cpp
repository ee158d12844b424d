#include "calendar/ui/time_data_filtrs.h"

#include "common/shop_lists.h"
#include "common/ui/stored_days.h"
#include "platform/seat/settings.h"
#include "platform/ui/layout.h"

namespace {

constexpr auto kSettings = "ZQ_TimeDataFiltrs";

}  // namespace

TTimeDataFiltrs::TTimeDataFiltrs(QWidget* owner)
    : Form(owner, "Laika ierakstu atlase", Kind::Dialog) {
  auto* dash = New<QLabel>("lbDash", "-");
  QFont bold = dash->font();
  bold.setBold(true);
  dash->setFont(bold);
  setLayout(Column{
      Fields{
          {"Datumi", Row{DatumsNo, dash, DatumsLidz, Stretch{}}},
          {"Darbinieks :", Row{Grow(cmbAgents), chkVisiAgenti}},
          {"Komanda :", Row{Grow(cmbKomanda), chkVisasKomandas}},
          {"Stacija :", Row{Grow(cmbNodala), cnkVisasNodalas}},
          {"Darbs :", Row{Grow(cmbDarbs), chkVisiDarbi}},
      },
      Row{Stretch{}, btAtlasit},
  });
  resize(542, 171);
  onClick(btAtlasit, &Form::close);

  // Until a period is stored, the designed one takes in every record.
  const Settings stored{kSettings};
  LoadDay(stored, DatumsNo, MakeDay(1900, 6, 21));
  LoadDay(stored, DatumsLidz, MakeDay(3000, 6, 21));
}

TTimeDataFiltrs::~TTimeDataFiltrs() {
  Settings stored{kSettings};
  SaveDays(stored, {DatumsNo, DatumsLidz});
}

void TTimeDataFiltrs::FormShow() {
  // Read once, when first shown: the works alone are thousands on a large shop.
  if (cmbAgents->count() == 0) cmbAgents->fill(ListWorkers());
  if (cmbKomanda->count() == 0) cmbKomanda->fill(ListTeams());
  if (cmbNodala->count() == 0) cmbNodala->fill(ListStations());
  if (cmbDarbs->count() == 0) cmbDarbs->fill(TTimeDataDati::Works(), "DARBS");
}

TimeSelection TTimeDataFiltrs::selection() const {
  return {.from = DatumsNo->day(),
          .to = DatumsLidz->day(),
          .worker = cmbAgents->key(),
          .allWorkers = chkVisiAgenti->isChecked(),
          .team = cmbKomanda->key(),
          .allTeams = chkVisasKomandas->isChecked(),
          .station = cmbNodala->key(),
          .allStations = cnkVisasNodalas->isChecked(),
          .work = cmbDarbs->key(),
          .allWorks = chkVisiDarbi->isChecked()};
}
