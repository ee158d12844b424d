#pragma once

#include "platform/base/value.h"

/// Copies the product into its project as a new product, with every work in order and each work's
/// materials, and logs each new row; its time records and plan rows are not copied. The copy's
/// house name has "-KOPIJA" after the source's, cut to fit, it keeps the source's hand-over,
/// release, dates and audit columns, and its works start with no control state, pictures or planned
/// start. Each copied work's predecessors are the copies of the source's predecessors among its
/// product's works; others are dropped. All or nothing: a column that cannot take its value fails
/// the copy. Returns the copy's key.
Key CopyProduct(Key source);
