// The stock-taking module of the server: the rules of the sheets' tables
// and of the tables they lean on, with the caller's edit lock.
#pragma once

void RegisterInvCntServer();
