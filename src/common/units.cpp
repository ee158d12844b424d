#include "common/units.h"

#include <QRegularExpression>

#include "common/main_form_dati.h"

QStringList UpdateUnitsOfMeasure() {
  static const QRegularExpression kLineEnd{"\r?\n"};
  const QString stored = Db().value("SELECT MERVIENIBAS FROM N_ISI2").toText();
  if (!stored.isEmpty()) {
    QStringList units = stored.split(kLineEnd);
    if (units.last().isEmpty()) units.removeLast();
    return units;
  }
  QStringList units;
  for (const Record& row : Db().query("SELECT DISTINCT MERVIENIBA FROM N_KLPREC "
                                      "WHERE MERVIENIBA IS NOT NULL AND MERVIENIBA <> ''")) {
    units << row.at(0).toText();
  }
  if (!units.isEmpty()) {
    Db().execute("UPDATE N_ISI2 SET MERVIENIBAS = :MERVIENIBAS",
                 {{"MERVIENIBAS", units.join("\r\n")}});
  }
  return units;
}
