// .EAR records as the older system writes them, for the tests of its import
// and preview.
#pragma once

#include "client/AccHU.h"

#include <QByteArray>
#include <QtEndian>
#include <algorithm>

// One record; the description is stored reversed. lengthByte: what the
// record claims its description's length is (default: the real one).
inline QByteArray EARTestRecord(int64_t acc, int32_t cc, int64_t amount, quint8 side, const QByteArray& desc,
                                int lengthByte = -1) {
  QByteArray r(EARRecordSize, '\0');
  qToLittleEndian<qint64>(acc, r.data());
  qToLittleEndian<qint32>(cc, r.data() + 8);
  qToLittleEndian<qint64>(amount, r.data() + 12);
  r[20] = char(side);
  QByteArray stored(desc);
  std::reverse(stored.begin(), stored.end());
  r[21] = char(lengthByte >= 0 ? lengthByte : stored.size());
  r.replace(22, stored.size(), stored);
  r.truncate(EARRecordSize);
  return r;
}
