#pragma once

#include "platform/db/record.h"

/// What the catalogue's list shows: the goods of one group, or, while a search text is given, the
/// goods of every group whose name holds it or whose article begins with it.
struct GoodsListQuery {
  Key group = 0;
  QString search;
  /// One of the list's fields; anything else sorts by name.
  QString sortField = "GNOS";
  bool descending = false;
};

struct ListStatement {
  QString sql;
  Params params;
};

/// The list's rows: ISN, GNOS, ARTIKULS, MERVIENIBA, PARDCENA1, COLOR, ISPRGRUPA and the stock of
/// all stores as ATLIKUMS.
ListStatement GoodsListStatement(const GoodsListQuery& query);
bool IsGoodsListSortField(const QString& field);
