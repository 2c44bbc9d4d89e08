// Delta rows written by hand, as a client that skips our client code would
// send them: the server tests apply them straight through the providers.
#pragma once

#include "platform/data/DataPacket.h"

#include <QVariant>
#include <utility>
#include <vector>

// A new row: every non-null value counts as given.
inline TDeltaRow inserted(uint32_t id, const std::vector<QVariant>& values) {
  TDeltaRow r;
  r.RowId = id;
  r.Status = TUpdateStatus::usInserted;
  r.Old.resize(values.size());
  r.New = values;
  r.Changed.assign(values.size(), 0);
  for (size_t i = 0; i < values.size(); ++i)
    r.Changed[i] = values[i].isNull() ? 0 : 1;
  return r;
}

// A modified row: the old values given, the changes by column index.
inline TDeltaRow modified(uint32_t id, std::vector<QVariant> old, const std::vector<std::pair<int, QVariant>>& changes) {
  TDeltaRow r;
  r.RowId = id;
  r.Status = TUpdateStatus::usModified;
  r.New.resize(old.size());
  r.Changed.assign(old.size(), 0);
  r.Old = std::move(old);
  for (const auto& [col, v] : changes) {
    r.New[size_t(col)] = v;
    r.Changed[size_t(col)] = 1;
  }
  return r;
}

inline TDeltaRow deleted(uint32_t id, std::vector<QVariant> old) {
  TDeltaRow r;
  r.RowId = id;
  r.Status = TUpdateStatus::usDeleted;
  r.Old = std::move(old);
  return r;
}
