#include "plan_fixture.h"
#include "platform/seat/files.h"
#include "support/read_back.h"

namespace {

class PlanExport : public PlanWindow {
 protected:
  PlanExport() {
    Db().execute("UPDATE O_TEKATLIK SET ATLIKUMS = 10 WHERE ISPRECE = 301 AND ISNODALA = 101");
    Db().execute("UPDATE O_TEKATLIK SET ATLIKUMS = 24 WHERE ISPRECE = 308 AND ISNODALA = 101");
    Db().update("N_AGENTS", 111, {{"NESTRADA_DATUMS", "20.03.2026|VISI|"}});
    Db().update("N_AGENTS", 112, {{"NESTRADA_DATUMS", "19.03.2026|VISI|"}});
  }

  void planSome() {
    clearPlan();
    plan(1074, "17.03.2026 08:00", "17.03.2026 17:00", 104);
    plan(1101, "19.03.2026 08:00", "19.03.2026 17:00", 101);
    plan(1103, "18.03.2026 13:00", "19.03.2026 13:00", 102, 1);
    plan(1114, "31.12.3000", "20.03.2026 15:00", 1);
    plan(1115, "20.03.2026 08:00", "20.03.2026 16:00", 151);
    reload();
  }

  QStringList exported() {
    click("btExportExcel");
    return SheetRows(inFolder("DarbuPlans.XLSX"));
  }
};

TEST_F(PlanExport, WritesALineForEachWorkerWithTheWorkersOwnDaysOff) {
  open();
  snap("paraugs");
  planSome();
  const QStringList rows = exported();
  EXPECT_THAT(messages(), ElementsAre("Izveidots fails " + inFolder("DarbuPlans.XLSX")));
  EXPECT_THAT(
      rows,
      ElementsAre(
          R"(["MATERIALI","STACIJA","PRODUKTS","TERMINS","DARBS","DARBA_GRUPA","DARBA_H",)"
          R"("DARBINIEKU_SK","CILVEK_H","DARBINIEKS","KOMANDA","DAT_NO","DAT_LIDZ","LAIKS_NO",)"
          R"("LAIKS_LIDZ","18_03_2026","19_03_2026","20_03_2026","21_03_2026"])",
          // Begun, so its materials were issued then; its real start and recomputed end.
          R"(["IR","Pārsegumu līnija","Pārseguma panelis","26.03.2026","Apšūšana","Apdare",8,2,)"
          R"(16,"Pēteris Zariņš","Apdares brigāde","17.03.2026","18.03.2026","8:20:00",)"
          R"("9:00:00","X",null,null,"B"])",
          R"(["IR","Pārsegumu līnija","Pārseguma panelis","26.03.2026","Apšūšana","Apdare",8,2,)"
          R"(16,"Līga Āboliņa",null,"17.03.2026","18.03.2026","8:20:00","9:00:00","X",null,)"
          R"(null,"B"])",
          Has(R"("Nepiešķirts","Nepiešķirts","18.03.2026","19.03.2026","13:00:00","13:00:00")"),
          // The store holds 10 m of the 64 m of timber that the sawing needs. Each worker's own
          // days off are his "B", within the work's span or not.
          R"(["NAV","Sienu līnija","Starpsienas panelis","01.04.2026","Detaļu zāģēšana",)"
          R"("Sagatavošana",8,2,16,"Andris Kalniņš","Zāģētāji","19.03.2026","19.03.2026",)"
          R"("8:00:00","17:00:00",null,"X","B","B"])",
          Has(R"("Ģirts Ozols",null,"19.03.2026","19.03.2026","8:00:00","17:00:00",null,"B",)"),
          Has(R"(["IR","Jumtu līnija","Jumta panelis","06.04.2026","Iepakošana","Apdare",7,1,7,)"
              R"("Uldis Žagars","Individ.")"),
          Has(R"("Nav","Nav noteikts","31.12.3000","20.03.2026","0:00:00","15:00:00",null,null,)"
              R"(null,"B"])")));
  EXPECT_THAT(lines(), testing::SizeIs(5)) << "the grid is as it was";
}

TEST_F(PlanExport, ANameListCutAfterACommaNamesNobodyAfterIt) {
  open();
  clearPlan();
  plan(1101, "19.03.2026 08:00", "19.03.2026 17:00", 101);
  Db().execute("UPDATE O_ZQ_DARBUPLANS SET DARBINIEKI = DARBINIEKI || ','");
  reload();
  QStringList workers;
  for (const QString& row : exported().mid(1)) workers << row.section(',', 9, 9);
  messages();
  EXPECT_THAT(workers, ElementsAre(R"("Andris Kalniņš")", R"("Ģirts Ozols")"));
}

TEST_F(PlanExport, ShowsNoMaterialsStatusWithoutStockControlOrABaseStore) {
  open();
  planSome();
  const auto statuses = [this] {
    QStringList first;
    for (const QString& row : exported().mid(1)) first << row.section(',', 0, 0);
    messages();
    return first;
  };
  EXPECT_THAT(statuses(), Contains(R"(["NAV")"));
  Db().execute("UPDATE N_DEPART SET BAZE_FLAG = 'F'");
  reload();
  EXPECT_THAT(statuses(), testing::Each(R"(["---")"));

  Db().execute("UPDATE N_DEPART SET BAZE_FLAG = 'T' WHERE ISN = 101");
  MainFormDati->StockControlOnAssign = false;
  reload();
  EXPECT_THAT(statuses(), testing::Each(R"(["---")"));
}

TEST_F(PlanExport, AFileThatCannotBeWrittenIsReportedAndNotAnnounced) {
  open();
  planSome();
  MainFormDati->ReportFolder = inFolder("nav-tadas-mapes");
  click("btExportExcel");
  EXPECT_THAT(messages(), ElementsAre(Has("KĻŪDA FUNKCIJĀ :TExcelExport")));
  EXPECT_THAT(lines(), testing::SizeIs(5));
  clickRow("grdZQDarbuPlans", 2);
  EXPECT_THAT(cells("Darba nosaukums")[2], "Detaļu zāģēšana");
}

TEST_F(PlanExport, WithoutAnExportFolderTheMessageSaysWhichFolderHoldsTheFile) {
  open();
  planSome();
  MainFormDati->ReportFolder = TemporaryFolder();  // as the login leaves it then
  click("btExportExcel");
  EXPECT_THAT(messages(), ElementsAre("Izveidots fails " + TemporaryFolder() + "DarbuPlans.XLSX"));
  EXPECT_THAT(SheetRows(TemporaryFolder() + "DarbuPlans.XLSX"), testing::SizeIs(8));

  // No temporary folder of the user's own could be made at the login.
  MainFormDati->ReportFolder.clear();
  qputenv("TMPDIR", writeFile("nav-mape", {}).toLocal8Bit());
  click("btExportExcel");
  EXPECT_THAT(messages(), ElementsAre(testing::AllOf(Has("KĻŪDA FUNKCIJĀ :TExcelExport"),
                                                     Has("Failu nevar ierakstīt: mapi "))));
}

TEST_F(PlanExport, AnEmptyListWritesOnlyTheColumns) {
  open();
  clearPlan();
  reload();
  EXPECT_THAT(exported(), ElementsAre(Has(R"("LAIKS_LIDZ"])")));
  EXPECT_THAT(messages(), ElementsAre("Izveidots fails " + inFolder("DarbuPlans.XLSX")));
}

}  // namespace
