#pragma once

#include <QString>

#include "platform/base/value.h"

/// Whether a client other than `client`, or a branch other than `branch` of any client, has this
/// code. The holders are listed in `holders`, "client-branch" one a line, at most 21 of them. An
/// empty code is never held.
bool FindClientsWithSameCode(Key client, Key branch, const QString& code, QString& holders);

/// The name of another client with this registration number; empty when there is none, and for an
/// empty number.
QString FindClientWithSameRegNr(Key client, const QString& regNr);

/// One more than the highest code that is a whole number, and at least 2.
QString NextFreeClientCode();

/// A code is what comes before its first "=".
QString CodeBeforeEquals(const QString& typed);
