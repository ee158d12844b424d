#pragma once

#include <QString>

#include "platform/db/connection.h"

/// Makes the shop's database with what it needs for a first login, and the second database beside
/// it unless that exists. Refuses a path that is taken. Needs MainFormDati, and leaves it open on
/// the new database.
void CreateShopDatabase(const QString& path, Encoding encoding = Encoding::Utf8);

/// Fills the open, new database with the sample shop, dated around today, and places the pictures
/// of its works beside it.
void LoadSampleShop();

/// Runs one of the scripts of the folder "db", with today's date as :TODAY.
void RunScript(Connection& db, const QString& name);
