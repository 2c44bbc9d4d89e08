// The form definitions the ledgers ship: for each transaction report kind
// the row its settings preset names (the maker id), holding the master's
// header (code, name, period) and the lines grid; a list of one dataset
// (the journals, the voucher lines list and search) has its grid alone. The parts are resource
// files (shipped/); start-up registers them with the shipped definitions
// (server/ShippedDefinitions.h) under the module name "ledgers".
#pragma once

#include "server/ShippedDefinitions.h"

// A shipped form whose parts are resource files.
struct TShippedPartsForm {
  int Kind = 0;
  int OrvaId = 0;
  const char* Part = nullptr;  // the resource files' name: <Part>.MstHdr.dfm, <Part>.Det.dfm
  bool Header = true;          // false: no master, no <Part>.MstHdr.dfm
};
using TLedgerShippedForm = TShippedPartsForm;

// The definitions of a table of forms named "فرم استاندارد", their parts
// read from the resource folder `dir` (":/ledgersshipped"), which the
// library holding it has initialised; a missing part raises.
TShippedDefinitions ShippedPartsForms(const QVector<TShippedPartsForm>& table, const QString& dir);

// One row per shipped form, in registration order.
const QVector<TLedgerShippedForm>& LedgerShippedFormTable();
TShippedDefinitions LedgerShippedForms();
