#pragma once

#include <QWidget>

#include "platform/base/value.h"

// The reports of one product, which the products window prints. Each report belongs to the owner
// and is made once.

/// Shows the QR label of the product in a preview.
void PreviewProductQrLabel(QWidget* owner, Key product);
/// Shows what making the product costs in a preview, and writes its spreadsheet copy.
void PreviewProductionCosts(QWidget* owner, Key product);
