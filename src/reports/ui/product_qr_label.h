#pragma once

#include "reports/ui/report_form.h"

/// The label of one product: the company's logo, a QR code that names the product and its
/// project, and under it the project, the product, the house and the address. The code is also
/// left in "QR_Produkts.bmp" in the user's export folder.
class TPrQRProdukts : public ReportForm {
 public:
  explicit TPrQRProdukts(QObject* owner);

  Key ProductIsn = 0;

  /// What the code says of the product's row, a line each ended by a line feed; the house only
  /// when there is one.
  static QString LabelText(const Record& product);

 private:
  Params params() const override { return {{"ISN", ProductIsn}}; }
  void shape(Report& report) override;
  /// Throws an Error, and nothing prints, when the product is gone or its code cannot be made.
  void start(const std::vector<Record>& rows) override;

  QImage logo_;
  QImage code_;
};

inline QPointer<TPrQRProdukts> PrQRProdukts;
