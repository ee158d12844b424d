#include <QListWidget>

#include "dialogs/ui/atlase_atsk.h"
#include "support/window_test.h"

namespace {

class SelectionDialog : public WindowTest {
 protected:
  SelectionDialog() : WindowTest(Shop::Sample) {}

  void open(const std::function<void()>& steps) {
    inNextDialog([&] {
      steps();
      click("btAizvert");
    });
    dialog.showModal();
  }

  /// Ticks or unticks rows of a page's list, as a person does with the space bar.
  void toggle(const QString& page, const QString& list, std::initializer_list<QString> rows) {
    choose("pcAtlase", page);
    for (const QString& row : rows) {
      choose(list, row);
      press(Qt::Key_Space);
    }
  }

  QStringList ticked(const QString& list) const {
    QStringList names;
    const auto& rows = control<QListWidget>(list);
    for (int row = 0; row < rows.count(); ++row) {
      if (rows.item(row)->checkState() == Qt::Checked) names << rows.item(row)->text();
    }
    return names;
  }

  TAtlaseAtsk& dialog = Ensure(AtlaseAtsk, owner());
};

TEST_F(SelectionDialog, TicksAndTheReverseSwitchGiveTheConditionsAndCaptions) {
  EXPECT_EQ(dialog.WorkerFilter + dialog.WorkerCaption, "");
  open([this] {
    toggle("Darbinieki", "lbDarbinieki", {"Jānis Liepa", "Andris Kalniņš"});
    snap();
    toggle("Stacijas", "lbStacijas", {"Sienu līnija"});
    click("chkStacijasPretejs");
    choose("pcAtlase", "Kārtošana");
    choose("rgKartosana", "Pēc darba");
  });
  EXPECT_EQ(dialog.WorkerFilter, " ISAGENTS IN(111,121) ");
  EXPECT_EQ(dialog.ControllerFilter, " O_ZQ_DARBI.ISKONTROLETAJS IN(111,121) ");
  EXPECT_EQ(dialog.WorkerTeamFilter, " ISKOMANDA IN(111,121) ");
  EXPECT_THAT(dialog.WorkerNameFilter, Has("DARBINIEKI"));
  EXPECT_EQ(dialog.WorkerCaption, "Andris Kalniņš,Jānis Liepa");
  EXPECT_EQ(dialog.choice(SelectionPage::Workers).condition("O_ZQ_TIME.ISAGENTS"),
            " O_ZQ_TIME.ISAGENTS IN(111,121) ");
  EXPECT_EQ(dialog.StationFilter, " ISNODALA NOT IN(104) ");
  EXPECT_EQ(dialog.StationCaption, "Izņemot: Sienu līnija");
  EXPECT_EQ(dialog.TeamFilter + dialog.TeamCaption, "");
  EXPECT_EQ(dialog.SortChoice(), 1);

  open([this] {
    EXPECT_THAT(ticked("lbDarbinieki"), ElementsAre("Andris Kalniņš", "Jānis Liepa"));
    choose("pcAtlase", "Darbi");
    click("btDarbiVisi");
    toggle("Produkti", "lbProdukti", {"Jumta panelis"});
  });
  EXPECT_EQ(dialog.WorkFilter, "");
  EXPECT_EQ(dialog.WorkCaption, "Atlasīti visi");
  EXPECT_EQ(dialog.ProductFilter, " ISPRODUKTS=404");
  EXPECT_EQ(dialog.ProductNotesFilter, " PIEZIMES='404'");
  EXPECT_EQ(dialog.ProductCaption, "Jumta panelis");

  open([this] {
    choose("pcAtlase", "Darbi");
    click("btDarbiNeviens");
  });
  EXPECT_EQ(dialog.WorkFilter + dialog.WorkCaption, "");
}

TEST_F(SelectionDialog, HiddenPagesKeepWhatTheyChoseLastTime) {
  open([this] { toggle("Komandas", "lbKomandas", {"Zāģētāji"}); });
  const QString teams = dialog.TeamFilter;

  HideSelectionPages(dialog);
  dialog.setPageVisible(SelectionPage::Workers, true);
  EXPECT_TRUE(dialog.isPageVisible(SelectionPage::Materials));
  open([this] {
    const auto& tabs = *control<QTabWidget>("pcAtlase").tabBar();
    QStringList shown;
    for (int tab = 0; tab < tabs.count(); ++tab) {
      if (tabs.isTabVisible(tab)) shown << tabs.tabText(tab);
    }
    EXPECT_THAT(shown, ElementsAre("Darbinieki", "Materiāli", "Kārtošana"));
    EXPECT_EQ(control<QTabWidget>("pcAtlase").currentWidget()->objectName(), "tbDarbinieki");
    toggle("Darbinieki", "lbDarbinieki", {"Uldis Žagars"});
  });
  EXPECT_EQ(dialog.TeamFilter, teams);
  EXPECT_EQ(dialog.TeamCaption, "Zāģētāji");
  EXPECT_EQ(dialog.WorkerFilter, " ISAGENTS=151");
}

}  // namespace
