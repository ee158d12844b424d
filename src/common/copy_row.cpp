#include "common/copy_row.h"

#include <QStringList>
#include <algorithm>

#include "common/lookup.h"
#include "common/main_form_dati.h"
#include "platform/base/encoding.h"
#include "platform/data/dataset.h"

Key CopyRow(const QString& table, Key source, const Params& changes) {
  QStringList columns;
  QStringList values;
  for (const Record& row :
       Db().query("SELECT R.RDB$FIELD_NAME FROM RDB$RELATION_FIELDS R "
                  "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                  "WHERE R.RDB$RELATION_NAME = :NAME AND R.RDB$FIELD_NAME <> 'ISN' "
                  "AND F.RDB$COMPUTED_BLR IS NULL",
                  {{"NAME", table}})) {
    const QString column = row.at(0).toText();
    const bool isChanged = std::ranges::count(changes, column, &Param::name) > 0;
    columns << column;
    values << (isChanged ? ':' + column : column);
  }

  Params params = changes;
  params.push_back({"SOURCE", source});
  const Value copy =
      Db().value("INSERT INTO " + table + " (" + columns.join(", ") + ") SELECT " +
                     values.join(", ") + " FROM " + table + " WHERE ISN = :SOURCE RETURNING ISN",
                 params);
  if (copy.isNull()) ThrowRowIsGone();
  return copy.toInt();
}

QString CopyText(const QString& table, const QString& column, const QString& source) {
  return CopyText(ColumnWidth(table, column), source);
}

QString CopyText(int width, const QString& source) {
  const QString suffix = "-KOPIJA";
  return LeftCharacters(source, width - suffix.size()) + suffix;
}
