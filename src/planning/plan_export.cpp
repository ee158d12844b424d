#include "planning/plan_export.h"

#include <QHash>

#include "common/main_form_dati.h"
#include "export/excel_export.h"
#include "platform/base/numbers.h"

namespace {

/// The server compares names without their trailing blanks.
QString WithoutTrailingBlanks(QString name) {
  while (name.endsWith(' ')) name.chop(1);
  return name;
}

/// The days off of each name among the workers and teams; of two rows of one name, the first's.
QHash<QString, DateList> DaysOffByName() {
  QHash<QString, DateList> daysOff;
  for (const Record& row : Db().query("SELECT N_AGENTS.GNOS, N_AGENTS.NESTRADA_DATUMS "
                                      "FROM N_AGENTS ORDER BY N_AGENTS.ISN")) {
    const QString name = WithoutTrailingBlanks(row["GNOS"].toText());
    if (!daysOff.contains(name)) daysOff.insert(name, DateList{row["NESTRADA_DATUMS"].toText()});
  }
  return daysOff;
}

/// The workers of a line, as its text names them: "Nav" when it names none. A comma that ends the
/// text, as a list of names cut to its column may, names nobody after it.
QStringList WorkersOf(const QString& names) {
  if (names.isEmpty()) return {"Nav"};
  QStringList workers = names.split(',');
  if (workers.back().isEmpty()) workers.removeLast();
  return workers;
}

QString DateOf(const Value& moment) {
  return moment.isNull() ? QString{} : DateText(*moment.toMoment());
}
QString TimeOf(const Value& moment) {
  return moment.isNull() ? QString{} : TimeText(*moment.toMoment());
}

}  // namespace

QString ExportPlanList(const Dataset& list, const PlanDays& days) {
  const QHash<QString, DateList> daysOff = DaysOffByName();
  TExcelExport file{kPlanSheetFile};
  for (const auto& [name, type] :
       std::initializer_list<std::pair<const char*, int>>{{"MATERIALI", kExcelText},
                                                          {"STACIJA", kExcelText},
                                                          {"PRODUKTS", kExcelText},
                                                          {"TERMINS", kExcelText},
                                                          {"DARBS", kExcelText},
                                                          {"DARBA_GRUPA", kExcelText},
                                                          {"DARBA_H", kExcelFloat},
                                                          {"DARBINIEKU_SK", kExcelInteger},
                                                          {"CILVEK_H", kExcelFloat},
                                                          {"DARBINIEKS", kExcelText},
                                                          {"KOMANDA", kExcelText},
                                                          {"DAT_NO", kExcelText},
                                                          {"DAT_LIDZ", kExcelText},
                                                          {"LAIKS_NO", kExcelText},
                                                          {"LAIKS_LIDZ", kExcelText}}) {
    file.AddColumn(name, type);
  }
  QStringList dayColumns;
  for (const Moment day : days.days()) {
    dayColumns << DayFieldName(day).mid(2);
    file.AddColumn(dayColumns.back(), kExcelText);
  }

  for (int at = 0; at < list.rowCount(); ++at) {
    const Record& line = list.row(at);
    const QStringList marks = days.marks(line);
    bool first = true;
    for (const QString& worker : WorkersOf(line["DARBINIEKI"].toText())) {
      for (const char* copied :
           {"MATERIALI", "STACIJA", "PRODUKTS", "TERMINS", "DARBS", "DARBA_GRUPA"}) {
        file.SetValue(copied, line[copied].toText());
      }
      file.SetValue("DARBA_H", NumberText(line["STUNDU_SK"].toDouble()));
      file.SetValue("DARBINIEKU_SK", QString::number(line["DARBINIEKU_SK"].toInt()));
      file.SetValue("CILVEK_H", NumberText(line["CILVEKH"].toDouble()));
      file.SetValue("DARBINIEKS", worker);
      if (std::exchange(first, false)) file.SetValue("KOMANDA", line["KOMANDA"].toText());
      file.SetValue("DAT_NO", DateOf(line["TIME_START"]));
      file.SetValue("DAT_LIDZ", DateOf(line["TIME_END"]));
      file.SetValue("LAIKS_NO", TimeOf(line["TIME_START"]));
      file.SetValue("LAIKS_LIDZ", TimeOf(line["TIME_END"]));
      // The worker's own days off, within the work's span or not.
      const auto own = daysOff.constFind(WithoutTrailingBlanks(worker));
      for (qsizetype day = 0; day < dayColumns.size(); ++day) {
        const bool off = own != daysOff.cend() && own->contains(days.days()[day]);
        file.SetValue(dayColumns[day], off ? QString{"B"} : marks[day]);
      }
      file.InsertLine();
    }
  }
  file.Close();
  return file.failed() ? QString{} : file.path();
}
