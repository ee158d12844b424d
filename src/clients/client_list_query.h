#pragma once

#include <QStringList>

#include "platform/db/record.h"

/// The choice of the radio group under the client list.
enum class ClientKind { All = 0, Buyers = 1, Suppliers = 2 };

/// The letter tabs of the client list: "*" for all, then "A" to "Z".
const QStringList& ClientLetterTabs();
/// The condition of a letter tab: the names that begin with its capital, or with the Latvian
/// letter folded into it. Empty for "*" and for a tab that does not exist.
QString LetterCondition(int tab);

/// What the list may be sorted by, as ORDER BY takes it.
const QStringList& ClientSortColumns();
/// The sort that a click on the column's title asks for.
QString SortColumnForField(const QString& field);
/// A stored sort text, when it is one of the list's own; else empty.
QString KnownSortColumn(const QString& stored);

/// What narrows and orders the client list.
struct ClientListFilter {
  QString letterCondition;
  QString searchText;
  ClientKind kind = ClientKind::All;
  /// One of ClientSortColumns(); empty sorts by name.
  QString sortColumn;
  /// The user whose own clients alone are shown; empty shows everybody's.
  QString ownClientsOf;
};

struct ClientListStatement {
  QString sql;
  Params params;
};

ClientListStatement ClientListSql(const ClientListFilter& filter);
