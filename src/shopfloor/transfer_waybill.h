#pragma once

#include <QString>

#include "platform/base/error.h"
#include "platform/base/value.h"

/// The waybill writer gave up. Its work is to be undone, and then the failure reported through
/// ShowError under the routine's name.
class WaybillFailure : public Error {
 public:
  WaybillFailure(QString routine, const QString& message)
      : Error(message), routine_(std::move(routine)) {}
  const QString& routine() const { return routine_; }

 private:
  QString routine_;
};

/// Writes one transfer waybill: a header that moves goods from one store to another, and its lines,
/// each priced from the goods record and, with UpdateStock, moving the stock of both stores. Every
/// row is logged. It runs in the caller's unit of work and commits nothing of its own.
///
/// An insert that fails is tried five times in all, a second apart; then the writer logs the
/// failure and throws a WaybillFailure.
class TO_parpavTable {
 public:
  TO_parpavTable();

  /// Writes the header; HeaderIsn holds its key.
  void O_PARPAVInsert();
  /// Writes one line under the header; LineIsn holds its key.
  void O_PARPRCInsert();

  // The header
  Key FromStore = 0;
  Key ToStore = 0;
  Key VehicleIsn = 0;
  Key SenderDetailsIsn = 0;
  Moment WaybillDate = kZeroDay;
  /// At most 15 characters are written.
  QString WaybillNo;
  QString SeriesText;
  QString OrderNo;
  QString DealKind;
  /// The note of the change-log entries of the header and its lines.
  QString LogNote;
  Key HeaderIsn = 0;

  // The next line. GoodsIsn 0 finds the goods by Article and Article2, or creates them.
  Key GoodsIsn = 0;
  QString Article;
  QString Article2;
  QString GoodsName;
  QString GoodsUnit;
  double NewGoodsVat = 0;
  /// 0: the goods' own certificate.
  Key CertificateIsn = 0;
  /// The line of the goods' price list, from 1, that gives the sale price; below 1 for SalePrice.
  int PriceListNo = -1;
  /// The sale price when it is not 0 or SalePriceGiven is set, and when the price list has none.
  double SalePrice = 0;
  bool SalePriceGiven = false;
  double CostPrice = 0;
  double Quantity = 0;
  QString LineComment;
  /// The kind of stock that the line moves: "T" when set.
  bool Unlegalized = false;
  bool UpdateStock = false;
  Key LineIsn = 0;
};
