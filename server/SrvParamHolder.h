// The server parameters shared by every module of the process: read under
// the shared lock at every call, read again from the machine's settings only
// when asked (at start and on request 25).
#pragma once

#include "client/OrvaUtils.h"

class TSrvParamHolder : public TSharedData {
 public:
  explicit TSrvParamHolder(const QString& keyPath) : Params(keyPath) {}
  // Reads the settings under the exclusive lock; nothing without a key.
  void Reload() {
    if (!Params.HasKey())
      return;
    WriteSection w(*this);
    Params.Load();
  }

  TServerParams Params;
};
