// The inventory transaction reports' client module: the reports'
// definition module, made with the other definition modules.
#pragma once

void RegisterInvReportsClient();
