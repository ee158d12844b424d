#pragma once

#include <QString>

/// Makes a shop far larger than any we serve, from a fixed seed and dated around today:
/// - 40 teams (keys from 101) of 5 workers (keys from 1001, which are their card codes too), each
///   team skilled in 5 of the 40 kinds of work; 20 stations (from 111) and the two stores (101,
///   102);
/// - 20,000 goods (from 101: the kinds of work, 200 kinds of product, materials) and 5,000 clients;
/// - 2,000 projects with 10,000 products of 10 chained works, each with two materials. The last
///   1,000 products are open, and 30 teams are at work on them; the plan is empty;
/// - 500,000 time records over three years, with stock, waybills and orders.
void MakeLargeShop(const QString& path);
