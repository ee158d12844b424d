#include "catalogue/goods_list.h"

#include <array>

namespace {

struct SortField {
  const char* field;
  const char* sql;
};

constexpr std::array kSortFields{
    SortField{"GNOS", "G.GNOS"},
    SortField{"ARTIKULS", "G.ARTIKULS"},
    SortField{"MERVIENIBA", "G.MERVIENIBA"},
    SortField{"PARDCENA1", "G.PARDCENA1"},
    SortField{"ATLIKUMS", "8"},
};

// A parameter longer than its column is refused by the server, and could match nothing anyway.
constexpr int kNameWidth = 250;
constexpr int kArticleWidth = 25;

QString SortSql(const QString& field) {
  for (const auto& [name, sql] : kSortFields) {
    if (field == QLatin1String{name}) return sql;
  }
  return "G.GNOS";
}

QString SearchCondition(const QString& text, Params& params) {
  QStringList found;
  if (text.size() <= kNameWidth) {
    found << "G.GNOS CONTAINING :NOSAUKUMS";
    params.push_back({"NOSAUKUMS", text});
  }
  if (text.size() <= kArticleWidth) {
    found << "G.ARTIKULS STARTING WITH :ARTIKULS";
    params.push_back({"ARTIKULS", text});
  }
  return found.isEmpty() ? "1 = 0" : '(' + found.join(" OR ") + ')';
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
