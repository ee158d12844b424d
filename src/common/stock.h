#pragma once

#include "platform/base/value.h"

inline constexpr Key kAllStores = 0;
/// In place of a kind of stock (NELEGALIZ): every kind.
inline constexpr auto kAllStockKinds = "K";

/// How much of the goods the store holds.
double GetStockBalance(Key goods, Key store, const QString& nelegaliz = kAllStockKinds);

enum class StockUpdate {
  Always = 0,
  /// A stock count made at or after the movement has the movement in it already.
  UnlessCounted = 1,
};

/// Changes the stock by a signed quantity, as part of the caller's unit of work.
void UpdateStockBalance(Key goods, Key store, StockUpdate mode, double quantity,
                        const QString& nelegaliz, Moment date);
