// What the set editor adds at once: the conditions the user describes,
// turned into one query of the rows to append (a free query: the SELECT
// list without "select", run read-only on the server).
//
//   TAccSetMultiAddParams p;          // general accounts of the own department
//   p.SrchStr = "بانک";
//   auto rows = OpenSetMultiAddQuery(p.BuildSQL());
//
// Codes, the code pattern and the name text enter the SQL only as quoted
// texts; the pattern keeps its wildcards.
#pragma once

#include "accounting/accounts/ui/DetListParams.h"

#include <memory>

class TOrvaCDS;

class TAccSetMultiAddParams : public TReportParams {
 public:
  TAccSetMultiAddParams();
  ~TAccSetMultiAddParams() override;

  int AccMode = 1;  // 0 all, 1 general accounts, 2 operational, 3 one level
  int AccLevel = 0;
  bool AccIPL = true;
  bool OrderByName = false;
  QString AccStCode, AccEndCode, AccCodePat, SrchStr;
  bool AllDepts = false;
  int Dept = 0;
  bool HideFreeDeptAccs = false;
  bool HideAccBlocked = true;
  TFilterDef* FilterDef = nullptr;

  QString BuildSQL() const;
  void BuildWhere(TDataSetDef* dsd) const;
  QString OrderByClause() const;

 private:
  TComponent* holder_ = nullptr;
};

class TDetSetMultiAddParams : public TDetListParams {
 public:
  bool OrderByName = false;

  QString BuildSQL() const;
  QString OrderByClause() const;
};

// The rows of a multi-add query, read at once through the application's
// free-query provider.
std::unique_ptr<TOrvaCDS> OpenSetMultiAddQuery(const QString& sql);
