/*
 * Turns the grouped voucher rows into the rows of the trial balance report. The source is read
 * into memory, its account and details are lifted to the levels the definition asks for, and the
 * rows are sorted so that equal ones become neighbours. The target's fields are then bound by
 * their names, and one pass over the sorted rows adds neighbours with the same keys and tags into
 * one posted record. The steps share rows_ and the two in-memory trees and depend on their order:
 * sorting needs the converted codes, and summing needs the sorted rows.
 */
#include "accounting/balances/ui/TBLCalcer.h"

#include "accounting/accounts/AccTreeAccess.h"
#include "accounting/accounts/DetTreeAccess.h"
#include "accounting/balances/ui/MLBalCond.h"
#include "accounting/balances/ui/TBLArtParams.h"
#include "accounting/balances/ui/TBLDef.h"
#include "client/TBLCptDef.h"
#include "client/ui/AccCltApp.h"
#include "core/OrvaDSP.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/WaitForm.h"

#include <QStringList>
#include <algorithm>

namespace {

TAccCltApp& tcApp() { return TBLApp(); }

// The endings a part's target field is known by.
enum TEnding { eKey, eCode, eOCode, eName, eCodeName, eOName, eGovCode, eGovDesc, eShaba, eGovAccCode, eEndingCount };
// The order must match TEnding, because endingOf returns the position found here and attach uses
// it as the slot in Fields.
const char* const Endings[eEndingCount] = {"Key",      "Code",    "OCode",   "Name",  "CodeName",
                                           "OName",    "GovCode", "GovDesc", "Shaba", "GovAccCode"};

int endingOf(const QString& ending) {
  for (int i = 0; i < eEndingCount; ++i)
    if (ending == QLatin1String(Endings[i]))
      return i;
  return -1;
}

// The leading digits of `text` from `at`; -1 without any.
int digitsAt(const QString& text, int at, int& end) {
  end = at;
  while (end < text.size() && text.at(end).isDigit())
    ++end;
  return end > at ? text.mid(at, end - at).toInt() : -1;
}

// Empty texts are skipped, so the field of a freshly appended record stays untouched instead of
// receiving an empty string.
void setText(TField* f, const QString& v) {
  if (f && !v.isEmpty())
    f->SetAsString(v);
}

}  // namespace

// A group of target fields that show one thing.
struct TTBLCalcer::TAccDetFieldPack {
  enum TKind { kAcc, kDet, kAccPat, kDetCpt } Kind = kAcc;
  int Num = 0;  // detail level or concept number
  // Level and IPL count only when HasLevel is set; without it setAccPatFields falls back to the
  // main level.
  bool HasLevel = false, IPL = false;
  int Level = 0;
  std::array<TField*, eEndingCount> Fields{};
  bool sameAs(TKind k, int num, bool hasLevel, int level, bool ipl) const {
    return Kind == k && Num == num && HasLevel == hasLevel && Level == level && IPL == ipl;
  }
};

// A concept column: the concept number and its field.
struct TTBLCalcer::TCptFieldPack {
  int Num = 0;
  TField* Field = nullptr;
};

struct TTBLCalcer::TAmntField {
  int Kind = 0, Category = 0;
  bool Conditional = false;
  // Compared with the source row's ColNum, and only when Conditional is set.
  int CondIndex = 0;
  TField* Field = nullptr;
  // Running sum of the report row being built: startRow zeroes it, summarize adds to it and
  // finishRow writes it.
  Currency Value;
};

TTBLCalcer::TTBLCalcer(TTBLArtParams& params, const TFilterDef* filter, TDataSet* target, TWaitForm* wait)
    : params_(params), filter_(filter), target_(target), wait_(wait) {}

TTBLCalcer::~TTBLCalcer() = default;

// A new calculator serves each run, so the row, tag and field lists that run fills by appending
// start out empty.
void TTBLCalcer::Execute(TTBLArtParams& params, const TFilterDef* filter, TDataSet* target, TWaitForm* wait) {
  TTBLCalcer c(params, filter, target, wait);
  c.run();
}

// The six amounts are debit and credit of the opening, before-period and period parts. With 100,
// 0, 50, 20, 30, 10, kind 2 (the first two parts) gives 150 and 20, and kind 4 (all three) gives
// 180 and 30. An unknown kind gives zeros.
void TTBLCalcer::AmountPair(const TSrcItem& row, int kind, Currency& deb, Currency& cre) {
  const auto& a = row.Amnts;
  switch (kind) {
    case 0: deb = a[0], cre = a[1]; break;
    case 1: deb = a[2], cre = a[3]; break;
    case 2: deb = a[0] + a[2], cre = a[1] + a[3]; break;
    case 3: deb = a[4], cre = a[5]; break;
    case 4: deb = a[0] + a[2] + a[4], cre = a[1] + a[3] + a[5]; break;
    default: deb = cre = Currency(); break;
  }
}

// Categories 4 and 5 are the same differences as 2 and 3 here; finishRow later turns their
// negative totals into 0. Doing that here would be wrong for merged rows: 100 and -130 must end as
// 0, not 100.
Currency TTBLCalcer::CategoryValue(int category, Currency deb, Currency cre) {
  switch (category) {
    case 0: return deb;
    case 1: return cre;
    case 2:
    case 4: return deb - cre;
    case 3:
    case 5: return cre - deb;
    default: return Currency();
  }
}

bool TTBLCalcer::step(int done) {
  if (!wait_)
    return true;
  // Progress and pending messages after rows 1, 6, 11, ...; the stop
  // button after every row.
  if (done % 5 == 1) {
    wait_->SetProgress(int(rows_.size()), done);
    ProcessMessages();
  }
  // Abort leaves by an exception, which ends the loop of the pass that called step; the return
  // value is always true.
  if (wait_->Cancelled())
    Abort();
  return true;
}

void TTBLCalcer::run() {
  TAccCltApp& a = tcApp();
  // Needed before the conversion and the account columns, which both use the main level as their
  // target.
  accMainLevel_ = a.SysInf().AccMainLevel;
  // The trees once per run: ancestors and relation codes in memory.
  accTree_ = std::make_unique<TAccTreeAccess>(a.ReqCDS());
  detTree_ = std::make_unique<TDetTreeAccess>(a.ReqCDS());
  accTree_->ReadInf();
  detTree_->ReadInf();
  // These lists fix the order of the tag values in every source row. readSource and
  // bindTargetFields walk them in the same order, so values and fields match by position.
  for (int i = 1; i <= 15; ++i)
    if (params_.TransTagCols & (1 << i))
      transTags_.push_back(i);
  for (int i = 1; i <= 30; ++i)
    if (params_.AccTagCols & (1 << i))
      accTags_.push_back(i);
  readSource();
  convertSource();
  sortSource();
  bindTargetFields();
  try {
    summarize();
  } catch (...) {
    // A stop or a failure keeps the rows posted so far, not the one begun.
    if (target_->State() == TDataSetState::dsInsert)
      target_->Cancel();
    throw;
  }
  target_->First();
}

void TTBLCalcer::readSource() {
  // Raises before any dataset is opened when the definition reads no part.
  const QString command = params_.BuildSQL(filter_);
  TOrvaCDS src;
  if (auto* report = dynamic_cast<TDynamicCDS*>(target_); report && report->RuntimeDataDef()) {
    // The report's own definition carries the statement: the server judges
    // the read by the report's rights.
    report->ExecStaticSQL(QStringLiteral("select ") + command, &src, nullptr, TTBLArtParams::SourceAmountColumns());
  } else {
    TAccCltApp& a = tcApp();
    src.ProviderName = QString::fromLatin1(FreeCmdDPName);
    src.AppServer = a.ReqCDS()->AppServer;
    src.Host = a.ReqCDS()->Host;
    src.CommandText = command;
    src.AmountColumns = TTBLArtParams::SourceAmountColumns();
    src.TimeOutPct = 200;
    src.Open();
  }
  struct TSrcFieldPack {
    TField *Key = nullptr, *Code = nullptr, *OCode = nullptr, *Name = nullptr, *OName = nullptr,
           *ParentKey = nullptr, *Level = nullptr, *GovCode = nullptr, *GovDesc = nullptr, *Shaba = nullptr,
           *GovAccCode = nullptr;
    std::array<TField*, 4> RC{};
  };
  std::array<TSrcFieldPack, 6> packs;
  for (int s = 0; s < 6; ++s) {
    // Part 0 is the account and parts 1 to 5 are the details. FindField gives nil for columns the
    // statement does not have, and a part without a key column is later left out of the row.
    const QString p = s == 0 ? QStringLiteral("tbl_Acc") : QStringLiteral("tbl_Det%1").arg(s);
    auto f = [&](const char* name) { return src.FindField(p + QLatin1String(name)); };
    TSrcFieldPack& k = packs[size_t(s)];
    k.Key = f("Key");
    k.Code = f("Code");
    k.Name = f("Name");
    k.OName = f("OName");
    k.ParentKey = f("ParentKey");
    k.Level = f("Level");
    k.GovCode = f("GovCode");
    if (s == 0) {
      k.OCode = f("OCode");
      k.GovDesc = f("GovDesc");
      k.Shaba = f("Shaba");
      k.GovAccCode = f("GovAccCode");
    }
    for (int i = 0; i < 4; ++i)
      k.RC[size_t(i)] = src.FindField(p + QStringLiteral("RC%1").arg(i + 1));
  }
  const QStringList amntNames = TTBLArtParams::SourceAmountColumns();
  std::array<TField*, 6> amnts{};
  for (size_t i = 0; i < 6; ++i)
    amnts[i] = src.FieldByName(amntNames[int(i)]);
  // BuildSQL puts ColNum0, the amounts and the chosen tags into the statement in every case, so
  // they are fetched with FieldByName, which raises when a field is missing.
  TField* colNum = src.FieldByName(QStringLiteral("ColNum0"));
  std::vector<TField*> trTags, acTags;
  for (int i : transTags_)
    trTags.push_back(src.FieldByName(QStringLiteral("tr_Tag%1").arg(i)));
  for (int i : accTags_)
    acTags.push_back(src.FieldByName(QStringLiteral("acc_Tag%1").arg(i)));

  auto text = [](TField* f) { return f && !f->IsNull() ? f->AsString() : QString(); };
  // A null key becomes 0, meaning a line without that detail; clearPart uses -1 for a part the
  // definition drops, and the two stay separate rows.
  auto number = [](TField* f) { return f && !f->IsNull() ? f->AsInteger() : 0; };
  int recNo = 0;
  for (src.First(); !src.Eof(); src.Next()) {
    TSrcItem r;
    r.RecNo = ++recNo;
    for (size_t s = 0; s < 6; ++s) {
      const TSrcFieldPack& k = packs[s];
      if (!k.Key)
        continue;
      TSrcPart& p = r.Parts[s];
      p.Present = true;
      p.Key = number(k.Key);
      p.ParentKey = number(k.ParentKey);
      p.Level = number(k.Level);
      p.Code = text(k.Code);
      p.OCode = text(k.OCode);
      p.Name = text(k.Name);
      p.OName = text(k.OName);
      p.GovCode = text(k.GovCode);
      p.GovDesc = text(k.GovDesc);
      p.Shaba = text(k.Shaba);
      p.GovAccCode = text(k.GovAccCode);
      for (size_t i = 0; i < 4; ++i)
        p.RC[i] = number(k.RC[i]);
    }
    for (size_t i = 0; i < 6; ++i)
      r.Amnts[i] = amnts[i]->AsCurrency();
    // Condition indices start at 0, so -1 matches no conditional column, while the row still
    // counts in the unconditional ones.
    r.ColNum = colNum->IsNull() ? -1 : colNum->AsInteger();
    for (TField* t : trTags)
      r.TransTags.push_back(number(t));
    for (TField* t : acTags)
      r.AccTags.push_back(number(t));
    rows_.push_back(std::move(r));
  }
  src.Close();
}

// ---- the first pass: conversion ----

void TTBLCalcer::doConvert(TSrcPart& part, TBaseAccDetTreeAccess* tree, int level) const {
  // An account shallower than the target keeps its own level.
  if (!part.Present || part.Key <= 0 || part.ParentKey <= 0 || level >= part.Level)
    return;
  // The search climbs from the parent: an account of level 5 with target level 3 is replaced by
  // its ancestor of level 3. A missing ancestor stops the run, since keeping the row at its old
  // level would put its amounts under the wrong account.
  TTreeAccessInf* inf = tree->GetData(part.ParentKey, level);
  if (!inf)
    throw Exception(QString::fromLatin1(STBLNoConvertNode));
  // Only the base part of the structure is assigned here; members that TSrcPart declares itself
  // keep their old values and must be updated separately.
  static_cast<TBalNodeTexts&>(part) = BalNodeTexts(*inf);
  part.Level = inf->Level;
  // The codes are inherited again (FillRCs) from the new level.
  part.RC.fill(0);
}

void TTBLCalcer::clearPart(TSrcPart& part) {
  // The key becomes -1 even if it was 0, so that lines with and without the dropped part merge.
  // The texts need clearing only when there was a real key.
  const bool had = part.Key > 0;
  part.Key = -1;
  if (!had)
    return;
  part.Code.clear();
  part.OCode.clear();
  part.Name.clear();
  part.OName.clear();
  part.GovCode.clear();
  part.GovDesc.clear();
  part.Shaba.clear();
  part.GovAccCode.clear();
  part.ParentKey = 0;
  part.Level = 0;
  part.RC.fill(0);
}

void TTBLCalcer::fillRCs(TSrcPart& part, TBaseAccDetTreeAccess* tree) const {
  if (!part.Present || part.Key <= 0 || part.ParentKey <= 0)
    return;
  // A code of its own wins; a 0 is filled with the code inherited through the parent. Positions 0
  // to 3 hold relation codes 1 to 4.
  for (int i = 0; i < 4; ++i)
    if (part.RC[size_t(i)] == 0)
      part.RC[size_t(i)] = tree->GetRCode(part.ParentKey, part.Level, i + 1);
}

void TTBLCalcer::convertSource() {
  if (rows_.empty())
    return;
  if (wait_)
    wait_->lbl_Mes1->SetCaption(u(STBLFirstPass).arg(rows_.size()));
  const TTBLDef& def = *params_.Def;
  int done = 0;
  QStringList detCodes;
  for (TSrcItem& r : rows_) {
    detCodes.clear();
    // The detail codes are gathered before anything in the row is converted, so the pack is chosen
    // by the codes as they were read.
    for (size_t n = 1; n <= 5; ++n)
      detCodes << r.Parts[n].Code;
    const TTBLCnvPack* pack = def.FindCnvPack(r.Parts[0].Code, detCodes);
    TSrcPart& acc = r.Parts[0];
    // Any other choice leaves the account as it was read.
    switch (pack->AccApp) {
      case taaGeneral: doConvert(acc, accTree_.get(), accMainLevel_); break;
      case taaLevel: doConvert(acc, accTree_.get(), pack->AccLevel); break;
      case taaNone: clearPart(acc); break;
      default: break;
    }
    // Must follow the conversion, which zeroes the codes so that they are inherited for the new
    // level.
    fillRCs(acc, accTree_.get());
    for (int n = 1; n <= 5; ++n) {
      TTBLChoice c;
      pack->GetDetChoice(n, c);
      TSrcPart& det = r.Parts[size_t(n)];
      if (c.App == tdaLevel)
        doConvert(det, detTree_.get(), c.Level);
      else if (c.App == tdaNone)
        clearPart(det);
      fillRCs(det, detTree_.get());
    }
    step(++done);
  }
}

// ---- sorting ----

void TTBLCalcer::sortSource() { TSrcSorter::Run(rows_); }

// Summarize compares a row with the one before it and nothing else, so rows with equal keys and
// tags have to stand together. RecNo is unique, so no two rows tie.
void TTBLCalcer::TSrcSorter::Run(std::vector<TSrcItem>& rows) { std::stable_sort(rows.begin(), rows.end(), Compare); }

bool TTBLCalcer::TSrcSorter::Compare(const TSrcItem& a, const TSrcItem& b) {
  // The codes decide, then the keys (a part not taken, -1, and a line
  // without the detail, 0, share the empty code but are different rows),
  // then the chosen tags; the statement's order last.
  for (size_t s = 0; s < 6; ++s) {
    // Codes are compared as text, not as numbers: "1101" comes before "12".
    const int c = QString::compare(a.Parts[s].Code, b.Parts[s].Code, Qt::CaseSensitive);
    if (c != 0)
      return c < 0;
  }
  for (size_t s = 0; s < 6; ++s)
    if (a.Parts[s].Key != b.Parts[s].Key)
      return a.Parts[s].Key < b.Parts[s].Key;
  if (a.TransTags != b.TransTags)
    return a.TransTags < b.TransTags;
  if (a.AccTags != b.AccTags)
    return a.AccTags < b.AccTags;
  return a.RecNo < b.RecNo;
}

// ---- the target's fields ----

void TTBLCalcer::bindTargetFields() {
  // Finds the group for this thing and level or appends a new one, so that code, name and other
  // fields of one column are filled together. The reference is used at once, before another call
  // can append.
  auto packOf = [this](TAccDetFieldPack::TKind kind, int num, bool hasLevel, int level, bool ipl) -> TAccDetFieldPack& {
    for (TAccDetFieldPack& p : packs_)
      if (p.sameAs(kind, num, hasLevel, level, ipl))
        return p;
    TAccDetFieldPack p;
    p.Kind = kind;
    p.Num = num;
    p.HasLevel = hasLevel;
    p.Level = level;
    p.IPL = ipl;
    packs_.push_back(p);
    return packs_.back();
  };
  auto attach = [](TAccDetFieldPack& p, const QString& ending, TField* f) {
    const int e = endingOf(ending);
    if (e >= 0)
      p.Fields[size_t(e)] = f;
  };
  // Returns true once the name is recognised, even if nothing was bound, so the other binders are
  // not tried. "tbl_AccPat" must be tested before "tbl_Acc", which is its prefix.
  auto bindPart = [&](const QString& name, TField* f) {
    if (name.startsWith(QLatin1String("tbl_AccPat"))) {
      // For "tbl_AccPatCode_IPL3" the rest is "Code_IPL3", giving the ending "Code" and the option
      // "IPL3", hence level 3. A name without an option is skipped.
      const QString rest = name.mid(10);
      const int us = rest.indexOf(QLatin1Char('_'));
      if (us < 0)
        return true;
      const QString ending = rest.left(us), option = rest.mid(us + 1);
      int end = 0;
      if (option == QLatin1String("M")) {
        attach(packOf(TAccDetFieldPack::kAccPat, 0, false, 0, false), ending, f);
      } else if (option.startsWith(QLatin1String("IPL"))) {
        const int level = digitsAt(option, 3, end);
        if (level >= 0 && end == option.size())
          attach(packOf(TAccDetFieldPack::kAccPat, 0, true, level, true), ending, f);
      } else if (option.startsWith(QLatin1Char('L'))) {
        const int level = digitsAt(option, 1, end);
        if (level >= 0 && end == option.size())
          attach(packOf(TAccDetFieldPack::kAccPat, 0, true, level, false), ending, f);
      }
      return true;  // "Null" and other options: recognised, left empty
    }
    if (name.startsWith(QLatin1String("tbl_Acc"))) {
      attach(packOf(TAccDetFieldPack::kAcc, 0, false, 0, false), name.mid(7), f);
      return true;
    }
    int end = 0;
    if (name.startsWith(QLatin1String("tbl_DetCpt"))) {
      // "tbl_DetCpt12Name" gives concept 12 and the ending "Name".
      const int num = digitsAt(name, 10, end);
      if (num < 0)
        return false;
      attach(packOf(TAccDetFieldPack::kDetCpt, num, false, 0, false), name.mid(end), f);
      return true;
    }
    if (name.startsWith(QLatin1String("tbl_Det")) && name.size() > 7 && name.at(7) >= QLatin1Char('1') &&
        name.at(7) <= QLatin1Char('5')) {
      attach(packOf(TAccDetFieldPack::kDet, name.at(7).digitValue(), false, 0, false), name.mid(8), f);
      return true;
    }
    return false;
  };
  auto bindCpt = [](const QString& name, TField* f, const char* prefix, std::vector<TCptFieldPack>& list) {
    const QLatin1String p(prefix);
    if (!name.startsWith(p, Qt::CaseInsensitive))
      return false;
    int end = 0;
    // The whole remainder must be the concept number; a name with the prefix but another tail is
    // recognised and left unbound.
    const int num = digitsAt(name, p.size(), end);
    if (num >= 0 && end == name.size())
      list.push_back({num, f});
    return true;
  };
  auto bindAmnt = [this](const QString& name, TField* f) {
    if (!name.startsWith(QLatin1String("tbl_Amnt")))
      return false;
    // "tbl_Amnt_7_0" leaves "7_0": column index 7, then condition index 0. "tbl_Amnt_7" has no
    // second number and takes all source rows.
    const QString rest = name.mid(9);
    int end = 0;
    const int index = digitsAt(rest, 0, end);
    if (rest == QLatin1String("Null") || index < 0)
      return true;
    TAmntField a;
    TTBLCond::SplitColIndex(index, a.Kind, a.Category);
    a.Field = f;
    if (end < rest.size()) {
      int end2 = 0;
      a.CondIndex = rest.at(end) == QLatin1Char('_') ? digitsAt(rest, end + 1, end2) : -1;
      // A tail that is not exactly an underscore and a number leaves the column unbound, rather
      // than showing unconditional amounts under a condition.
      if (a.CondIndex < 0 || end2 != rest.size())
        return true;
      a.Conditional = true;
    }
    amnts_.push_back(a);
    return true;
  };

  const TFields& fields = target_->Fields();
  for (int i = 0; i < fields.Count(); ++i) {
    TField* f = fields[i];
    const QString name = f->FieldName;
    if (bindPart(name, f) || bindCpt(name, f, "tbl_GovCodeCpt", govCodeCpts_) ||
        bindCpt(name, f, "tbl_GovDescCpt", govDescCpts_))
      continue;
    bindAmnt(name, f);
  }
  for (int i = 0; i < 4; ++i)
    rcFields_[size_t(i)] = target_->FindField(QStringLiteral("tbl_RC%1").arg(i + 1));
  auto tagFields = [this](const std::vector<int>& tags, const char* field, const char* plField,
                          std::vector<std::array<TField*, 2>>& out) {
    for (int t : tags) {
      std::array<TField*, 2> pair{target_->FindField(QString::fromLatin1(field).arg(t)),
                                  target_->FindField(QString::fromLatin1(plField).arg(t))};
      // startRow writes these fields, so their read-only flag has to go first.
      for (TField* f : pair)
        if (f)
          f->ReadOnly = false;
      // The pair is stored even when neither field exists, which keeps its position equal to that
      // of the tag in the list.
      out.push_back(pair);
    }
  };
  tagFields(transTags_, "tr_Tag%1", "tr_TagPL%1", transTagFields_);
  tagFields(accTags_, "acc_Tag%1", "acc_TagPL%1", accTagFields_);
}

// ---- the final pass: the report rows ----

void TTBLCalcer::fillFrom(const TAccDetFieldPack& pack, const TSrcPart& part) const {
  const auto& f = pack.Fields;
  // The key is written even when it is 0 or -1, so a missing or dropped part can still be told
  // apart; the texts are written for real keys only.
  if (f[eKey])
    f[eKey]->SetAsInteger(part.Key);
  if (part.Key <= 0)
    return;
  setText(f[eCode], part.Code);
  setText(f[eName], part.Name);
  setText(f[eOName], part.OName);
  setText(f[eOCode], part.OCode);
  setText(f[eGovCode], part.GovCode);
  setText(f[eGovDesc], part.GovDesc);
  setText(f[eShaba], part.Shaba);
  setText(f[eGovAccCode], part.GovAccCode);
  setText(f[eCodeName], part.Code + QStringLiteral("  ") + part.Name);
}

void TTBLCalcer::setAccPatFields(const TAccDetFieldPack& pack, const TSrcPart& acc) const {
  if (acc.Key <= 0)
    return;
  // Without a level option the column shows the main level and lets shallower accounts through.
  const int level = pack.HasLevel ? pack.Level : accMainLevel_;
  const bool ipl = pack.HasLevel ? pack.IPL : true;
  const int c = acc.Level, p = acc.ParentKey;
  // The account has already been converted. For level 3, an account of level 3 shows itself, one
  // of level 5 shows its ancestor, and one of level 2 shows itself with IPL but stays blank
  // without it. With IPL, an account without a parent also shows itself.
  if (c == level || (ipl && c < level) || (ipl && p <= 0)) {
    fillFrom(pack, acc);
    return;
  }
  if (!(level < c && p > 0))
    return;  // shallower than the level, without the operational ones
  TTreeAccessInf* inf = accTree_->GetData(p, level);
  if (!inf)
    throw Exception(QString::fromLatin1(STBLNoAccPatNode));
  TSrcPart node;
  static_cast<TBalNodeTexts&>(node) = BalNodeTexts(*inf);
  fillFrom(pack, node);
}

void TTBLCalcer::startRow(const TSrcItem& row) {
  // The record stays in insert state until finishRow posts or cancels it; run relies on that state
  // to discard a half-built row.
  target_->Append();
  const TSrcPart& acc = row.Parts[0];
  const TTBLCptDef* cpts = tcApp().TBLCptDef();
  for (const TAccDetFieldPack& p : packs_) {
    switch (p.Kind) {
      case TAccDetFieldPack::kAcc: fillFrom(p, acc); break;
      case TAccDetFieldPack::kDet: fillFrom(p, row.Parts[size_t(p.Num)]); break;
      case TAccDetFieldPack::kAccPat: setAccPatFields(p, acc); break;
      case TAccDetFieldPack::kDetCpt: {
        // The account's code decides which detail level carries the concept, so one column can
        // show detail 1 for one account and detail 3 for another. A level outside 1 to 5 leaves
        // the column blank.
        const int level = cpts ? cpts->DetCptPats()->GetDetLevelFor(acc.Code, p.Num) : 0;
        if (level >= 1 && level <= 5)
          fillFrom(p, row.Parts[size_t(level)]);
        break;
      }
    }
  }
  // Each account's classification shows only in the column of its concept.
  auto showConcept = [&acc](const std::vector<TCptFieldPack>& list, const TTBLGovCodeCptPats* pats, const QString& v) {
    const int num = pats && !v.isEmpty() ? pats->GetCptNumFor(acc.Code) : 0;
    if (num > 0)
      for (const TCptFieldPack& c : list)
        if (c.Num == num)
          c.Field->SetAsString(v);
  };
  showConcept(govCodeCpts_, cpts ? cpts->GovCodeCptPats() : nullptr, acc.GovCode);
  showConcept(govDescCpts_, cpts ? cpts->GovDescCptPats() : nullptr, acc.GovDesc);
  for (size_t i = 0; i < 4; ++i) {
    if (!rcFields_[i])
      continue;
    // The codes of the account and its details are joined in part order without the zeros: 12, 0
    // and 7 give "12/7".
    QStringList codes;
    for (const TSrcPart& part : row.Parts)
      if (part.RC[i] != 0)
        codes << QString::number(part.RC[i]);
    if (!codes.isEmpty())
      rcFields_[i]->SetAsString(codes.join(QLatin1Char('/')));
  }
  auto tags = [](const std::vector<int>& values, const std::vector<std::array<TField*, 2>>& fields) {
    // Both fields of a pair get the same tag number; a 0 means no tag and leaves them empty.
    for (size_t i = 0; i < values.size(); ++i)
      if (values[i] != 0)
        for (TField* f : fields[i])
          if (f)
            f->SetAsInteger(values[i]);
  };
  tags(row.TransTags, transTagFields_);
  tags(row.AccTags, accTagFields_);
  for (TAmntField& a : amnts_)
    a.Value = Currency();
  total_ = Currency();
}

void TTBLCalcer::finishRow() {
  // The total is debit minus credit over all periods, so with this option an account with 500 on
  // both sides is dropped although it had movement.
  if (params_.HideNoRems && total_ == Currency()) {
    target_->Cancel();
    return;
  }
  for (TAmntField& a : amnts_) {
    // The remainders of one side show 0 when the row's total is of the other.
    if ((a.Category == 4 || a.Category == 5) && a.Value < Currency())
      a.Value = Currency();
    a.Field->SetAsVariant(QVariant::fromValue(a.Value));
  }
  target_->Post();
  total_ = Currency();
}

void TTBLCalcer::summarize() {
  // Without this exit the closing finishRow would run with no record begun.
  if (rows_.empty())
    return;
  if (wait_)
    wait_->lbl_Mes1->SetCaption(u(STBLSecondPass).arg(rows_.size()));
  // ColNum is left out on purpose: source rows that differ only in their amount condition belong
  // to one report row and feed different columns of it.
  auto sameKeys = [](const TSrcItem& a, const TSrcItem& b) {
    for (size_t s = 0; s < 6; ++s)
      if (a.Parts[s].Key != b.Parts[s].Key)
        return false;
    return a.TransTags == b.TransTags && a.AccTags == b.AccTags;
  };
  const TSrcItem* previous = nullptr;
  int done = 0;
  for (const TSrcItem& r : rows_) {
    if (!previous) {
      startRow(r);
    } else if (!sameKeys(*previous, r)) {
      finishRow();
      startRow(r);
    }
    previous = &r;
    for (TAmntField& a : amnts_) {
      // A column with condition index 0 takes the rows whose ColNum is 0; a column without a
      // condition adds them all.
      if (a.Conditional && r.ColNum != a.CondIndex)
        continue;
      Currency deb, cre;
      AmountPair(r, a.Kind, deb, cre);
      a.Value += CategoryValue(a.Category, deb, cre);
    }
    Currency deb, cre;
    // The total is kept apart from the amount columns, so hiding rows does not depend on which
    // columns the report has.
    AmountPair(r, 4, deb, cre);
    total_ += deb - cre;
    step(++done);
  }
  // Inside the loop a row is closed when the next one differs, so the last one has to be closed
  // here.
  finishRow();
}
