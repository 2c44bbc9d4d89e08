#include "inventory/base/ui/SelectMatByNameFrame.h"

#include "client/NameSearch.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvPickers.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/VivURParams.h"

VIVUR_DEFINE_CLASS(TSelectMatByNameFrame, TSelectByNameFrame, nullptr, [](TClassBuilder<TSelectMatByNameFrame>& b) {
  b.MemberField("cb_SearchIn", &TSelectMatByNameFrame::cb_SearchIn);
  b.MemberField("btn_MatTrans", &TSelectMatByNameFrame::btn_MatTrans);
  b.MemberField("btn_MatDL", &TSelectMatByNameFrame::btn_MatDL);
  b.MemberField("btn_MatInfo", &TSelectMatByNameFrame::btn_MatInfo);
  b.Method("cb_SearchInChange", &TSelectMatByNameFrame::cb_SearchInChange);
})

namespace {

QString snu(const char* s) { return QString::fromUtf8(s); }

const char* const kColumns[MatSrchCount] = {"mat_Name", "mat_OName", "mat_PartNum",
                                            "mat_Desc", "mat_ODesc", "mat_BarCode"};
const char* const kColumnCaptions[MatSrchCount] = {"نام", "نام لاتين", "شماره فني", "شرح", "شرح لاتين", "كد ميلهاي"};

int validColumn(int column) { return column >= 0 && column < MatSrchCount ? column : MatSrchName; }

// What the search remembers for the run of the program: a text per column;
// the code pattern and the choice of the immediate search are shared.
struct TMatSearchMemories {
  TNameSearchMemory PerColumn[MatSrchCount];
  int LastColumn = MatSrchName;
};
TMatSearchMemories& memories() {
  static TMatSearchMemories m;
  return m;
}

QString likeLiteral(const QString& column, const QString& pattern) {
  return QStringLiteral("%1 like %2 escape '!'").arg(column, TVivURParams::SqlText(pattern));
}

}  // namespace

QString MatSearchColumn(int column) { return QString::fromLatin1(kColumns[validColumn(column)]); }

TSqlCond MatSearchWhere(const TMatSearchOptions& o) {
  const QString column = MatSearchColumn(o.Column);
  TSqlCond where;
  AppendAndCond(where, NameWordsCond(column, o.Text));
  AppendAndCond(where, CodePatternCond(QStringLiteral("mat_Code"), o.CodePattern));
  if (o.LeavesOnly)
    AppendAndCond(where, TSqlCond{QStringLiteral("mat_CDC = 0"), {}});
  if (o.Kind > 0)
    AppendAndCond(
        where,
        TSqlCond{QStringLiteral("(mat_IsService = %1) or ((mat_CDC > 0) and (mat_IsService = 0))").arg(o.Kind), {}});
  const QString w = QString::number(o.StockKey);
  if (o.StockKey > 0 && !o.SellableOnly)
    AppendAndCond(where, TSqlCond{QStringLiteral("(_SQ.mst_StockKey = %1) or (mst.mst_StockKey = %1)").arg(w), {}});
  else if (o.SellableOnly && o.StockKey <= 0)
    AppendAndCond(
        where, TSqlCond{QStringLiteral("(mat_IsSellable = 1) or (st_IsSellable = 1) or (_SQ.mst_IsSellable = 1)"), {}});
  else if (o.SellableOnly)
    AppendAndCond(where, TSqlCond{QStringLiteral("((mat_IsSellable = 1) and ((mst.mst_StockKey = %1) or "
                                                 "(_SQ.mst_StockKey = %1))) or (((st_IsSellable = 1) and "
                                                 "(mst.mst_StockKey = %1)) or ((_SQ.mst_IsSellable = 1) and "
                                                 "(_SQ.mst_StockKey = %1)))")
                                      .arg(w),
                                  {}});
  return where;
}

QString MatSearchRank(const TMatSearchOptions& o) {
  if (o.Text.isEmpty())
    return QStringLiteral("null");
  // Literals here, not parameters: with distinct rows the order's
  // expression is also selected, and both must read alike.
  const QString column = MatSearchColumn(o.Column);
  const QString escaped = EscapeLikeText(o.Text);
  const QString pct = QStringLiteral("%");
  return QStringLiteral("(case when %1 then 1 when %2 then 2 when %3 then 3 else 4 end)")
      .arg(likeLiteral(column, escaped + pct), likeLiteral(column, pct + escaped + pct),
           likeLiteral(column, pct + QString(escaped).replace(QLatin1Char(' '), pct) + pct));
}

QString MatSearchRememberedText(int column) { return memories().PerColumn[validColumn(column)].NameText; }

void ClearMatSearchMemory() { memories() = {}; }

// ---- the frame ----

TSelectMatByNameFrame::TSelectMatByNameFrame(int leafMode, bool sellableOnly, int column, int stockKey, int kind)
    : TSelectByNameFrame(RequireMatsDD().dd_MatList, MatByNameFormKind),
      LeafMode(leafMode),
      SellableOnly(sellableOnly),
      Column(validColumn(column)),
      StockKey(stockKey),
      Kind(kind) {
  DownNeedsCurrentRows = true;
}

QStringList TSelectMatByNameFrame::DfmResources() const {
  return TMasterCDSFrame::DfmResources() << InvBaseFormText("TSelectMatByNameFrame");
}

void TSelectMatByNameFrame::AfterConstruction() {
  RequireInvApp().RequireRight(FacViewMats);
  TSelectByNameFrame::AfterConstruction();
  static const char* const captions[] = {"انتخاب كالا يا خدمت با جستجو", "انتخاب كالا با جستجو",
                                         "انتخاب خدمت با جستجو"};
  SetCaption(snu(captions[Kind >= 0 && Kind <= 2 ? Kind : 0]));
  if (DesignInstance)
    return;
  rememberSearch();
  OpenData();
}

TNameSearchMemory& TSelectMatByNameFrame::Memory() {
  // What the last column's window wrote of the shared values passes to
  // the current one.
  TMatSearchMemories& m = memories();
  TNameSearchMemory& last = m.PerColumn[m.LastColumn];
  TNameSearchMemory& now = m.PerColumn[Column];
  now.CodeText = last.CodeText;
  now.IncrementalOff = last.IncrementalOff;
  m.LastColumn = Column;
  return now;
}

void TSelectMatByNameFrame::DoCreate() {
  TSelectByNameFrame::DoCreate();
  cb_SearchIn->Items()->Clear();
  for (const char* c : kColumnCaptions)
    cb_SearchIn->Items()->Add(snu(c));
  cb_SearchIn->SetItemIndex(Column);
  if (DesignInstance)
    return;
  applyDirection();
  cb_LeavesOnly->SetChecked(LeafMode == MatPickLeaf);
  ApplyQuery();
  StartControl = edt_Name;
}

void TSelectMatByNameFrame::applyDirection() {
  edt_Name->SetBiDiMode(Column == MatSrchName || Column == MatSrchDesc ? bdRightToLeft : bdLeftToRight);
  // The searched text beside the name, unless it is the name.
  if (TZfdColumn* c = searchInColumn()) {
    c->SetVisible(Column != MatSrchName);
    c->SetBiDiMode(Column == MatSrchDesc ? bdRightToLeft : bdLeftToRight);
  }
}

TZfdColumn* TSelectMatByNameFrame::searchInColumn() const {
  for (int i = 0; i < dbg_Result->Columns()->Count(); ++i) {
    TZfdColumn* c = dbg_Result->ZfdColumns(i);
    if (c->DesignFieldName_().compare(QLatin1String("mat_SearchIn"), Qt::CaseInsensitive) == 0 ||
        c->FieldName().compare(QLatin1String("mat_SearchIn"), Qt::CaseInsensitive) == 0)
      return c;
  }
  return nullptr;
}

void TSelectMatByNameFrame::cb_SearchInChange(TObject*) {
  Column = validColumn(cb_SearchIn->ItemIndex());
  applyDirection();
  edt_Name->SetText(Memory().NameText);
}

TMatSearchOptions TSelectMatByNameFrame::options() const {
  TMatSearchOptions o;
  o.Column = Column;
  o.Text = edt_Name->GetText();
  o.CodePattern = edt_Code->GetCleanText();
  o.LeavesOnly = cb_LeavesOnly->Checked();
  o.StockKey = StockKey;
  o.Kind = Kind;
  o.SellableOnly = SellableOnly;
  return o;
}

void TSelectMatByNameFrame::prepareDefinition(const TMatSearchOptions& o) {
  TDataSetDef* def = DynCDS->RuntimeDataDef()->_DataSetDef();
  const bool restricted = o.StockRestricted();
  if (TDDField* f = def->FindField(QStringLiteral("mat_SearchIn")))
    f->SQLExpr = MatSearchColumn(o.Column);
  for (const char* join : {"SubQuery", "_MatStock mst"})
    if (TDSDJoinTable* j = def->FindJoinTable(QLatin1String(join)))
      j->AlwaysJoint = restricted;
  if (TDSDJoinTable* j = def->FindJoinTable(QStringLiteral("_Stocks")))
    j->AlwaysJoint = o.SellableOnly;
  def->Distinct = restricted;
  if (TDDField* rank = def->FindField(QStringLiteral("mat_SrchRank"))) {
    rank->SQLExpr = MatSearchRank(o);
    def->UseFieldByName(rank->FieldName, restricted && !o.Text.isEmpty());
  }
  DynCDS->MarkXMLStale();
}

TSqlCond TSelectMatByNameFrame::BuildWhere() {
  // Every query is built here first: the definition follows the options.
  const TMatSearchOptions o = options();
  prepareDefinition(o);
  return MatSearchWhere(o);
}

TSqlCond TSelectMatByNameFrame::BuildOrder() {
  const TMatSearchOptions o = options();
  if (o.Text.isEmpty())
    return TSqlCond{QStringLiteral("mat_Code"), {}};
  return TSqlCond{MatSearchRank(o) + QStringLiteral(", mat_Code"), {}};
}

QString TSelectMatByNameFrame::OptionsState() {
  return TSelectByNameFrame::OptionsState() + QLatin1Char('/') + QString::number(Column);
}

QString TSelectMatByNameFrame::CheckRow() {
  if (SelectedKey <= 0)
    return snu(SMatNotSelected);
  if (LeafMode == MatPickLeaf && DynCDS->FieldByName(QStringLiteral("mat_CDC"))->AsInteger() > 0)
    return snu(SMatMustBeLeaf);
  return QString();
}

std::unique_ptr<TNameSrchThread> TSelectMatByNameFrame::NewThread(std::unique_ptr<TDynamicCDS> ds,
                                                                  std::shared_ptr<IAppServer> connection,
                                                                  std::unique_ptr<IOrvaCDSHost> host) {
  return std::make_unique<TMatStrSrchThread>(this, std::move(ds), std::move(connection), std::move(host));
}

// ---- entry points ----

bool SelectMatByName(int leafMode, QString& code, bool sellableOnly, int column, int stockKey, int kind, int& key) {
  return RunSelectByName(Create<TSelectMatByNameFrame>(leafMode, sellableOnly, column, stockKey, kind), code, key);
}

bool SelectMatByBarCode(int leafMode, QString& barCode, bool sellableOnly, int stockKey, int kind, int& key,
                        QString& code) {
  memories().PerColumn[MatSrchBarCode].NameText = barCode;
  QString chosen;
  int chosenKey = -1;
  if (!SelectMatByName(leafMode, chosen, sellableOnly, MatSrchBarCode, stockKey, kind, chosenKey))
    return false;
  key = chosenKey;
  code = chosen;
  barCode = RequireMatsDD().GetMatBarCode(chosenKey);
  return true;
}

void ValidateMatBarCode(int leafMode, QString& barCode, bool sellableOnly, int stockKey, int kind, int& key,
                        QString& code) {
  TMatsDD_DM& mats = RequireMatsDD();
  int found = -1;
  QString foundCode;
  bool ok = mats.FindMatByBarCode(barCode, found, foundCode);
  if (ok && stockKey > 0)
    ok = mats.MatAllowedInStock(stockKey, found);
  if (ok && sellableOnly)
    ok = mats.IsMatSellable(stockKey, found);
  if (!ok && !SelectMatByBarCode(leafMode, barCode, sellableOnly, stockKey, kind, found, foundCode))
    Abort();
  key = found;
  code = foundCode;
}

void RegisterMatNamePickers() {
  InvPickers::Register(InvPickers::TKind::GoodsByName, [](int column, QString& code, int& key) {
    return SelectMatByName(MatPickAny, code, false, column, -1, 0, key);
  });
  InvPickers::Register(InvPickers::TKind::GoodsByBarCode, [](int, QString& barCode, int& key) {
    QString code;
    return SelectMatByBarCode(MatPickAny, barCode, false, -1, 0, key, code);
  });
}
