#pragma once

#include <QString>

#include "common/key_set.h"

// The searches of the client list that ask the database. Neither asks for an order; the keys come
// as the database gives them.

/// The clients whose name holds the text, whatever its case.
Keys ClientsWithNameContaining(const QString& text);

/// The clients whose phones, bank account, contract number, registration or VAT number, addresses
/// or e-mail hold the text, and the clients of the branches whose phones hold it or whose code it
/// is. Phones, account and contract are compared with its first 30 characters, the numbers with
/// its first 15.
Keys ClientsWithDetail(const QString& text);
