#include "common/shop_lists.h"

#include "support/shop_test.h"

namespace {

class ShopLists : public ShopTest {
 protected:
  static QStringList names(const std::vector<Record>& rows) {
    QStringList names;
    for (const Record& row : rows) names << row["GNOS"].toText();
    return names;
  }
};

TEST_F(ShopLists, AWorkerIsAnAgentThatNoOtherNamesAsItsTeam) {
  const Key sawyers = insert("N_AGENTS", {{"ISPARENT", 0}, {"GNOS", "Zāģētāji"}});
  insert("N_AGENTS", {{"ISPARENT", sawyers}, {"GNOS", "Ģirts Ozols"}, {"KODS", "12"}});
  insert("N_AGENTS", {{"ISPARENT", 0}, {"GNOS", "Anna Bērziņa"}});
  insert("N_AGENTS", {{"ISPARENT", 0}, {"GNOS", "Apdarītāji"}});

  EXPECT_THAT(names(ListWorkers()),
              ElementsAre("Anna Bērziņa", "Apdarītāji", "Ģirts Ozols", "Nav noteikts"));
  EXPECT_EQ(ListWorkers()[2]["KODS"].toText(), "12");
  EXPECT_THAT(names(ListTeams()), ElementsAre("Zāģētāji"));
  EXPECT_THAT(names(ListTeams(true)), ElementsAre("Nav noteikts", "Zāģētāji"));
}

TEST_F(ShopLists, StationsAreListedByName) {
  insert("N_DEPART", {{"ISPARENT", 0}, {"GNOS", "Sienu līnija"}});
  insert("N_DEPART", {{"ISPARENT", 0}, {"GNOS", "Ārpus ceha"}});
  EXPECT_THAT(names(ListStations()), ElementsAre("Ārpus ceha", "Nav noteikts", "Sienu līnija"));
}

}  // namespace
