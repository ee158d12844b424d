#include "products/ui/materialu_list.h"

#include "common/main_form_dati.h"
#include "platform/ui/layout.h"

TMaterialuList::TMaterialuList(QWidget* owner)
    : Form(owner, "Materiālu saraksts", Kind::Dialog), qMaterialuList(Db()) {
  resize(520, 420);
  setLayout(Column{Grow(grdMaterialuList), Row{Stretch{}, btClose}});
  grdMaterialuList->setColumns(qMaterialuList,
                               {{"MATERIALS", "Materiāls", 360}, {"DAUDZUMS", "Daudzums", 100}});
  onClick(btClose, &Form::close);
}

void TMaterialuList::FormShow() {
  qMaterialuList.open(
      "SELECT O_ZQ_MATERIALI.DAUDZUMS, N_KLPREC.GNOS MATERIALS "
      "FROM O_ZQ_DARBI, O_ZQ_MATERIALI, N_KLPREC "
      "WHERE O_ZQ_DARBI.ISZQPRODUKTS = :ISZQPRODUKTS "
      "AND O_ZQ_DARBI.ISN = O_ZQ_MATERIALI.ISZQDARBI AND O_ZQ_MATERIALI.ISPRECE = N_KLPREC.ISN "
      "ORDER BY N_KLPREC.GNOS COLLATE LV",
      {{"ISZQPRODUKTS", ProductIsn}});
}
