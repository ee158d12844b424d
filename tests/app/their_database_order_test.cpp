// Names in Latvian order on the inventory product's code-page database, whose own collation puts
// Ā, Č and the other marked letters after Z.

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include "catalogue/goods_list.h"
#include "catalogue/group_tree.h"
#include "clients/client_list_query.h"
#include "dialogs/selection.h"
#include "platform/seat/settings.h"
#include "projects/ui/pasutijumi.h"
#include "reports/ui/darba_apmaksa.h"
#include "support/read_back.h"
#include "support/window_test.h"
#include "workers/agents.h"

namespace {

const QStringList kNames{"Zariņš", "Āboliņš", "Abele", "Čakste", "Celms"};

/// The listed texts that are among the names, in the list's order.
QStringList OnlyNames(const QStringList& listed) {
  QStringList names;
  for (const QString& text : listed) {
    if (kNames.contains(text)) names << text;
  }
  return names;
}

QStringList Column(const std::vector<Record>& rows, const QString& field) {
  QStringList texts;
  for (const Record& row : rows) texts << row[field].toText();
  return texts;
}

/// A kind of list: it stores the names where the list takes them from, and gives what it lists.
/// Files go into the folder.
struct OrderCase {
  const char* list;
  std::function<QStringList(const QDir& folder)> listed;
};

const OrderCase kCases[] = {
    {"ClientList",
     [](const QDir&) {
       for (const QString& name : kNames) Db().insert("N_KLIENT", {{"GNOS", name}});
       const ClientListStatement statement = ClientListSql({});
       return Column(Db().rows(statement.sql, statement.params), "GNOS");
     }},
    {"GoodsOfAGroup",
     [](const QDir&) {
       const Key group = Db().insert("N_PRGRUP", {{"GNOS", "Pārbaude"}, {"ISPARENT", 0}});
       for (const QString& name : kNames) {
         Db().insert("N_KLPREC", {{"GNOS", name}, {"ISPRGRUPA", group}});
       }
       const ListStatement statement = GoodsListStatement({.group = group});
       return Column(Db().rows(statement.sql, statement.params), "GNOS");
     }},
    {"GoodsGroups",
     [](const QDir&) {
       for (const QString& name : kNames) {
         Db().insert("N_PRGRUP", {{"GNOS", name}, {"ISPARENT", 0}});
       }
       return Column(GoodsGroupRows(), "GNOS");
     }},
    {"WorkersToChoose",
     [](const QDir&) {
       for (const QString& name : kNames) Db().insert("N_AGENTS", {{"GNOS", name}});
       QStringList names;
       for (const ListedRow& row : ListedRows(SelectionPage::Workers)) names << row.name;
       return names;
     }},
    // The search takes the first worker by name whose name begins with the text; each one found
    // is deleted before the next search.
    {"WorkerSearch",
     [](const QDir&) {
       for (const QString& name : kNames) Db().insert("N_AGENTS", {{"GNOS", name}});
       QStringList found;
       while (const Key key = FindAgent({})) {
         found << Db().value("SELECT GNOS FROM N_AGENTS WHERE ISN = :ISN", {{"ISN", key}}).toText();
         Db().remove("N_AGENTS", key);
       }
       return found;
     }},
    {"PayReport",
     [](const QDir& folder) {
       const Key product = Db().insert(
           "O_ZQ_PRODUKTS", {{"ISZQPASUTHD", 101}, {"ISNODALA", 104}, {"ISPRODUKTS", 401}});
       const Key work = Db().insert(
           "O_ZQ_DARBI",
           {{"ISZQPRODUKTS", product}, {"ISPRECE", 201}, {"KONTROLE", 3}, {"NETO_SUMMA", 50}});
       for (const QString& name : kNames) {
         const Key worker = Db().insert("N_AGENTS", {{"GNOS", name}});
         Db().insert("O_ZQ_TIME", {{"ISAGENTS", worker},
                                   {"ISKOMANDA", 1},
                                   {"ISNODALA", 104},
                                   {"ISZQDARBI", work},
                                   {"TIME_START", At("02.06.2025 08:00")},
                                   {"TIME_END", At("02.06.2025 12:00")}});
       }
       TPrDarbaApmaksa report{nullptr};
       report.PeriodFrom = At("01.06.2025");
       report.PeriodTo = At("30.06.2025");
       report.run();
       QStringList names;
       for (const QString& row : SheetRows(folder.filePath("DarbaApmaksa.XLSX"))) {
         names << QJsonDocument::fromJson(row.toUtf8()).array().at(0).toString();
       }
       return names;
     }},
};

class TheirOrder : public ShopTest, public testing::WithParamInterface<OrderCase> {
 protected:
  TheirOrder() : ShopTest(Shop::Foreign) {}
};

TEST_P(TheirOrder, ListsNamesInLatvianOrder) {
  EXPECT_THAT(OnlyNames(GetParam().listed(QDir{inFolder({})})),
              ElementsAre("Abele", "Āboliņš", "Celms", "Čakste", "Zariņš"));
}

INSTANTIATE_TEST_SUITE_P(Lists, TheirOrder, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<OrderCase>& info) {
                           return std::string{info.param.list};
                         });

class TheirProjects : public WindowTest {
 protected:
  TheirProjects() : WindowTest(Shop::Foreign) {
    for (const QString& name : kNames) {
      insert("O_ZQ_PASUT_HD",
             {{"ISKLIENT", 101}, {"ISSTADIJA", 101}, {"DATUMS", At("10.03.2026")}, {"GNOS", name}});
    }
  }
  QStringList names() { return OnlyNames(column("grdZQ_O_PASUT_HD", "Nosaukums")); }
};

TEST_F(TheirProjects, AClickedTitleSortsInLatvianOrderAndSoDoesAnOrderStoredBefore) {
  use(Ensure(Pasutijumi, owner()));
  clickTitle("grdZQ_O_PASUT_HD", "Nosaukums");
  EXPECT_THAT(names(), ElementsAre("Abele", "Āboliņš", "Celms", "Čakste", "Zariņš"));

  endProgram();
  Settings{"ZQ_Pasutijumi"}.setText("Kartiba", "O_ZQ_PASUT_HD.GNOS");
  use(Ensure(Pasutijumi, owner()));
  inNextDialog([] {});
  click("BtFiltrs");
  EXPECT_THAT(names(), ElementsAre("Abele", "Āboliņš", "Celms", "Čakste", "Zariņš"));
}

}  // namespace
