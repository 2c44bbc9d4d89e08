// A cursor's text cells as the database holds them, UTF-8, for a reader
// that stores texts in its own form (the provider's packing, UTF-16):
// reading them as DbValue builds a string for every cell only for the
// reader to copy it and let it go. A backend whose cursor keeps its texts
// as UTF-8 offers this beside DbCursor; a reader asks once per cursor:
//
//   const auto* cells = dynamic_cast<const DbUtf8Cells*>(cursor.get());
//   QByteArrayView text;
//   bool isNull = false;
//   if (cells && cells->utf8Text(i, text, isNull)) ...  // else cursor->value(i)
#pragma once

#include <QByteArrayView>

class DbUtf8Cells {
 public:
  // The current row's value of column i: true, with isNull set, for a null
  // and for a text that value(i) would give as the same text, its bytes in
  // `text` until the cursor moves. False for any other value (a number, a
  // blob, a date column's text) and off the rows: the caller then reads
  // value(i).
  virtual bool utf8Text(int i, QByteArrayView& text, bool& isNull) const = 0;

 protected:
  ~DbUtf8Cells() = default;
};
