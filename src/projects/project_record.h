#pragma once

#include "common/change_log.h"

/// Throws a Refusal, naming the control to correct, for a project that may not be saved: one
/// without a date from 02.01.1900 on, a number, a name, a client or a stage, or with the number of
/// another project.
void CheckProject(const Dataset& project);

/// The stored number and date of the current project, under which its notes and specification
/// rows are logged.
LogEntry ProjectLogEntry(const Dataset& project);
/// The stored date of the current project, whose lock bars changes to its notes and rows.
std::optional<Moment> ProjectDay(const Dataset& project);

/// Deletes the project's own row and logs it; its notes and specification rows stay. A project
/// that still has products is not deleted, since they would be left in production without it.
void DeleteProject(const LogEntry& entry);

/// The number of a copy: the source's, cut so that "-KOPIJA" fits after it.
QString CopyNumber(const QString& source);

/// Copies the project with all of its specification rows, and logs each new row; its notes and
/// products are not copied. All or nothing. Returns the copy's key.
Key CopyProject(Key source);
