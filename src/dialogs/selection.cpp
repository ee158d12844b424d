#include "dialogs/selection.h"

#include <algorithm>
#include <span>

#include "common/main_form_dati.h"
#include "common/reserved_rows.h"

namespace {

/// The server takes no more items in one IN list.
constexpr qsizetype kLongestList = 1500;
/// Beyond this many keys a list costs each row more than a few ranges do.
constexpr qsizetype kShortList = 32;
constexpr qsizetype kLongestCaption = 250;

/// The rows of a page, from its table named R.
QString RowsSql(SelectionPage page) {
  const auto goodsUsedIn = [](const QString& table, const QString& column) {
    return "SELECT R.ISN, R.GNOS FROM N_KLPREC R WHERE EXISTS (SELECT 1 FROM " + table +
           " U WHERE U." + column + " = R.ISN)";
  };
  const QString agents =
      "SELECT R.ISN, R.GNOS FROM N_AGENTS R WHERE %1 EXISTS "
      "(SELECT 1 FROM N_AGENTS M WHERE M.ISPARENT = R.ISN AND M.ISN <> R.ISN)";
  switch (page) {
    case SelectionPage::Stations:
      return "SELECT R.ISN, R.GNOS FROM N_DEPART R "
             "WHERE (R.FLAG_3D IS NULL OR R.FLAG_3D = '' OR R.FLAG_3D = 'F')";
    case SelectionPage::Workers: return agents.arg("NOT");
    case SelectionPage::Teams: return agents.arg("");
    case SelectionPage::Works: return goodsUsedIn("O_ZQ_DARBI", "ISPRECE");
    case SelectionPage::WorkGroups:
      return "SELECT R.ISN, R.GNOS FROM N_PRGRUP R WHERE EXISTS (SELECT 1 FROM N_KLPREC G "
             "JOIN O_ZQ_DARBI U ON U.ISPRECE = G.ISN WHERE G.ISPRGRUPA = R.ISN)";
    case SelectionPage::Products: return goodsUsedIn("O_ZQ_PRODUKTS", "ISPRODUKTS");
    case SelectionPage::Materials: return goodsUsedIn("O_ZQ_MATERIALI", "ISPRECE");
  }
  return {};
}

/// One key or text, a list of them, or several lists for more than the server takes in one.
QString ListCondition(const QString& column, const QStringList& items, bool reversed) {
  if (items.size() == 1 && !reversed) return ' ' + column + '=' + items.first();
  const QString in = reversed ? " NOT IN(" : " IN(";
  if (items.size() <= kLongestList) return ' ' + column + in + items.join(',') + ") ";
  QStringList lists;
  for (qsizetype from = 0; from < items.size(); from += kLongestList) {
    lists << column + " IN(" + items.mid(from, kLongestList).join(',') + ')';
  }
  return QString{reversed ? " NOT (" : " ("} + lists.join(" OR ") + ") ";
}

QStringList Numbers(std::span<const Key> keys) {
  QStringList numbers;
  for (const Key key : keys) numbers << QString::number(key);
  return numbers;
}

/// The keys, in order, as halves within their ranges down to short lists. The server goes through
/// a list key by key for every row, but it stops at the first range that fails.
QString KeyTree(const QString& column, std::span<const Key> keys) {
  if (std::ssize(keys) <= kShortList) return column + " IN(" + Numbers(keys).join(',') + ')';
  const auto within = [&column](std::span<const Key> part) {
    return column + " BETWEEN " + QString::number(part.front()) + " AND " +
           QString::number(part.back()) + " AND " + KeyTree(column, part);
  };
  const size_t half = keys.size() / 2;
  return '(' + within(keys.first(half)) + " OR " + within(keys.subspan(half)) + ')';
}

QString KeyCondition(const QString& column, const Keys& keys, bool reversed) {
  if (std::ssize(keys) <= kShortList) return ListCondition(column, Numbers(keys), reversed);
  return (reversed ? " NOT " : " ") + KeyTree(column, keys) + ' ';
}

}  // namespace

std::vector<ListedRow> ListedRows(SelectionPage page) {
  std::vector<ListedRow> rows;
  for (const Record& row :
       Db().query(RowsSql(page) + " AND R.ISN <> :RESERVED ORDER BY R.GNOS COLLATE LV, R.ISN",
                  {{"RESERVED", kReservedRow}})) {
    rows.push_back({row.key(), row["GNOS"].toText()});
  }
  return rows;
}

Selection::Selection(const std::vector<ListedRow>& ticked, bool reversed, int listed)
    : reversed_(reversed), listed_(listed) {
  for (const ListedRow& row : ticked) {
    keys_.push_back(row.key);
    names_ << row.name.trimmed();
  }
  std::ranges::sort(keys_);
  keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());
}

Selection::Extent Selection::extent() const {
  if (keys_.empty()) return reversed_ ? Extent::Everything : Extent::Nothing;
  if (std::ssize(keys_) >= listed_) return reversed_ ? Extent::Nothing : Extent::Everything;
  return Extent::Some;
}

bool Selection::restricts() const { return extent() == Extent::Some; }

QString Selection::condition(const QString& column) const {
  return restricts() ? KeyCondition(column, keys_, reversed_) : QString{};
}

QString Selection::textCondition(const QString& column) const {
  QStringList texts;
  for (const QString& number : Numbers(keys_)) texts << '\'' + number + '\'';
  return restricts() ? ListCondition(column, texts, reversed_) : QString{};
}

QString Selection::nameCondition(const QString& column) const {
  if (!restricts()) return {};
  // The names are the database's own, so nothing typed reaches the statement.
  return QString{reversed_ ? " NOT" : ""} + " EXISTS (SELECT 1 FROM N_AGENTS CHOSEN WHERE" +
         KeyCondition("CHOSEN.ISN", keys_, false) +
         " AND POSITION(',' || CHOSEN.GNOS || ',' IN ',' || " + column + " || ',') > 0) ";
}

QString Selection::caption() const {
  switch (extent()) {
    case Extent::Nothing: return {};
    case Extent::Everything: return "Atlasīti visi";
    case Extent::Some: break;
  }
  return ((reversed_ ? "Izņemot: " : "") + names_.join(',')).left(kLongestCaption);
}
