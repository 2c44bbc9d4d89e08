// The calculator of the comprehensive trial balance: runs the grouped
// statement of TTBLArtParams::BuildSQL once (one row per distinct
// combination of the definition's parts, chosen tags and amount condition),
// converts each row's account and five details by the definition's pack of
// the row (a part rises to an ancestor level of its tree, found in the trees
// read once into memory, or drops out), sorts the converted rows by their
// codes, keys and tags, and adds each run of equal converted keys into one
// report row: the descriptive fields, the previous-level account fields,
// the concept columns, the relation codes ("7/3") and the amount columns
// the target dataset holds (tbl_Amnt_<kind*6+category>[_<condition>]).
//
//   TTBLCalcer::Execute(params, filter, reportDataSet, waitForm);
//
// A target that is a report's dynamic dataset sends the statement through
// its definition (the server judges it by the report's facility); another
// target reads it as a free command. A stop confirmed in the wait form ends
// the run with a silent abort; the rows posted so far stay.
#pragma once

#include "accounting/balances/ui/BalNodeTexts.h"
#include "platform/rtl/Currency.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

class TDataSet;
class TField;
class TFilterDef;
class TTBLArtParams;
class TTBLCnvPack;
class TTreeAccess;
class TBaseAccDetTreeAccess;
class TWaitForm;

inline constexpr char STBLFirstPass[] = "سيستم در حال پردازش اوليه دادهها است (تعداد: %1)";
inline constexpr char STBLSecondPass[] = "سيستم در حال پردازش نهايي دادهها است (تعداد: %1)";
inline constexpr char STBLNoConvertNode[] = "Sys Error: AnInf null in TTBLCalcer.TSrcFieldPack.DoConvert!";
inline constexpr char STBLNoAccPatNode[] = "Sys Error: AnInf is null in TTBLCalcer.TAccDetFieldPack.SetAccPatFields!";

class TTBLCalcer {
 public:
  // A null wait form shows no progress and cannot be stopped.
  static void Execute(TTBLArtParams& params, const TFilterDef* filter, TDataSet* target, TWaitForm* wait);

  // One part of a source row: the account (index 0) or a detail level.
  struct TSrcPart : TBalNodeTexts {
    bool Present = false;
    int ParentKey = 0, Level = 0;
    std::array<int, 4> RC{};
  };
  // One row of the grouped statement.
  struct TSrcItem {
    std::array<TSrcPart, 6> Parts;
    std::vector<int> TransTags, AccTags;
    int ColNum = -1;  // the first amount condition met; -1 none
    std::array<Currency, 6> Amnts{};  // Deb1, Cre1, Deb2, Cre2, Deb4, Cre4
    int RecNo = 0;
  };

  // The pair (debit, credit) of amount kind 0..4 and the value of
  // category 0..5 (before the remainders' clamp); others give 0.
  static void AmountPair(const TSrcItem& row, int kind, Currency& deb, Currency& cre);
  static Currency CategoryValue(int category, Currency deb, Currency cre);

  ~TTBLCalcer();

 private:
  // The source rows in the statement's order: codes, keys, tags, record.
  struct TSrcSorter {
    static bool Compare(const TSrcItem& a, const TSrcItem& b);
    static void Run(std::vector<TSrcItem>& rows);
  };
  struct TAccDetFieldPack;
  struct TCptFieldPack;
  struct TAmntField;
  TTBLCalcer(TTBLArtParams& params, const TFilterDef* filter, TDataSet* target, TWaitForm* wait);
  void run();
  void readSource();
  void convertSource();
  void doConvert(TSrcPart& part, TBaseAccDetTreeAccess* tree, int level) const;
  static void clearPart(TSrcPart& part);
  void fillRCs(TSrcPart& part, TBaseAccDetTreeAccess* tree) const;
  void sortSource();
  void bindTargetFields();
  void summarize();
  void startRow(const TSrcItem& row);
  void finishRow();
  void fillFrom(const TAccDetFieldPack& pack, const TSrcPart& part) const;
  void setAccPatFields(const TAccDetFieldPack& pack, const TSrcPart& acc) const;
  bool step(int done);

  TTBLArtParams& params_;
  const TFilterDef* filter_;
  TDataSet* target_;
  TWaitForm* wait_;
  std::unique_ptr<TBaseAccDetTreeAccess> accTree_, detTree_;
  std::vector<TSrcItem> rows_;
  std::vector<int> transTags_, accTags_;
  int accMainLevel_ = 1;
  // Target side.
  std::vector<TAccDetFieldPack> packs_;
  std::vector<TCptFieldPack> govCodeCpts_, govDescCpts_;
  std::vector<TAmntField> amnts_;
  std::array<TField*, 4> rcFields_{};
  std::vector<std::array<TField*, 2>> transTagFields_, accTagFields_;
  Currency total_;
};
