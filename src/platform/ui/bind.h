#pragma once

// Bound editors. A bound control shows a field of the dataset's current row, takes input only
// while the row is being edited, and hands each change to the dataset as the user makes it. A
// control that the user never touched writes nothing, so an unset value stays NULL.

#include "platform/data/dataset.h"
#include "platform/ui/controls.h"
#include "platform/ui/date_edit.h"

/// Text no longer than its column, or a number shown by a FormatNumber mask. Emptied, it is NULL.
void Bind(QLineEdit* edit, Dataset& data, const QString& field, const QString& mask = {});
/// Shows the bound edit's field by another mask from now on.
void SetMask(QLineEdit* edit, const QString& mask);
void Bind(QPlainTextEdit* memo, Dataset& data, const QString& field);
/// Only shows the field.
void Bind(QLabel* label, Dataset& data, const QString& field, const QString& mask = {});
/// Writes 1 and 0 into a number column, "T" and "F" into a text column.
void Bind(QCheckBox* box, Dataset& data, const QString& field);
/// The field holds the chosen row's key.
void Bind(LookupBox* box, Dataset& data, const QString& field);
/// The field holds the box's text, typed or chosen.
void BindText(QComboBox* box, Dataset& data, const QString& field);
void Bind(RadioGroup* group, Dataset& data, const QString& field);
/// The field holds a day.
void Bind(DateEdit* date, Dataset& data, const QString& field);
/// The field holds a time on the zero day.
void Bind(TimeEdit* time, Dataset& data, const QString& field);
/// The field holds the day of the one picker plus the time of the other.
void Bind(DateEdit* date, TimeEdit* time, Dataset& data, const QString& field);
