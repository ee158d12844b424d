// The office's Monday: from an empty database to a product released for work.

#include "app/ui/settings_dialog.h"
#include "catalogue/ui/goods_catalogue.h"
#include "clients/ui/client_list.h"
#include "first_week.h"
#include "planning/ui/darbu_plans.h"
#include "planning/ui/plan_prepare.h"
#include "products/ui/produkti.h"
#include "projects/ui/pasutijumi.h"
#include "workers/ui/agenti_sar.h"
#include "workers/ui/nodalas_sar.h"

void FirstWeek::setUpTheShop() {
  openFromMenu("Sistmasiestdana1", SysCon);
  // The shop works from 8:00 to 17:00 with half an hour for lunch: 8.5 hours a day.
  type("ZQ_PARTRAUKUMI", "00:00-8:00,12:00-12:30,17:00-24:00");
  type("ZQ_SVETKI", "01.01.2026,01.05.2026,04.05.2026,23.06.2026,24.06.2026,18.11.2026");
  type("dtTimeKavets", "8:05:00");
  type("ZQ_MEN_STUNDAS", "168");
  click("ZQ_ATLIK_KONTROLE");
  snap("first-week");
  click("Saglabat");
  EXPECT_EQ(MainFormDati->WorkBreaks, "00:00-8:00,12:00-12:30,17:00-24:00");
  EXPECT_TRUE(MainFormDati->StockControlOnAssign);

  // The inventory program, which shares the database, keeps a row for each day and locks the days
  // that are two days old when a program starts; this one neither makes the rows nor edits the
  // setting.
  Db().execute("UPDATE N_ISI SET ISIBLOKDIENAS = 2");
  for (Moment day = At("27.04.2026"); day <= At("08.05.2026"); day += Days{1})
    insert("O_DIENAS", {{"DATUMS", day}, {"FLAG", "F"}});
}

void FirstWeek::newGoods(const QString& name, const QString& unit, const QString& price,
                         bool service) {
  click("NewN_KLPREC");
  type("GNOS", name);
  choose("MERVIENIBA", unit);
  if (!price.isEmpty()) type("PARDCENA1", price);
  if (service) click("CheckPAKALPOJUMS");
  click("btSaveDati");
  EXPECT_THAT(messages(), IsEmpty()) << name;
}

void FirstWeek::fillTheCatalogue() {
  openFromMenu("Darbimateriliproduktispecifikcijas1", n_klprec);
  for (const QString group : {"Darbi", "Materiāli", "Produkti"}) {
    inNextDialog([&] {
      type("GNOS", group);
      click("SaglabatN_PRGRUP");
    });
    click("btJaunaGrupa");
  }
  EXPECT_THAT(items("TreeView1"), testing::IsSupersetOf({"Darbi", "Materiāli", "Produkti"}));

  choose("TreeView1", "Darbi");
  newGoods("Karkasa montāža", "st", {}, true);
  newGoods("Siltināšana", "st", {}, true);
  choose("TreeView1", "Materiāli");
  // Sale prices with 21 % VAT: 4,00, 10,00 and 1,00 without it.
  newGoods("Brusa C24 45x195", "m", "4.84");
  newGoods("Akmens vate 200 mm", "m2", "12.10");
  newGoods("Tvaika barjeras plēve", "m2", "1.21");
  choose("TreeView1", "Produkti");
  newGoods("Ārsienas panelis", "gab");
  snap("first-week");
  EXPECT_THAT(stored("SELECT N_KLPREC.GNOS, N_PRGRUP.GNOS, N_KLPREC.MERVIENIBA, "
                     "N_KLPREC.PARDCENA1, N_KLPREC.NODOKLIS, N_KLPREC.PAKALPOJ FROM N_KLPREC "
                     "JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA "
                     "WHERE N_KLPREC.ISN > 1 ORDER BY N_KLPREC.ISN"),
              ElementsAre("Karkasa montāža|Darbi|st|NULL|21|T", "Siltināšana|Darbi|st|NULL|21|T",
                          "Brusa C24 45x195|Materiāli|m|4,84|21|NULL",
                          "Akmens vate 200 mm|Materiāli|m2|12,1|21|NULL",
                          "Tvaika barjeras plēve|Materiāli|m2|1,21|21|NULL",
                          "Ārsienas panelis|Produkti|gab|NULL|21|NULL"));
}

void FirstWeek::makeStationsAndStores() {
  openFromMenu("Stacijas1", NodalasSar);
  for (const QString station : {"Materiālu noliktava", "Gatavā produkcija", "Sienu līnija"}) {
    inNextDialog([&] {
      type("edGNOS", station);
      if (station == "Materiālu noliktava") click("BAZE_FLAG");
      click("BtSave");
    });
    click("btNew");
  }
  EXPECT_THAT(items("TreeView1"),
              testing::IsSupersetOf({"Materiālu noliktava", "Gatavā produkcija", "Sienu līnija"}));
  snap("first-week");
  // The inventory program marks the store that takes what is made; this one does not edit it.
  Db().execute("UPDATE N_DEPART SET GALV_NODALA = 'T' WHERE GNOS = 'Gatavā produkcija'");
  // It also took in the opening stock: 100 m of beams, 50 m2 of wool and 40 m2 of film.
  receive("Brusa C24 45x195", 100);
  receive("Akmens vate 200 mm", 50);
  receive("Tvaika barjeras plēve", 40);
}

void FirstWeek::fillAgent(const QString& name, const QString& card, const QString& rate,
                          const QStringList& works) {
  type("edGNOS", name);
  type("KODS", card);
  if (!rate.isEmpty()) type("STUNDAS_LIKME", rate);
  choose("pgLappuses", "Darbi, to secība");
  for (const QString& work : works) {
    inNextDialog([&] {
      choose("TreeView1", "Darbi");
      type("shMeklet", work + "\r");
      doubleClickRow("grdN_KLPREC", 0);
    });
    click("btAddDarbs");
  }
  click("BtSave");
  EXPECT_THAT(messages(), IsEmpty()) << name;
}

void FirstWeek::makeTheTeam() {
  openFromMenu("Darbinieki1", AgentiSar);
  const QStringList both{"Karkasa montāža", "Siltināšana"};
  inNextDialog([&] { fillAgent("Karkasa brigāde", {}, {}, both); });
  click("btNew");
  for (const auto& [name, card, rate] : std::vector<std::tuple<QString, QString, QString>>{
           {"Jānis Liepa", "1001", "11"}, {"Māris Krūmiņš", "1002", "10,50"}}) {
    choose("TreeView1", "Karkasa brigāde");
    inNextDialog(
        [&, &name = name, &card = card, &rate = rate] { fillAgent(name, card, rate, both); });
    click("btNewSub");
  }
  inNextDialog([&] { fillAgent("Inese Šmite", "9001", "12", {}); });
  click("btNew");
  snap("first-week");
  EXPECT_THAT(
      stored("SELECT A.GNOS, COALESCE(T.GNOS, ''), A.KODS, A.STUNDAS_LIKME, A.DARBU_LIST "
             "FROM N_AGENTS A LEFT JOIN N_AGENTS T ON T.ISN = A.ISPARENT AND T.ISN > 1 "
             "WHERE A.ISN > 1 ORDER BY A.ISN"),
      ElementsAre(Has("Karkasa brigāde||"), Has("Jānis Liepa|Karkasa brigāde|1001|11|"),
                  Has("Māris Krūmiņš|Karkasa brigāde|1002|10,5|"), "Inese Šmite||9001|12|"));
}

void FirstWeek::takeTheOrder() {
  // The order comes first; its client is not yet in the list.
  openFromMenu("Projekti1", Pasutijumi);
  click("BtNew");
  type("NUMURS", "P-1");
  type("GNOS", "Dzīvojamā māja Bērzi");
  EXPECT_THAT(items("ISKLIENT"), IsEmpty()) << "it offers buyers only";

  openFromMenu("Klienti1", n_klientSaraksts);
  inNextDialog([&] {
    type("edGNOS", "Bērzu nams, SIA");
    click("CheckPIRCEJS");
    type("PILSETA", "Cēsis");
    click("btSave");
  });
  click("NewKlients");
  EXPECT_THAT(column("grdSaraksts", "Nosaukums"), Contains("Bērzu nams, SIA"));

  use(*Pasutijumi);
  EXPECT_EQ(text("GNOS"), "Dzīvojamā māja Bērzi") << "what was typed waits";
  choose("ISKLIENT", "Bērzu nams, SIA");
  click("BtSave");
  EXPECT_THAT(messages(), IsEmpty());
  snap("first-week");
  EXPECT_THAT(stored("SELECT P.NUMURS, P.DATUMS, K.GNOS FROM O_ZQ_PASUT_HD P "
                     "JOIN N_KLIENT K ON K.ISN = P.ISKLIENT"),
              ElementsAre("P-1|27.04.2026|Bērzu nams, SIA"));
}

void FirstWeek::newWork(const QString& name, const QString& people, const QString& hours,
                        const QString& net, const QString& tax, const QString& insurance,
                        const QString& after) {
  click("btNewDarbi");
  pick("btDarbs", name);
  type("DARBINIEKU_SK", people);
  type("STUNDU_SK", hours);
  type("NETO_SUMMA", net);
  type("IIN_SUMMA", tax);
  type("VSOI_SUMMA", insurance);
  if (!after.isEmpty()) {
    inNextDialog([&] {
      choose("chkDarbiList", after);
      press(Qt::Key_Space);
      click("BtClose");
    });
    click("btDaritPec");
  }
  click("btSaveDarbi");
  EXPECT_THAT(messages(), IsEmpty()) << name;
}

void FirstWeek::newMaterial(int workRow, const QString& name, const QString& quantity) {
  choose("pgDarbiMateriali", "Darbi");
  clickRow("grdZQ_O_DARBI", workRow);
  choose("pgDarbiMateriali", "Materiāli");
  click("btNewMateriali");
  pick("btMaterials", name);
  type("DAUDZUMS", quantity);
  click("btSaveMateriali");
  EXPECT_THAT(messages(), IsEmpty()) << name;
}

void FirstWeek::enterTheProduct() {
  openFromMenu("Produkti1", Produkti);
  click("btNewProdukts");
  choose("ISZQPASUTHD", "Dzīvojamā māja Bērzi");
  pick("btProdukts", "Ārsienas");
  type("GNOS_MAJA", "Bērzi");
  choose("ISNODALA", "Sienu līnija");
  click("STATUSS");
  type("dtTermins", "08.05.2026");
  // Friday is Labour Day, which the settings name a holiday.
  type("dtNodotsRazosana", "01.05.2026");
  click("btSaveProdukts");
  EXPECT_THAT(messages(), ElementsAre("Nav iespējams sākt ražošanu brīvdienā !!!"));
  type("dtNodotsRazosana", "28.04.2026");
  click("btSaveProdukts");
  EXPECT_THAT(messages(), IsEmpty());
  EXPECT_EQ(text("ShStatuss"), "Nodots ražošanā");

  choose("pgProdukti", "Darbi un materiāli");
  // The frame takes the team 6 hours, the wool 3 more after it.
  newWork("Karkasa montāža", "2", "6", "120", "30", "30");
  newWork("Siltināšana", "2", "3", "60", "15", "15", "Karkasa montāža");
  newMaterial(0, "Brusa", "120");
  newMaterial(1, "Akmens vate", "30");
  newMaterial(1, "Tvaika", "32");
  snap("first-week");
  // The wool follows the frame, and its order number is the frame's key.
  const QString frame = stored("SELECT MIN(ISN) FROM O_ZQ_DARBI").value(0);
  EXPECT_THAT(stored("SELECT K.GNOS, D.DARBINIEKU_SK, D.STUNDU_SK, D.NETO_SUMMA, D.IIN_SUMMA, "
                     "D.VSOI_SUMMA, D.ISPARENT_LIST, D.ISPARENT FROM O_ZQ_DARBI D "
                     "JOIN N_KLPREC K ON K.ISN = D.ISPRECE ORDER BY D.ISN"),
              ElementsAre("Karkasa montāža|2|6|120|30|30|NULL|0",
                          "Siltināšana|2|3|60|15|15||" + frame + "||" + frame));
  EXPECT_THAT(
      stored("SELECT K.GNOS, N.GNOS, M.DAUDZUMS, M.CENA FROM O_ZQ_MATERIALI M "
             "JOIN N_KLPREC N ON N.ISN = M.ISPRECE JOIN O_ZQ_DARBI D ON D.ISN = "
             "M.ISZQDARBI JOIN N_KLPREC K ON K.ISN = D.ISPRECE ORDER BY M.ISN"),
      ElementsAre("Karkasa montāža|Brusa C24 45x195|120|4", "Siltināšana|Akmens vate 200 mm|30|10",
                  "Siltināšana|Tvaika barjeras plēve|32|1"));
}

void FirstWeek::planAndRelease() {
  at("27.04.2026 10:00");
  openFromMenu("Darbuplnaprrins1", DarbuPlansPrepare);
  click("btAtskVeidot");
  // From the hand-over on Tuesday: the frame 8:00-12:00 and 12:30-14:30, a quarter of an hour's
  // wait, then the wool 14:45-17:00 and on Wednesday 8:00-8:45.
  const QString plan =
      "SELECT K.GNOS, T.GNOS, P.TIME_START, P.TIME_END, P.TIME_END_STARPLAIKS, P.DARBINIEKI "
      "FROM O_ZQ_DARBUPLANS P JOIN N_KLPREC K ON K.ISN = P.ISPRECE "
      "JOIN N_AGENTS T ON T.ISN = P.ISKOMANDA ORDER BY P.TIME_START";
  EXPECT_THAT(stored(plan),
              ElementsAre("Karkasa montāža|Karkasa brigāde|28.04.2026 8:00:00|28.04.2026 "
                          "14:30:00|28.04.2026 14:45:00|Jānis Liepa,Māris Krūmiņš",
                          "Siltināšana|Karkasa brigāde|28.04.2026 14:45:00|29.04.2026 "
                          "8:45:00|29.04.2026 9:00:00|Jānis Liepa,Māris Krūmiņš"));

  // Released for work, the product's works take their planned starts.
  openFromMenu("Produkti1", Produkti);
  choose("pgProdukti", "Produkti");
  click("btEditProdukts");
  click("VAR_DARBU");
  click("btSaveProdukts");
  EXPECT_THAT(messages(), IsEmpty());
  EXPECT_THAT(stored("SELECT PLAN_START FROM O_ZQ_DARBI ORDER BY ISN"),
              ElementsAre("28.04.2026 8:00:00", "28.04.2026 14:45:00"));

  openFromMenu("Darbuplns1", DarbuPlans);
  EXPECT_THAT(column("grdZQDarbuPlans", "Darba nosaukums"),
              ElementsAre("Karkasa montāža", "Siltināšana"));
  EXPECT_THAT(column("grdZQDarbuPlans", "Komanda"),
              ElementsAre("Karkasa brigāde", "Karkasa brigāde"));
  EXPECT_THAT(column("grdZQDarbuPlans", "Darbu sāk"), ElementsAre("28.04 8:00", "28.04 14:45"));
  snap("first-week");
  click("btClose");
}
