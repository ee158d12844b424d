#include "catalogue/goods_list.h"

#include <array>

#include "platform/db/sql_text.h"

namespace {

struct SortField {
  const char* field;
  const char* sql;
};

constexpr std::array kSortFields{
    SortField{"GNOS", "G.GNOS COLLATE LV"},
    SortField{"ARTIKULS", "G.ARTIKULS COLLATE LV"},
    SortField{"MERVIENIBA", "G.MERVIENIBA COLLATE LV"},
    SortField{"PARDCENA1", "G.PARDCENA1"},
    SortField{"ATLIKUMS", "8"},
};

QString SortSql(const QString& field) {
  for (const auto& [name, sql] : kSortFields) {
    if (field == QLatin1String{name}) return sql;
  }
  return "G.GNOS COLLATE LV";
}

QString SearchCondition(const QString& text, Params& params) {
  if (text.size() > kWideTextLength) return "1 = 0";
  params.push_back({"TEKSTS", text});
  const QString typed = WideParameter("TEKSTS");
  return "(G.GNOS CONTAINING " + typed + " OR G.ARTIKULS STARTING WITH " + typed + ')';
}

}  // namespace

ListStatement GoodsListStatement(const GoodsListQuery& query) {
  ListStatement statement{
      "SELECT G.ISN, G.GNOS, G.ARTIKULS, G.MERVIENIBA, G.PARDCENA1, G.COLOR, G.ISPRGRUPA, "
      "(SELECT SUM(T.ATLIKUMS) FROM O_TEKATLIK T WHERE T.ISPRECE = G.ISN) ATLIKUMS "
      "FROM N_KLPREC G WHERE ",
      {}};
  if (query.search.isEmpty()) {
    statement.sql += "G.ISPRGRUPA = :GRUPA";
    statement.params.push_back({"GRUPA", query.group});
  } else {
    statement.sql += SearchCondition(query.search, statement.params);
  }
  const QString direction = query.descending ? " DESC" : "";
  statement.sql += " ORDER BY " + SortSql(query.sortField) + direction + ", G.ISN" + direction;
  return statement;
}

bool IsGoodsListSortField(const QString& field) {
  return std::ranges::any_of(
      kSortFields, [&](const SortField& sort) { return field == QLatin1String{sort.field}; });
}
