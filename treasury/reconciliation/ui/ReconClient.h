// Bank reconciliation in the program: its definition module, made at
// start-up with the others.
#pragma once

void RegisterReconClient();
