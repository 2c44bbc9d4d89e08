// The column engine of the set analyses: every control placed on the
// report's design and bound to one of the four component amount fields
// (bal_Deb_D, bal_Cre_D, bal_DebRemPos_D, bal_CreRemPos_D) becomes a column
// of its own, with the conditions kept in the control's XML data. The lines
// sub-select tags each voucher line with one column number per component
// field (a line falls into the first column whose condition it meets) and
// the outer query sums each column conditionally, so all columns come from
// one statement. The lines are summed by account, detail keys and the tags
// the columns read before they are numbered, so each condition is tested
// once for each such sum rather than for each line. Line-sum columns are
// computed on the client after the read.
//
//   control XML  <_VQXML XMLFieldKind="0" XMLCode="1001" TRTag2="3"/>
//   field name   bal_Deb_D0 with "Sum(case when bal_Deb_DColNum = 0 then tr_Deb else 0 end)"
//   sub-select   bal_Deb_DColNum = (case when (d1.det_Code like '1001%' ...) then 0 else null end)
//
// Codes and patterns of a stored column reach SQL only as quoted literals
// ("%" and "_" are their only wildcards); kinds and tag conditions are
// integers. A control whose XML cannot be read is a column of NULLs.
#pragma once

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "client/VQParams.h"

#include <array>
#include <memory>
#include <vector>

class TATTagsDef;
class TDSDJoinTable;
class TMstSetParams;
class TWaitForm;

// The field kinds of a column. The account-set report uses 0 to 6, the
// detail-set report 0 to 3 and 6 (its kinds choose accounts).
enum TSetAnalysisFieldKind : int {
  sfkOneCode = 0,
  sfkCodeRange = 1,
  sfkCodePattern = 2,
  sfkOthersWithDet = 3,  // the detail-set report: all operations of the detail
  sfkOthersWithoutDet = 4,
  sfkAllOfAcc = 5,
  sfkLineSum = 6,
};

// The four component fields, in the order their column numbers are built.
inline constexpr const char* SetAnalysisComponentFields[4] = {"bal_DebRemPos_D", "bal_CreRemPos_D", "bal_Deb_D",
                                                              "bal_Cre_D"};
// The index of a component field in that list; -1 for any other name.
int SetAnalysisComponentIndex(const QString& fieldName);


// The conditions of one placed column.
class TFieldParams {
 public:
  int FieldKind = sfkOneCode;
  QString Code, StCode, EndCode, DetCodePattern, AccCodePattern;
  bool HasEffOnSumLine = false;
  std::array<int, 15> TransTags{};
  std::array<int, 30> AccTags{};

  // The attributes of the root element of a control's XML data; a missing
  // attribute reads as empty, zero or false. False (and the object left
  // as it was) for a text that is no document with a root element, a kind
  // the report does not have (detailSet: the detail-set report's kinds) or
  // a code no literal can carry.
  bool ReadFromXML(const QString& xml, bool detailSet);
  // Kind, codes and patterns, and the conditions on every tag the
  // definitions enable; the line-sum flag and undefined tags are not compared.
  bool SameAs(const TFieldParams& other, const TATTagsDef* tags) const;
  bool IsLineSum() const { return FieldKind == sfkLineSum; }
};

// The columns of one component field: an entry's position is its number.
class TColNumExprGen : public TOrvaVQParams {
 public:
  TColNumExprGen(const QString& fieldName, const TATTagsDef* tags) : FieldName(fieldName), tags_(tags) {}
  virtual ~TColNumExprGen() = default;

  const QString FieldName;
  bool HasSumLine = false;
  int Count() const { return int(columns_.size()); }
  TFieldParams& Column(int i) const { return *columns_[size_t(i)]; }

  // The number of a column with the same conditions, -1 when none.
  int FindColumn(const TFieldParams& params) const;
  // Appended; its number.
  int AddColumn(std::unique_ptr<TFieldParams> params);
  void Clear();
  // "<field>ColNum = (case when <cond> then <n> ... else null end)" over the
  // entries that are no line sums, in number order; empty without any.
  virtual QString BuildColNumExpr(int detLevels) const;
  // The condition of one column over the detail levels (bit n-1: level n).
  virtual QString ColumnCondition(const TFieldParams& p, int detLevels) const = 0;
  // Bit n-1 set for each line tag n a numbered column's condition reads.
  int LineTags() const;

 protected:
  // The AND-join of the column's tag conditions over enabled tags.
  QString TagConditions(const TFieldParams& p) const;

 private:
  std::vector<std::unique_ptr<TFieldParams>> columns_;
  const TATTagsDef* tags_;
};

// Columns that choose details, for the accounts of an account set.
class TAccSetDetColNumExprGen : public TColNumExprGen {
 public:
  using TColNumExprGen::TColNumExprGen;
  QString ColumnCondition(const TFieldParams& p, int detLevels) const override;
};

// Columns that choose accounts, for the details of a detail set.
class TDetSetAccColNumExprGen : public TColNumExprGen {
 public:
  using TColNumExprGen::TColNumExprGen;
  QString ColumnCondition(const TFieldParams& p, int detLevels) const override;
};

// SQL text helpers of the column conditions (shared with the tests): the
// code as a quoted literal; "column like 'pattern'" where only "%" and "_"
// are wildcards (a backslash matches itself on both backends).
QString SetAnalysisLike(const QString& column, const QString& pattern);

class TBaseSetAnalysisParams : public TBaseTransMDRepParams {
 public:
  TBaseSetAnalysisParams(TDataDef* dataDef, TDataSetDef* linesDSD, int imageIndex, int formIndex);
  ~TBaseSetAnalysisParams() override;

  TMstSetParams& MasterParams();
  // The generator of a component field (SetAnalysisComponentFields order).
  TColNumExprGen& Generator(int index);
  std::array<TColNumExprGen*, 4> Generators();

  // ---- virtual operations, in slot order ----
  virtual std::unique_ptr<TMstSetParams> CreateMasterParams() = 0;
  // The lines filter over the voucher-line list, then AddArtWhere; "Where
  // ... " or empty.
  virtual QString BuildLinesWhere();
  // The member rows of the set, as the statement's common table expression.
  virtual void SetSQLPrefix(TDataSetDef* linesDef) = 0;
  virtual QString GetSelectList() = 0;
  virtual QString BuildJoins(TDataSetDef* linesDef) = 0;
  // The voucher conditions with the opening-voucher limit.
  virtual void AddArtWhere(QString& where);
  virtual void AddDefaultOrder(QString& order) = 0;
  virtual std::unique_ptr<TColNumExprGen> CreateColNumExprGen(const QString& fieldName) = 0;
  virtual int GetDetLevels() = 0;
  // The chosen set, re-read; a deleted one raises the report's message.
  virtual void CheckMaster() = 0;

  // The OnUseField handler of the lines dataset (frame and template).
  void UseColumnField(QString& fieldName, QString& sqlExpr, const QString& xmlData, bool& changed);
  // "<BigCase>" of the lines' TableSQL replaced, the line sums client-calculated.
  void ApplyColumnExprs(TDataSetDef* linesDef);
  // "inner join " or "left outer join ", the table, " on ", the expression.
  static QString JoinClause(const TDSDJoinTable* join);

  void StepMaster(bool forward) override;
  void SetScreenMasterWhere(TDataSetDef* masterDef) override;
  void SetPrintMasterWhere(TDataSetDef* masterDef) override;
  void SetDetailOrderBy(TDataSetDef* linesDef) override;
  void SetDetailTableSQL(TDataSetDef* linesDef) override;
  // The inherited members and the set key; the columns stay each holder's own.
  void AssignParams(const TBaseTransMDRepParams& source) override;

 protected:
  bool detailSet_ = false;
  // Set by SetSQLPrefix. The lines are summed first ("_SetSums s", one row
  // for each account, chosen level's detail keys and tags the columns read),
  // restricted by membersWhere_ to the lines some member covers; the sums
  // then meet the members: membersSource_ is the source of both ("... s inner
  // join <members> on ..."), membersTie_ a further condition on them.
  QString membersWhere_, membersSource_, membersTie_;

 private:
  std::unique_ptr<TMstSetParams> master_;
  std::array<std::unique_ptr<TColNumExprGen>, 4> gens_;
};

// The line sums of one pass over the lines dataset: for each component
// field with a line-sum column, the sum of its columns that count in it.
class TSetAnalysisSumLineCalcer {
 public:
  TSetAnalysisSumLineCalcer(TWaitForm* wait, TDataSet* lines, const std::array<TColNumExprGen*, 4>& gens);
  void Run();

 private:
  TWaitForm* wait_;
  TDataSet* lines_;
  std::array<TColNumExprGen*, 4> gens_;
};

void RunSumLineCalcer(TWaitForm* wait, TDataSet* lines, const std::array<TColNumExprGen*, 4>& gens);
