#pragma once

#include <QString>
#include <functional>

#include "platform/db/connection.h"

/// Makes the shop's database with what it needs for a first login, and the second database beside
/// it unless that exists, then fills it (with the sample shop, say). Refuses a path that is taken.
/// Needs MainFormDati, and leaves it open on the new database. When any of it fails the new
/// database goes again, so that the command may be given again.
void CreateShopDatabase(const QString& path, Encoding encoding = Encoding::Utf8,
                        const std::function<void()>& fill = {});

/// Fills the open, new database with the sample shop, dated around today, and places the pictures
/// of its works beside it.
void LoadSampleShop();

/// Runs one of the scripts of the folder "db", with today's date as :TODAY.
void RunScript(Connection& db, const QString& name);
