#include "shopfloor/transfer_waybill.h"

#include <thread>

#include "common/change_log.h"
#include "common/main_form_dati.h"
#include "common/stock.h"
#include "platform/seat/clock.h"
#include "shopfloor/goods_item.h"

namespace {

constexpr int kAttempts = 5;
constexpr auto kWaitAfterFailure = 1000ms;
constexpr int kWaybillNoLength = 15;

/// Runs the insert until it gets through; after the last failed attempt, logs the failure and
/// throws. The wait blocks the seat on purpose: nothing else may run inside the caller's work.
Key InsertWithAttempts(const std::function<Key()>& insert, const LogEntry& failureEntry,
                       const QString& routine, const QString& failureText) {
  for (int attempt = 1;; ++attempt) {
    try {
      return insert();
    } catch (const Error& error) {
      std::this_thread::sleep_for(kWaitAfterFailure);
      if (attempt == kAttempts) {
        LogEntry entry = failureEntry;
        entry.note += MessageOf(error);
        LogRecordChange(entry);
        throw WaybillFailure{routine, failureText + '\n' + MessageOf(error)};
      }
    }
  }
}

/// The sale price of the line without VAT, by the goods' price list; the writer's own price when
/// it gives one, and when the list has no usable price there.
double SalePriceOf(const TO_parpavTable& writer, TN_klprecInfo& goods) {
  if (writer.SalePrice != 0 || writer.SalePriceGiven || writer.PriceListNo < 1) {
    return writer.SalePrice;
  }
  goods.PriceDate = Today();
  goods.FillPriceList();
  const auto index = static_cast<size_t>(writer.PriceListNo - 1);
  if (index >= goods.PriceList.size()) return writer.SalePrice;
  const PriceLine& line = goods.PriceList[index];
  // A level that the user may not use has no price to pass on.
  if (line.forbidden || !line.label.isEmpty()) return writer.SalePrice;
  return line.price / (1 + goods.Vat / 100);
}

}  // namespace

TO_parpavTable::TO_parpavTable()
    : SenderDetailsIsn(Db().value("SELECT FIRST 1 PARVREKVIZITIFROM FROM N_ISI2").toInt()) {}

void TO_parpavTable::O_PARPAVInsert() {
  WaybillNo = WaybillNo.left(kWaybillNoLength);
  HeaderIsn = 0;
  HeaderIsn = InsertWithAttempts(
      [this] {
        return Db()
            .value(
                "INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, NELEGALIZ, FUS_EXPORT, DATUMS, "
                "NR_PAVADZ, PZ_SERIJA, PASUT_NR, ISMASINA, DARIJUMAVEIDS, REKVIZITIFROM) "
                "VALUES (:ISNODALANO, :ISNODALAUZ, 'F', 'F', :DATUMS, :NR_PAVADZ, :PZ_SERIJA, "
                ":PASUT_NR, :ISMASINA, :DARIJUMAVEIDS, :REKVIZITIFROM) RETURNING ISN",
                {{"ISNODALANO", FromStore},
                 {"ISNODALAUZ", ToStore},
                 {"DATUMS", WaybillDate},
                 {"NR_PAVADZ", WaybillNo},
                 {"PZ_SERIJA", SeriesText},
                 {"PASUT_NR", OrderNo},
                 {"ISMASINA", VehicleIsn},
                 {"DARIJUMAVEIDS", DealKind},
                 {"REKVIZITIFROM", SenderDetailsIsn}})
            .toInt();
      },
      {.action = LogAction::Failed,
       .number = WaybillNo,
       .table = "O_PARPAV",
       .date = WaybillDate,
       .note = "Kļūda pie O_PARPAVInsert="},
      "TO_parpavTable::O_PARPAVInsert", "Neizdevās izveidot pārvietošanas pavadzīmi !!!");
  LogRecordChange({.action = LogAction::New,
                   .number = WaybillNo,
                   .table = "O_PARPAV",
                   .date = WaybillDate,
                   .key = HeaderIsn,
                   .note = LogNote});
}

void TO_parpavTable::O_PARPRCInsert() {
  if (HeaderIsn == 0) throw Error{"Nav izveidota pārvietošanas pavadzīmes galva !!!"};

  std::unique_ptr<TN_klprecInfo> goods;
  if (GoodsIsn != 0) {
    goods = std::make_unique<TN_klprecInfo>(GoodsIsn);
  } else if (Article2.isEmpty()) {
    goods = std::make_unique<TN_klprecInfo>(Article, FindBy::Article);
  } else {
    goods = std::make_unique<TN_klprecInfo>(Article, Article2, FindBy::Article);
  }
  if (goods->GoodsIsn == 0) {
    goods->Article = Article;
    goods->Article2 = Article2;
    goods->GoodsName = GoodsName;
    goods->Vat = NewGoodsVat;
    goods->GoodsUnit = GoodsUnit;
    goods->N_KLPRECInsert();
  }
  const double salePrice = SalePriceOf(*this, *goods);
  const Key certificate = CertificateIsn != 0          ? CertificateIsn
                          : goods->CertificateIsn != 0 ? goods->CertificateIsn
                                                       : 1;
  LineIsn = 0;
  LineIsn = InsertWithAttempts(
      [&] {
        return Db()
            .value(
                "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, PARD_CENA, CENA, DAUDZUMS, NODOKLIS, "
                "ISSERTIF, PRECKOMENT) VALUES (:ISPARVPAV, :ISPRECE, :PARD_CENA, :CENA, "
                ":DAUDZUMS, :NODOKLIS, :ISSERTIF, :PRECKOMENT) RETURNING ISN",
                {{"ISPARVPAV", HeaderIsn},
                 {"ISPRECE", goods->GoodsIsn},
                 {"PARD_CENA", salePrice},
                 {"CENA", CostPrice},
                 {"DAUDZUMS", Quantity},
                 {"NODOKLIS", goods->Vat},
                 {"ISSERTIF", certificate},
                 {"PRECKOMENT", LineComment}})
            .toInt();
      },
      {.action = LogAction::Failed,
       .number = WaybillNo,
       .table = "O_PARPRC",
       .date = WaybillDate,
       .note = "Kļūda pie O_PARPRCInsert=",
       .goods = goods->GoodsIsn},
      "TO_parpavTable::O_PARPRCInsert", "Neizdevās ievietot preci pārvietošanas pavadzīmē !!!");
  LogRecordChange({.action = LogAction::New,
                   .number = WaybillNo,
                   .table = "O_PARPRC",
                   .date = WaybillDate,
                   .key = LineIsn,
                   .note = LogNote,
                   .goods = goods->GoodsIsn});

  if (!UpdateStock) return;
  const QString kind = Unlegalized ? "T" : "F";
  UpdateStockBalance(goods->GoodsIsn, FromStore, StockUpdate::UnlessCounted, -Quantity, kind,
                     WaybillDate);
  UpdateStockBalance(goods->GoodsIsn, ToStore, StockUpdate::UnlessCounted, Quantity, kind,
                     WaybillDate);
}
