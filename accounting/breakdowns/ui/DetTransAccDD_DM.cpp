/*
 * Builds the SQL text and join settings of reports that break the operations of one master, an
 * account or a detail, down by detail or account, then finishes the fetched rows on the client.
 * The join setters and the text builders must be given the same master, level record and tag
 * masks, since the texts name aliases that the setters switch on. Definitions keep their settings
 * between runs, so the setters rewrite joins and tag fields for the present choices. After
 * fetching, the totals and grouped passes compute remainders, write the signed total (credit less
 * debit) into the master row, and a named client index orders the rows.
 */
#include "accounting/breakdowns/ui/DetTransAccDD_DM.h"

#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/AccHU.h"
#include "client/Settings.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/ArtLastDates.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/VivURParams.h"
#include "ui/framework/WaitForm.h"

#include <QRegularExpression>
#include <functional>
#include <vector>

namespace {

void andCond(QString& where, const QString& cond) { TOrvaVQParams::AddAndCondition(where, cond); }

// Null while there is no application object; parallelOf then finds no fallback, and the texts are
// built with the plain line tags.
const TATTagsDef* tagsDef() {
  TAccCltApp* app = AccCltApp();
  return app ? app->TagsDef() : nullptr;
}

// The account tag a line tag falls back to; 0 none.
int parallelOf(int transTag) {
  // A tag number without a definition gives 0 too, the same answer as a tag without a parallel.
  // Callers test for p > 0, so in both cases the line tag is read alone.
  const TATTagsDef* d = tagsDef();
  const TATTag* t = d ? d->TransTags()->GetTag(transTag) : nullptr;
  return t ? t->ParallelTagNum : 0;
}

// Tag masks hold tag n in bit n, so a mask of 2 is tag 1 and a mask of 6 is tags 1 and 2. Detail
// slots are counted differently: slot n is bit n - 1, so a slot mask of 5 is slots 1 and 3. Mixing
// the two shifts the choice by one.
bool bit(int mask, int n) { return (mask & (1 << n)) != 0; }

// Raises instead of returning null, so callers set the join's properties without a test. The name
// holds the alias too ("_Dets d1"), so renaming an alias in a definition breaks these calls at run
// time, not when compiling.
TDSDJoinTable* join(TDataSetDef* def, const char* name) {
  TDSDJoinTable* jt = def->FindJoinTable(QString::fromLatin1(name));
  if (!jt)
    throw Exception(FormatV(u("Join table '%s' not found"), QString::fromLatin1(name)));
  return jt;
}

// The outer join keeps lines that have no breakdown detail, with nulls in its columns; the inner
// join drops them.
TDSDJoinKind outerWhen(bool outer) { return outer ? jkLeftOuter : jkInner; }

// A code at or under a stored code: the stored code's LIKE wildcards are
// escaped, so a code holding "_" or "%" gathers only its own subtree.
QString underCode(const QString& code, const QString& prefixColumn) {
  // The backslash is doubled first; done last, it would also double the backslashes just put
  // before "%" and "_". A stored code 10_2 gives the pattern 10\_2%, which takes 10_2 and 10_21
  // but not 1052. The closing "%" also matches nothing at all, so a code counts as lying under
  // itself.
  return QStringLiteral(
             "%1 like replace(replace(replace(%2, '\\', '\\\\'), '%', '\\%'), '_', '\\_') + '%' "
             "escape '\\'")
      .arg(code, prefixColumn);
}

// d1..d5 on by their filter bits; the users, departments, currencies and
// units set to exactly theirs.
void setFilterJoins(TDataSetDef* def, int flags) {
  // The detail slots are only switched on here, never off, because a caller may already have
  // joined some for its master condition. Callers therefore set the slots first and call this
  // afterwards. The other joins are set both ways, so a filter used in an earlier run leaves none
  // of them on.
  for (int i = 1; i <= 5; ++i)
    if (flags & (tjDet1 << (i - 1)))
      join(def, QStringLiteral("_Dets d%1").arg(i).toLatin1().constData())->AlwaysJoint = true;
  const struct {
    const char* name;
    int flag;
  } rest[] = {{"_Users ui", tjInserter},   {"_Users uv", tjVerifier}, {"_Users up", tjPoster},
              {"_Users um", tjModifier},   {"_Users uc", tjChecker},  {"_Depts", tjDepts},
              {"_CurrUnits", tjCurrUnits}, {"_Units", tjUnits}};
  for (const auto& r : rest)
    join(def, r.name)->AlwaysJoint = (flags & r.flag) != 0;
}

TDSDJoinTable* slotJoin(TDataSetDef* def, int i) {
  return join(def, QStringLiteral("_Dets d%1").arg(i).toLatin1().constData());
}

TDataSetDef* transListDef() {
  // The voucher-line definition lives in another data module, which has to be made before a line
  // filter is turned into text.
  if (!TransListBaseDD_DM)
    throw Exception(u("Sys Error: the voucher-line definitions are not made"));
  return TransListBaseDD_DM->dsd_TransList;
}

// Over the query's own definition a condition may ask for its joins; over
// another (the voucher-line list) it only reads the fields.
QString filterWhere(const TFilterDef* filter, TDataSetDef* def, bool own = true) {
  return filter && def ? filter->AsWhereStr(def, !own) : QString();
}

QString detLevelCond(bool byLevel, int level, bool withUpperLeaves) {
  if (!byLevel)
    return {};
  // For level 3 with upper leaves, a level 2 detail without children is taken as well; otherwise
  // its lines would appear under no row. The text then has a bare "or" at its top, so whoever
  // joins it to another condition with "and" must put parentheses round it, as detUnderLevelJoin
  // does.
  return withUpperLeaves
             ? QStringLiteral("(d.det_Level = %1) or ((d.det_Level < %1) and (d.det_ChildrenDigitCount = 0))")
                   .arg(level)
             : QStringLiteral("d.det_Level = %1").arg(level);
}

// The level condition, wrapped so that lines without the breakdown detail
// (noDetail tells them) stay when they are asked for.
QString detLevelWhere(QString where, bool byLevel, int level, bool upper, bool withNoDetail,
                      const QString& noDetail = QStringLiteral("d.det_Key is null")) {
  andCond(where, detLevelCond(byLevel, level, upper));
  // The alternative goes round the whole text, filter included, so a row without the detail stays
  // even where the filter's fields are null. With an empty text nothing is added: the outer join
  // alone keeps these rows, and a lone "is null" test would drop all the others.
  if (withNoDetail && !where.isEmpty())
    where = QStringLiteral("(") + noDetail + QStringLiteral(") or (") + where + QStringLiteral(")");
  return where;
}

// The join of the breakdown's detail "d" by tree level: the detail of the
// level above the line's detail (code), the level tested first so that the
// code comparison runs on the level's few details only, not on every
// detail for every line. A line whose detail has none stays without "d"
// and is told from a line without detail by its own key (BuildDetNLevelWhere).
QString detUnderLevelJoin(const QString& lineDetCode, const TDetNLevelDefRec& lvl) {
  // With level 2 chosen, a line whose detail is 10203 finds the level 2 detail 102, while 103
  // fails the code comparison. The parentheses round the level part are needed because it may hold
  // an "or".
  return QStringLiteral("(") + detLevelCond(true, lvl.Level, lvl.WithUpperLeaves) + QStringLiteral(") and (") +
         underCode(lineDetCode, QStringLiteral("d.det_Code")) + QStringLiteral(")");
}

// The tree level of the general accounts comes from the system information; without an application
// object level 1 is taken.
int generalLevel() {
  TAccCltApp* app = AccCltApp();
  return app ? app->SysInf().AccMainLevel : 1;
}

TSettings* settings() {
  TAccCltApp* app = AccCltApp();
  return app ? app->GetSettings() : nullptr;
}

// The joins of a select over the lines "t": the details of the slots in
// `slots` (bit n - 1 for slot n), the voucher, the account when asked, and
// whatever the lines' filter flags name.
QString lineJoins(int slots, bool withAcc, int flags) {
  // A slot is joined once even when both the mask and the filter ask for it: slots 5 with a filter
  // on detail 3 gives d1 and d3. These joins are outer, because a line may leave a slot empty. The
  // pieces are simply strung together, so each one ends with a blank.
  QString s;
  for (int i = 1; i <= 5; ++i)
    if ((slots & (1 << (i - 1))) || (flags & (tjDet1 << (i - 1))))
      s += QStringLiteral("left outer join _Dets d%1 on d%1.det_Key = tr_Det%1Key ").arg(i);
  s += QStringLiteral("inner join _Arts on tr_EffArtKey = art_Key ");
  if (withAcc || (flags & tjAccs))
    s += QStringLiteral("inner join _Accs ac on tr_AccKey = ac.acc_Key ");
  return s + ArtJoinsSQL(flags);
}

// ---- the passes' frame ----

// Change log off and controls disabled for the pass; merged, enabled and
// back on the first row at the end, also when it stops.
class TPass {
 public:
  // The change log setting is remembered for each set before it is switched off, and the
  // destructor gives it back by the same index. With the log off, the computed values are not
  // recorded as the user's changes.
  TPass(TWaitForm* wait, std::initializer_list<TClientDataSet*> sets) : wait_(wait), sets_(sets) {
    for (TClientDataSet* ds : sets_) {
      logs_.push_back(ds->LogChanges());
      ds->SetLogChanges(false);
      ds->DisableControls();
    }
  }
  // An exception may leave a row half edited, so that edit is cancelled before the log is merged.
  // The controls are enabled last, after the move to the first row, so the grid is not redrawn
  // while the pass is being closed.
  ~TPass() {
    for (size_t i = 0; i < sets_.size(); ++i) {
      TClientDataSet* ds = sets_[i];
      if (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert)
        ds->Cancel();
      ds->MergeChangeLog();
      ds->SetLogChanges(logs_[i]);
      ds->First();
      ds->EnableControls();
    }
  }
  // May be called again within one pass: groupedRows starts it once for numbering and once for
  // summing, and the count begins anew each time. Without a wait form the pass runs silently.
  void Start(const char* text, int total) {
    total_ = total;
    done_ = 0;
    if (!wait_)
      return;
    if (wait_->lbl_Mes1)
      wait_->lbl_Mes1->SetCaption(FormatV(u(text), total));
    if (wait_->lbl_Progress1)
      wait_->lbl_Progress1->SetEnabled(true);
    if (wait_->btn_Stop)
      wait_->btn_Stop->SetEnabled(true);
    wait_->SetProgress(total, 0);
  }
  // After each row: a confirmed stop ends the pass silently.
  void Step() {
    ++done_;
    if (!wait_)
      return;
    // Abort leaves by an exception, so the TPass destructor still restores the data sets while the
    // caller's remaining steps, such as writing the master row, are skipped.
    if (wait_->Cancelled())
      Abort();
    // The form is refreshed on rows 1, 6, 11 and so on. Pending messages are handled there too,
    // which is how a press on the stop button gets through during the loop.
    if (done_ % 5 == 1) {
      wait_->SetProgress(total_, done_);
      ProcessMessages();
    }
  }

 private:
  TWaitForm* wait_;
  std::vector<TClientDataSet*> sets_;
  std::vector<bool> logs_;
  int total_ = 0, done_ = 0;
};

// Remainder fields are optional in a definition; one that was not found is passed over.
void setMoney(TField* f, Currency v) {
  if (f)
    f->SetAsCurrency(v);
}

// The remainder fields of a row from its debit and credit.
struct TRowRemFields {
  // The fields are looked up once per pass, not once per row. FindField gives null for a field the
  // data set does not have, and Write tests for that.
  TField *remDeb, *remCre, *rem, *kindDC, *kindCD, *kind, *kindAbr, *debPos, *crePos;
  explicit TRowRemFields(TDataSet* ds) {
    auto f = [ds](const char* n) { return ds->FindField(QString::fromLatin1(n)); };
    remDeb = f("ad_RemDeb");
    remCre = f("ad_RemCre");
    rem = f("ad_Rem");
    kindDC = f("ad_RemKindDebCre");
    kindCD = f("ad_RemKindCreDeb");
    kind = f("ad_RemKind");
    kindAbr = f("ad_RemKindAbr");
    debPos = f("ad_RemDebPositive");
    crePos = f("ad_RemCrePositive");
  }
  // With debit 100 and credit 130, x is -30: the credit remainder and the unsigned remainder are
  // 30, the debit-positive one -30 and the credit-positive one 30. The two side codes mirror each
  // other, here 2 in the debit-first field and 1 in the credit-first one, and both are 0 for a
  // settled row.
  void Write(Currency d, Currency c) const {
    const Currency zero;
    const Currency x = d - c;
    setMoney(remDeb, x > zero ? x : zero);
    setMoney(remCre, x < zero ? zero - x : zero);
    setMoney(rem, x < zero ? zero - x : x);
    setMoney(debPos, x);
    setMoney(crePos, zero - x);
    const int dc = x == zero ? 0 : x > zero ? 1 : 2;
    if (kindDC)
      kindDC->SetAsInteger(dc);
    if (kindCD)
      kindCD->SetAsInteger(dc == 0 ? 0 : 3 - dc);
    // These two fields have no value for a settled row, so they are cleared there; otherwise 0 is
    // a debit remainder and 1 a credit one.
    for (TField* k : {kind, kindAbr}) {
      if (!k)
        continue;
      if (dc == 0)
        k->Clear();
      else
        k->SetAsInteger(dc == 1 ? 0 : 1);
    }
  }
};

// A sum or amount that came back null counts as zero, so it does not spoil the running totals.
Currency fieldMoney(TField* f) { return f->IsNull() ? Currency() : f->AsCurrency(); }

// Fills the remainder fields row by row and returns the credit less debit of all rows, the sign
// the master's remainder fields are written from. Without the detail fields, as in the breakdown
// by account, the key and caption steps are left out and those fields are not looked up.
Currency totalRows(TWaitForm* wait, int detNum, TClientDataSet* ds, bool withDetailFields) {
  TField* deb = ds->FieldByName(QStringLiteral("ad_Deb"));
  TField* cre = ds->FieldByName(QStringLiteral("ad_Cre"));
  TField* key = withDetailFields ? ds->FieldByName(QStringLiteral("ad_DetKey")) : nullptr;
  TField* has = withDetailFields ? ds->FieldByName(QStringLiteral("ad_HasDetail")) : nullptr;
  TField* name = withDetailFields ? ds->FindField(QStringLiteral("ad_DetName")) : nullptr;
  TField* other = withDetailFields ? ds->FindField(QStringLiteral("ad_DetOtherName")) : nullptr;
  const TRowRemFields rem(ds);
  Currency t;
  TPass pass(wait, {ds});
  pass.Start(SBreakdownFinalPass, ds->RecordCount());
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const Currency d = fieldMoney(deb), c = fieldMoney(cre);
    ds->Edit();
    if (withDetailFields) {
      // The outer join leaves the detail key null on the row without a detail. The flag set from
      // it is the first field of the index made by SetBreakdownOrderBy, and the name is replaced
      // by a caption since there is no detail to name.
      const bool hasDetail = !key->IsNull();
      has->SetAsBoolean(hasDetail);
      if (!hasDetail) {
        if (name)
          name->SetAsString(NoDetailCaption(detNum));
        if (other)
          other->SetAsString(NoDetailOtherCaption(detNum));
      }
    }
    rem.Write(d, c);
    ds->Post();
    // The opposite sign to Write's x: a debit of 100 against a credit of 30 adds -70.
    t = t + (c - d);
    pass.Step();
  }
  return t;
}

// Nothing is written when there is no master row to edit. The log is off during the edit and then
// merged, so the computed remainder does not leave the master looking changed; the former setting
// is put back afterwards.
void writeMaster(TClientDataSet* master, bool isDet, Currency t) {
  if (!master || master->IsEmpty())
    return;
  const bool log = master->LogChanges();
  master->SetLogChanges(false);
  master->Edit();
  if (isDet)
    SetDetRemFields(master, t);
  else
    SetAccRemFields(master, t);
  master->Post();
  master->MergeChangeLog();
  master->SetLogChanges(log);
}

// The group's key, code and names and the amounts are looked up by FieldByName and must be in the
// data set; the descriptions and running remainders use FindField and may be absent. The prefix
// picks detail or account columns, so one pass serves both kinds of grouping.
struct TGroupFields {
  TField *key, *code, *name, *other, *deb, *cre, *order, *desc, *otherDesc, *groupDeb, *groupCre, *debRem, *creRem;
  TGroupFields(TDataSet* ds, bool byDet) {
    auto req = [ds](const QString& n) { return ds->FieldByName(n); };
    auto opt = [ds](const char* n) { return ds->FindField(QString::fromLatin1(n)); };
    const QString p = byDet ? QStringLiteral("ad_Det") : QStringLiteral("ad_Acc");
    key = req(p + QStringLiteral("Key"));
    code = req(p + QStringLiteral("Code"));
    name = req(p + QStringLiteral("Name"));
    other = req(p + QStringLiteral("OtherName"));
    deb = req(QStringLiteral("tr_Deb"));
    cre = req(QStringLiteral("tr_Cre"));
    order = req(QStringLiteral("ad_RepOrder"));
    desc = opt("tr_Desc");
    otherDesc = opt("tr_OtherDesc");
    groupDeb = opt("tr_GroupDebRemPos");
    groupCre = opt("tr_GroupCreRemPos");
    debRem = opt("tr_DebRemPos");
    creRem = opt("tr_CreRemPos");
  }
  // The first pair is the group's remainder so far, the second the master's over all groups so
  // far. In both pairs the two fields hold the same amount with opposite signs.
  void Running(Currency d, Currency c, Currency r) const {
    setMoney(groupDeb, d - c);
    setMoney(groupCre, c - d);
    setMoney(debRem, Currency() - r);
    setMoney(creRem, r);
  }
};

// Rows grouped by their key field with the three marker rows after each
// group; the signed total of the real lines.
Currency groupedRows(TWaitForm* wait, int detNum, TClientDataSet* ds, bool byDet) {
  // Works in two phases: numbers the rows in the order they were fetched, then walks them by that
  // number, summing and putting in the marker rows. Rows of one key must arrive next to each
  // other, because a key that comes back later opens a second group with its own markers.
  const TGroupFields f(ds, byDet);
  TPass pass(wait, {ds});
  // Phase 1: the server's order, spaced by 5.
  ds->SetIndexFieldNames(QString());
  pass.Start(SBreakdownFirstPass, ds->RecordCount());
  int k = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    ds->Edit();
    // Steps of 5 leave four free numbers between neighbouring lines, enough for the three marker
    // rows of a group. A fourth marker would still fit; more would need a wider step.
    f.order->SetAsInteger(5 * ++k);
    ds->Post();
    pass.Step();
  }
  // Phase 2.
  ds->SetIndexFieldNames(QStringLiteral("ad_RepOrder"));
  pass.Start(SBreakdownFinalPass, k);
  Currency d, c, r;
  // -1 means that no group is open yet. A null key is read as 0, so the lines without a detail
  // form a group of their own and are not mistaken for the start.
  int current = -1;
  QString code, name, other;
  // Closes the group whose sums and names are still in the captured variables, so it must run
  // before they are reset or replaced. The rows carry a marker number as their key, which tells
  // them from real lines.
  auto addMarkers = [&](int firstOrder) {
    const Currency zero;
    // With sums of debit 100 and credit 30, the remainder row holds 70 and 0 and the separator
    // -170 and -30. The three marker rows then add up to zero in both columns, so a sum over the
    // whole data set still gives the real lines' total.
    const Currency remDeb = d > c ? d - c : zero;
    const Currency remCre = c >= d ? c - d : zero;
    const struct {
      int marker;
      Currency deb, cre;
      QString text, otherText;
    } rows[] = {
        {bmSumRow, d, c,
         current != 0 ? FormatV(u("جمع عمليات %s %s"), code, QString(QChar(RLMChar)) + QStringLiteral(" ") + name)
                      : NoDetailCaption(byDet ? detNum : 0),
         current != 0 ? FormatV(u("Sum of %s %s"), code, other) : NoDetailOtherCaption(byDet ? detNum : 0)},
        {bmRemainRow, remDeb, remCre, u(SBreakdownRemainCaption), u(SBreakdownRemainOtherCaption)},
        {bmSeparatorRow, zero - (d + remDeb), zero - (c + remCre), QString(), QString()},
    };
    int order = firstOrder;
    for (const auto& row : rows) {
      ds->Insert();
      f.key->SetAsInteger(row.marker);
      f.order->SetAsInteger(order++);
      f.name->SetAsString(name);
      f.other->SetAsString(other);
      f.deb->SetAsCurrency(row.deb);
      f.cre->SetAsCurrency(row.cre);
      if (f.desc)
        f.desc->SetAsString(row.text);
      if (f.otherDesc)
        f.otherDesc->SetAsString(row.otherText);
      // The remainder and separator rows get no running remainders; the sum row repeats those of
      // the group's last line.
      if (row.marker == bmSumRow)
        f.Running(d, c, r);
      ds->Post();
    }
  };
  ds->First();
  int lastOrder = 0;
  while (!ds->Eof()) {
    const int order = f.order->AsInteger();
    const int key = f.key->IsNull() ? 0 : f.key->AsInteger();
    // The markers go before the line just reached: with lines at 5, 10 and 15 and a new key at 15,
    // they get 11, 12 and 13. They lie behind the scan, so the loop does not meet them.
    if (key != current && current != -1) {
      addMarkers(order - 4);
      d = c = Currency();
      // Back on the row the scan stood on.
      if (!ds->Locate(QStringLiteral("ad_RepOrder"), order))
        throw Exception(u("Sys Error: a grouped row was lost"));
    }
    if (key != current) {
      current = key;
      code = f.code->AsString();
      name = f.name->IsNull() ? QString() : f.name->AsString();
      other = f.other->IsNull() ? QString() : f.other->AsString();
    }
    const Currency ld = fieldMoney(f.deb), lc = fieldMoney(f.cre);
    d = d + ld;
    c = c + lc;
    // Unlike d and c, this total is not reset at a group change: it runs over the whole master and
    // becomes the value returned.
    r = r + (lc - ld);
    ds->Edit();
    f.Running(d, c, r);
    ds->Post();
    lastOrder = order;
    pass.Step();
    ds->Next();
  }
  // The last group has no following line to close it, so its markers come after the last number:
  // 16, 17 and 18 when that line was 15. With no lines at all nothing is added.
  if (current != -1)
    addMarkers(lastOrder + 1);
  return r;
}

}  // namespace

// ---- A. tag fields ----

void PrepareBreakdownTagFields(TDataSetDef* def, int transMask, int accMask, bool allowParallel,
                               const QString& accAlias, bool& needsAccJoin) {
  // Rewrites both fields of each tag pair for the present masks, so the same definition serves
  // runs with other tags. The flag tells the caller whether an expression reads the account, which
  // it then has to join; a definition without a pair is passed over.
  needsAccJoin = false;
  auto fields = [def](const QString& tag, const QString& pl) {
    return std::pair{def->FindField(tag), def->FindField(pl)};
  };
  auto off = [](TDDField* f, TDDField* pl) {
    // A tag that was not chosen reads as a constant NULL and is no longer forced into the select,
    // so the definition keeps its fields without splitting rows by that tag.
    for (TDDField* x : {f, pl}) {
      x->IsAggregate = true;
      x->AlwaysUsed = false;
      x->SQLExpr = QStringLiteral("NULL");
    }
  };
  for (int i = 1; i <= TransTagCount; ++i) {
    const QString name = QStringLiteral("tr_Tag%1").arg(i);
    auto [f, pl] = fields(name, QStringLiteral("tr_TagPL%1").arg(i));
    if (!f || !pl)
      continue;
    pl->IsAggregate = true;
    if (!bit(transMask, i)) {
      off(f, pl);
      continue;
    }
    f->IsAggregate = false;
    f->AlwaysUsed = true;
    const int p = allowParallel ? parallelOf(i) : 0;
    // With line tag 2 falling back to account tag 5 and the alias "ac.", both fields read
    // IsNull(tr_Tag2, ac.acc_Tag5). A line without its own tag value thus falls in with the
    // account's value.
    if (p > 0) {
      f->SQLExpr = pl->SQLExpr = QStringLiteral("IsNull(%1, %2acc_Tag%3)").arg(name, accAlias).arg(p);
      needsAccJoin = true;
    } else {
      // The tag field needs no expression, being named like its column; the second field has
      // another name and must be told which column to read.
      f->SQLExpr.clear();
      pl->SQLExpr = name;
    }
  }
  for (int j = 1; j <= AccTagCount; ++j) {
    const QString name = QStringLiteral("acc_Tag%1").arg(j);
    auto [f, pl] = fields(name, QStringLiteral("acc_TagPL%1").arg(j));
    if (!f || !pl)
      continue;
    pl->IsAggregate = true;
    if (!bit(accMask, j)) {
      off(f, pl);
      continue;
    }
    f->IsAggregate = false;
    f->AlwaysUsed = true;
    // Without an alias the column comes from the sub-query under its own name, so the tag field
    // needs no expression there either.
    f->SQLExpr = accAlias.isEmpty() ? QString() : accAlias + name;
    pl->SQLExpr = accAlias + name;
    needsAccJoin = true;
  }
}

// ---- B. joins ----

namespace {

// The totals of the by-detail-number families over the lines summed by
// their detail n and tags (the sub-query "sq"): a chosen tag reads its
// column there, a line tag already fallen back to its parallel account
// tag; the breakdown's detail is joined to the summed lines' detail n.
void setSummedDetNJoins(const TDetNLevelDefRec& lvl, int transMask, int accMask, TDataSetDef* def) {
  // The flag is not used here: the sub-query has already joined the account and applied the
  // fallback, so the outer query reads plain columns and parallel tags are not allowed a second
  // time.
  bool needsAcc = false;
  PrepareBreakdownTagFields(def, transMask, accMask, false, QString(), needsAcc);
  const QString lineDet = QStringLiteral("sq.tr_Det%1Key").arg(lvl.DetNum);
  // By level, the summed key must first be turned into a code, which is what "dn" is for; by key,
  // "d" is joined directly and "dn" is switched off. Both joins have to be outer when lines
  // without the detail are wanted, since an inner "dn" would lose them before "d" is reached.
  TDSDJoinTable* dn = join(def, "_Dets dn");
  dn->AlwaysJoint = lvl.ByLevel;
  if (lvl.ByLevel) {
    dn->JoinExp = lineDet + QStringLiteral(" = dn.det_Key");
    dn->JoinKind = outerWhen(lvl.WithNoDetail);
  }
  TDSDJoinTable* d = join(def, "_Dets d");
  d->JoinExp =
      lvl.ByLevel ? detUnderLevelJoin(QStringLiteral("dn.det_Code"), lvl) : lineDet + QStringLiteral(" = d.det_Key");
  d->JoinKind = outerWhen(lvl.WithNoDetail);
}

}  // namespace

void SetAccDetNJoins(const TDetNLevelDefRec& lvl, int transMask, int accMask, TDataSetDef* def) {
  setSummedDetNJoins(lvl, transMask, accMask, def);
}

void SetDetDetNJoins(const TDetNLevelDefRec& lvl, int transMask, int accMask, TDataSetDef* def) {
  setSummedDetNJoins(lvl, transMask, accMask, def);
}

// Here the definition reads the lines themselves, not a sub-query, so the tag fallback is made in
// its own fields and the account "ac" is joined when a tag, the level, the filter or a group
// account in the range needs it.
void SetDetAccJoins(const TFilterDef* lineFilter, const TMstDetDefRec& mst, const TAccLevelDefRec& lvl, int transMask,
                    int accMask, TDataSetDef* def, const TArtParams& params) {
  bool needsAcc = false;
  PrepareBreakdownTagFields(def, transMask, accMask, true, QStringLiteral("ac."), needsAcc);
  const int flags = TTransListBaseDD_DM::JoinFlagsOfFilter(lineFilter);
  join(def, "_Accs ac")->AlwaysJoint = lvl.Mode != 0 || (flags & tjAccs) || params.IsGroupAcc() || needsAcc;
  // "ac" is the line's own account and "a" the account of the report row. By level the row is an
  // account at or above the line's, found by code; otherwise both are the same account and the key
  // is enough.
  join(def, "_Accs a")->JoinExp = lvl.Mode != 0 ? underCode(QStringLiteral("ac.acc_Code"), QStringLiteral("a.acc_Code"))
                                                : QStringLiteral("tr_AccKey = a.acc_Key");
  // A master matched by code is looked for in the slots' codes, so the involved slots are joined;
  // matched by key, the line's own key columns do. This comes before setFilterJoins, which adds
  // the filter's slots and would otherwise have them cleared here.
  for (int i = 1; i <= 5; ++i)
    slotJoin(def, i)->AlwaysJoint = params.HasDetLevel(i) && mst.Mode != 0;
  setFilterJoins(def, flags);
}

namespace {

// Call it after the caller's loop over the slots: that loop clears the breakdown slot, which the
// level join needs again for its code.
void setLinesDetJoin(const TDetNLevelDefRec& lvl, TDataSetDef* def) {
  if (lvl.ByLevel)
    slotJoin(def, lvl.DetNum)->AlwaysJoint = true;
  TDSDJoinTable* d = join(def, "_Dets d");
  d->JoinExp = lvl.ByLevel ? detUnderLevelJoin(QStringLiteral("d%1.det_Code").arg(lvl.DetNum), lvl)
                           : QStringLiteral("tr_Det%1Key = d.det_Key").arg(lvl.DetNum);
  d->JoinKind = outerWhen(lvl.WithNoDetail);
}

}  // namespace

// All five slots are cleared, since an account master reads none of them; setLinesDetJoin then
// puts back the breakdown slot if it is needed. Call this before building the where text, whose
// filter may ask for joins of its own.
void SetAccTransDetNJoins(const TMstAccDefRec& mst, const TDetNLevelDefRec& lvl, TDataSetDef* def) {
  for (int i = 1; i <= 5; ++i)
    slotJoin(def, i)->AlwaysJoint = false;
  join(def, "_Accs ac")->AlwaysJoint = mst.Mode != 0;
  setLinesDetJoin(lvl, def);
}

void SetDetTransDetNJoins(const TMstDetDefRec& mst, const TDetNLevelDefRec& lvl, const TArtParams& params,
                          TDataSetDef* def) {
  // The breakdown slot is left out to match DetMasterCondition, which gets the same number to
  // skip. Joined slots and named slots must stay equal, or the condition reads an alias that is
  // not there.
  for (int i = 1; i <= 5; ++i)
    slotJoin(def, i)->AlwaysJoint = mst.Mode != 0 && i != lvl.DetNum && params.HasDetLevel(i);
  join(def, "_Accs ac")->AlwaysJoint = params.IsGroupAcc();
  setLinesDetJoin(lvl, def);
}

void SetDetTransAccJoins(const TMstDetDefRec& mst, const TAccLevelDefRec& lvl, const TArtParams& params,
                         TDataSetDef* def) {
  for (int i = 1; i <= 5; ++i)
    slotJoin(def, i)->AlwaysJoint = mst.Mode != 0 && params.HasDetLevel(i);
  join(def, "_Accs ac")->AlwaysJoint = lvl.Mode != 0 || params.IsGroupAcc();
  join(def, "_Accs a")->JoinExp = lvl.Mode != 0 ? underCode(QStringLiteral("ac.acc_Code"), QStringLiteral("a.acc_Code"))
                                                : QStringLiteral("tr_AccKey = a.acc_Key");
}

// The sub-query gives its detail as dCode by level and as dKey otherwise, so it must be built with
// the same level record. In lines mode it passes the line columns through whole, so there are no
// tag fields to prepare.
void SetBreakdownDetJoin(const TDetLevelsDefRec& lvl, TDataSetDef* def, bool linesMode, int transMask, int accMask) {
  if (!linesMode) {
    bool needsAcc = false;
    PrepareBreakdownTagFields(def, transMask, accMask, false, QString(), needsAcc);
  }
  TDSDJoinTable* d = join(def, "_Dets d");
  // No level is tested here: a line with code 10203 meets its own detail and those above it, and
  // BuildBreakdownDetWhere keeps the one at the chosen level. Without that where text, a line
  // would be counted once for each of them.
  d->JoinExp = lvl.ByLevel ? underCode(QStringLiteral("sq.dCode"), QStringLiteral("d.det_Code"))
                           : QStringLiteral("sq.dKey = d.det_Key");
  d->JoinKind = outerWhen(lvl.WithNoDetail);
}

// ---- C. WHERE texts ----

QString BuildDetNLevelWhere(const TFilterDef* filter, TDataSetDef* def, const TDetNLevelDefRec& lvl) {
  // By level a line whose detail lies under none of the level's details has
  // no "d" either; only a line without detail n is the row without detail.
  return detLevelWhere(
      filterWhere(filter, def), lvl.ByLevel, lvl.Level, lvl.WithUpperLeaves, lvl.WithNoDetail,
      lvl.ByLevel ? QStringLiteral("tr_Det%1Key is null").arg(lvl.DetNum) : QStringLiteral("d.det_Key is null"));
}

// A null "d" can serve as the test for no detail here, because the join has no level condition: a
// code taken from a detail at least finds that detail itself.
QString BuildBreakdownDetWhere(const TFilterDef* filter, TDataSetDef* def, const TDetLevelsDefRec& lvl) {
  return detLevelWhere(filterWhere(filter, def), lvl.ByLevel, lvl.Level, lvl.WithUpperLeaves, lvl.WithNoDetail);
}

QString BuildAccLevelWhere(const TFilterDef* filter, TDataSetDef* def, const TAccLevelDefRec& lvl) {
  QString where = filterWhere(filter, def);
  if (lvl.Mode == 0)
    return where;
  // Mode 1 takes the general level from the system and includes childless accounts above it,
  // whatever the record's level and flag say. Other nonzero modes use the record's own level and
  // flag.
  const int level = lvl.Mode == 1 ? generalLevel() : lvl.Level;
  const bool upper = lvl.Mode == 1 || lvl.WithUpperLeaves;
  andCond(
      where,
      upper ? QStringLiteral("(a.acc_Level = %1) or ((a.acc_Level < %1) and (a.acc_ChildrenDigitCount = 0))").arg(level)
            : QStringLiteral("a.acc_Level = %1").arg(level));
  return where;
}

// By code the text reads the account's code, so a query using it must join the account when Mode
// is not 0; by key the line's own column is enough.
QString AccMasterCondition(const TMstAccDefRec& mst) {
  return mst.Mode != 0 ? CodePrefixCondition(QStringLiteral("acc_Code"), QStringLiteral("acc_Code"))
                       : QStringLiteral("tr_AccKey = :acc_Key");
}

QString DetMasterCondition(const TMstDetDefRec& mst, int involvedMask, int skipNum) {
  if (mst.Mode != 0) {
    // Matched by code, the master needs a slot to be looked for in.
    const int slots = (involvedMask & 31) & ~(skipNum >= 1 && skipNum <= 5 ? 1 << (skipNum - 1) : 0);
    if (!slots)
      throw Exception(u(SBreakdownNoDetNums));
    return BuildDetLevelsCondition(1, slots, 0);
  }
  // With slots 1 to 3 involved and slot 2 skipped, the text is ":det_Key in (-1, tr_Det1Key,
  // tr_Det3Key)". The -1 keeps the list valid when no slot is left; the condition then matches no
  // master instead of raising an error.
  QString keys = QStringLiteral(":det_Key in (-1");
  for (int n = 1; n <= 5; ++n)
    if (n != skipNum && (involvedMask & (1 << (n - 1))))
      keys += QStringLiteral(", tr_Det%1Key").arg(n);
  return keys + QStringLiteral(")");
}

// The filter is turned into text over the voucher-line definition, because these conditions run
// inside the sub-query, where the report definition's own joins do not exist.
QString BuildAccDetNWhere(const TFilterDef* lineFilter, const TMstAccDefRec& mst, TArtParams& params) {
  QString where = filterWhere(lineFilter, transListDef(), false);
  andCond(where, AccMasterCondition(mst));
  params.AddArtWhere(where);
  return where;
}

namespace {

// "(select tr_DetnKey, <tags>, dDeb = Sum(tr_Deb), dCre = Sum(tr_Cre) from
// <lines> t <joins> where <where> group by tr_DetnKey, <tags>) sq": the
// details of `slots` and (withAcc) the account joined for the conditions,
// the account besides when a chosen line tag falls back to an account tag.
QString summedDetNSQL(int detNum, int transMask, int accMask, TArtParams& params, int slots, bool withAcc,
                      const TFilterDef* lineFilter, const QString& where) {
  const QString det = QStringLiteral("tr_Det%1Key").arg(detNum);
  QString s = QStringLiteral("(select ") + det;
  bool tagNeedsAcc = false;
  // Must come before the joins are written, since it finds out whether a chosen tag needs the
  // account. The later call for the grouping sets the flag again to the same value from the same
  // masks.
  AddTagGroupColumns(transMask, accMask, false, s, tagNeedsAcc);
  s += QStringLiteral(", dDeb = Sum(tr_Deb), dCre = Sum(tr_Cre) from %1 t ").arg(params.GetTransesBySWSource());
  s += lineJoins(slots, withAcc || tagNeedsAcc, TTransListBaseDD_DM::JoinFlagsOfFilter(lineFilter));
  if (!where.isEmpty())
    s += QStringLiteral("where ") + where;
  s += QStringLiteral(" group by ") + det;
  AddTagGroupColumns(transMask, accMask, true, s, tagNeedsAcc);
  return s + QStringLiteral(") sq");
}

}  // namespace

QString BuildAccDetNSQL(const TFilterDef* lineFilter, const TMstAccDefRec& mst, const TDetNLevelDefRec& lvl,
                        int transMask, int accMask, TArtParams& params) {
  // A master by code is matched on the account's code.
  return summedDetNSQL(lvl.DetNum, transMask, accMask, params, 0, mst.Mode != 0, lineFilter,
                       BuildAccDetNWhere(lineFilter, mst, params));
}

QString BuildDetDetNSQL(const TFilterDef* lineFilter, const TMstDetDefRec& mst, const TDetNLevelDefRec& lvl,
                        int transMask, int accMask, TArtParams& params) {
  // A master by code is looked for in the details of the involved slots
  // (its own breakdown slot left out); the range's account may be a group
  // account, matched on its code.
  int slots = 0;
  // The same slots that DetMasterCondition will name: with slots 1, 2 and 3 involved and a
  // breakdown by 2, the mask is 5, which joins d1 and d3.
  for (int i = 1; i <= 5; ++i)
    if (mst.Mode != 0 && i != lvl.DetNum && params.HasDetLevel(i))
      slots |= 1 << (i - 1);
  QString where = filterWhere(lineFilter, transListDef(), false);
  andCond(where, DetMasterCondition(mst, params.DetLevels, lvl.DetNum));
  params.AddArtWhere(where);
  params.AddAccWhere(where);
  return summedDetNSQL(lvl.DetNum, transMask, accMask, params, slots, params.IsGroupAcc(), lineFilter, where);
}

QString BuildAccTransDetNWhere(TDataSetDef* def, const TFilterDef* filter, const TMstAccDefRec& mst,
                               const TDetNLevelDefRec& lvl, TArtParams& params) {
  QString where = filterWhere(filter, def);
  andCond(where, AccMasterCondition(mst));
  params.AddArtWhere(where);
  // The filter is already in the text, so null is passed here. The alternative for lines without
  // the detail therefore covers the level condition alone, and such a line still has to pass the
  // filter, the master and the range.
  andCond(where, BuildDetNLevelWhere(nullptr, nullptr, lvl));
  return where;
}

QString BuildDetTransDetNWhere(TDataSetDef* def, const TFilterDef* filter, const TMstDetDefRec& mst,
                               const TDetNLevelDefRec& lvl, TArtParams& params) {
  QString where = filterWhere(filter, def);
  andCond(where, DetMasterCondition(mst, params.DetLevels, lvl.DetNum));
  params.AddArtWhere(where);
  params.AddAccWhere(where);
  andCond(where, BuildDetNLevelWhere(nullptr, nullptr, lvl));
  return where;
}

QString BuildDetAccWhere(TDataSetDef* def, const TFilterDef* lineFilter, const TFilterDef* accFilter,
                         const TAccLevelDefRec& lvl, TArtParams& params, const TMstDetDefRec& mst) {
  // Two filters over two definitions: the line filter is read over the voucher-line list and asks
  // for no joins, which SetDetAccJoins sets from its flags, while the account filter is read over
  // the report's own definition.
  QString where = filterWhere(lineFilter, transListDef(), false);
  andCond(where, DetMasterCondition(mst, params.DetLevels, 0));
  params.AddArtWhere(where);
  params.AddAccWhere(where);
  andCond(where, BuildAccLevelWhere(accFilter, def, lvl));
  return where;
}

QString BuildDetTransAccWhere(TDataSetDef* def, const TFilterDef* filter, const TMstDetDefRec& mst,
                              const TAccLevelDefRec& lvl, TArtParams& params) {
  // The filter is read over the report's own definition here and may ask for its joins itself, so
  // SetDetTransAccJoins takes no filter.
  QString where = filterWhere(filter, def);
  andCond(where, DetMasterCondition(mst, params.DetLevels, 0));
  params.AddArtWhere(where);
  params.AddAccWhere(where);
  andCond(where, BuildAccLevelWhere(nullptr, nullptr, lvl));
  return where;
}

// ---- D. the by-levels sub-query ----

void AddTagGroupColumns(int transMask, int accMask, bool groupBy, QString& text, bool& needsAccJoin) {
  // Writes the same columns in two forms. For line tag 1 falling back to account tag 4, the select
  // gets ", tr_Tag1 = IsNull(tr_Tag1, acc_Tag4)", the grouping the bare expression, as a column
  // alias is not allowed there. Both calls need the same masks, or the select names a column that
  // is not grouped.
  needsAccJoin = false;
  for (int i = 1; i <= TransTagCount; ++i) {
    if (!bit(transMask, i))
      continue;
    const QString name = QStringLiteral("tr_Tag%1").arg(i);
    const int p = parallelOf(i);
    const QString fallback = QStringLiteral("IsNull(%1, acc_Tag%2)").arg(name).arg(p);
    if (p > 0)
      needsAccJoin = true;
    if (groupBy)
      text += QStringLiteral(", ") + (p > 0 ? fallback : name);
    else
      text += QStringLiteral(", ") + name + (p > 0 ? QStringLiteral(" = ") + fallback : QString());
  }
  for (int j = 1; j <= AccTagCount; ++j) {
    if (!bit(accMask, j))
      continue;
    text += QStringLiteral(", acc_Tag%1").arg(j);
    needsAccJoin = true;
  }
}

namespace {

QString breakdownSQL(bool detMaster, bool mstByCode, const TDetLevelsDefRec& lvl, TArtParams& params,
                     const TFilterDef* filter, const QStringList& patterns, bool linesMode, int transMask, int accMask,
                     TDataSetDef* linesDef) {
  // Without a pattern, a slot's condition in the case expression would be empty and the statement
  // would not parse, so it is refused before any text is built.
  if (patterns.isEmpty())
    throw Exception(u(SBreakdownNoPatterns));
  int slots = lvl.DetNums & 31;
  if (!slots)
    throw Exception(u(SBreakdownNoDetNums));
  const int involved = params.DetLevels & 31;
  // A master by code is looked for in the involved slots; with none there is nowhere to look.
  if (detMaster && mstByCode && !involved)
    throw Exception(u(SBreakdownNoDetNums));
  // The case expression: the first slot whose detail matches a pattern.
  QString e = QStringLiteral("(case ");
  // The slots are tried upwards from 1, and the first match decides: if details 1 and 3 both lie
  // under a ticked root, the line goes to detail 1 and is counted once. A line that matches in no
  // slot gets null and belongs to the lines without a breakdown detail.
  for (int i = 1; i <= 5; ++i) {
    if (!(slots & (1 << (i - 1))))
      continue;
    QString alts;
    for (const QString& p : patterns)
      TOrvaVQParams::AddOrCondition(alts, TVivURParams::SqlLikePrefix(QStringLiteral("d%1.det_Code").arg(i), p));
    e += QStringLiteral("when ");
    if (detMaster) {
      // A slot holding the master itself (or a detail under it) is never a
      // breakdown slot.
      if (involved & (1 << (i - 1)))
        e += (mstByCode ? QStringLiteral("not (") +
                              CodePrefixCondition(QStringLiteral("d%1.det_Code").arg(i), QStringLiteral("det_Code")) +
                              QStringLiteral(")")
                        : QStringLiteral("(:det_Key <> tr_Det%1Key)").arg(i)) +
             QStringLiteral(" and ");
      // The parentheses keep the "not the master" test over all the patterns; without them it
      // would cover the first pattern alone. The account form has nothing before the patterns and
      // needs none.
      e += QStringLiteral("(") + alts + QStringLiteral(") then ");
    } else {
      e += alts + QStringLiteral(" then ");
    }
    // By level the code is given, as the outer join looks for the details above it by code prefix;
    // otherwise the key is enough.
    e += lvl.ByLevel ? QStringLiteral("d%1.det_Code ").arg(i) : QStringLiteral("d%1.det_Key ").arg(i);
  }
  e += QStringLiteral("else null end)");

  QString s = QStringLiteral("(select ") + (lvl.ByLevel ? QStringLiteral("dCode = ") : QStringLiteral("dKey = ")) + e;
  bool tagNeedsAcc = false;
  if (linesMode) {
    s += QStringLiteral(", t.* ");
  } else {
    AddTagGroupColumns(transMask, accMask, false, s, tagNeedsAcc);
    s += QStringLiteral(", dDeb = Sum(tr_Deb), dCre = Sum(tr_Cre) ");
  }
  s += QStringLiteral("from %1 t ").arg(params.GetTransesBySWSource());
  const int flags = TTransListBaseDD_DM::JoinFlagsOfFilter(filter);
  // The chosen slots are joined in any case, because the case expression reads their codes. A
  // detail master by code adds the involved slots, which may be others.
  int joined = slots;
  if (detMaster && mstByCode)
    joined |= involved;
  const bool accByMaster = detMaster ? params.IsGroupAcc() : mstByCode;
  s += lineJoins(joined, accByMaster || tagNeedsAcc, flags);
  QString where;
  // The condition builders read just the mode of the master record, so a record holding nothing
  // else will do; the key or code itself is a bound parameter. Nothing is skipped (0), because a
  // slot holding the master was already ruled out in the case expression.
  if (detMaster) {
    where = QStringLiteral("where (") +
            DetMasterCondition(TMstDetDefRec{.Mode = uint8_t(mstByCode ? 1 : 0)}, involved, 0) + QStringLiteral(")");
    QString acc;
    // Only a detail master is narrowed by the range's account; for an account master the master
    // condition already names the account.
    params.AddAccWhere(acc);
    if (!acc.isEmpty())
      where += QStringLiteral(" AND (") + acc + QStringLiteral(")");
  } else {
    where = QStringLiteral("where (") + AccMasterCondition(TMstAccDefRec{.Mode = uint8_t(mstByCode ? 1 : 0)}) +
            QStringLiteral(")");
  }
  // In lines mode the filter is read over the lines definition when one is given, otherwise over
  // the voucher-line list. Either way its joins come from the flags passed to lineJoins above.
  QString rest = linesMode && linesDef ? filterWhere(filter, linesDef) : filterWhere(filter, transListDef(), false);
  params.AddArtWhere(rest);
  if (!rest.isEmpty())
    where += QStringLiteral(" AND (") + rest + QStringLiteral(")");
  s += where;
  if (!linesMode) {
    // The whole case expression is repeated, since a grouping cannot use the name given in the
    // select. It has to be the same text, which is why it is kept in one string.
    s += QStringLiteral(" group by ") + e;
    AddTagGroupColumns(transMask, accMask, true, s, tagNeedsAcc);
  }
  return s + QStringLiteral(") sq");
}

}  // namespace

QString BuildAccDetBreakdownSQL(bool mstByCode, const TDetLevelsDefRec& lvl, TArtParams& params,
                                const TFilterDef* filter, const QStringList& patterns, bool linesMode, int transMask,
                                int accMask, TDataSetDef* linesDef) {
  return breakdownSQL(false, mstByCode, lvl, params, filter, patterns, linesMode, transMask, accMask, linesDef);
}

QString BuildDetDetBreakdownSQL(bool mstByCode, const TDetLevelsDefRec& lvl, TArtParams& params,
                                const TFilterDef* filter, const QStringList& patterns, bool linesMode, int transMask,
                                int accMask, TDataSetDef* linesDef) {
  return breakdownSQL(true, mstByCode, lvl, params, filter, patterns, linesMode, transMask, accMask, linesDef);
}

// ---- E. client index ----

void AddSortDefIndexFields(const TSortDef* sort, TDataSetDef* def, QString& fields, QString& descFields) {
  // The sort list packs field and direction into one number: SortDescending + 3 is the field at
  // index 3, descending. An index outside the definition is passed over. A descending field goes
  // into both lists, as the index needs it among its fields and again among the descending ones.
  if (!sort || !def)
    return;
  for (int n : sort->GetFieldList(def)) {
    const bool desc = n >= SortDescending;
    const int index = desc ? n - SortDescending : n;
    if (index < 0 || index >= def->Fields()->Count())
      continue;
    const QString name = def->Fields()->GetItem(index)->FieldName + QStringLiteral(";");
    fields += name;
    if (desc)
      descFields += name;
  }
}

void AddTagIndexFields(QString& fields, int transMask, int accMask) {
  auto add = [&fields](const QString& name) {
    // The closing semicolon is part of the search, so tr_Tag1 is not taken as present when the
    // list holds tr_Tag10. This relies on entries ending with one, so the tags must be added
    // before ApplyReportIndex cuts off the last.
    if (!fields.contains(name + QStringLiteral(";"), Qt::CaseInsensitive))
      fields += name + QStringLiteral(";");
  };
  for (int i = 1; i <= TransTagCount; ++i)
    if (bit(transMask, i))
      add(QStringLiteral("tr_Tag%1").arg(i));
  for (int j = 1; j <= AccTagCount; ++j)
    if (bit(accMask, j))
      add(QStringLiteral("acc_Tag%1").arg(j));
}

void ApplyReportIndex(QString fields, QString descFields, TClientDataSet* ds) {
  if (fields.endsWith(QLatin1Char(';')))
    fields.chop(1);
  if (descFields.endsWith(QLatin1Char(';')))
    descFields.chop(1);
  // An index of this name may be left from an earlier sort, and adding a second under the same
  // name would fail.
  DropReportIndex(ds);
  ds->AddIndex(QString::fromLatin1(SBreakdownIndexName), fields, ixCaseInsensitive, descFields);
  ds->SetIndexName(QString::fromLatin1(SBreakdownIndexName));
}

void SetBreakdownOrderBy(const TSortDef* sort, TDataSetDef* def, TClientDataSet* ds, int transMask, int accMask) {
  // The flag comes before the user's own sort, so the row without a detail stays apart whatever is
  // sorted. The detail code is added if the sort does not name it, then the tags, which gives rows
  // equal in the chosen fields a fixed order.
  QString fields = QStringLiteral("ad_HasDetail;"), desc;
  AddSortDefIndexFields(sort, def, fields, desc);
  if (!fields.contains(QStringLiteral("ad_DetCode"), Qt::CaseInsensitive))
    fields += QStringLiteral("ad_DetCode;");
  AddTagIndexFields(fields, transMask, accMask);
  ApplyReportIndex(fields, desc, ds);
}

void SetAccBreakdownOrderBy(const TSortDef* sort, TDataSetDef* def, TClientDataSet* ds, int transMask, int accMask) {
  // Rows by account have no flag field to put in front, so the user's sort leads and the account
  // code settles ties.
  QString fields, desc;
  AddSortDefIndexFields(sort, def, fields, desc);
  if (!fields.contains(QStringLiteral("ad_AccCode"), Qt::CaseInsensitive))
    fields += QStringLiteral("ad_AccCode;");
  AddTagIndexFields(fields, transMask, accMask);
  ApplyReportIndex(fields, desc, ds);
}

void DropReportIndex(TClientDataSet* ds) {
  const QString name = QString::fromLatin1(SBreakdownIndexName);
  // The index is taken out of use before it is deleted; without one of this name nothing happens,
  // so it can be called at any time.
  if (ds->IndexName().compare(name, Qt::CaseInsensitive) == 0)
    ds->SetIndexName(QString());
  if (ds->GetIndexNames().contains(name, Qt::CaseInsensitive))
    ds->DeleteIndex(name);
}

// ---- F. passes ----

QString NoDetailCaption(int detNum) {
  // A number from 1 up names the slot in the caption. The breakdown by levels has no single slot;
  // it passes -1 and gets the general text.
  return detNum <= 0 ? u("جمع عمليات فاقد تفصيليهاي گزارش") : FormatV(u("جمع عمليات فاقد تفصيلي %d"), detNum);
}

QString NoDetailOtherCaption(int detNum) {
  return detNum <= 0 ? u("Sum of transactions with no details of report")
                     : FormatV(u("Sum of transactions with no detail #%d"), detNum);
}

Currency CalcBreakdownTotalRows(TWaitForm* wait, int detNum, TClientDataSet* totals) {
  return totalRows(wait, detNum, totals, true);
}

void CalcAccBreakdownTotals(TWaitForm* wait, int detNum, TClientDataSet* master, TClientDataSet* totals) {
  writeMaster(master, false, CalcBreakdownTotalRows(wait, detNum, totals));
}

void CalcDetBreakdownTotals(TWaitForm* wait, int detNum, TClientDataSet* master, TClientDataSet* totals) {
  writeMaster(master, true, CalcBreakdownTotalRows(wait, detNum, totals));
}

void CalcAccBreakdownRemainders(TWaitForm* wait, TClientDataSet* master, TClientDataSet* totals) {
  CalcAccBreakdownTotals(wait, -1, master, totals);
}

void CalcDetBreakdownRemainders(TWaitForm* wait, TClientDataSet* master, TClientDataSet* totals) {
  CalcDetBreakdownTotals(wait, -1, master, totals);
}

void CalcDetAccTotals(TWaitForm* wait, TClientDataSet* master, TClientDataSet* totals) {
  writeMaster(master, true, totalRows(wait, -1, totals, false));
}

Currency BuildDetGroupedRows(TWaitForm* wait, int detNum, TClientDataSet* lines) {
  return groupedRows(wait, detNum, lines, true);
}

void CalcAccGroupedBreakdown(TWaitForm* wait, int detNum, TClientDataSet* master, TClientDataSet* lines) {
  writeMaster(master, false, BuildDetGroupedRows(wait, detNum, lines));
}

void CalcDetGroupedBreakdown(TWaitForm* wait, int detNum, TClientDataSet* master, TClientDataSet* lines) {
  writeMaster(master, true, BuildDetGroupedRows(wait, detNum, lines));
}

void CalcAccGroupedBreakdownNoLevel(TWaitForm* wait, TClientDataSet* master, TClientDataSet* lines) {
  CalcAccGroupedBreakdown(wait, -1, master, lines);
}

void CalcDetGroupedBreakdownNoLevel(TWaitForm* wait, TClientDataSet* master, TClientDataSet* lines) {
  CalcDetGroupedBreakdown(wait, -1, master, lines);
}

void BuildAccGroupedRows(TWaitForm* wait, TClientDataSet* master, TClientDataSet* lines) {
  // The master is a detail although the rows are grouped by account, so the detail's remainder
  // fields are written.
  writeMaster(master, true, groupedRows(wait, -1, lines, false));
}

void CalcGroupedPrintRemainders(TWaitForm* wait, TClientDataSet* master, TClientDataSet* lines, bool masterIsDet,
                                bool groupByDet) {
  int total = 0;
  // The lines follow the current master row, so the progress total is gathered by walking all
  // masters once before the real pass.
  for (master->First(); !master->Eof(); master->Next())
    total += lines->RecordCount();
  TPass pass(wait, {master});
  pass.Start(SBreakdownFinalPass, total);
  const QString keyName = groupByDet ? QStringLiteral("ad_DetKey") : QStringLiteral("ad_AccKey");
  for (master->First(); !master->Eof(); master->Next()) {
    TField* key = lines->FieldByName(keyName);
    TField* deb = lines->FieldByName(QStringLiteral("tr_Deb"));
    TField* cre = lines->FieldByName(QStringLiteral("tr_Cre"));
    auto opt = [lines](const char* n) { return lines->FindField(QString::fromLatin1(n)); };
    TField *gd = opt("tr_GroupDebRemPos"), *gc = opt("tr_GroupCreRemPos"), *rd = opt("tr_DebRemPos"),
           *rc = opt("tr_CreRemPos");
    const bool log = lines->LogChanges();
    lines->SetLogChanges(false);
    // Declared inside the loop, so sums, group and running total start afresh for each master. No
    // marker rows are put in; the grouping is recognised from a change of key alone, with null
    // read as 0 as in groupedRows.
    Currency d, c, r;
    int current = -1;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      const int k = key->IsNull() ? 0 : key->AsInteger();
      if (k != current) {
        d = c = Currency();
        current = k;
      }
      const Currency ld = fieldMoney(deb), lc = fieldMoney(cre);
      d = d + ld;
      c = c + lc;
      r = r + (lc - ld);
      lines->Edit();
      setMoney(gd, d - c);
      setMoney(gc, c - d);
      setMoney(rd, Currency() - r);
      setMoney(rc, r);
      lines->Post();
      pass.Step();
    }
    lines->MergeChangeLog();
    lines->SetLogChanges(log);
    master->Edit();
    if (masterIsDet)
      SetDetRemFields(master, r);
    else
      SetAccRemFields(master, r);
    master->Post();
  }
}

// ---- G. captions ----

void FillBreakdownCaptions(TA_StatusRec& s, const TArtParams& p) {
  // The period's text and its end name the same last voucher date.
  const TArtLastDatesOnce once;
  s.Text(bcPeriod) = p.GetPeriodText();
  s.StartDate = p.GetStartDate();
  s.EndDate = p.GetEndDate();
  s.Text(bcSWKinds) = p.GetSWKindsText();
  s.Text(bcSWStates) = p.GetSWStatesText();
  s.Text(bcDept) = p.GetDeptText();
  s.Text(bcAcc) = p.GetAccText();
  QStringList nums;
  // Involved numbers 1 and 3 give the text "1 - 3"; with none the text is empty.
  for (int n = 1; n <= 5; ++n)
    if (p.HasDetLevel(n))
      nums << QString::number(n);
  s.Text(bcDetNums) = nums.join(QStringLiteral(" - "));
  s.Text(bcBreakdownNote) = p.GetBreakdownText();
  s.Text(bcSWSummary) = p.GetSWSummaryText();
  s.Text(bcSWDetail) = p.GetSWDetailText();
}

bool GetBreakdownVirtualValue(const TA_StatusRec& s, int id, QVariant& value) {
  if (id == bcKey) {
    value = s.Key;
    return true;
  }
  // The ids are the text slots of the status record, in two separate ranges. A new text id outside
  // them is not served until it is added here.
  if ((id >= 102 && id <= 116) || (id >= 130 && id <= 132)) {
    value = s.Text(id);
    return true;
  }
  if (id == bcStartDate || id == bcEndDate) {
    const TDateTime d = id == bcStartDate ? s.StartDate : s.EndDate;
    // A date that was not set is 0 and is given as an empty value, not as the calendar's day zero.
    value = d == 0 ? QVariant() : QVariant(double(d));
    return true;
  }
  return false;
}

QString DetLevelCaption(bool byLevel, int level, bool withUpperLeaves) {
  if (!byLevel)
    return u("برحسب تفصيليهاي عملياتي (سطح آخر)");
  // By level, 0 stands for a report of just the lines that have no such detail, so it is tested
  // before the level number goes into the text.
  if (level == 0)
    return u("فقط عمليات فاقد تفصيلي موضوع گزارش");
  return FormatV(u("بر حسب تفصيليهاي سطح %d "), level) +
         (withUpperLeaves ? u("(به علاوه تفصيليهاي عملياتي سطوح قبل)") : QString());
}

QString AccLevelCaption(int mode, int level, bool withUpperLeaves) {
  if (mode == 0)
    return u("بر حسب حسابهاي عملياتي (سطح آخر)");
  if (mode == 1)
    return u("بر حسب حسابهاي كل");
  return FormatV(u("بر حسب حسابهاي سطح %d "), level) +
         (withUpperLeaves ? u("(به علاوه حسابهاي عملياتي سطوح قبل)") : QString());
}

// ---- H. code filters ----

void AddCodeFilterCond(TFilterDef* filter, const QString& fieldName, const QString& caption, bool prefix,
                       const QString& code) {
  filter->AppendToName(FormatV(u("عمليات يك تفصيلي به خصوص - كد %s"), code));
  auto* c = filter->Conds()->Add();
  c->Kind = fkAccurate;
  c->FieldName = fieldName;
  c->InfFieldDesc = caption;
  c->InfStrLTR = true;
  // InfStr is what the user reads, with a star for the prefix form; the comparison uses CondStr,
  // which holds the bare code. A star there would be compared as part of the code.
  c->InfStr = QString(QChar(RLMChar)) + QChar(0x1F) + code + (prefix ? QStringLiteral("*") : QString());
  c->CondStr = code;
  // The prefix form matches the code and the codes under it, its "%", "_"
  // and "\" only themselves.
  c->Operator = prefix ? foStartsWith : foEQ;
}

void AddDetNCodeFilter(TFilterDef* filter, int detNum, bool prefix, const QString& code) {
  AddCodeFilterCond(filter, QStringLiteral("tr_Det%1Code").arg(detNum), FormatV(u("كد تفصيلي %d"), detNum), prefix,
                    code);
}

void AddBreakdownDetCodeFilter(TFilterDef* filter, bool prefix, const QString& code) {
  AddCodeFilterCond(filter, QStringLiteral("ad_DetCode"), u("كد تفصيلي تفكيك شده"), prefix, code);
}

// ---- I. root details ----

QString FirstWord(const QString& text) {
  // A text without a blank is returned whole, which covers a list entry that is a code alone.
  const int blank = text.indexOf(QLatin1Char(' '));
  return blank < 0 ? text : text.left(blank);
}

void FillRootDetChecks(TCheckListBox* list, const QString& storedCodes) {
  list->Items()->Clear();
  TAccCltApp* app = AccCltApp();
  if (!app)
    throw Exception(u("Sys Error: the root details need the application object"));
  // Splitting on runs of line ends and dropping empty parts takes both "\r\n" and "\n" lists and a
  // trailing line end. A stored code that is no longer a root detail has no entry and is silently
  // dropped.
  const QStringList stored = storedCodes.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts);
  app->OpenReqSQL(QStringLiteral("det_Code, det_Name from _Dets where det_ParentKey is null order by det_Code"));
  TOrvaCDS* ds = app->ReqCDS();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const QString code = ds->FieldByName(QStringLiteral("det_Code"))->AsString();
    TField* name = ds->FieldByName(QStringLiteral("det_Name"));
    // The entry is "code name", and ReadRootDetChecks gets the code back as its first word. The
    // order code, blank, name must stay as it is, and a code containing a blank would be cut
    // short.
    const int i = list->Items()->Add(code + QStringLiteral(" ") + (name->IsNull() ? QString() : name->AsString()));
    list->SetChecked(i, stored.contains(code));
  }
  ds->Close();
  if (list->Items()->Count() > 0)
    list->SetItemIndex(0);
}

void ReadRootDetChecks(TCheckListBox* list, QString& codes, QString& caption) {
  QStringList c, texts;
  for (int i = 0; i < list->Items()->Count(); ++i)
    if (list->Checked(i)) {
      c << FirstWord(list->Items()->Strings(i));
      texts << list->Items()->Strings(i);
    }
  // One code a line, the form FillRootDetChecks takes as its stored codes, so a choice can be
  // saved and ticked again. With nothing ticked both texts are empty.
  codes = c.join(QStringLiteral("\r\n"));
  caption = texts.join(u("، "));
}

// ---- J. print options ----

void LoadAccBreakdownPrintOptions(TMstAccDefRec& mst) {
  // The setting says "hide empty" and the record "print empty", so the value is turned round here
  // and again when saving. Without settings the record keeps what it had.
  if (const TSettings* s = settings()) {
    mst.PrintEmpty = !s->MDPrnHideEmpty;
    mst.ForceNewPage = s->MDPrnForceNewPage;
    mst.ResetPageNum = s->MDPrnResetPageNum;
  }
}

void LoadDetBreakdownPrintOptions(TMstDetDefRec& mst) { LoadAccBreakdownPrintOptions(mst); }

void SaveAccBreakdownPrintOptions(const TMstAccDefRec& mst) {
  if (TSettings* s = settings()) {
    s->MDPrnHideEmpty = !mst.PrintEmpty;
    s->MDPrnForceNewPage = mst.ForceNewPage;
    s->MDPrnResetPageNum = mst.ResetPageNum;
  }
}

void SaveDetBreakdownPrintOptions(const TMstDetDefRec& mst) { SaveAccBreakdownPrintOptions(mst); }

// ---- K. master keys ----

void SetBreakdownAccKey(int key, TMstAccDefRec& mst) {
  // A key of 0 or less leaves the record as it was, while a key that cannot be looked up sets the
  // key to 0 and keeps the old codes. Callers should therefore judge the result by Key, not by the
  // codes.
  if (key <= 0)
    return;
  TAccCltApp* app = AccCltApp();
  QString code;
  int level = 1, kind = 0;
  bool known = false;
  mst.Key = key;
  if (!app || !app->GetAccCodeLevel(key, code, level, kind, known)) {
    mst.Key = 0;
    return;
  }
  // The range shrinks to the one account. The kind found goes into Mode, where any value but 0
  // makes the condition builders match by code, so the accounts below it are included.
  mst.StartCode = mst.EndCode = code;
  mst.Level = level;
  mst.Mode = uint8_t(kind);
  mst.WithUpperLeaves = true;
}

void SetBreakdownDetKey(int key, TMstDetDefRec& mst) {
  // Treats a bad key as SetBreakdownAccKey does: 0 or less changes nothing, a failed lookup leaves
  // Key at 0.
  if (key <= 0)
    return;
  TAccCltApp* app = AccCltApp();
  QString code;
  int level = 1;
  bool hasChildren = false, known = false;
  mst.Key = key;
  if (!app || !app->GetDetCodeLevel(key, code, level, hasChildren, known)) {
    mst.Key = 0;
    return;
  }
  mst.StartCode = mst.EndCode = code;
  mst.Level = level;
  // A detail master has no general mode: a group is taken by its level.
  mst.Mode = hasChildren ? 1 : 0;
  mst.WithUpperLeaves = true;
}
