#include "products/materials.h"

#include "common/main_form_dati.h"
#include "common/prices.h"

void CheckMaterial(const Dataset& material) {
  if (material["ISZQDARBI"].toInt() == 0) {
    throw Refusal{"Nav ievadīts darbs, kam piesaistīt materiālu !!!", "btMaterials"};
  }
  if (material["ISPRECE"].toInt() == 0) throw Refusal{"Nav izvēlēts materiāls !!!", "btMaterials"};
  if (material["DAUDZUMS"].toDouble() == 0) {
    throw Refusal{"Nav ievadīts daudzums !!!", "DAUDZUMS"};
  }
}

Record CatalogueMaterial(Key goods) {
  Record row = Db().row(
      "SELECT N_KLPREC.GNOS, N_KLPREC.MERVIENIBA, N_KLPREC.PARDCENA1 CENA, N_KLPREC.NODOKLIS "
      "FROM N_KLPREC WHERE N_KLPREC.ISN = :ISN",
      {{"ISN", goods}});
  if (row) {
    const size_t price = row.fields().indexOf("CENA");
    row.setAt(price, PriceWithoutVat(row.at(price).toDouble(), row["NODOKLIS"].toDouble()));
  }
  return row;
}
