#pragma once

#include "platform/base/value.h"

enum class MaterialMove {
  /// From the base store to the product's station, at the first start of the work.
  AtStart,
  /// From the station to the main department, when the work is sent to control.
  AtControl,
};

/// Moves the work's materials as one transfer waybill, all or nothing, inside the caller's unit of
/// work. A line that the giving store lacks is skipped, and said so once the work is committed.
///
/// At the start it moves only while nobody has clocked the work, and keeps another seat from
/// starting it meanwhile. At control it moves only what no earlier waybill of the work has taken
/// to the main department.
void MoveWorkMaterials(Key work, MaterialMove move);
