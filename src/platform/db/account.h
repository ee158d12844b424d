#pragma once

#include <QString>

/// The account with which a seat logs in to the database server.
struct Account {
  QString user = "SYSDBA";
  QString password;
};
