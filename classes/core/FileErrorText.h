#pragma once
// Why a file could not be written, as the user is told (in the chosen
// language): the system's own error text goes to the log only.
#include <QFileDevice>
#include <QString>

// The reason of a failure of the kind: the disk full, no permission, no file
// can be made in that place; an empty text for a kind without its own.
QString fileErrorReason(QFileDevice::FileError kind);
