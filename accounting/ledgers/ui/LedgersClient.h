// The transaction reports' screens in the program (ui/main/ClientModule.h):
// the definitions of the ledgers, journals, date and due-date ledgers, the
// instrument analyses, mean-date worksheets, the set reports, the voucher
// summary and the description search, with the main window's commands of
// each and the set analyses' designer pages and definition kinds.
#pragma once

void RegisterLedgersClient();
