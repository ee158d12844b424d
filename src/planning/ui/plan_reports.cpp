#include "planning/ui/plan_reports.h"

#include "dialogs/ui/atlase_atsk.h"
#include "planning/ui/dikstave.h"
#include "planning/ui/raz_intervals.h"

void PreviewDowntimeReport(QWidget* owner, const TAtlaseAtsk& selection, int dateSelection,
                           Moment firstDay, Moment lastDay) {
  TPrDikstave& report = Ensure(PrDikstave, owner);
  report.KomandasAtlase = selection.TeamCaption;
  report.TeamFilter = selection.choice(SelectionPage::Teams).condition("O_ZQ_DARBUPLANS.ISKOMANDA");
  report.DarbiniekiAtlase = selection.WorkerCaption;
  report.WorkerTeamFilter =
      selection.choice(SelectionPage::Workers).condition("O_ZQ_DARBUPLANS.ISKOMANDA");
  report.DateSelection = dateSelection;
  report.PeriodFrom = DayOf(firstDay);
  report.PeriodTo = DayOf(lastDay);
  report.Preview(owner);
}

void PreviewIntervalReport(QWidget* owner, const TAtlaseAtsk& selection) {
  TPrRazIntervals& report = Ensure(PrRazIntervals, owner);
  report.ProduktiAtlase = selection.ProductCaption;
  report.StacijasAtlase = selection.StationCaption;
  report.StationFilter =
      selection.choice(SelectionPage::Stations).condition("O_ZQ_PRODUKTS.ISNODALA");
  report.ProductFilter =
      selection.choice(SelectionPage::Products).condition("O_ZQ_PRODUKTS.ISPRODUKTS");
  report.Preview(owner);
}
