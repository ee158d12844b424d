#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "platform/seat/settings.h"
#include "reports/ui/dienas_atskaite.h"
#include "reports/ui/dienas_atskaite_e_mail.h"
#include "small_shop.h"
#include "support/read_back.h"
#include "support/report_files.h"

namespace {

/// Products with works planned to start before and after the clock's 18.03.2026 9:00.
class DailyReport : public SmallShop {
 protected:
  DailyReport() {
    const Key siena = product(sienaItem);
    accept(work(siena, sawing, 10, {{"PLAN_START", At("17.03.2026 08:00")}}));
    work(siena, sawing, 10, {{"PLAN_START", At("18.03.2026 08:00")}});
    work(siena, sawing, 20, {{"PLAN_START", At("19.03.2026 08:00")}});
    const Key jumts = product(jumtsItem);
    accept(work(jumts, sawing, 5, {{"PLAN_START", At("19.03.2026 08:00")}}));
    work(jumts, sawing, 3);
    const Key ahead = product(grīdaItem);
    accept(work(ahead, sawing, 6, {{"PLAN_START", At("19.03.2026 08:00")}}));
    work(ahead, sawing, 2, {{"PLAN_START", At("17.03.2026 08:00")}});
    work(product(nullItem), sawing, 0);

    const Key finished = product(sienaItem);
    accept(work(finished, sawing, 4, {{"PLAN_START", At("17.03.2026 08:00")}}));
    work(product(sienaItem, {{"VAR_DARBU", 0}}), sawing, 4);
  }

  QStringList sheet() { return SheetRows(inFolder("DienasAtskaite.XLSX")); }

  const Key sawing = goods("Zāģēšana");
  const Key sienaItem = goods("Siena");
  const Key jumtsItem = goods("Jumts");
  const Key grīdaItem = goods("Grīda");
  const Key nullItem = goods("Nojume");
  static constexpr auto kHeader =
      R"(["PRODUKTS","GALATERMINS_H","PLANOTS_H","IZDARITS_H","SARAZOTS_PROC","PLANA_PROC"])";
};

TEST_F(DailyReport, ShowsHowMuchOfEachProductAndOfItsPlanSoFarIsDone) {
  TPrDienasAtskaite report{owner()};
  const ReportLayout layout = report.run();
  EXPECT_EQ(layout.caption, "Dienas atskaite") << "the preview's caption, and the PDF's title";
  EXPECT_THAT(shades(layout), ElementsAre("#ffffff", "#a8a8a8", "#ffffff", "#a8a8a8"));
  const QStringList rows = sheet();
  ASSERT_FALSE(rows.isEmpty());
  EXPECT_EQ(rows[0], kHeader);
  EXPECT_THAT(rows.mid(1),
              UnorderedElementsAre(R"(["Siena",40,20,10,25,50])", R"(["Jumts",8,0,5,62.5,0])",
                                   R"(["Grīda",8,2,6,75,300])", R"(["Nojume",0,0,0,0,0])"));

  const QStringList pdf = PdfRows(KeepPdf(layout, "DienasAtskaite"));
  EXPECT_THAT(pdf.mid(0, 3), ElementsAre(Has("SIA Mazā darbnīca"), Has("Lappuse : 1"),
                                         "Dienas atskaite uz 18.03.2026"));
  EXPECT_THAT(pdf, testing::IsSupersetOf({"Siena 40 20 10 25,0 50,0", "Jumts 8 5 62,5",
                                          "Grīda 8 2 6 75,0 300,0", "Nojume 0"}));

  // What is due moves with the clock.
  at("19.03.2026 09:00");
  report.run();
  EXPECT_THAT(sheet(), Contains(R"(["Siena",40,40,10,25,25])"));
}

/// The window that writes the report's PDF every day, and its timer.
class DailyReportTimer : public DailyReport {
 protected:
  TDienasAtskaiteE_Mail& window() { return use(Ensure(DienasAtskaiteE_Mail, owner())); }
  QTimer& timer() { return *window().findChild<QTimer*>("tmSutit"); }
  void tick() { QMetaObject::invokeMethod(&timer(), "timeout"); }
  static std::optional<Moment> nextRun() {
    return Settings{"ZQ_DienasAtskaite"}.moment("NextLaiks");
  }
  QString pdf(const QString& day) { return inFolder("DienasAtskaite_" + day + ".pdf"); }
};

TEST_F(DailyReportTimer, TheFirstTickAfterTheDueMomentWritesTheDaysPdfOnce) {
  window();
  snap();
  EXPECT_FALSE(timer().isActive());
  type("dtLaiks", "7:00:00");
  click("chkKatruDienu");
  EXPECT_TRUE(timer().isActive());
  EXPECT_EQ(timer().interval(), 60'000);

  tick();  // nothing stored yet: due since yesterday
  EXPECT_THAT(PdfRows(pdf("2026-03-18")), Contains("Dienas atskaite uz 18.03.2026"));
  EXPECT_EQ(sheet().size(), 5);
  EXPECT_EQ(nextRun(), At("19.03.2026 07:00"));

  QFile::remove(pdf("2026-03-18"));
  at("18.03.2026 23:59");
  tick();
  EXPECT_FALSE(QFileInfo::exists(pdf("2026-03-18")));

  at("21.03.2026 10:00");  // days missed give one run
  tick();
  tick();
  EXPECT_TRUE(QFileInfo::exists(pdf("2026-03-21")));
  EXPECT_EQ(nextRun(), At("22.03.2026 07:00"));

  click("chkKatruDienu");
  EXPECT_FALSE(timer().isActive());
}

TEST_F(DailyReportTimer, ALinkPlantedAtTheDaysNameIsReplacedAndWhatItPointsAtIsLeftAlone) {
  const QString pay = writeFile("algas.txt", "Jānis 1200");
  QFile::link(pay, pdf("2026-03-18"));
  window();
  type("dtLaiks", "7:00:00");
  click("chkKatruDienu");
  tick();
  EXPECT_FALSE(QFileInfo{pdf("2026-03-18")}.isSymLink());
  EXPECT_THAT(PdfRows(pdf("2026-03-18")), Contains("Dienas atskaite uz 18.03.2026"));
  QFile kept{pay};
  EXPECT_TRUE(kept.open(QFile::ReadOnly) && kept.readAll() == "Jānis 1200");
}

TEST_F(DailyReportTimer, ARunOnDemandNeedsAnAddressAndReplacesThatDaysTimedRun) {
  window();
  click("btSutit");
  EXPECT_THAT(messages(), ElementsAre("Nav ievadītas e-mail adreses !!!"));
  EXPECT_FALSE(QFileInfo::exists(pdf("2026-03-18")));

  type("edE_Mail", "birojs@darbnica.lv");
  type("dtLaiks", "17:00:00");
  click("chkKatruDienu");
  click("btSutit");
  EXPECT_TRUE(QFileInfo::exists(pdf("2026-03-18")));
  EXPECT_EQ(nextRun(), At("19.03.2026 17:00"));
  QFile::remove(pdf("2026-03-18"));
  at("18.03.2026 17:30");
  tick();
  EXPECT_FALSE(QFileInfo::exists(pdf("2026-03-18")));

  // The preview writes the spreadsheet copy, but no PDF, and moves no run.
  QFile::remove(inFolder("DienasAtskaite.XLSX"));
  inNextDialog([this] {
    EXPECT_EQ(text("lbLappuse"), "1 / 1");
    click("btAizvert");
  });
  click("btAtskaite");
  EXPECT_EQ(sheet().size(), 5);
  EXPECT_FALSE(QFileInfo::exists(pdf("2026-03-18")));
  EXPECT_EQ(nextRun(), At("19.03.2026 17:00"));
}

TEST_F(DailyReportTimer, AFailingTimedRunSaysSoOnceAndMovesNothingUntilARunSucceeds) {
  window();
  click("chkKatruDienu");
  failStatements("FROM O_ZQ_PRODUKTS");
  tick();
  EXPECT_THAT(messages(), ElementsAre(kInjectedFailure));
  tick();
  tick();
  EXPECT_THAT(messages(), IsEmpty());
  EXPECT_EQ(nextRun(), std::nullopt);

  stopFailing();
  tick();
  EXPECT_TRUE(QFileInfo::exists(pdf("2026-03-18")));
  EXPECT_EQ(nextRun(), At("19.03.2026 13:33:46"));
}

TEST_F(DailyReportTimer, TheSettingsStayFromOneRunOfTheProgramToTheNext) {
  window();
  type("edE_Mail", "birojs@darbnica.lv");
  type("dtLaiks", "6:30:00");
  click("chkKatruDienu");
  endProgram();
  window();
  EXPECT_EQ(text("edE_Mail"), "birojs@darbnica.lv");
  EXPECT_EQ(text("dtLaiks"), "6:30:00");
  EXPECT_TRUE(timer().isActive());

  // A program that ended before storing its settings left the next run's moment alone.
  endProgram();
  Settings stored{"ZQ_DienasAtskaite"};
  for (const QString& name : stored.names()) stored.remove(name);
  stored.setMoment("NextLaiks", At("18.03.2026 07:00"));
  window();
  EXPECT_EQ(text("edE_Mail"), "");
  EXPECT_EQ(text("dtLaiks"), "13:33:46");
  EXPECT_FALSE(timer().isActive());
}

}  // namespace
