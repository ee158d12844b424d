#include "reports/ui/productivity.h"

namespace {

Column Hours(const QString& field, const QString& heading, const QString& mask) {
  return {.field = field,
          .heading = heading,
          .width = 15.9_mm,
          .mask = mask,
          .sheet = Number(field.toUpper()),
          .alignment = Qt::AlignHCenter};
}

}  // namespace

ProductivityReport::ProductivityReport(QObject* owner, ReportSpec spec, QString who)
    : ReportForm(owner, std::move(spec)), who_(std::move(who)) {}

std::vector<Column> ProductivityReport::WithHoursColumns(std::vector<Column> columns) {
  columns.push_back(Hours("PLANOTAS_H", "Plānotās (h)", {}));
  columns.push_back(Hours("IZPILDITS_H", "Izpildītās (h)", "0.00"));
  columns.push_back(Hours("Procents", "Produkti- vitātes %", "0.0"));
  columns.push_back(Hours("StunduBonuss", "Stundu bonuss", "0.0"));
  columns.back().sheet.name = "STUNDU_BONUSS";
  return columns;
}

ReportForm::Calculations ProductivityReport::calculations() const {
  return {
      {"StunduBonuss",
       [](const Record& row) -> Value {
         return row["PLANOTAS_H"].toDouble() - row["IZPILDITS_H"].toDouble();
       }},
      {"Procents",
       [](const Record& row) -> Value {
         const double planned = row["PLANOTAS_H"].toDouble();
         if (planned <= 0) return {};
         return 100 * (1 + row["StunduBonuss"].toDouble() / planned);
       }},
  };
}

QString ProductivityReport::tail() const {
  const QString order = SortChoice == 0 ? who_ + " COLLATE LV, DARBS COLLATE LV"
                                        : "DARBS COLLATE LV, " + who_ + " COLLATE LV";
  return spec().tail + ' ' + order + ' ';
}
