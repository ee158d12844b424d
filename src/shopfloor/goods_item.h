#pragma once

#include <QString>
#include <array>
#include <vector>

#include "common/prices.h"
#include "platform/db/record.h"

/// One line of a goods item's price list.
struct PriceLine {
  double price = 0;
  /// The price as the list shows it, with its label.
  QString text;
  /// Empty unless labels are asked for.
  QString label;
  /// A level that the user may not use: its price is -1.
  bool forbidden = false;
};

enum class FindBy {
  Name = 0,
  /// Any of the goods' articles.
  Article = 1,
};

/// One row of the goods catalogue, with the means to price it and to create it when it is missing.
/// It commits nothing: a row that it inserts belongs to the caller's work.
class TN_klprecInfo {
 public:
  explicit TN_klprecInfo(Key goods);
  TN_klprecInfo(const QString& text, FindBy mode);
  /// Finds the goods by either of two articles, or by the first text as a name.
  TN_klprecInfo(const QString& article, const QString& article2, FindBy mode);

  /// Reads the row of GoodsIsn again; false when there is none.
  bool ReadByIsn();
  /// Fills PriceList with the sale prices at PriceDate, and returns the index of the line whose
  /// price is CurrentPrice (0 when none is).
  int FillPriceList();
  /// Creates the goods row from the members, or takes the reserved row when the user may not.
  void N_KLPRECInsert();

  /// The goods row as read; it is empty when no row was found.
  Record GoodsQuery;
  /// 0 when no row was found.
  Key GoodsIsn = 0;

  // What FillPriceList takes.
  Moment PriceDate = kZeroDay;
  /// Promotions of this department only, and its special prices; 0 for promotions everywhere.
  Key PriceDepartment = 0;
  /// A second department for special prices, tried only when PriceOwnerKind is 2.
  Key FallbackDepartment = 0;
  int PriceOwnerKind = 0;
  /// When above 0, only promotions and special prices of this price number count.
  int PriceNoFilter = 0;
  double CurrentPrice = 0;
  bool ShowPriceLabels = false;
  bool NetPrices = false;

  // What FillPriceList gives.
  std::vector<PriceLine> PriceList;
  std::array<double, kPriceLevels> PromoPrice{};
  std::array<double, kPriceLevels> PromoOldPrice{};
  std::array<Moment, kPriceLevels> PromoFrom{};
  std::array<Moment, kPriceLevels> PromoTo{};

  // The row's columns.
  QString GoodsName;
  QString ServiceFlag;
  QString Article;
  QString Article6;
  QString Article7;
  QString ArticleList;
  QString NeriepcenuUser;
  Key GroupIsn = 0;
  Key CertificateIsn = 0;
  /// The VAT rate in percent; 0 when the stored rate lies outside 1 to 100.
  double Vat = 0;
  double Litraza = 0;
  double SalePrice1 = 0;
  double PieCen1 = 0;
  double BoxCount = 0;
  double NewPurchasePrice = 0;
  int VatReverse = 0;

  // What only a row to be inserted takes.
  QString Article2;
  QString GoodsUnit;
  double NewGoodsSalePrice1 = 0;
  /// Looked up among the clients for the supplier and the logistics partner.
  QString SupplierRegNo;
  QString LogisticsIdCode;
  /// -1 until the user's right has been asked; then 1 when the user may create goods, else 0.
  int MayInsertGoods = -1;

 private:
  void open(const QString& condition, const Params& params);
  void clearResults();
  void ReadFields();
  /// The price column of a level, or of its announced new price.
  double levelPrice(int level, bool announced) const;
  double net(double price) const;
  void fillLevels(const std::vector<Record>& promotions, const QStringList& levelNames);
  void fillSpecialPrices(const std::vector<Record>& promotions, const QStringList& levelNames);
};
