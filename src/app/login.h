#pragma once

#include <QString>
#include <vector>

#include "platform/base/value.h"

/// An entry of the login list.
struct DatabaseEntry {
  QString name;
  QString path;
};

/// The seat's databases in alphabetical order. A seat without a list gets the usual first entry.
std::vector<DatabaseEntry> LoadDatabaseList();

/// Connects to the database, checks the user's name and password, and loads the user's own
/// settings. Throws a Refusal that names the login dialog's control to correct.
void LogIn(const QString& databasePath, const QString& userName, const QString& password);

/// Opens this run's row in O_LOGON. A failure does not stop the login, and gives the key 0.
Key WriteLogon(const QString& userName);
/// Closes the row with "OK", or with the error that ended the run.
void WriteLogoff(Key logon, const QString& outcome);
