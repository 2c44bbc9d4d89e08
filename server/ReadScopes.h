// The tables whose rows the statements a client wrote read only within the
// caller's scopes (platform/db/DbReadScope.h), with the rule of each, and the
// tables with a department or owner column that every client reads whole on
// purpose. The scope values come from the rights evaluator
// (TAccRequestEval::FillReadScope, client/AccRequestEval.h). A table that
// holds documents is registered here by the work that creates it.
#pragma once

class DbConnection;
class TRequestEval;

namespace ServerReadScopes {

// Registers the system's tables; every server module calls it.
void registerTables();

// The fiscal year a new session works in: the year of the latest voucher
// (the books' first year when there is none), as the client's login
// chooses it. Read on the server's own connection.
void SetSessionYear(TRequestEval& eval, DbConnection& conn);

}  // namespace ServerReadScopes
