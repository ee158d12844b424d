#pragma once

#include <QWidget>

#include "platform/base/value.h"

/// Shows the specification of the product of the project in a preview, and writes its
/// spreadsheet copy. The report belongs to the owner, and is made once.
void PreviewSpecification(QWidget* owner, Key project, Key product);
