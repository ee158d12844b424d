#include "common/lookup.h"

#include "common/error_log.h"
#include "common/main_form_dati.h"

QString GetNotUseString(const QString& table, Key key, const QString& column) {
  try {
    return Db()
        .value("SELECT " + column + " FROM " + table + " WHERE ISN = :ISN", {{"ISN", key}})
        .toText();
  } catch (const DatabaseError& error) {
    ShowError("GetNotUseString", "Kļūda :\n" + MessageOf(error));
    return {};
  }
}

int ColumnWidth(const QString& table, const QString& column) {
  return Db().query("SELECT " + column + " FROM " + table + " WHERE 1 = 0").fields().at(0).width;
}
