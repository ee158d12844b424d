#include "shopfloor/goods_item.h"

#include <QStringList>

#include "common/main_form_dati.h"
#include "common/reserved_rows.h"
#include "common/rights.h"
#include "platform/db/sql_text.h"
#include "platform/seat/clock.h"

namespace {

/// The right to create goods.
constexpr auto kGoodsRight = "00";

QString GoodsSelect() {
  QStringList columns{"ISN", "GNOS", "LITRAZA", "NEWCENDAT"};
  for (int level = 1; level <= kPriceLevels; ++level) columns << QString{"PARDCENA%1"}.arg(level);
  for (int level = 1; level <= kPriceLevels; ++level) columns << QString{"NEWCENA%1"}.arg(level);
  columns << QStringList{"NODOKLIS",   "PAKALPOJ",    "ISSERTIF1", "ARTIKULS",  "ISPRGRUPA",
                         "PIECEN1",    "ARTIKULI_N",  "ARTIKULS6", "ARTIKULS7", "NERIEPCENUUSER",
                         "NEWIEPCENA", "PVN_REVERSS", "SKKASTE"};
  return "SELECT FIRST 1 " + columns.join(", ") + " FROM N_KLPREC";
}

/// The article in any of the article columns.
QString AnyArticle(const QString& parameter, bool inArticleList) {
  const QString text = WideParameter(parameter);
  QStringList tests{"ARTIKULS = " + text};
  for (int column = 2; column <= 7; ++column) tests << QString{"ARTIKULS%1 = "}.arg(column) + text;
  if (inArticleList) tests << "ARTIKULI_N CONTAINING " + text;
  return '(' + tests.join(" OR ") + ')';
}

/// The first client with the value in one of the columns, or the reserved row.
Key ClientBy(const QStringList& columns, const QString& value) {
  QStringList tests;
  for (const QString& column : columns) tests << column + " = " + WideParameter("VALUE");
  const Key client =
      Db().value("SELECT FIRST 1 ISN FROM N_KLIENT WHERE " + tests.join(" OR "), {{"VALUE", value}})
          .toInt();
  return client < 1 ? kReservedRow : client;
}

}  // namespace

TN_klprecInfo::TN_klprecInfo(Key goods) : GoodsIsn(goods) { ReadByIsn(); }

TN_klprecInfo::TN_klprecInfo(const QString& text, FindBy mode) {
  if (mode == FindBy::Article) {
    open(" WHERE " + AnyArticle("ARTIKULS", true), {{"ARTIKULS", text}});
  } else {
    open(" WHERE GNOS = " + WideParameter("GNOS"), {{"GNOS", text}});
  }
}

TN_klprecInfo::TN_klprecInfo(const QString& article, const QString& article2, FindBy mode) {
  if (mode != FindBy::Article) {
    open(" WHERE GNOS = " + WideParameter("GNOS"), {{"GNOS", article}});
    return;
  }
  QStringList groups;
  if (!article.isEmpty()) groups << AnyArticle("ARTIKULS", false);
  if (!article2.isEmpty()) groups << AnyArticle("ARTIKULS8", false);
  if (groups.isEmpty()) groups << "1 = 0";
  open(" WHERE " + groups.join(" OR "), {{"ARTIKULS", article}, {"ARTIKULS8", article2}});
}

void TN_klprecInfo::open(const QString& condition, const Params& params) {
  GoodsQuery = Db().row(GoodsSelect() + condition, params);
  clearResults();
  ReadFields();
}

bool TN_klprecInfo::ReadByIsn() {
  open(" WHERE ISN = :ISN", {{"ISN", GoodsIsn}});
  return GoodsIsn != 0;
}

void TN_klprecInfo::clearResults() {
  PriceList.clear();
  ShowPriceLabels = false;
  NetPrices = false;
  PromoPrice = {};
  PromoOldPrice = {};
  PromoFrom.fill(kZeroDay);
  PromoTo.fill(kZeroDay);
}

void TN_klprecInfo::ReadFields() {
  const Record& row = GoodsQuery;
  GoodsIsn = row["ISN"].toInt();
  GoodsName = row["GNOS"].toText();
  Litraza = row["LITRAZA"].toDouble();
  const double vat = row["NODOKLIS"].toDouble();
  Vat = vat < 1 || vat > 100 ? 0 : vat;
  ServiceFlag = row["PAKALPOJ"].toText();
  CertificateIsn = row["ISSERTIF1"].toInt();
  Article = row["ARTIKULS"].toText();
  GroupIsn = row["ISPRGRUPA"].toInt();
  SalePrice1 = row["PARDCENA1"].toDouble();
  NewGoodsSalePrice1 = SalePrice1;
  PieCen1 = row["PIECEN1"].toDouble();
  ArticleList = row["ARTIKULI_N"].toText();
  Article6 = row["ARTIKULS6"].toText();
  Article7 = row["ARTIKULS7"].toText();
  NeriepcenuUser = row["NERIEPCENUUSER"].toText();
  NewPurchasePrice = row["NEWIEPCENA"].toDouble();
  VatReverse = static_cast<int>(row["PVN_REVERSS"].toDouble());
  BoxCount = row["SKKASTE"].toDouble();
}

void TN_klprecInfo::N_KLPRECInsert() {
  if (MayInsertGoods == -1) MayInsertGoods = CheckUserRight(kGoodsRight, Right::Add) ? 1 : 0;
  if (MayInsertGoods == 0) {
    GoodsIsn = kReservedRow;
    ReadByIsn();
    return;
  }
  const Key supplier = ClientBy({"PVNKODS", "REGNR"}, SupplierRegNo.left(15));
  const Key logistics = ClientBy({"IDKODS"}, LogisticsIdCode);
  GoodsIsn = Db().insert("N_KLPREC", {{"ARTIKULS", Article},
                                      {"ARTIKULS2", Article2},
                                      {"GNOS", GoodsName},
                                      {"ISPRGRUPA", GroupIsn == 0 ? kReservedRow : GroupIsn},
                                      {"NODOKLIS", Vat},
                                      {"MERVIENIBA", GoodsUnit},
                                      {"LITRAZA", Litraza},
                                      {"ISSERTIF1", 1},
                                      {"ARTIKULI_N", ArticleList},
                                      {"ARTIKULS6", Article6},
                                      {"ARTIKULS7", Article7},
                                      {"PARDCENA1", NewGoodsSalePrice1},
                                      {"SKKASTE", BoxCount},
                                      {"ISPRKLIENT", supplier},
                                      {"ISPRLOGISTIKA", logistics},
                                      {"IEVDAT", Now()},
                                      {"IEVKODS", MainFormDati->UserName.left(20)}});
  ReadByIsn();
}
