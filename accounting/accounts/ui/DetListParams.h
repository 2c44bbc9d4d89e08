// What the detail list and the account list show: the parameter objects
// their dialogs fill, which turn the choice into the WHERE and ORDER BY
// clauses of the list's run-time dataset definition and into the texts of
// the lists' report variables. The list frame and its print template each
// hold one; a print works on a copy (Assign).
//
//   TDetListParams p;                  // the defaults: the user's department
//   p.SrchStr = "علي";
//   p.PrepareJoins(dsd); p.BuildWhere(dsd); p.BuildOrderBy(dsd); p.BuildCaptions(dsd);
//
// Every value from the user enters the SQL through the literals of
// TVivURParams: texts quoted, LIKE prefixes with their wildcards escaped,
// dates as stored dates. Codes go in as quoted texts; the code pattern keeps
// its "%" and "_" as wildcards.
#pragma once

#include "ui/framework/ReportCDSFrame.h"

#include <array>

class TDataSetDef;
class TDDField;
class TFilterDef;
class TSortDef;

// Report kinds of the lists (stored forms, templates, column sets).
inline constexpr int DetListKind = 711;
inline constexpr int AccListKind = 940;
// Condition groups of their filter definitions.
inline constexpr int DetListFilterGroup = 2;
inline constexpr int AccListFilterGroup = 1;

// What both lists' parameter objects own: the user's conditions and sort
// order.
class TListParamsBase : public TReportParams {
 public:
  TListParamsBase(TDataDef* dataDef, int kind, int filterGroup);
  ~TListParamsBase() override;

  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;

 protected:
  void assignDefs(const TListParamsBase& s);

 private:
  TComponent* holder_ = nullptr;
};

// The address-book conditions of a list over detail accounts (the detail
// list, the centre list): an entry of the detail's address book required
// or not, and the conditions on it. A row without an entry passes them
// unless the entry is required.
struct TABListConds {
  int AllFirmKinds = 0;
  bool HasAddrBookRec = false;
  int IsFirm = 0;  // 0 both, 1 natural persons, 2 legal persons
  int FirmKinds = 0;
  bool SurnameFirmSrchStartOnly = false;
  QString SurnameFirmSrchStr, BusinessFieldSrchStr, GeoLoc;
  TDateTime LastCallStDate = 0, LastCallEndDate = 0, RelStDate = 0, RelEndDate = 0;

  // Every firm kind of the list's pick list, all of them chosen.
  void InitFirmKinds(const TDataSetDef* dsd);
  void AssignABConds(const TABListConds& s);
  // The join "_GeoLocs gl" used exactly when a location code is set.
  void ApplyGeoLocJoin(TDataSetDef* dsd) const;
  // Adds the address-book part to the condition.
  void AddABWhere(QString& where) const;
  // Texts of the person kind and of the firm kinds.
  QString IsFirmCaption() const;
  QString FirmKindsCaption(const TDataSetDef* dsd) const;
};

class TDetListParams : public TListParamsBase, public TABListConds {
 public:
  TDetListParams();

  int AllDetKinds = 0;
  int DetMode = 0;  // 0 all, 1 operational, 2 one level
  int DetLevel = 2;
  bool DetIPL = true;
  QString DetStCode, DetEndCode, DetCodePat, SrchStr;
  int DetKinds = 0;
  bool AllDepts = false;
  int Dept = 0;
  bool HideFreeDeptDets = false;
  bool HideDetBlocked = true;
  std::array<QString, 8> Captions;

  // The choices, not the form number nor the captions.
  void Assign(const TDetListParams& s);
  void PrepareJoins(TDataSetDef* dsd) const;
  void BuildWhere(TDataSetDef* dsd) const;
  QString WhereText(TDataSetDef* dsd) const;
  // The sort definition's list, then the code unless it is already there.
  void BuildOrderBy(TDataSetDef* dsd) const;
  void BuildCaptions(TDataSetDef* dsd);
  // Variables 300 to 307; other ids leave the value as it is.
  void GetReportVariable(int id, QVariant& value) const;
  static void RegisterReportVariables(TDataDef* dataDef);
};

class TAccListParams : public TListParamsBase {
 public:
  TAccListParams();

  int AccMode = 0;  // 0 all, 1 operational, 2 general, 3 one level
  int AccLevel = 0;
  bool AccIPL = true;
  QString AccStCode, AccEndCode, AccCodePat, SrchStr;
  bool AllDepts = false;
  int Dept = 0;
  bool HideFreeDeptAccs = false;
  bool HideAccBlocked = true;
  int AVKind = 0;  // 1: accounts breaking the mandatory tags of their pattern
  std::array<QString, 5> Captions;

  void Assign(const TAccListParams& s);
  void PrepareJoins(TDataSetDef* dsd) const;
  void BuildWhere(TDataSetDef* dsd) const;
  QString WhereText(TDataSetDef* dsd) const;
  // The sort definition's list, then the code unless it is already there.
  void BuildOrderBy(TDataSetDef* dsd) const;
  void BuildCaptions(TDataSetDef* dsd);
  // Variables 300 to 304.
  void GetReportVariable(int id, QVariant& value) const;
  static void RegisterReportVariables(TDataDef* dataDef);
};

// "column like '%text%'" (only at the start when asked), the text's own
// wildcards escaped.
QString ListLikeText(const QString& column, const QString& text, bool atStartOnly);
// The level condition of a code tree's list: one level, or with the
// operational items of the earlier levels.
QString ListLevelCond(const QString& levelColumn, int level, bool withOperational, const QString& leafCond);
// The sort definition's order, then the code unless it is already there.
void ListOrderBy(TDataSetDef* dsd, const TSortDef* sort, const char* codeField);
// The list's report variables from 300 on, in order.
void RegisterListVariables(TDataDef* dataDef, std::initializer_list<const char*> captions);

// A bit-set field of the list with its pick list (the detail kinds' from
// the detail tree's record); none when no definition has one.
const TDDField* ListPickField(const TDataSetDef* dsd, const QString& field);
// Every entry of the field's pick list as a bit: 2^count - 1.
int AllPickBits(const TDataSetDef* dsd, const QString& field);
