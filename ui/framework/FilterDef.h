// Filter definitions: the user's conditions on the fields of a dataset
// definition, rendered as the WHERE (or HAVING) text of a report query and
// as a line of header text, and stored on the server as named condition
// sets of a report group.
//
//   TFilterDef* f = Create<TFilterDef>(params);
//   f->Kind = 20;                                // the report group
//   TOrvaVQParams::AddAndCondition(where, f->AsWhereStr(def, false));
//
// The SQL is the system's SQL Server text in the subset the server's
// translator reads on every backend: a value is never spliced in as typed.
// Each is written from its typed member or parsed and written again (key
// lists as integers, decimal texts as numbers, texts through quote
// doubling, dates as date literals); a condition whose value or field does
// not fit raises EFilterCondError naming its field, so that no report runs
// with a header that shows a condition its rows do not obey.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Collection.h"

#include <QString>
#include <array>

class TDataSetDef;
class TDDField;
class TFilterDef;

// Ordinals are those of the stored text: never renumber.
enum TFilterKind : uint8_t { fkFree, fkAccurate, fkStartOnly };
enum TFilterOperator : uint8_t {
  foEQ, foOneOf, foNoneOf, foLT, foGT, foLE, foGE, foNE, foLike, foBitAnd, foContains, foStartsWith, foNotNull,
  foIsNull,
};
enum TFilterDateKind : uint8_t { fdkDate, fdkTime, fdkDateTime };
enum TCondOp : uint8_t { coAnd, coOr, coExcept };
constexpr int FilterOperatorCount = foIsNull + 1;

const TEnumInfo& FilterKindInfo();
const TEnumInfo& FilterOperatorInfo();
const TEnumInfo& FilterDateKindInfo();
const TEnumInfo& CondOpInfo();

// The operator of each TFilterOperator as the condition text names it.
extern const std::array<const char*, FilterOperatorCount> FilterOpSQL;
// Display words of an operator and of a connective.
QString FilterOperatorCaption(TFilterOperator op);
QString CondOpCaption(TCondOp op);

// A condition that cannot be rendered; the message names its field.
VIVUR_DECLARE_EXCEPTION(EFilterCondError, Exception);

// One condition; its nineteen published properties are its stored form.
class TFilterCond : public TCollectionItem {
  VIVUR_CLASS(TFilterCond)
 public:
  explicit TFilterCond(TCollection* collection) : TCollectionItem(collection) {}

  TFilterKind Kind = fkAccurate;
  bool CondExists = false;
  TFilterOperator Operator = foEQ;
  bool Lookup = false;
  QString LookupFieldName;
  QString FieldName;
  QString InfFieldDesc;
  bool LatinDate = false;
  TFilterDateKind DateKind = fdkDate;
  QString InfStr;
  bool InfStrLTR = false;
  QString CondStr;
  int CondInt = 0;
  int64_t CondLargeInt = 0;
  Currency CondCurr;
  bool CondBoolean = false;
  TDateTime CondDateTime = 0;
  double CondDuration = 0;
  TCondOp CondOp = coAnd;

  // The condition's SQL over the field definitions of `def`; see FilterDef.cpp.
  QString ToSQL(TDataSetDef* def, bool AStatic) const;
  // The connective word shown before the condition ("" for an And or Or
  // of the first condition).
  QString ConnectiveCaption() const;
  // Older stored forms: CondExists and the text kinds become operators.
  void BringToCurrentForm();
};

class TFilterConds : public TOwnedCollection<TFilterCond> {
  VIVUR_CLASS(TFilterConds)
 public:
  explicit TFilterConds(TFilterDef* owner);
};

class TFilterDef : public TComponent {
  VIVUR_CLASS(TFilterDef)
 public:
  explicit TFilterDef(TComponent* owner);
  ~TFilterDef() override;

  TFilterConds* Conds() const { return conds_.get(); }
  QString Desc;
  int Key = -1;
  // The report group; -1: the definition is never stored or opened.
  int Kind = -1;
  // The text goes to a HAVING clause; only aggregate fields are offered.
  bool Aggregate = false;

  void Assign(const TPersistent* source) override;
  void Reset();

  // The conditions joined left to right, each in parentheses, the whole in
  // parentheses; empty when there is none. AStatic: `def` is a design-time
  // definition that must not be touched (no join requests).
  QString AsWhereStr(TDataSetDef* def, bool AStatic) const;
  QString AsCaptionStr() const;
  void AppendToName(const QString& text);
  bool UsesField(const QString& fieldName) const;

  // ---- stored sets (Kind not -1) ----
  // Lets the user choose a set of the group and opens it; false when he
  // chose none.
  bool OpenStored();
  // Opens the set stored under `key`.
  void LoadStored(int key);
  void SaveStored();
  // Asks for a name; false when the user cancelled.
  bool SaveStoredAs();
  void WriteStored(bool asNew);

  // The stored form of the conditions, and reading it back (only this
  // class and its conditions, within the size a stored set may have).
  QString ToStoredText();
  void ReadStoredText(const QString& text);

 private:
  void checkStorable() const;
  std::unique_ptr<TFilterConds> conds_;
};

// Stored sets longer than this are refused before any request.
constexpr int MaxFilterSetTextLength = 10000;
