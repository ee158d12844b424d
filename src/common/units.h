#pragma once

#include <QStringList>

/// The units of measure that goods are offered: the list of the settings row, or, while that is
/// empty, the units that the goods have, which then become the settings row's list.
QStringList UpdateUnitsOfMeasure();
