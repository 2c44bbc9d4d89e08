/*
 * Builds the rows of a grouped report from one server statement by a control break. Run makes a
 * calculator for a single run; execute reads the trees, lets readWork copy the statement's rows
 * into memory, sorts them by level codes and tags, and walks them in that order. For each row it
 * finds the first level that changed, calls flush from the deepest level up to that one, and then
 * takeOver to open the new groups. The levels_ array is the state they share: flush writes a level
 * through writeRow and adds its amounts to the level above, so the deepest level must go first.
 */
#include "accounting/balances/ui/MLBalCalcer.h"

#include "accounting/accounts/AccTreeAccess.h"
#include "accounting/accounts/DetTreeAccess.h"
#include "accounting/balances/ui/MLBalArtParams.h"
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
#include <numeric>

// One row of the grouped statement: the accounts and details of its
// sources, its amounts and its chosen tags.
struct TMLBalCalcer::TWorkRow {
  struct TSource {
    bool Present = false;
    int Key = 0, ParentKey = 0, Level = 0;
    TEntity Entity;
  };
  // Index 0 is the account and 1 to 5 the details, the same numbers GroupSource takes from a group
  // code.
  std::array<TSource, 6> Sources;
  Currency Deb, Cre;
  // One list per amount kind, holding one amount per column condition in the order of
  // ColCondLists(kind).
  std::array<std::vector<Currency>, 4> Pivots;
  std::vector<int> TransTags, AccTags;
  // The sort key, one code per grouping level; readWork leaves it empty and execute's first pass
  // fills it.
  std::vector<QString> LevelCodes;
};

// One grouping level while the rows are written.
struct TMLBalCalcer::TLevel {
  int GroupCode = 0;
  TEntity Entity;
  // Rows written for this level since a level above it last changed. It becomes mlb_Order, so the
  // numbering starts at 1 in each parent group.
  int RowCount = 0;
  // Set by the level below when it writes a row. An upper level whose details were all hidden
  // stays false and gets no subtotal.
  bool HasRows = false;
  Currency Deb, Cre;
  std::array<std::vector<Currency>, 4> CondAmnts;
  // Taken from the rows on the last level only; the upper levels keep their zeros.
  std::vector<int> TransTags, AccTags;
};

// The result's fields the rows are written to, found once per run (null:
// the result lacks the field and it is skipped).
struct TMLBalCalcer::TResultFields {
  explicit TResultFields(TDataSet* ds) : ds_(ds) {}
  TField* operator()(const QString& name) const { return ds_->FindField(name); }
  TField* operator()(const char* name) const { return ds_->FindField(QString::fromLatin1(name)); }

  TField *DataKey = nullptr, *CondAccKey = nullptr, *Kind = nullptr, *LvlCodePath = nullptr, *LvlNamePath = nullptr,
         *Name = nullptr, *CodeName = nullptr, *Order = nullptr, *LevelNum = nullptr, *KindStr = nullptr,
         *Code = nullptr, *OCode = nullptr, *OName = nullptr, *GovCode = nullptr, *GovDesc = nullptr, *Shaba = nullptr,
         *GovAccCode = nullptr, *PrevLvlCode = nullptr, *PrevLvlName = nullptr, *PrevLvlCodeName = nullptr,
         *Deb = nullptr, *Cre = nullptr, *RemDeb = nullptr, *RemCre = nullptr, *RemDebPos = nullptr,
         *RemCrePos = nullptr;
  std::array<TField*, 5> CondDetKey{};
  // These lists run parallel to transTags_ and accTags_, null entries included, so that one index
  // serves the tag number, its value and its field.
  std::vector<TField*> TransTag, TransTagPL, AccTag, AccTagPL;
  std::array<std::vector<TField*>, 4> Pivots;

 private:
  TDataSet* ds_;
};

namespace {

void put(TField* f, const QVariant& value) {
  if (f)
    f->SetAsVariant(value);
}

// Sorting rank of a level's tree level: the operational level is the
// deepest.
int depthOf(int groupCode) {
  const int level = TMLBalArtParams::GroupLevel(groupCode);
  // GroupLevel keeps eight bits and so ends at 255; 1000 ranks deeper than any of them.
  return level == 0 ? 1000 : level;
}

// The result's read-only fields, writable while the rows are written: the
// tag columns are read-only in the definition (the server selects none of
// them), and only the calculator fills them.
class TWritableFields {
 public:
  explicit TWritableFields(TDataSet* ds) {
    for (int i = 0; i < ds->Fields().Count(); ++i)
      if (TField* f = ds->Fields()[i]; f->ReadOnly) {
        f->ReadOnly = false;
        lifted_.push_back(f);
      }
  }
  // Runs at the normal end and also when Abort unwinds execute, so a stopped calculation does not
  // leave the fields writable.
  ~TWritableFields() {
    for (TField* f : lifted_)
      f->ReadOnly = true;
  }
  // A copy's destructor would lock the fields while the original still needs them writable.
  TWritableFields(const TWritableFields&) = delete;
  TWritableFields& operator=(const TWritableFields&) = delete;

 private:
  std::vector<TField*> lifted_;
};

}  // namespace

TMLBalCalcer::TMLBalCalcer(TMLBalArtParams& params, const TFilterDef* filter, TDataSet* result, TWaitForm* wait)
    : params_(params), filter_(filter), result_(result), wait_(wait) {}

TMLBalCalcer::~TMLBalCalcer() = default;

void TMLBalCalcer::Run(TMLBalArtParams& params, const TFilterDef* filter, TDataSet* result, TWaitForm* wait) {
  // The rows and tag lists are appended to and never cleared, so each run needs a fresh object.
  TMLBalCalcer c(params, filter, result, wait);
  c.execute();
}

// Both passes call this after each row with done counting from 1, so it acts on rows 1, 6, 11 and
// so on. Abort leaves by an exception, which skips the rest of execute.
void TMLBalCalcer::progress(int done) {
  // Every fifth row: the window paints and its stop button answers.
  if (!wait_ || done % 5 != 1)
    return;
  wait_->SetProgress(int(rows_.size()), done);
  ProcessMessages();
  if (wait_->Cancelled())
    Abort();
}

// Fills condCounts_, transTags_, accTags_ and rows_, on which the later steps depend. The dataset
// is local and closed at the end; the later steps work on the copied rows.
void TMLBalCalcer::readWork() {
  TAccCltApp* app = AccCltApp();
  if (!app)
    throw Exception(QStringLiteral("Sys Error: the grouped balance needs the accounting application"));
  for (int i = 0; i < 4; ++i)
    condCounts_[size_t(i)] = params_.ColCondLists(i).Count();
  // Bit i stands for tag i and bit 0 is not looked at: TransTagCols = 6 has bits 1 and 2 set and
  // gives the list {1, 2}.
  for (int i = 1; i <= 15; ++i)
    if (params_.TransTagCols & (1 << i))
      transTags_.push_back(i);
  for (int i = 1; i <= 30; ++i)
    if (params_.AccTagCols & (1 << i))
      accTags_.push_back(i);

  TOrvaCDS work;
  if (auto* report = dynamic_cast<TDynamicCDS*>(result_); report && report->RuntimeDataDef()) {
    // The report's own definition carries the statement: the server judges
    // the read by the report's rights, on the report's connection.
    report->ExecStaticSQL(QStringLiteral("select ") + params_.HelperCmd(filter_), &work, nullptr,
                          params_.HelperAmountColumns());
  } else {
    // CommandText gets HelperCmd's text as it comes, without the leading select, while the branch
    // above has to put that word in front.
    work.ProviderName = QString::fromLatin1(FreeCmdDPName);
    work.AppServer = app->ReqCDS()->AppServer;
    work.Host = app->ReqCDS()->Host;
    work.CommandText = params_.HelperCmd(filter_);
    work.AmountColumns = params_.HelperAmountColumns();
    work.TimeOutPct = 200;
    work.Open();
  }

  // The fields of each source, when the statement selected it.
  struct TSourceFields {
    TField *Key = nullptr, *Code = nullptr, *Name = nullptr, *OCode = nullptr, *OName = nullptr, *GovCode = nullptr,
           *GovDesc = nullptr, *Shaba = nullptr, *GovAccCode = nullptr, *ParentKey = nullptr, *Level = nullptr;
  };
  std::array<TSourceFields, 6> src;
  auto field = [&work](const QString& name) { return work.FindField(name); };
  for (int s = 0; s < 6; ++s) {
    const QString p = s == 0 ? QStringLiteral("mlb_Acc") : QStringLiteral("mlb_Det%1").arg(s);
    TSourceFields& f = src[size_t(s)];
    f.Key = field(p + QStringLiteral("Key"));
    f.Code = field(p + QStringLiteral("Code"));
    f.Name = field(p + QStringLiteral("Name"));
    f.OCode = field(p + QStringLiteral("OCode"));
    f.OName = field(p + QStringLiteral("OName"));
    f.GovCode = field(p + QStringLiteral("GovCode"));
    f.GovDesc = field(p + QStringLiteral("GovDesc"));
    f.Shaba = field(p + QStringLiteral("Shaba"));
    f.GovAccCode = field(p + QStringLiteral("GovAccCode"));
    f.ParentKey = field(p + QStringLiteral("ParentKey"));
    f.Level = field(p + QStringLiteral("Level"));
  }
  // The amount, pivot and tag fields are used below without a null test, so the statement must
  // select a column for each condition and each chosen tag.
  TField* deb = work.FieldByName(QStringLiteral("mlb_Deb"));
  TField* cre = work.FieldByName(QStringLiteral("mlb_Cre"));
  std::array<std::vector<TField*>, 4> pivots;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < condCounts_[size_t(i)]; ++j)
      pivots[size_t(i)].push_back(work.FieldByName(TMLBalArtParams::ColFieldName(i, j)));
  std::vector<TField*> trTags, acTags;
  for (int i : transTags_)
    trTags.push_back(work.FieldByName(QStringLiteral("tr_Tag%1").arg(i)));
  for (int i : accTags_)
    acTags.push_back(work.FieldByName(QStringLiteral("acc_Tag%1").arg(i)));

  auto text = [](TField* f) { return f ? f->AsString() : QString(); };
  for (work.First(); !work.Eof(); work.Next()) {
    TWorkRow r;
    for (int s = 0; s < 6; ++s) {
      const TSourceFields& f = src[size_t(s)];
      // Without its key column a source is left not Present, and lookup finds no entity for it.
      // Other missing columns read as empty text or 0.
      if (!f.Key)
        continue;
      TWorkRow::TSource& o = r.Sources[size_t(s)];
      o.Present = true;
      o.Key = f.Key->AsInteger();
      o.ParentKey = f.ParentKey ? f.ParentKey->AsInteger() : 0;
      o.Level = f.Level ? f.Level->AsInteger() : 0;
      o.Entity = {o.Key,        text(f.Code),    text(f.Name),  text(f.OCode),     text(f.OName),
                  text(f.GovCode), text(f.GovDesc), text(f.Shaba), text(f.GovAccCode)};
    }
    r.Deb = deb->AsCurrency();
    r.Cre = cre->AsCurrency();
    for (int i = 0; i < 4; ++i)
      for (TField* p : pivots[size_t(i)])
        r.Pivots[size_t(i)].push_back(p->AsCurrency());
    for (TField* t : trTags)
      r.TransTags.push_back(t->AsInteger());
    for (TField* t : acTags)
      r.AccTags.push_back(t->AsInteger());
    rows_.push_back(std::move(r));
  }
  work.Close();
}

// Finds the account or detail a row belongs to at one grouping level. For a row whose account lies
// at tree level 3, levels 0 and 3 give the account itself, 1 and 2 an ancestor, and 4 nothing.
// Rows that give nothing carry key 0 and so form a group of their own.
TMLBalCalcer::TEntity TMLBalCalcer::lookup(const TWorkRow& row, int groupCode) const {
  const int s = TMLBalArtParams::GroupSource(groupCode), level = TMLBalArtParams::GroupLevel(groupCode);
  const TWorkRow::TSource& src = row.Sources[size_t(s)];
  if (!src.Present || src.Key <= 0 || level > src.Level)
    return {};
  if (level == 0 || level == src.Level)
    return src.Entity;
  // An ancestor: a group of the tree, found from the row's parent.
  TTreeAccess* tree = s == 0 ? accTree_.get() : detTree_.get();
  // The search starts at the parent, because the row's own level was answered above. The tree must
  // have been read by execute before this; the five details share one tree.
  TTreeAccessInf* inf = tree->GetData(src.ParentKey, level);
  return inf ? BalNodeTexts(*inf) : TEntity{};
}

// The result is never empty: a level without an entity gets a text made from its caption, and an
// empty name becomes a single space.
QString TMLBalCalcer::displayName(int k) const {
  const TLevel& l = levels_[size_t(k)];
  const QString name =
      l.Entity.Key > 0 ? l.Entity.Name : u("بدون %1").arg(TMLBalArtParams::MLBalColKindCaption(l.GroupCode));
  return name.isEmpty() ? QStringLiteral(" ") : name;
}

// Collects, for a row of level k, the key that levels 0 to k fix for each source; -1 means that
// none of them uses the source, 0 that the level has no entity. With Groups = {1, 0, 256}, a row
// of level 0 gives the level 1 account, and a row of level 2 gives the operational account and
// detail 1.
void TMLBalCalcer::conditionKeys(int k, std::array<int, 6>& keys) const {
  keys.fill(-1);
  std::array<int, 6> depth{};
  for (int i = 0; i <= k; ++i) {
    const TLevel& l = levels_[size_t(i)];
    const int s = TMLBalArtParams::GroupSource(l.GroupCode), d = depthOf(l.GroupCode);
    // The deepest level of the source; on equal depth the earlier one.
    if (keys[size_t(s)] == -1 || d > depth[size_t(s)]) {
      keys[size_t(s)] = l.Entity.Key;
      depth[size_t(s)] = d;
    }
  }
}

// Appends and posts one result row. The amounts come from levels_[k] and not from a parameter, so
// this must run before flush clears them; negate turns the sign of the amounts only.
void TMLBalCalcer::writeRow(int k, int kind, const TEntity& e, bool negate, const QString& codePath,
                            const QString& namePath) {
  const TResultFields& o = *out_;
  const TLevel& l = levels_[size_t(k)];
  const int last = int(levels_.size()) - 1;
  std::array<int, 6> keys;
  conditionKeys(k, keys);
  result_->Append();
  put(o.DataKey, e.Key);
  put(o.CondAccKey, keys[0]);
  for (int n = 1; n <= 5; ++n)
    put(o.CondDetKey[size_t(n - 1)], keys[size_t(n)]);
  put(o.Kind, kind);
  put(o.LvlCodePath, codePath);
  put(o.LvlNamePath, namePath);
  // A heading row ends here: its name is the path, and its amount fields are not written, so it
  // adds nothing to a column's sum.
  if ((kind & MLBalRowHeading) != 0) {
    put(o.Name, namePath);
    put(o.CodeName, namePath);
    result_->Post();
    return;
  }
  // A separator is not a numbered row, so it gets no order, level number or caption.
  if ((kind & MLBalRowSeparator) == 0) {
    put(o.Order, levels_[size_t(k)].RowCount);
    put(o.LevelNum, k + 1);
    put(o.KindStr, TMLBalArtParams::MLBalColKindCaption(l.GroupCode));
  }
  const QString name = displayName(k);
  put(o.Code, e.Code);
  put(o.Name, name);
  put(o.CodeName, e.Code + QStringLiteral("  ") + name);
  put(o.OCode, e.OCode);
  put(o.OName, e.OName);
  put(o.GovCode, e.GovCode);
  put(o.GovDesc, e.GovDesc);
  put(o.Shaba, e.Shaba);
  put(o.GovAccCode, e.GovAccCode);
  if (k > 0) {
    const QString prevCode = levels_[size_t(k - 1)].Entity.Code, prevName = displayName(k - 1);
    put(o.PrevLvlCode, prevCode);
    put(o.PrevLvlName, prevName);
    put(o.PrevLvlCodeName, prevCode + QStringLiteral("  ") + prevName);
  }
  // Tags are written on detail rows only, since a subtotal may cover several tag values. A value
  // of 0 or less leaves its fields unwritten.
  if (k == last && (kind & MLBalRowSeparator) == 0) {
    for (size_t i = 0; i < transTags_.size(); ++i)
      if (l.TransTags[i] > 0) {
        put(o.TransTag[i], l.TransTags[i]);
        put(o.TransTagPL[i], l.TransTags[i]);
      }
    for (size_t i = 0; i < accTags_.size(); ++i)
      if (l.AccTags[i] > 0) {
        put(o.AccTag[i], l.AccTags[i]);
        put(o.AccTagPL[i], l.AccTags[i]);
      }
  }
  auto money = [negate](TField* f, Currency v) { put(f, QVariant::fromValue(negate ? -v : v)); };
  // The remainder is credit minus debit. With debit 100 and credit 30, b is -70: RemDeb gets 70,
  // RemCre 0, RemDebPos 70 and RemCrePos -70.
  const Currency b = l.Cre - l.Deb;
  money(o.Deb, l.Deb);
  money(o.Cre, l.Cre);
  money(o.RemDeb, b < Currency() ? -b : Currency());
  money(o.RemCre, b < Currency() ? Currency() : b);
  money(o.RemDebPos, -b);
  money(o.RemCrePos, b);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < condCounts_[size_t(i)]; ++j)
      money(o.Pivots[size_t(i)][size_t(j)], l.CondAmnts[size_t(i)][size_t(j)]);
  result_->Post();
}

// Closes level k: writes its rows, passes its amounts up and clears them. Callers must go from the
// last level upwards, because an upper level's amounts and HasRows come only from the flushes
// below it.
void TMLBalCalcer::flush(int k) {
  const int last = int(levels_.size()) - 1;
  TLevel& l = levels_[size_t(k)];
  // No row below was written, so no amounts were added here either and there is nothing to clear.
  if (k < last && !l.HasRows)
    return;
  // A hidden detail returns before its amounts move up, so a subtotal is the sum of the rows
  // shown: a detail with debit 50 and credit 50 is left out of both subtotal columns. Its amounts
  // stay in the level until takeOver overwrites them.
  if (k == last && params_.HideNoRems && l.Cre - l.Deb == Currency())
    return;
  QStringList codes, names;
  // The paths name the levels above k, outermost first, so those of level 0 are empty.
  for (int i = 0; i < k; ++i) {
    const TLevel& up = levels_[size_t(i)];
    codes << QStringLiteral("%1 (%2)").arg(TMLBalArtParams::MLBalColKindCaption(up.GroupCode), up.Entity.Code);
    names << displayName(i);
  }
  const QString codePath = codes.join(QStringLiteral(" • ")), namePath = names.join(QStringLiteral(" • "));
  l.HasRows = false;
  if (k > 0)
    levels_[size_t(k - 1)].HasRows = true;
  // The path heads the first detail row after each subtotal; a single
  // level has no upper levels to name.
  if (k == last && headingPending_) {
    headingPending_ = false;
    if (k > 0)
      writeRow(k, l.GroupCode + MLBalRowHeading, l.Entity, false, codePath, namePath);
  }
  ++l.RowCount;
  // The row flags lie above the twelve bits of a group code, so adding one works like setting a
  // bit: group code 256 gives 0x1100 as a subtotal.
  writeRow(k, l.GroupCode + (k < last ? MLBalRowSubtotal : 0), l.Entity, false, codePath, namePath);
  if (k < last) {
    // Details of 100 and 50, their subtotal of 150 and the -150 of this row add up to 150, the sum
    // of the details.
    writeRow(k, l.GroupCode + MLBalRowSeparator, l.Entity, true, codePath, namePath);
    headingPending_ = params_.AddNamePathTitle;
  }
  if (k > 0) {
    TLevel& up = levels_[size_t(k - 1)];
    up.Deb += l.Deb;
    up.Cre += l.Cre;
    for (size_t i = 0; i < 4; ++i)
      for (size_t j = 0; j < l.CondAmnts[i].size(); ++j)
        up.CondAmnts[i][j] += l.CondAmnts[i][j];
  }
  l.Deb = l.Cre = Currency();
  for (auto& a : l.CondAmnts)
    std::fill(a.begin(), a.end(), Currency());
}

// Opens new groups from level "from" downwards. When "from" equals the number of levels, the row
// falls into the detail group already open and is only added, as for two operational accounts
// under one level 1 account with Groups = {1}.
void TMLBalCalcer::takeOver(const TWorkRow& row, const std::vector<TEntity>& current, int from) {
  const int n = int(levels_.size()), last = n - 1;
  TLevel& tail = levels_[size_t(last)];
  if (from == n) {
    tail.Deb += row.Deb;
    tail.Cre += row.Cre;
    for (size_t i = 0; i < 4; ++i)
      for (size_t j = 0; j < row.Pivots[i].size(); ++j)
        tail.CondAmnts[i][j] += row.Pivots[i][j];
    return;
  }
  // Level "from" keeps its count because its parent group goes on; the levels below it get a new
  // parent and count from 1 again.
  for (int k = from; k <= last; ++k) {
    levels_[size_t(k)].Entity = current[size_t(k)];
    if (k > from)
      levels_[size_t(k)].RowCount = 0;
  }
  tail.TransTags = row.TransTags;
  tail.AccTags = row.AccTags;
  // Assigned and not added, because flush leaves the amounts of a hidden detail uncleared. The
  // upper levels take no amounts here; theirs come through flush.
  tail.Deb = row.Deb;
  tail.Cre = row.Cre;
  for (size_t i = 0; i < 4; ++i)
    tail.CondAmnts[i] = row.Pivots[i];
}

// Must run after readWork, which sets the tag lists and condition counts. A field the result lacks
// still gets its null entry, which keeps writeRow's indexes in step.
void TMLBalCalcer::findResultFields() {
  out_ = std::make_unique<TResultFields>(result_);
  TResultFields& o = *out_;
  o.DataKey = o("mlb_DataKey");
  o.CondAccKey = o("mlb_CondAccKey");
  for (int n = 1; n <= 5; ++n)
    o.CondDetKey[size_t(n - 1)] = o(QStringLiteral("mlb_CondDet%1Key").arg(n));
  o.Kind = o("mlb_Kind");
  o.LvlCodePath = o("mlb_LvlCodePath");
  o.LvlNamePath = o("mlb_LvlNamePath");
  o.Name = o("mlb_Name");
  o.CodeName = o("mlb_CodeName");
  o.Order = o("mlb_Order");
  o.LevelNum = o("mlb_LevelNum");
  o.KindStr = o("mlb_KindStr");
  o.Code = o("mlb_Code");
  o.OCode = o("mlb_OCode");
  o.OName = o("mlb_OName");
  o.GovCode = o("mlb_GovCode");
  o.GovDesc = o("mlb_GovDesc");
  o.Shaba = o("mlb_Shaba");
  o.GovAccCode = o("mlb_GovAccCode");
  o.PrevLvlCode = o("mlb_PrevLvlCode");
  o.PrevLvlName = o("mlb_PrevLvlName");
  o.PrevLvlCodeName = o("mlb_PrevLvlCodeName");
  for (int t : transTags_) {
    o.TransTag.push_back(o(QStringLiteral("tr_Tag%1").arg(t)));
    o.TransTagPL.push_back(o(QStringLiteral("tr_TagPL%1").arg(t)));
  }
  for (int t : accTags_) {
    o.AccTag.push_back(o(QStringLiteral("acc_Tag%1").arg(t)));
    o.AccTagPL.push_back(o(QStringLiteral("acc_TagPL%1").arg(t)));
  }
  o.Deb = o("mlb_Deb");
  o.Cre = o("mlb_Cre");
  o.RemDeb = o("mlb_RemDeb");
  o.RemCre = o("mlb_RemCre");
  o.RemDebPos = o("mlb_RemDebPos");
  o.RemCrePos = o("mlb_RemCrePos");
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < condCounts_[size_t(i)]; ++j)
      o.Pivots[size_t(i)].push_back(o(TMLBalArtParams::ColFieldName(i, j)));
}

void TMLBalCalcer::execute() {
  TAccCltApp* app = AccCltApp();
  if (!app)
    throw Exception(QStringLiteral("Sys Error: the grouped balance needs the accounting application"));
  // The trees once per run: ancestors are found in memory.
  accTree_ = std::make_unique<TAccTreeAccess>(app->ReqCDS());
  detTree_ = std::make_unique<TDetTreeAccess>(app->ReqCDS());
  accTree_->ReadInf();
  detTree_->ReadInf();
  readWork();
  // Without rows the result is left untouched. Past this point there is at least one level, since
  // HelperCmd raises when Groups is empty.
  if (rows_.empty())
    return;

  const QList<int>& groups = params_.Groups;
  const int n = int(groups.size());
  if (wait_)
    wait_->lbl_Mes1->SetCaption(u(SMLBalFirstPass).arg(rows_.size()));
  int done = 0;
  // The first pass keeps only the codes for sorting; the second looks the entities up again.
  for (TWorkRow& r : rows_) {
    for (int code : groups)
      r.LevelCodes.push_back(lookup(r, code).Code);
    progress(++done);
  }
  // The rows stay where they are; their order is sorted.
  std::vector<size_t> order(rows_.size());
  std::iota(order.begin(), order.end(), size_t(0));
  // Rows of one group must end up side by side, or the control break would write the group twice.
  // Codes compare as text from the outermost level inwards, so "10" comes before "9"; tags decide
  // only between equal codes.
  std::stable_sort(order.begin(), order.end(), [this](size_t x, size_t y) {
    const TWorkRow &a = rows_[x], &b = rows_[y];
    if (a.LevelCodes != b.LevelCodes)
      return a.LevelCodes < b.LevelCodes;
    if (a.TransTags != b.TransTags)
      return a.TransTags < b.TransTags;
    return a.AccTags < b.AccTags;
  });

  // Fresh levels hold key 0 and zero amounts, so a first row without any entity matches them and
  // is simply added.
  levels_.assign(size_t(n), TLevel());
  for (int k = 0; k < n; ++k) {
    TLevel& l = levels_[size_t(k)];
    l.GroupCode = groups[k];
    for (size_t i = 0; i < 4; ++i)
      l.CondAmnts[i].assign(size_t(condCounts_[i]), Currency());
    l.TransTags.assign(transTags_.size(), 0);
    l.AccTags.assign(accTags_.size(), 0);
  }
  headingPending_ = params_.AddNamePathTitle;
  // Must stand before the first write and live until the function ends.
  const TWritableFields writable(result_);
  findResultFields();
  if (wait_)
    wait_->lbl_Mes1->SetCaption(u(SMLBalSecondPass).arg(rows_.size()));
  done = 0;
  std::vector<TEntity> current(static_cast<size_t>(n));
  for (size_t i : order) {
    const TWorkRow& r = rows_[i];
    for (int k = 0; k < n; ++k)
      current[size_t(k)] = lookup(r, groups[k]);
    int d = 0;
    // Finds the outermost level whose entity changed. The levels below it start anew even if their
    // keys are the same, as with one detail under two accounts.
    while (d < n && levels_[size_t(d)].Entity.Key == current[size_t(d)].Key)
      ++d;
    const TLevel& tail = levels_[size_t(n - 1)];
    // When only the tags differ, just the detail level is closed, as tags do not split the upper
    // levels.
    if (d == n && (tail.TransTags != r.TransTags || tail.AccTags != r.AccTags))
      d = n - 1;
    // Before the first row no group is open, and a flush could write a row of zeros. With three
    // levels and a change at level 1, levels 2 and 1 are closed and level 0 goes on collecting.
    if (done > 0)
      for (int k = n - 1; k >= d; --k)
        flush(k);
    takeOver(r, current, d);
    progress(++done);
  }
  // No further row comes to close the last groups, so all levels are closed here.
  for (int k = n - 1; k >= 0; --k)
    flush(k);
  result_->First();
}
