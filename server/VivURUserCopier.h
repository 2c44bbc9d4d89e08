// Request 280: copies the access lists of one user to another — the
// warehouses, inventory centres, departments and payroll event kinds he may
// or may not use. Each list is not copied (0), replaces the target's list
// (1) or is added to it (2), keeping the target's own rows where both have
// a key. All four lists are copied in one step: a failure anywhere leaves
// the target's lists as they were.
#pragma once

#include <QString>

class DbConnection;
class TDOMNode;
class TOrvaVQSrvDM;

class TVivURUserCopier {
 public:
  enum TMode : int { cmNone = 0, cmReplace = 1, cmAdd = 2 };

  // Reads SrcNum, DstNum, Stocks, ICs, Depts, WTRKs, DefIC and DefServicer.
  TVivURUserCopier(DbConnection& conn, const TDOMNode& request);
  void CopyAll();

  int SrcNum = 0, DstNum = 0;
  int Stocks = cmNone, ICs = cmNone, Depts = cmNone, WTRKs = cmNone;
  bool DefIC = false, DefServicer = false;

 private:
  struct TList;
  void copy(const TList& list, int mode, const QString& values);
  DbConnection& conn_;
};

// Registers request 280 (facility 7) on the module.
void RegisterUserCopierRequest(TOrvaVQSrvDM& dm);
