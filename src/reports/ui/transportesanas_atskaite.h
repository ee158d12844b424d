#pragma once

#include "reports/ui/report_form.h"

/// "Transportēšanas atskaite": the transfer waybills of the period that carried a product of a
/// project to its site, a waybill's series holding the product row's key. Copied into
/// "TransportesanasAtskaite.XLSX".
class TPrTransportesanasAtskaite : public ReportForm {
 public:
  explicit TPrTransportesanasAtskaite(QObject* owner);

 private:
  Calculations calculations() const override;
};

inline QPointer<TPrTransportesanasAtskaite> PrTransportesanasAtskaite;
