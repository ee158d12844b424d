#pragma once

#include "platform/data/dataset.h"

// A goods row has up to seven articles, codes and barcodes, besides the barcodes of its box, its
// large box and its pallet.

/// An article whose 13th character is "?" as its first 12 characters and their EAN-13 check digit,
/// when those are digits; anything after the 13th character is dropped. Any other text, among it
/// an article with letters, which is no barcode, comes back as it is.
QString Ean13WithCheckDigit(const QString& article);

/// Whether the article, of 12 or 13 digits, is a barcode with a wrong check digit. 12 digits are
/// read with a "0" before them.
bool HasWrongCheckDigit(const QString& article);

/// Whether a goods row has this first article.
bool IsFirstArticleTaken(const QString& article);

/// Whether the articles of the goods being edited clash with other goods rows, which the user is
/// shown: a first article that another row has as its first clashes; another article that
/// another row has among its articles or barcodes clashes unless the user lets it.
bool CheckDuplicateArticles(const Dataset& goods);
