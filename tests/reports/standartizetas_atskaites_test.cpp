#include "reports/ui/standartizetas_atskaites.h"

#include <QApplication>

#include "dialogs/ui/atlase_atsk.h"
#include "reports/ui/graph_windows.h"
#include "support/window_test.h"

namespace {

class Launcher : public WindowTest {
 protected:
  Launcher() : WindowTest(Shop::Sample) {}

  TStandartizetasAtskaites& open() { return use(Ensure(StandartizetasAtskaites, owner())); }

  void produce(const QString& report) {
    choose("rdAtskForma", report);
    click("btAtskVeidot");
  }

  static QStringList visibleWindows() {
    QStringList names;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible()) names << window->windowTitle();
    }
    names.sort();
    return names;
  }
};

TEST_F(Launcher, StartsOnTheMonthOfTheDayItIsMadeWithTheFirstReportChosen) {
  for (const auto& [today, first, last] :
       {std::tuple{"18.03.2026 09:00", "01.03.2026", "31.03.2026"},
        {"01.12.2026 00:00", "01.12.2026", "31.12.2026"},
        {"29.02.2028 23:59", "01.02.2028", "29.02.2028"}}) {
    at(today);
    endProgram();
    open();
    EXPECT_EQ(text("DatumsNo"), first) << today;
    EXPECT_EQ(text("DatumsLidz"), last) << today;
  }
  snap();
  const auto& items = control<RadioGroup>("rdAtskForma");
  EXPECT_EQ(items.index(), 0);
  EXPECT_EQ(items.findChildren<QAbstractButton*>().size(), 19);
}

TEST_F(Launcher, TheSelectionOffersItsSevenPagesAndTheSortPageAsItWas) {
  open();
  AtlaseAtsk->setPageVisible(SelectionPage::Materials, false);
  inNextDialog([this] {
    const auto& tabs = *control<QTabWidget>("pcAtlase").tabBar();
    QStringList shown;
    for (int tab = 0; tab < tabs.count(); ++tab) {
      if (tabs.isTabVisible(tab)) shown << tabs.tabText(tab).remove('&');
    }
    EXPECT_THAT(shown, ElementsAre("Stacijas", "Darbinieki", "Komandas", "Darbi", "Darbu grupas",
                                   "Produkti", "Materiāli", "Kārtošana"));
    choose("pcAtlase", "Darbinieki");
    choose("lbDarbinieki", "Jānis Liepa");
    press(Qt::Key_Space);
    choose("pcAtlase", "Kārtošana");
    choose("rgKartosana", "Pēc darba");
    click("btAizvert");
  });
  click("btAtlase");
  const auto& launcher = *StandartizetasAtskaites;
  EXPECT_EQ(launcher.choice(SelectionPage::Workers).condition("O_ZQ_TIME.ISAGENTS"),
            " O_ZQ_TIME.ISAGENTS=121");
  EXPECT_EQ(launcher.choice(SelectionPage::Workers).caption(), "Jānis Liepa");
  EXPECT_EQ(launcher.sortChoice(), 1);
}

TEST_F(Launcher, AGraphWindowIsMadeOnceAndTheItemsWithoutAReportDoNothing) {
  open();
  const QStringList before = visibleWindows();
  produce("Pašizmaksas aprēķins - NAV, JO GAIDU INFO NO PASŪTĪTĀJA");
  EXPECT_EQ(visibleWindows(), before);

  type("DatumsNo", "01.06.2025");
  type("DatumsLidz", "15.05.2025");
  for (const QString report : {"Darbu apjomu atlikums - Grafiks", "Darba samaksa"}) {
    produce(report);
    EXPECT_THAT(messages(), ElementsAre("Beigu datums ir agrāks par sākuma datumu !!!")) << report;
    EXPECT_EQ(visibleWindows(), before) << report;
  }
  type("DatumsLidz", "01.06.2025");  // a period of one day
  inNextDialog([this] {
    choose("pcAtlase", "Produkti");
    choose("lbProdukti", "Jumta panelis");
    press(Qt::Key_Space);
  });
  click("btAtlase");
  produce("Darbu apjomu atlikums - Grafiks");
  ASSERT_TRUE(PrDarbuApjomuAtlikumsGrafiks && PrDarbuApjomuAtlikumsGrafiks->isVisible());
  EXPECT_FALSE(PrDarbuApjomuAtlikumsGrafiks->isModal());
  EXPECT_EQ(PrDarbuApjomuAtlikumsGrafiks->PeriodFrom, At("01.06.2025"));
  EXPECT_EQ(PrDarbuApjomuAtlikumsGrafiks->PeriodTo, At("01.06.2025"));
  EXPECT_EQ(PrDarbuApjomuAtlikumsGrafiks->ProductFilter, " ISPRODUKTS=404");
  EXPECT_EQ(PrDarbuApjomuAtlikumsGrafiks->WorkFilter, "");
  use(*PrDarbuApjomuAtlikumsGrafiks);
  snap();
  click("btDrukat");
  click("btAizvert");
  EXPECT_FALSE(PrDarbuApjomuAtlikumsGrafiks->isVisible());

  const QWidget* made = PrDarbuApjomuAtlikumsGrafiks;
  use(*StandartizetasAtskaites);
  produce("Darbu grupu plāns - Grafiks");
  produce("Darbu apjomu atlikums - Grafiks");
  EXPECT_EQ(PrDarbuApjomuAtlikumsGrafiks, made);
  EXPECT_EQ(PrDarbuGrupuPlansGrafiks->ProductFilter, " ISPRODUKTS=404");
  EXPECT_THAT(visibleWindows(), testing::IsSupersetOf({"Darbu apjomu atlikums - grafiks",
                                                       "Darbu grupu plāns - grafiks"}));
  click("btClose");
  EXPECT_FALSE(StandartizetasAtskaites->isVisible());
}

}  // namespace
