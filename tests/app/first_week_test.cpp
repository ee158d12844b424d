// The week at the worker terminal and in work control, the office's corrections, and the month's
// pay worked out by hand.

#include "first_week.h"

#include "calendar/ui/time_data.h"
#include "catalogue/ui/goods_catalogue.h"
#include "planning/ui/darbu_plans.h"
#include "products/ui/produkti.h"
#include "reports/ui/standartizetas_atskaites.h"
#include "support/read_back.h"

void FirstWeek::tuesday() {
  // The team comes at eight, but the frame needs 120 m of beams and the store has 100.
  at("28.04.2026 08:00");
  toTerminal();
  swipe("1001");
  EXPECT_EQ(screen(), "Sazināties ar darba vadītāju");
  EXPECT_THAT(shownWork(), testing::Each(QString{}));
  // The store takes in more; now Jānis is offered the frame, as its plan says, with half its pay.
  receive("Brusa C24 45x195", 100);
  at("28.04.2026 08:05");
  swipe("1001");
  EXPECT_EQ(screen(), "Darbs nav uzsākts | Darbu sāku");
  EXPECT_THAT(shownWork(), ElementsAre("Karkasa montāža", "Karkasa brigāde", "Māris Krūmiņš",
                                       "8:05 28.04", "14:35 28.04", "90,00", "60,00"));
  snap("first-week");
  click("btDarbuSaku");
  at("28.04.2026 08:10");
  swipe("1002");
  EXPECT_EQ(screen(), "Darbs nav uzsākts | Darbu sāku") << "the work his team-mate is on";
  EXPECT_EQ(text("edDarbs"), "Karkasa montāža");
  click("btDarbuSaku");
  // The beams went to the station once, at the first start.
  EXPECT_THAT(stocks(), UnorderedElementsAre("Materiālu noliktava|Brusa C24 45x195|80",
                                             "Materiālu noliktava|Akmens vate 200 mm|50",
                                             "Materiālu noliktava|Tvaika barjeras plēve|40",
                                             "Sienu līnija|Brusa C24 45x195|120"));

  at("28.04.2026 14:30");
  swipe("1001");
  EXPECT_EQ(screen(), "Darbs IR uzsākts | Kontrole | Dienas beigas");
  click("btKontrole");

  // The controller finds a fault and gives the team an hour more.
  at("28.04.2026 14:40");
  toControl();
  swipe("9001");
  EXPECT_EQ(text("ISDARBINIEKS"), "Inese Šmite");
  EXPECT_THAT(controlList(), ElementsAre("Karkasa montāža|Kontrole", "Siltināšana|Nav uzsākts"));
  snap("first-week");
  pickInControl("Karkasa montāža");
  inNextDialog([&] {
    type("dtLabosana", "1:00");
    click("btNepienemt");
  });
  click("btNepienemt");
  EXPECT_THAT(controlList(), ElementsAre("Karkasa montāža|Labošanā", "Siltināšana|Nav uzsākts"));
  EXPECT_THAT(column("grdZQDarbuKontrole", "Līdz beigām"), ElementsAre("0:50", ""))
      << "the extra hour runs from 14:30, when it was sent to control";

  // Corrected, it goes back to control, and the beams, already moved on, are not moved again.
  at("28.04.2026 15:40");
  toTerminal();
  swipe("1001");
  EXPECT_EQ(screen(), "Darbs IR uzsākts | Kontrole | Dienas beigas");
  EXPECT_EQ(text("edDarbalaiksStart") + " - " + text("edDarbalaiksEnd"),
            "14:30 28.04 - 15:30 28.04")
      << "the extra hour from the first sending";
  click("btKontrole");
  at("28.04.2026 16:00");
  toControl();
  pickInControl("Karkasa montāža");
  answerYes();
  click("btPienemt");
  EXPECT_THAT(questions(), ElementsAre("Vai tiešām vēlaties pieņemt darbu ?"));
  // Acceptance closed both records at 16:00, each in two pieces around lunch.
  EXPECT_THAT(timeRecords(),
              ElementsAre("Jānis Liepa|Karkasa montāža|28.04.2026 8:05:00|28.04.2026 12:00:00",
                          "Māris Krūmiņš|Karkasa montāža|28.04.2026 8:10:00|28.04.2026 12:00:00",
                          "Jānis Liepa|Karkasa montāža|28.04.2026 12:30:00|28.04.2026 16:00:00",
                          "Māris Krūmiņš|Karkasa montāža|28.04.2026 12:30:00|28.04.2026 16:00:00"));

  // The office looks at the plan: the wool is to follow after the frame's quarter of an hour.
  at("28.04.2026 16:02");
  openFromMenu("Darbuplns1", DarbuPlans);
  EXPECT_THAT(column("grdZQDarbuPlans", "Darbu sāk"), ElementsAre("28.04 16:15"));
  EXPECT_THAT(column("grdZQDarbuPlans", "Darbu beidz"), ElementsAre("29.04 10:15"));
  click("btClose");

  // The wool may follow at once: the frame's quarter of an hour does not hold it back.
  at("28.04.2026 16:05");
  toTerminal();
  swipe("1001");
  EXPECT_EQ(screen(), "Darbs nav uzsākts | Darbu sāku");
  EXPECT_THAT(shownWork(), ElementsAre("Siltināšana", "Karkasa brigāde", "Māris Krūmiņš",
                                       "16:05 28.04", "10:05 29.04", "45,00", "30,00"));
  click("btDarbuSaku");
  at("28.04.2026 16:10");
  swipe("1002");
  click("btDarbuSaku");
  // Māris ends his day; Jānis goes home without doing so.
  at("28.04.2026 17:00");
  swipe("1002");
  EXPECT_EQ(screen(), "Darbs IR uzsākts | Kontrole | Dienas beigas");
  click("btDienasBeigas");

  // The plan, shown again, starts from what was done: the frame is gone, the wool began at 16:05
  // and its three hours end at 10:05 tomorrow.
  at("28.04.2026 17:05");
  openFromMenu("Darbuplns1", DarbuPlans);
  EXPECT_THAT(column("grdZQDarbuPlans", "Darba nosaukums"), ElementsAre("Siltināšana"));
  EXPECT_THAT(column("grdZQDarbuPlans", "Darbu sāk"), ElementsAre("28.04 16:05"));
  EXPECT_THAT(column("grdZQDarbuPlans", "Darbu beidz"), ElementsAre("29.04 10:05"));
  EXPECT_THAT(column("grdZQDarbuPlans", "Darbinieki"), ElementsAre("Jānis Liepa,Māris Krūmiņš"));
}

void FirstWeek::wednesday() {
  at("29.04.2026 07:55");
  startProgram();
  at("29.04.2026 08:00");
  toTerminal();
  // Māris left his card at home and chooses himself in the list.
  choose("ISDARBINIEKS", "Māris Krūmiņš");
  EXPECT_EQ(screen(), "Dienas beigas | Turpināt iesākto darbu");
  click("btDarbuSaku");
  at("29.04.2026 09:30");
  swipe("1001");
  EXPECT_EQ(screen(), "Darbs IR uzsākts | Kontrole | Dienas beigas") << "still open from Tuesday";
  click("btKontrole");

  at("29.04.2026 09:45");
  toControl();
  choose("ISDARBINIEKS", "Inese Šmite");
  EXPECT_THAT(controlList(), ElementsAre("Siltināšana|Kontrole"));
  pickInControl("Siltināšana");
  answerYes();
  click("btPienemt");
  questions();
  EXPECT_THAT(controlList(), IsEmpty());
  // Jānis's record, open overnight, lost the evening and the night; Māris's two are his day's.
  EXPECT_THAT(
      timeRecords(),
      testing::IsSupersetOf({"Jānis Liepa|Siltināšana|28.04.2026 16:05:00|28.04.2026 17:00:00",
                             "Māris Krūmiņš|Siltināšana|28.04.2026 16:10:00|28.04.2026 17:00:00",
                             "Jānis Liepa|Siltināšana|29.04.2026 8:00:00|29.04.2026 9:45:00",
                             "Māris Krūmiņš|Siltināšana|29.04.2026 8:00:00|29.04.2026 9:45:00"}));
  EXPECT_EQ(timeRecords().size(), 8);
  // Every material went to the station at the first start and on at the first control.
  EXPECT_THAT(stocks(), UnorderedElementsAre("Materiālu noliktava|Brusa C24 45x195|80",
                                             "Materiālu noliktava|Akmens vate 200 mm|20",
                                             "Materiālu noliktava|Tvaika barjeras plēve|8",
                                             "Gatavā produkcija|Brusa C24 45x195|120",
                                             "Gatavā produkcija|Akmens vate 200 mm|30",
                                             "Gatavā produkcija|Tvaika barjeras plēve|32"));
  EXPECT_THAT(
      stored("SELECT F.GNOS, T.GNOS, COUNT(L.ISN) FROM O_PARPAV H "
             "JOIN N_DEPART F ON F.ISN = H.ISNODALANO JOIN N_DEPART T ON T.ISN = "
             "H.ISNODALAUZ LEFT JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN "
             "GROUP BY H.ISN, F.GNOS, T.GNOS ORDER BY H.ISN"),
      ElementsAre("Materiālu noliktava|Sienu līnija|1", "Sienu līnija|Gatavā produkcija|1",
                  "Materiālu noliktava|Sienu līnija|2", "Sienu līnija|Gatavā produkcija|2"));
}

void FirstWeek::correctATimeRecord() {
  openFromMenu("Laikaieraksti1", TimeData);
  inNextDialog([&] {
    choose("cmbAgents", "Jānis Liepa");
    click("btAtlasit");
  });
  click("BtFiltrs");
  clickTitle("grdZQ_O_TIME", "Sākuma laiks");
  snap("first-week");
  EXPECT_THAT(column("grdZQ_O_TIME", "Sākuma laiks"),
              ElementsAre("28.04.2026 8:05:00", "28.04.2026 12:30:00", "28.04.2026 16:05:00",
                          "29.04.2026 8:00:00"));
  // Tuesday is locked by now.
  clickRow("grdZQ_O_TIME", 2);
  click("BtEdit");
  EXPECT_THAT(messages(), ElementsAre("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"));
  // The acceptance counted Wednesday from 8:00, since his record was open overnight; he came at
  // 8:30.
  clickRow("grdZQ_O_TIME", 3);
  click("BtEdit");
  type("dtTimeNo", "08:30:00");
  click("BtSave");
  EXPECT_THAT(messages(), IsEmpty());
  EXPECT_THAT(timeRecords(),
              Contains("Jānis Liepa|Siltināšana|29.04.2026 8:30:00|29.04.2026 9:45:00"));
  EXPECT_THAT(stored("SELECT TAUSTINS, BAZE, PIEZIMES2 FROM O_OPERACIJAS WHERE BAZE = 'O_ZQ_TIME' "
                     "AND TAUSTINS = 'L'"),
              ElementsAre("L|O_ZQ_TIME|TIME_START:29.04.2026 8:00:00->29.04.2026 8:30:00 | "
                          "IEVDAT:29.04.2026->30.04.2026 | IEVLAIKS:9:45:00->8:00:00 | "));
}

void FirstWeek::makePayReport(const QString& from, const QString& to, const QString& pdf) {
  openFromMenu("mStandartizetasAtskaites", StandartizetasAtskaites);
  type("DatumsNo", from);
  type("DatumsLidz", to);
  choose("rdAtskForma", "Darba samaksa");
  inNextDialog([&] {
    answerWith(inFolder(pdf));
    click("btSaglabat");
    click("btAizvert");
  });
  click("btAtskVeidot");
  EXPECT_THAT(questions(), ElementsAre("PDF (*.pdf);;Excel (*.xlsx)"));
}

namespace {

TEST_F(FirstWeek, FromAnEmptyDatabaseToTheMonthsPay) {
  // Monday 27.04.2026: the office sets the program up.
  at("27.04.2026 09:00");
  startProgram();
  setUpTheShop();
  fillTheCatalogue();
  makeStationsAndStores();
  makeTheTeam();
  takeTheOrder();
  enterTheProduct();
  planAndRelease();
  tuesday();
  wednesday();

  // Thursday 30.04.2026, the month's last working day. The program locks the days two days old.
  at("30.04.2026 07:50");
  startProgram();
  at("30.04.2026 08:00");
  correctATimeRecord();
  EXPECT_THAT(stored("SELECT DATUMS FROM O_DIENAS WHERE FLAG = 'T' ORDER BY DATUMS"),
              ElementsAre("27.04.2026", "28.04.2026"));
  openFromMenu("Produkti1", Produkti);
  EXPECT_EQ(text("ShStatuss"), "Pabeigts ražot");
  // The catalogue counts the stock of every store: what moved between them is still there.
  openFromMenu("Darbimateriliproduktispecifikcijas1", n_klprec);
  choose("TreeView1", "Materiāli");
  EXPECT_THAT(column("grdN_KLPREC", "Nosaukums"),
              ElementsAre("Akmens vate 200 mm", "Brusa C24 45x195", "Tvaika barjeras plēve"));
  EXPECT_THAT(column("grdN_KLPREC", "Atlikums"), ElementsAre("50", "200", "40"));

  // The month's pay, worked out by hand. Each accepted work's pay is shared equally by those who
  // clocked on it in the period; the hours are those of the closed records, net of the breaks.
  // - Karkasa montāža: net 120, gross 120 + 30 + 30 = 180, shared by two: 60 and 90 each.
  // - Siltināšana: net 60, gross 90, shared by two: 30 and 45 each.
  // Jānis Liepa, 11,00 an hour: 8:05-12:00 and 12:30-16:00 on the frame, 16:05-17:00 and, as
  //   corrected, 8:30-9:45 on the wool: 3,9167 + 3,5 + 0,9167 + 1,25 = 9,5833 hours; 90 net, 135
  //   gross, 135 / 9,5833 = 14,09 an hour.
  // Māris Krūmiņš, 10,50 an hour: 8:10-12:00 and 12:30-16:00, 16:10-17:00 and 8:00-9:45:
  //   3,8333 + 3,5 + 0,8333 + 1,75 = 9,9167 hours; 90 net, 135 gross, 135 / 9,9167 = 13,61.
  at("30.04.2026 16:00");
  makePayReport("01.04.2026", "30.04.2026", "Darba apmaksa aprīlī.pdf");
  EXPECT_THAT(PdfRows(inFolder("Darba apmaksa aprīlī.pdf")),
              testing::IsSupersetOf({"Darba apmaksa 01.04.2026-30.04.2026",
                                     "Jānis Liepa 135,00 90,00 11,00 14,09",
                                     "Māris Krūmiņš 135,00 90,00 10,50 13,61"}));
  const QStringList sheet = SheetRows(inFolder("DarbaApmaksa.XLSX"));
  ASSERT_EQ(sheet.size(), 3);
  EXPECT_EQ(sheet[0],
            R"(["DARBINIEKS","SAMAKSABRUTO","SUMMANETO","PIESKIRTALIKME","NOSTRADATALIKME"])");
  EXPECT_THAT(sheet[1].toStdString(), testing::StartsWith(R"(["Jānis Liepa",135,90,11,14.086)"));
  EXPECT_THAT(sheet[2].toStdString(),
              testing::StartsWith(R"(["Māris Krūmiņš",135,90,10.5,13.613)"));

  // Wednesday alone: only the wool, which both clocked on that day, shared by the two, and only
  // that day's hours: Jānis 1,25 hours, 45 / 1,25 = 36,00; Māris 1,75 hours, 45 / 1,75 = 25,71.
  makePayReport("29.04.2026", "29.04.2026", "Darba apmaksa trešdien.pdf");
  EXPECT_THAT(PdfRows(inFolder("Darba apmaksa trešdien.pdf")),
              testing::IsSupersetOf({"Darba apmaksa 29.04.2026-29.04.2026",
                                     "Jānis Liepa 45,00 30,00 11,00 36,00",
                                     "Māris Krūmiņš 45,00 30,00 10,50 25,71"}));
  EXPECT_THAT(
      SheetRows(inFolder("DarbaApmaksa.XLSX")).mid(1),
      ElementsAre(R"(["Jānis Liepa",45,30,11,36])", Has(R"(["Māris Krūmiņš",45,30,10.5,25.714)")));
}

}  // namespace
