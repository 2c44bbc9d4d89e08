// The server's answers to the administration tool's upgrade and schema
// check requests (client/UpgradeRequests.h), on a connection of their own to
// the database the server lists. Only an administrator is answered; while an
// upgrade runs the database is closed to other sessions, as request 13
// closes it.
#pragma once

class TOrvaVQSrvDM;

void RegisterUpgradeRequests(TOrvaVQSrvDM& dm);
