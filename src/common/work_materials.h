#pragma once

#include <QString>
#include <set>
#include <vector>

#include "platform/base/value.h"

// With stock control on, a work's materials leave the base store for its product's station at the
// first start of the work, and go on from the station to the main department when it is sent to
// control.

enum class StoreFlag {
  /// BAZE_FLAG: the store that materials are issued from.
  Base,
  /// GALV_NODALA: the store that receives them at control.
  MainDepartment,
};
/// The first store that carries the flag; 0 when none does.
Key FindStore(StoreFlag flag);

/// One material line of a work, with what a move needs of its goods.
struct MaterialLine {
  /// The station of the work's product.
  Key station = 0;
  Key goods = 0;
  double quantity = 0;
  /// A service has no stock.
  bool isService = false;
  QString article;
  QString name;
};
/// The work's material lines whose product and goods exist, in the order they were entered.
std::vector<MaterialLine> WorkMaterialLines(Key work);

/// Whether anybody has ever clocked the work.
bool IsWorkStarted(Key work);

/// Whether the work's materials may be issued: the base store holds each of its goods, lines of
/// the same goods added up. Services always pass. A started work had its materials issued then.
bool CheckWorkMaterials(Key work);

/// The works of the plan (O_ZQ_DARBUPLANS) that CheckWorkMaterials refuses, given the base store
/// that it finds: one statement for all of them, so that a list of the plan tests no work alone.
std::set<Key> PlannedWorksShortOfMaterials(Key baseStore);

/// Whether the quantity is more than the stock, disregarding the dust that sums of doubles leave.
bool Exceeds(double quantity, double stock);
