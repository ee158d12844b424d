// The sale prices of a goods item at a date: for each price level its promotion, its announced
// new price or its current price; or, where the shop prices by department, the department's.

#include "common/main_form_dati.h"
#include "common/prices.h"
#include "common/rights.h"
#include "platform/base/numbers.h"
#include "shopfloor/goods_item.h"

namespace {

constexpr auto kPromotionLabel = " <AKCIJA !>";
/// O_PARCPV.PZ_VEIDS of a promotion.
constexpr int kPromotion = 1;
/// O_SPECCENAS.KLIENTNODALAFLAG of a department's prices.
constexpr int kForDepartment = 2;
/// The index FillPriceList gives for a line that it added for CurrentPrice.
constexpr int kCurrentPriceLine = 10;

QStringList LevelNames() {
  QStringList columns;
  for (int level = 1; level <= kPriceLevels; ++level) columns << PriceNameColumn(level);
  const Record company = Db().row("SELECT FIRST 1 " + columns.join(", ") + " FROM N_ISI");
  QStringList names;
  for (const QString& column : columns) names << company[column].toText();
  return names;
}

/// " <--- name>" for a level that has a name of its own.
QString LevelLabel(const QStringList& names, int level) {
  const QString name = names.value(level - 1);
  return name == DefaultPriceName(level) ? QString{} : " <--- " + name + '>';
}

PriceLine Line(double price, const QString& label) {
  const double rounded = RoundTo(price, 7);
  return {.price = rounded, .text = NumberText(rounded) + label, .label = label};
}

}  // namespace

double TN_klprecInfo::levelPrice(int level, bool announced) const {
  return GoodsQuery[QString{announced ? "NEWCENA%1" : "PARDCENA%1"}.arg(level)].toDouble();
}

/// Without VAT when NetPrices asks for it, by the rate as stored.
double TN_klprecInfo::net(double price) const {
  return NetPrices ? PriceWithoutVat(price, GoodsQuery["NODOKLIS"].toDouble()) : price;
}

int TN_klprecInfo::FillPriceList() {
  int result = -1;
  const QStringList names = LevelNames();

  QString sql =
      "SELECT O_PARCPR.KADA_CENA, O_PARCPR.CENA_NO, O_PARCPR.CENA_UZ, O_PARCPV.AKCIJA_NO, "
      "O_PARCPV.AKCIJA_LIDZ FROM O_PARCPV JOIN O_PARCPR ON O_PARCPV.ISN = O_PARCPR.ISPARCPV "
      "WHERE O_PARCPV.PZ_VEIDS = :PZ_VEIDS AND O_PARCPR.ISPRECE = :ISPRECE "
      "AND O_PARCPV.AKCIJA_NO <= :DATUMS AND O_PARCPV.AKCIJA_LIDZ >= :DATUMS";
  if (PriceDepartment > 0) sql += " AND O_PARCPV.ISNODALA = :ISNODALA";
  if (PriceNoFilter > 0) sql += " AND O_PARCPR.KADA_CENA = :KADA_CENA";
  sql += " ORDER BY O_PARCPV.AKCIJA_LIDZ DESC, O_PARCPV.ISN DESC";
  const std::vector<Record> promotions = Db().rows(sql, {{"PZ_VEIDS", kPromotion},
                                                         {"ISPRECE", GoodsIsn},
                                                         {"DATUMS", PriceDate},
                                                         {"ISNODALA", PriceDepartment},
                                                         {"KADA_CENA", PriceNoFilter}});

  PriceList.clear();
  if (GoodsQuery["ISN"].toInt() > 0) {
    if (MainFormDati->PardCenaSar) {
      fillSpecialPrices(promotions, names);
    } else {
      fillLevels(promotions, names);
      for (int level = 1; level <= kPriceLevels && result < 0; ++level) {
        const PriceLine& line = PriceList[static_cast<size_t>(level - 1)];
        if (!line.forbidden && RoundTo(CurrentPrice, 7) == line.price) result = level - 1;
      }
    }
  }
  if (result < 0 && CurrentPrice > 0) {
    const double rounded = RoundTo(CurrentPrice, 7);
    PriceList.push_back({.price = rounded, .text = FormatNumber(rounded, u"0.0000000")});
    result = kCurrentPriceLine;
  }
  return std::max(result, 0);
}

void TN_klprecInfo::fillLevels(const std::vector<Record>& promotions,
                               const QStringList& levelNames) {
  const Value newPricesFrom = GoodsQuery["NEWCENDAT"];
  const bool announced = newPricesFrom.toMoment() && DayOf(*newPricesFrom.toMoment()) != kZeroDay &&
                         PriceDate >= *newPricesFrom.toMoment();
  // A first promotion that names no level stands for all of them, so no level is looked for.
  const bool byLevel = !promotions.empty() && promotions.front()["KADA_CENA"].toInt() > 0;

  for (int level = 1; level <= kPriceLevels; ++level) {
    if (IsPriceLevelForbidden(level)) {
      PriceList.push_back({.price = -1, .text = NumberText(-1), .forbidden = true});
      continue;
    }
    const auto promotion =
        !byLevel ? promotions.end() : std::ranges::find_if(promotions, [level](const Record& row) {
          return row["KADA_CENA"].toInt() == level;
        });
    if (promotion == promotions.end()) {
      const QString label = ShowPriceLabels ? LevelLabel(levelNames, level) : QString{};
      PriceList.push_back(Line(net(levelPrice(level, announced)), label));
      continue;
    }
    const auto index = static_cast<size_t>(level - 1);
    PromoPrice[index] = (*promotion)["CENA_UZ"].toDouble();
    PromoOldPrice[index] = net((*promotion)["CENA_NO"].toDouble());
    PromoFrom[index] = (*promotion)["AKCIJA_NO"].toMoment().value_or(kZeroDay);
    PromoTo[index] = (*promotion)["AKCIJA_LIDZ"].toMoment().value_or(kZeroDay);
    PriceList.push_back(
        Line(net(PromoPrice[index]), ShowPriceLabels ? kPromotionLabel : QString{}));
  }
}

void TN_klprecInfo::fillSpecialPrices(const std::vector<Record>& promotions,
                                      const QStringList& levelNames) {
  const Record first = promotions.empty() ? Record{} : promotions.front();
  if (first["KADA_CENA"].toInt() > 0) {
    PriceList.push_back(
        Line(net(first["CENA_UZ"].toDouble()), ShowPriceLabels ? kPromotionLabel : QString{}));
  } else {
    QString sql =
        "SELECT O_SPECCENAS.ISN, O_SPECCENAS.CENAS_NR, O_SPECCENAS.CENA_1 FROM O_SPECCENAS "
        "WHERE O_SPECCENAS.ISPRECE = :ISPRECE AND O_SPECCENAS.ISKLIENT = :ISKLIENT "
        "AND O_SPECCENAS.KLIENTNODALAFLAG = :FLAG "
        "AND O_SPECCENAS.DAT_NO <= :DATUMS AND O_SPECCENAS.DAT_LIDZ >= :DATUMS";
    if (PriceNoFilter > 0) sql += " AND O_SPECCENAS.CENAS_NR = :CENAS_NR";
    sql += " ORDER BY O_SPECCENAS.CENAS_NR, O_SPECCENAS.ISN";
    const auto pricesOf = [&](Key department) {
      return Db().rows(sql, {{"ISPRECE", GoodsIsn},
                             {"ISKLIENT", department},
                             {"FLAG", kForDepartment},
                             {"DATUMS", PriceDate},
                             {"CENAS_NR", PriceNoFilter}});
    };
    std::vector<Record> prices = pricesOf(PriceDepartment);
    if (prices.empty() && FallbackDepartment > 0 && PriceOwnerKind == 2) {
      prices = pricesOf(FallbackDepartment);
    }
    for (const Record& row : prices) {
      const int number = row["CENAS_NR"].toInt();
      const bool named = ShowPriceLabels && number > 0 && number <= kPriceLevels;
      PriceList.push_back(
          Line(net(row["CENA_1"].toDouble()), named ? LevelLabel(levelNames, number) : QString{}));
    }
  }
  PromoPrice[0] = first["CENA_UZ"].toDouble();
  PromoOldPrice[0] = net(first["CENA_NO"].toDouble());
  PromoFrom[0] = first["AKCIJA_NO"].toMoment().value_or(kZeroDay);
  PromoTo[0] = first["AKCIJA_LIDZ"].toMoment().value_or(kZeroDay);
}
