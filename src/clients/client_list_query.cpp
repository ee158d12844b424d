#include "clients/client_list_query.h"

#include "platform/db/sql_text.h"

namespace {

QString OwnClientsCondition() {
  // Each allowed user's name is followed by a comma; a comma before it too makes ANA's test miss
  // the clients of DIANA.
  return "(N_KLIENT.ATLAUTIELIETOTAJI IS NULL OR N_KLIENT.ATLAUTIELIETOTAJI = ' ' OR "
         "(',' || N_KLIENT.ATLAUTIELIETOTAJI) CONTAINING "
         "(',' || CAST(:LIETOTAJS AS VARCHAR(100)) || ','))";
}

QString SearchCondition(const QString& text) {
  if (text.size() > kWideTextLength) return "(1 = 0)";  // longer than any column
  const QString param = WideParameter("TEKSTS");
  return QStringList{"N_KLIENT.IDKODS STARTING WITH " + param,
                     "N_KLIENT.GNOS STARTING WITH " + param, "N_KLIENT.GNOS CONTAINING " + param,
                     "N_KLIENT.PVNKODS CONTAINING " + param, "N_KLIENT.REGNR CONTAINING " + param}
      .join(" OR ")
      .prepend('(')
      .append(')');
}

}  // namespace

const QStringList& ClientLetterTabs() {
  static const QStringList tabs = [] {
    QStringList letters{"*"};
    for (char letter = 'A'; letter <= 'Z'; ++letter) letters << QString{letter};
    return letters;
  }();
  return tabs;
}

QString LetterCondition(int tab) {
  static const QString kLatin = "ACEGIKLNSUZ";
  static const QString kLatvian = "ĀČĒĢĪĶĻŅŠŪŽ";
  if (tab < 1 || tab >= ClientLetterTabs().size()) return {};
  const QString letter = ClientLetterTabs()[tab];
  QString condition = "GNOS LIKE '" + letter + "%'";
  if (const qsizetype folded = kLatin.indexOf(letter); folded >= 0) {
    condition += QString{" OR GNOS LIKE '"} + kLatvian[folded] + "%'";
  }
  return condition;
}

const QStringList& ClientSortColumns() {
  static const QStringList columns{" GNOS ", " IDKODS ", " FTP_KLKODS ", " E_KLIENTS "};
  return columns;
}

QString SortColumnForField(const QString& field) {
  if (field == u"IDKODS") return " IDKODS ";
  if (field == u"FTP_KLKODS") return " FTP_KLKODS ";
  if (field == u"ShE_Klients") return " E_KLIENTS ";
  return " GNOS ";
}

QString KnownSortColumn(const QString& stored) {
  return ClientSortColumns().contains(stored) ? stored : QString{};
}

ClientListStatement ClientListSql(const ClientListFilter& filter) {
  ClientListStatement statement{
      "SELECT ISN, GNOS, IDKODS, ADRESE2, FTP_KLKODS, TELEFONS, FAKSS, MOBTELEFONS, ADRESE, "
      "SUBSCRIBE_MAIL, COLOR, E_KLIENTS FROM N_KLIENT"};
  QStringList conditions;
  if (!filter.letterCondition.isEmpty()) conditions << "( " + filter.letterCondition + " ) ";
  if (!filter.searchText.isEmpty()) {
    conditions << SearchCondition(filter.searchText);
    statement.params.push_back({"TEKSTS", filter.searchText});
  }
  if (filter.kind == ClientKind::Buyers) conditions << " PIRCEJS='T' ";
  if (filter.kind == ClientKind::Suppliers) conditions << " PIEGADAT='T' ";
  if (!filter.ownClientsOf.isEmpty()) {
    conditions << OwnClientsCondition();
    statement.params.push_back({"LIETOTAJS", filter.ownClientsOf});
  }
  if (!conditions.isEmpty()) statement.sql += " WHERE " + conditions.join(" AND ");
  const QString sort = KnownSortColumn(filter.sortColumn);
  statement.sql +=
      " ORDER BY " + (sort.isEmpty() ? ClientSortColumns().first() : sort) + "COLLATE LV";
  return statement;
}
