#pragma once

#include <QStringList>

/// Carries out one command line of kalvetra-setup, given without the program's name, and returns
/// what to print. Throws an Error for a line that is wrong or cannot be carried out.
QString RunSetupCommand(const QStringList& arguments);
