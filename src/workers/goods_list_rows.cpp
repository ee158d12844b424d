#include "workers/goods_list_rows.h"

#include "common/error_log.h"
#include "common/main_form_dati.h"
#include "platform/base/numbers.h"

namespace {

constexpr qsizetype kNumberWidth = 3;
constexpr qsizetype kFiller = 300;

}  // namespace

QString ToolRowText(const QString& name, Key key) {
  return name + QString(kFiller, ' ') + KeySetText({key});
}

QString WorkRowText(int number, const QString& name, Key key) {
  return QString{"%1 "}.arg(number, kNumberWidth) + ToolRowText(name, key);
}

QStringList ToolRows(const QString& keySet, const QHash<Key, QString>& names) {
  QStringList rows;
  for (const Key key : ParseKeySet(keySet)) rows << ToolRowText(names.value(key), key);
  return rows;
}

QStringList WorkRows(const QString& keySet, const QHash<Key, QString>& names) {
  QStringList rows;
  for (const Key key : ParseKeySet(keySet)) {
    rows << WorkRowText(static_cast<int>(rows.size()) + 1, names.value(key), key);
  }
  return rows;
}

std::optional<Key> RowKey(const QString& row) {
  const qsizetype end = row.lastIndexOf('|');
  if (end <= 0) return std::nullopt;
  const qsizetype begin = row.lastIndexOf('|', end - 1);
  if (begin < 0) return std::nullopt;
  return ParseInteger(QStringView{row}.mid(begin + 1, end - begin - 1));
}

QString RowsKeySet(const QStringList& rows) {
  Keys keys;
  for (const QString& row : rows) {
    if (const auto key = RowKey(row)) keys.push_back(*key);
  }
  return KeySetText(keys);
}

bool SwapWorks(QStringList& rows, int from, int to) {
  const auto size = static_cast<int>(rows.size());
  if (from < 0 || to < 0 || from >= size || to >= size) return false;
  const QString moved = rows[from];
  rows[from] = moved.left(kNumberWidth) + rows[to].mid(kNumberWidth);
  rows[to] = rows[to].left(kNumberWidth) + moved.mid(kNumberWidth);
  return true;
}

QHash<Key, QString> GoodsNames(const Keys& keys) {
  QHash<Key, QString> names;
  if (keys.empty()) return names;
  try {
    for (const Record& goods :
         Db().query("SELECT ISN, GNOS FROM N_KLPREC WHERE " + InKeys("ISN", keys))) {
      names.insert(goods.key(), goods["GNOS"].toText());
    }
  } catch (const DatabaseError& error) {
    ShowError("GetNotUseString", "Kļūda :\n" + MessageOf(error));
    names.clear();
  }
  return names;
}
