// The form definitions the ledgers ship: for each transaction report kind
// the row its settings preset names (the maker id), holding the master's
// header (code, name, period) and the lines grid. The parts are resource
// files (shipped/); start-up registers them with the shipped definitions
// (admin/ShippedDefinitions.h) under the module name "ledgers".
#pragma once

#include "admin/ShippedDefinitions.h"

struct TLedgerShippedForm {
  int Kind = 0;
  int OrvaId = 0;
  const char* Part = nullptr;  // the resource files' name: <Part>.MstHdr.dfm, <Part>.Det.dfm
};

// One row per shipped form, in registration order.
const QVector<TLedgerShippedForm>& LedgerShippedFormTable();
TShippedDefinitions LedgerShippedForms();
