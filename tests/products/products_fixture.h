#pragma once

#include <QTableView>

#include "catalogue/catalogue_picker.h"
#include "products/ui/produkti.h"
#include "support/window_test.h"

/// The sample shop's products window. Its products 101 to 112 are those of the projects 101 to
/// 104; each has the five works of the catalogue, 201 to 205, whose keys are the product's key
/// followed by the step, each after the one before. Those of the days before yesterday are
/// accepted, yesterday's are under control (step 4), refused (step 3) or clocked (the others),
/// and product 112 is still being planned.
class ProductsWindow : public WindowTest {
 protected:
  ProductsWindow() : WindowTest(Shop::Sample) {}

  TProdukti& open() { return use(Ensure(Produkti, owner())); }
  TProdukti& restart() {
    endProgram();
    return open();
  }

  /// Opens the window on the works of the product in this row of the list.
  void openWorks(int productRow) {
    open();
    clickRow("grdZQ_O_PRODUKTS", productRow);
    choose("pgProdukti", "Darbi un materiāli");
  }

  /// Picks the first goods that the catalogue finds by the text.
  void pick(const QString& button, const QString& search) {
    PickFromCatalogue(*this, button, search);
  }

  /// A product of project 104 at station 104, not handed over, with no works.
  Key product(const QString& house, Key kind = 402) {
    return insert("O_ZQ_PRODUKTS", {{"ISZQPASUTHD", 104},
                                    {"ISNODALA", 104},
                                    {"ISPRODUKTS", kind},
                                    {"GNOS_MAJA", house},
                                    {"STATUSS", 0}});
  }
  /// The colour of each row's text, "" where it is the usual one.
  QStringList colours(const QString& grid) {
    const QAbstractItemModel& model = *control<QTableView>(grid).model();
    QStringList found;
    for (int row = 0; row < model.rowCount(); ++row) {
      const QVariant colour = model.index(row, 0).data(Qt::ForegroundRole);
      found << (colour.isValid() ? colour.value<QColor>().name() : QString{});
    }
    return found;
  }

  Key work(Key product, Key goods, const QString& predecessors = {}) {
    return insert("O_ZQ_DARBI",
                  {{"ISZQPRODUKTS", product},
                   {"ISPRECE", goods},
                   {"ISPARENT_LIST", predecessors.isEmpty() ? Value{} : predecessors}});
  }
};
