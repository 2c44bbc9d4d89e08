// The client's side of the export methods' requests: a run's variables
// advanced and stored, a sales method copied on the server.
#pragma once

#include "fileio/TTMSExporter.h"

class TWExpVarComp;

// After a run has written its rows: the variables advance (an aggregate's
// total takes the value, a counter grows by one) and are stored in the
// method through request 281. Mode: 0 dBase, 1 text, 2 sales method.
// startedFrom, when given, is the stored text the run began with: the server
// then adds this run's advance to what is stored by the time it arrives,
// so that overlapping runs of one method each count.
void StoreExpVarsAfterRun(int key, int mode, TWExpVarComp& vars, const QString* startedFrom = nullptr);

// Copies the sales method and its lines under the next free code (request
// 314); answers that code.
int CopySalesExpDef(int salesExpDefKey);

// Copies a payroll method (dBase or text) and its lines under the next free
// code of its family (request 282); answers that code.
int CopyWExpDef(int expDefKey, bool isDBF);

// A sales method with its lines in their order, its variables read as
// variables only; raises SExpDefNotFound for a method that is gone.
TTTMSExpDef LoadSalesExpDef(int salesExpDefKey);

// What the line screens and prints of a sales method read of it: its
// variables text, Access file and table; Found false for a method that is
// gone.
struct TSalesExpDefFile {
  bool Found = false;
  QString Vars, FileName, TableName;
};
TSalesExpDefFile ReadSalesExpDefFile(int salesExpDefKey);

// The province and city categories of the geographic locations.
void LoadStateCats(TStateCatCache& cache);
