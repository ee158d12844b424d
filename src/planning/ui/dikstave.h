#pragma once

#include "reports/ui/report_form.h"

/// The downtime of the plan's teams and lone workers: for each planned work the time from its end
/// to the team's next planned start, counted in working time, with a total for each team and one
/// for the report. Works followed at once print nothing. A copy goes into "Dikstave.XLSX".
class TPrDikstave : public ReportForm {
 public:
  explicit TPrDikstave(QObject* owner);

  /// The selection's conditions on O_ZQ_DARBUPLANS.ISKOMANDA: of the teams, and of the workers
  /// who work alone.
  QString TeamFilter;
  QString WorkerTeamFilter;
  QString KomandasAtlase;
  QString DarbiniekiAtlase;
  /// 0 no period, 1 the plan's starts in it, 2 its ends; from 00:00 of PeriodFrom up to and
  /// including 00:00 of PeriodTo.
  int DateSelection = 0;

 private:
  QStringList conditions() const override;
  TitleLines titleLines() const override;
  Params params() const override;
  Calculations calculations() const override;
  void shape(Report& report) override;
  void start(const std::vector<Record>& rows) override;

  QString header() const;

  Duration DowntimeGroupTotal{};
  Duration DowntimeTotal{};
};

inline QPointer<TPrDikstave> PrDikstave;
