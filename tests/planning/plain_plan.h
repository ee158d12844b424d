#pragma once

/// The recalculation of the work plan done step by step, a statement for every question, exactly
/// as the scheduler's rules read. The scheduler must write the very same rows.
void PlainRecalculateWorkPlan();
