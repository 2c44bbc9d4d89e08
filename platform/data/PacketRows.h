// Bulk helpers of the data packets for the data layer's own fillers.
#pragma once

#include "platform/data/DataPacket.h"

// Takes the rows of a table of the same column types (no dataset columns)
// into an empty one, leaving the source without rows; EPacketError when the
// columns differ or the target has rows.
void AdoptPacketRows(TPacketTable& target, TPacketTable&& source);

// Appends the rows of a table of the detail's column types (no dataset
// columns) to the details of the master's last row, leaving the source
// without rows; EPacketError when the columns differ, ERangeError without a
// master row or when the column is no dataset column.
void AppendDetailPacketRows(TPacketTable& master, int col, TPacketTable&& rows);

// Drops the rows from the given count on, of a table without dataset
// columns; the rows kept are as they were, their bytes as AppendRow left
// them. ERangeError for a count beyond the rows; EPacketError for a table
// with dataset columns.
void TruncatePacketRows(TPacketTable& t, int rows);

// The integer when it fits the range of the integer type; ERangeError
// otherwise. Types other than small integers, words and integers take any.
int64_t CheckedInteger(TFieldType t, int64_t v);

// The meta-type of which FieldVariant gives every value back as it is for
// the field type (UnknownType: a value of that type is checked or refused).
int FieldHeldMetaType(TFieldType t);
