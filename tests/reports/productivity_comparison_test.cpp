#include "reports/productivity_comparison.h"

#include "dialogs/ui/atlase_atsk.h"
#include "platform/base/color.h"
#include "platform/seat/settings.h"
#include "reports/ui/darbin_produktiv_salidzin.h"
#include "small_shop.h"

namespace {

constexpr int kFuchsia = 0xFF00FF, kRed = 0x0000FF;

TEST(ProductivityThresholds, ARowTakesTheColourOfTheHighestThresholdThatItPasses) {
  struct Case {
    Value percent;
    QString first, second;
    std::optional<int> color;
  };
  const std::vector<Case> cases{
      {105.0, "100", "110", kFuchsia},     {110.0, "100", "110", kFuchsia},
      {110.01, "100", "110", kRed},        {100.0, "100", "110", std::nullopt},
      {105.0, "110", "100", kRed},         {112.0, "110", "100", kRed},
      {105.0, "abc", "110", std::nullopt}, {{}, "100", "110", std::nullopt},
      {100.6, "100,5", "110", kFuchsia},
  };
  for (const auto& [percent, first, second, color] : cases) {
    EXPECT_EQ(ThresholdColor(percent, first, kFuchsia, second, kRed), color)
        << percent.toText() << " " << first << " " << second;
  }
}

/// Workers' time records around the last 30 days up to the clock's 18.03.2026.
class ProductivityComparison : public SmallShop {
 protected:
  ProductivityComparison() {
    const Key siena = product(goods("Siena"));
    const Key first = work(siena, sawing, 8);
    clock(anna, first, "16.03.2026 08:00", "16.03.2026 11:00");  // split by the lunch break
    clock(anna, first, "16.03.2026 12:00", "16.03.2026 15:00");
    clock(zane, first, "18.03.2026 20:00", "18.03.2026 21:00");
    const Key second = work(siena, sawing, 10);
    clock(juris, second, "17.03.2026 07:00", "17.03.2026 17:30");
    clock(juris, work(siena, sawing, 2), "18.03.2026 08:00");     // open
    clock(zane, second, "15.02.2026 08:00", "15.02.2026 18:00");  // before the period
    clock(peteris, work(siena, sawing, 0), "17.03.2026 08:00", "17.03.2026 10:00");
  }

  TDarbinProduktivSalidzin& window() { return use(Ensure(DarbinProduktivSalidzin, owner())); }
  /// The colour of each row's text, as stored colours; -1 for the usual one.
  QList<int> rowColors() {
    const QAbstractItemModel& rows = *control<Grid>("grdZQDarbuPlans").model();
    QList<int> colors;
    for (int row = 0; row < rows.rowCount(); ++row) {
      const QVariant color = rows.index(row, 0).data(Qt::ForegroundRole);
      colors << (color.isValid() ? ToStoredColor(color.value<QBrush>().color()) : -1);
    }
    return colors;
  }

  const Key sawing = goods("Zāģēšana");
  const Key anna = worker("Anna");
  const Key juris = worker("Juris");
  const Key peteris = worker("Pēteris");
  const Key zane = worker("Zane");
};

TEST_F(ProductivityComparison, SetsEachWorkersPlannedHoursAgainstTheWorkedOnesBestFirst) {
  window();
  EXPECT_EQ(text("DatumsNo"), "16.02.2026");
  EXPECT_EQ(text("DatumsLidz"), "18.03.2026");
  // A work counts its planned hours once for each worker, however many records the worker has.
  EXPECT_THAT(items("grdZQDarbuPlans"), ElementsAre("Zane|8|1,00|187,50", "Anna|8|6,00|125,00",
                                                    "Juris|12|10,50|112,50", "Pēteris|0|2,00|"));
  EXPECT_THAT(rowColors(), ElementsAre(kRed, kRed, kRed, -1));
  type("edRobeza1", "110");
  type("edRobeza2", "125");
  snap();
  EXPECT_THAT(rowColors(), ElementsAre(kRed, kFuchsia, kFuchsia, -1));
  type("edRobeza2", "12x");
  EXPECT_THAT(rowColors(), ElementsAre(-1, -1, -1, -1));

  type("DatumsNo", "17.03.2026");
  type("DatumsLidz", "17.03.2026");
  click("btAtskVeidot");
  EXPECT_THAT(items("grdZQDarbuPlans"), ElementsAre("Juris|10|10,50|95,00", "Pēteris|0|2,00|"));
}

TEST_F(ProductivityComparison, TheWorkersChosenHereAreTheOnesThatTheReportsSeeToo) {
  window();
  inNextDialog([this] {
    EXPECT_FALSE(AtlaseAtsk->isPageVisible(SelectionPage::Products));
    choose("lbDarbinieki", "Anna");
    press(Qt::Key_Space);
    choose("lbDarbinieki", "Juris");
    press(Qt::Key_Space);
    click("btAizvert");
  });
  click("btAtlase");
  EXPECT_THAT(items("grdZQDarbuPlans"), ElementsAre(Has("Anna|"), Has("Juris|")));
  EXPECT_EQ(AtlaseAtsk->WorkerCaption, "Anna,Juris");
  EXPECT_EQ(AtlaseAtsk->parent(), DarbinProduktivSalidzin);
}

TEST_F(ProductivityComparison, TheThresholdsAndColoursStayAndThePeriodStartsAnew) {
  window();
  type("edRobeza1", "90");
  choose("cmbColor2", "Zila");
  type("DatumsNo", "01.03.2026");
  click("btClose");
  EXPECT_FALSE(DarbinProduktivSalidzin->isVisible());
  window();
  EXPECT_EQ(text("DatumsNo"), "01.03.2026");

  endProgram();
  window();
  EXPECT_EQ(text("edRobeza1"), "90");
  EXPECT_EQ(text("edRobeza2"), "110");
  EXPECT_EQ(text("cmbColor1"), "Fuksīna");
  EXPECT_EQ(text("cmbColor2"), "Zila");
  EXPECT_EQ(text("DatumsNo"), "16.02.2026");

  // A colour that was never stored is the usual one.
  endProgram();
  Settings{"ZQ_DarbinProduktivSalidzin"}.remove("Color2");
  window();
  EXPECT_EQ(text("cmbColor2"), "Sarkana");
}

}  // namespace
