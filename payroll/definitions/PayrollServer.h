// The payroll definitions' server side: one registration hands the server
// module what it answers (request 261, the exclusive use of the field
// definitions), the rule that refuses a write of a definition table from a
// session without its edit lock, and the definition tables' read scopes.
#pragma once

void RegisterPayrollServer();
