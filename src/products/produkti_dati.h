#pragma once

#include <QObject>
#include <QPointer>

#include "common/main_form_dati.h"
#include "platform/data/dataset.h"

/// How far a product's works have come.
enum class ProductionState { Planning, HandedOver, Started, Finished };
/// What a work's row shows of it: its Statuss.
enum class WorkState { NotStarted = 1, Started = 2, Accepted = 3 };

/// "Plānošanā", "Nodots ražošanā", "Uzsākts ražot" or "Pabeigts ražot".
QString ProductionStateText(ProductionState state);
/// "Nav uzsākts", "Uzsākts" or "Pabeigts".
QString WorkStateText(WorkState state);

/// The datasets of the products window: the products of every project, the works of the current
/// product and the materials of the current work, each edited in place and writing only its own
/// table. What the lists show of the time records is read with them, in one statement each.
///
/// A product's row has the calculated fields UzsaktsRazot and PabeigtsRazot, the days on which its
/// first time record began and, once none of its works is unaccepted, its last one ended; and
/// ShStatuss. A work's row has Cilvekstundas (workers times hours), Statuss and ShStatuss.
class TProduktiDati : public QObject {
 public:
  explicit TProduktiDati(QObject* owner);

  /// A product whose station, catalogue product or its group is gone is not listed.
  void openProducts(const QString& order);
  /// A work whose catalogue work or its group is gone is not listed.
  void openWorks(Key product, const QString& order);
  /// A material whose catalogue row is gone is not listed.
  void openMaterials(Key work, const QString& order);

  /// The projects, by name.
  static std::vector<Record> Projects();

  Dataset O_ZQ_PRODUKTS{Db(), "O_ZQ_PRODUKTS"};
  Dataset O_ZQ_DARBI{Db(), "O_ZQ_DARBI"};
  Dataset O_ZQ_MATERIALI{Db(), "O_ZQ_MATERIALI"};
};

inline QPointer<TProduktiDati> ProduktiDati;
