#pragma once

#include "common/picture_list.h"
#include "platform/base/value.h"

QStringList ReadWorkPictures(Key work);
/// Stores the list; an empty one as no pictures at all.
void SaveWorkPictures(Key work, const QStringList& paths);

/// Whether the path can stand in the list: a bar would split it.
bool IsStorablePicturePath(const QString& path);
/// Whether the path names a PNG or JPG file that is there.
bool IsViewablePicture(const QString& path);
