#pragma once

#include "common/change_log.h"

/// Throws a Refusal, naming the control to correct, for a product that may not be saved: one
/// without a project, a catalogue product or a station, or one handed over to production without
/// a date or on a Saturday, a Sunday or a holiday.
void CheckProduct(const Dataset& product);

/// The name and the goods group of a catalogue product, as PRECE and TIPS.
Record CatalogueProduct(Key goods);

/// Gives the product's unaccepted works the planned starts that the work plan holds for them now.
/// Works without a plan row keep theirs.
void RefreshPlanStart(Key product);

/// Deletes the product with its works and their materials, and logs it, all or nothing. Their
/// time records and plan rows stay.
void DeleteProduct(const LogEntry& entry);
