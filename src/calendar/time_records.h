#pragma once

#include <vector>

#include "calendar/shop_hours.h"
#include "platform/base/value.h"
#include "platform/seat/clock.h"

/// The stretches of working time of a time record, in order; never empty. The record is cut at
/// every non-working period that begins after its start, and an end inside a break moves back to
/// the break's start. A record that begins inside a break keeps that time, and a record that begins
/// exactly where a break begins starts after it. Cuts of no length are dropped, but the last piece
/// is kept even when it has none. An end before the start is taken as the start.
std::vector<Span> SplitIntoWorkingPieces(const ShopHours& hours, Moment start, Moment end);

/// Closes the worker's open time record of the work at `end`, split into working pieces: the open
/// row becomes the first piece and every further piece a row of its own, with the same worker,
/// team, station and work and the audit columns of this closing. All of it or nothing, as part of
/// the caller's unit of work if there is one.
///
/// Returns false, and writes nothing, when the worker has no open record of the work, also when
/// another seat closed it first. Of several open records it closes the oldest.
bool StopTimeRecord(Key worker, Key work, Moment end = Now());
