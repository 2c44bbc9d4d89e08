/*
 * Runs the editor of one stock-taking sheet, its header above its count lines, in mode 0 for the
 * first counts, mode 1 for the final count and mode 2 for the goods with errors. TInvCntArtParams
 * turns the sheet, the mode and the user's choices into SQL; ApplyParams puts it on the data set
 * definitions before a read, and hookLines sets the rules on the opened lines. SetSheetKey must
 * come before that, since the joins use the warehouse and dates it loads. Bulk changes go to the
 * server as requests carrying a condition, after which the lines are read again. Registration has
 * the server check the sheet, then leads to mode 2 or to TInvCntArtBasicInf.
 */
#include "inventory/stocktaking/ui/InvCntArtCDSFrame.h"

#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/ActMngr.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/stocktaking/InvCntCheck.h"
#include "inventory/stocktaking/InvCntRequests.h"
#include "inventory/stocktaking/ui/InvCntArtBasicInf.h"
#include "inventory/stocktaking/ui/InvCntArtColDlgs.h"
#include "inventory/stocktaking/ui/InvCntArtErrorCalcer.h"
#include "inventory/stocktaking/ui/InvCntArtPrn.h"
#include "inventory/stocktaking/ui/InvCntArtsDD_DM.h"
#include "inventory/stocktaking/ui/InvCntImporters.h"
#include "inventory/stocktaking/ui/SingleMatAmountRepCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"

#include <QPainter>
#include <mutex>

// Q_INIT_RESOURCE may not be used inside a namespace, so this small function stands at file scope,
// ahead of the anonymous namespace whose icaFormText calls it.
static void initInvCntEditorResources() { Q_INIT_RESOURCE(invcntforms); }

VIVUR_DEFINE_CLASS(TInvCntArtCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TInvCntArtCDSFrame>& b) {
  using F = TInvCntArtCDSFrame;
  // The first std::pair fixes the element type of the whole list, so one loop can hold members of
  // a single pointer type. That is why buttons, menus, menu items and the panel are registered in
  // separate steps; a member of another type needs its own.
  for (auto [name, member] : {std::pair{"btn_NoFilter", &F::btn_NoFilter},
                              {"btn_Tools", &F::btn_Tools},
                              {"btn_SaveCntInvArt", &F::btn_SaveCntInvArt}})
    b.MemberField(name, member);
  for (auto [name, member] :
       {std::pair{"InsertMenu", &F::InsertMenu}, {"ToolsMenu", &F::ToolsMenu}, {"PrintMenu", &F::PrintMenu}})
    b.MemberField(name, member);
  for (auto [name, member] : {std::pair{"mi_Insert", &F::mi_Insert},
                              {"mi_CopyInvCntTr", &F::mi_CopyInvCntTr},
                              {"mi_InsertMultiMat", &F::mi_InsertMultiMat},
                              {"mi_InsertSetMats", &F::mi_InsertSetMats},
                              {"mi_SplitToBatch", &F::mi_SplitToBatch},
                              {"mi_CopyCnt", &F::mi_CopyCnt},
                              {"mi_NullCnts", &F::mi_NullCnts},
                              {"mi_FCNullToZero", &F::mi_FCNullToZero},
                              {"mi_SelectDiffCnts", &F::mi_SelectDiffCnts},
                              {"mi_PrintInvCntArt", &F::mi_PrintInvCntArt},
                              {"mi_PrintInvCntTags", &F::mi_PrintInvCntTags}})
    b.MemberField(name, member);
  b.MemberField("pnl_ErrorDesc", &F::pnl_ErrorDesc);
})
VIVUR_DEFINE_CLASS(TInvCntArtDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TInvCntArtDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TInvCntTransDlgFrame, TDetDlgFrame, nullptr, [](TClassBuilder<TInvCntTransDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TInvCntArtContentFrame, TFrame, CreatableFactory<TInvCntArtContentFrame>(),
                   [](TClassBuilder<TInvCntArtContentFrame>& b) {
                     b.Method("edt_MatCodeButtonClick", &TInvCntArtContentFrame::edt_MatCodeButtonClick);
                   })
VIVUR_DEFINE_CLASS(TInvCntArtDlg, TReportDlg, nullptr, [](TClassBuilder<TInvCntArtDlg>&) {})

namespace {

// The Persian texts are UTF-8 bytes in plain char literals; reading them as Latin-1 would garble
// them.
QString icaU8(const char* s) { return QString::fromUtf8(s); }

// For code that cannot go on without the application: it raises instead of handing back null, so
// callers use the reference unchecked. icaFormNum does its own lookup because it has a fallback of
// 0.
TAccCltApp& icaApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the stock-taking editor needs the application object"));
  return *a;
}

// Registers the compiled-in form resources on the first call, once even with several threads, and
// then reads the form text of the class. Reading the resource path without this step could find
// nothing.
QString icaFormText(const char* className) {
  static std::once_flag once;
  std::call_once(once, initInvCntEditorResources);
  return DfmResourceText(QStringLiteral(":/invcntforms/%1.dfm").arg(QString::fromLatin1(className)));
}

// Gives 0 when the kind is not positive or when the application or its settings are not there yet,
// so a params object can be built without either.
int icaFormNum(int kind) {
  TAccCltApp* a = AccCltApp();
  return kind > 0 && a && a->GetSettings() ? a->GetSettings()->GetFormDefNum(kind) : 0;
}

// Raises with the field's name when the definition or the field is missing, so a mismatch between
// this code and the data definitions shows at once and not as a null pointer later.
TDDField* icaField(TDataSetDef* def, const char* name) {
  TDDField* f = def ? def->FindField(QString::fromLatin1(name)) : nullptr;
  if (!f)
    throw EDataDefError(QStringLiteral("Sys Error: the stock-taking lines lack the field %1.").arg(name));
  return f;
}

// Unlike icaField it does not test def for null; SetJoins, its caller, has already returned in
// that case.
TDSDJoinTable* icaJoin(TDataSetDef* def, const char* name) {
  TDSDJoinTable* j = def->FindJoinTable(QString::fromLatin1(name));
  if (!j)
    throw EDataDefError(QStringLiteral("Sys Error: the stock-taking lines lack the join %1.").arg(name));
  return j;
}

// The count column pairs of the contradiction test; the last three name
// the final count.
constexpr std::pair<const char*, const char*> kCountPairs[] = {{"1", "2"},     {"1", "3"},     {"2", "3"},
                                                               {"Final", "1"}, {"Final", "2"}, {"Final", "3"}};

// A two-bit choice as its condition: bit 1 the first text, else bit 2
// the second; 3 (or 0) none.
void icaAddSet(QString& where, int set, const QString& first, const QString& other) {
  // With both bits set every row qualifies, so no condition is needed. 0 is treated the same way,
  // which keeps an unset choice from turning into the second text.
  if (set == CntSetBoth || set == 0)
    return;
  TOrvaVQParams::AddAndCondition(where, (set & CntSetFirst) ? first : other);
}

// A comma-separated list of keys rebuilt from its numbers: nothing but
// integers reaches the condition.
QString icaKeyList(const QString& keys) {
  // Example: "12,, 7" gives "12, 7", since empty parts are skipped and the rest trimmed, while
  // "12,x" raises. An empty input gives an empty result, which SetDetWhereClause refuses in mode
  // 2.
  QStringList out;
  for (const QString& part : keys.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int key = part.trimmed().toInt(&ok);
    if (!ok)
      throw Exception(QStringLiteral("Sys Error: a goods key of the error rows is not a number: %1").arg(part));
    out << QString::number(key);
  }
  return out.join(QStringLiteral(", "));
}

// True for Yes alone; No, or closing the box in another way, counts as a refusal.
bool icaAsk(const QString& question) {
  return ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

}  // namespace

// ---- parameters ----

TInvCntArtParams::TInvCntArtParams(int mode)
    : TReportParams(RequireInvCntArtsDD().dd_InvCntArt, FormKindOf(mode), 3, true,
                    RequireInvCntArtsDD().dsd_InvCntTranses),
      Mode(mode) {
  // Both definitions are created without an owner, so this object holds them and its destructor
  // frees them.
  FilterDef = Create<TFilterDef>(nullptr);
  FilterDef->Kind = InvCntFilterGroup;
  SortDef = Create<TSortDef>(nullptr);
  DlgFormNum = icaFormNum(DlgFormKindOf(mode));
}

TInvCntArtParams::~TInvCntArtParams() {
  FilterDef->Free();
  SortDef->Free();
}

// Modes 1 and 2 share one form kind because the error rows are a narrower view of the final count.
// Another mode gives 0, for which icaFormNum looks up nothing.
int TInvCntArtParams::FormKindOf(int mode) {
  return mode == 0 ? InvCntArtFormKind0 : mode == 1 || mode == 2 ? InvCntArtFormKind1 : 0;
}

int TInvCntArtParams::DlgFormKindOf(int mode) {
  return mode == 0 ? InvCntTransDlgFormKind0 : mode == 1 || mode == 2 ? InvCntTransDlgFormKind1 : 0;
}

// Loads the warehouse and date that DateStockCondition and the _MatStock join are built from, so
// it has to run before SetJoins. Setting the same key again costs no query, and a key of 0 or less
// is stored without one.
void TInvCntArtParams::SetSheetKey(int key) {
  if (key == SheetKey)
    return;
  SheetKey = key;
  if (key <= 0)
    return;
  TAccCltApp& a = icaApp();
  TReqQuery q(a, QStringLiteral("icart_StockKey, icart_Date from _InvCntArts where icart_Key = ?"), {qpInt(key)});
  if (!q.HasRow())
    throw Exception(icaU8(SInvCntArtNotFound));
  StockKey = q.Int(0);
  SheetDate = q.Date(1);
  // The fiscal year is the one the sheet's date falls in, not the current one, so an older sheet
  // is still compared with the stock of its own year.
  FYStartDate = a.SysInf().GetFiscalYearStartOf(SheetDate);
}

// Both ends are included: movements on the first day of the fiscal year and on the sheet date
// itself count towards the stock.
QString TInvCntArtParams::DateStockCondition() const {
  return QStringLiteral("(itr_Date >= %1) and (itr_Date <= %2) and (itr_StockKey = %3)")
      .arg(TOrvaVQParams::DateLiteral(FYStartDate), TOrvaVQParams::DateLiteral(SheetDate))
      .arg(StockKey);
}

// Shapes the line columns by mode before the lines are read. Fields stay in the definition in each
// mode, as typed NULLs where they must not show a value, so forms and code that name them keep
// working.
void TInvCntArtParams::SetJoins(TDataSetDef* lines) const {
  if (!lines)
    return;
  TDDField* amount = icaField(lines, "ictr_MatAmount");
  // In mode 0 the stock amount column is cut from its join and filled with NULL, so the people
  // counting do not see the amount on the books.
  if (Mode == 0) {
    amount->SetJoinTableName(QString());
    amount->SQLExpr = QStringLiteral("cast(NULL as money)");
    // The final count is neither shown nor written by the first counts.
    for (auto [name, expr] :
         {std::pair{"ictr_CntFinal", "cast(NULL as money)"}, {"ictr_DescFinal", "cast(NULL as nvarchar)"}}) {
      TDDField* f = icaField(lines, name);
      f->SQLExpr = QString::fromLatin1(expr);
      f->ReadOnly = true;
      // Without provider flags the column takes no part in updates, so the NULL shown here is not
      // written over a final count stored in the table.
      f->ProviderFlags = 0;
    }
  } else {
    TDSDJoinTable* stock = icaJoin(lines, "MatAmount");
    // Sums the signed movements per goods item up to the sheet date, giving one row for each item
    // to join to.
    stock->TableSQL = QStringLiteral(
                          "(select itr_MatKey as MatAmntKey, sum(zsf_SignedAmount(itr_TransKind, itr_Amount)) as "
                          "MatEffAmnt from _InvTranses where %1 group by itr_MatKey) MatAmount")
                          .arg(DateStockCondition());
    // The sum covers a whole goods item, so it belongs to the line that names neither batch nor
    // incoming line. Example: an item with stock 100, one plain line and two batch lines shows 100
    // on the plain line; the batch lines do not match, otherwise the 100 would appear three times.
    stock->JoinExp =
        QStringLiteral("(ictr_InvBatchKey is null) and (ictr_PriceRefKey is null) and (ictr_MatKey = MatAmntKey)");
    amount->SetJoinTableName(QStringLiteral("MatAmount"));
    amount->SQLExpr = QStringLiteral("MatEffAmnt");
    for (const char* name : {"ictr_Cnt1", "ictr_Desc1", "ictr_Cnt2", "ictr_Desc2", "ictr_Cnt3", "ictr_Desc3"})
      icaField(lines, name)->ReadOnly = true;
  }
  // The error rows' descriptions are written on the client into every
  // mode's lines.
  icaField(lines, "ictr_ErrorDesc")->AlwaysUsed = true;
  // The warehouse is part of the join because an item may have a stock row in several warehouses;
  // matching on the goods alone could repeat a count line.
  icaJoin(lines, "_MatStock")->JoinExp =
      QStringLiteral("(mst_MatKey = ictr_MatKey) and (mst_StockKey = %1)").arg(StockKey);
}

// Builds the contradiction test in SQL: three pairs in mode 0, all six otherwise. Counts 5, blank
// and 7 are caught by the pair 1-3 alone. The "is not NULL" tests make a pair with a blank plainly
// false instead of unknown, and SetDetWhereClause relies on that when it wraps the text in "not
// (...)": rows with blanks then count as free of contradiction.
QString TInvCntArtParams::DiffCountsCondition() const {
  QString any;
  for (const auto& [a, b] : kCountPairs) {
    if (Mode == 0 && QLatin1String(a) == QLatin1String("Final"))
      continue;
    TOrvaVQParams::AddOrCondition(
        any, QStringLiteral("(ictr_Cnt%1 is not NULL) and (ictr_Cnt%2 is not NULL) and (ictr_Cnt%1 <> ictr_Cnt%2)")
                 .arg(QLatin1String(a), QLatin1String(b)));
  }
  return any;
}

// Turns the marked grid rows into a key list. With no grid or no marks it returns a condition
// meant to match no row; an empty text would instead let a print or a bulk request reach every
// line.
QString TInvCntArtParams::SelRowsWhereClause() const {
  if (!Grid)
    return QStringLiteral("ictr_Key is Null");
  auto* lines = Grid->DataLink() ? dynamic_cast<TClientDataSet*>(Grid->DataLink()->DataSet()) : nullptr;
  if (!lines)
    throw Exception(QStringLiteral("TInvCntArtParams.SelRowsWhereClause: DetCDS not assigned!"));
  TBookmarkList* marked = Grid->SelectedRows();
  if (marked->Count() == 0)
    return QStringLiteral("ictr_Key is Null");
  QStringList keys;
  const TBookmark here = lines->GetBookmark();
  // Reading a marked row's key means moving the cursor to it. The controls are off meanwhile so
  // the grid does not follow, and the Finally puts the cursor back even when a read raises.
  lines->DisableControls();
  Finally back{[&] {
    if (lines->BookmarkValid(here))
      lines->GotoBookmark(here);
    lines->EnableControls();
  }};
  for (int i = 0; i < marked->Count(); ++i) {
    lines->GotoBookmark(marked->Items(i));
    keys << QString::number(SheetFieldInt(lines, "ictr_Key"));
  }
  return QStringLiteral("(ictr_Key in (%1))").arg(keys.join(QStringLiteral(", ")));
}

// Picks one of three conditions, in this order: the error goods in mode 2, the marked rows of a
// print, or the filter with the code range and the choices. The first two ignore the user's
// filter, so a row wanted by its key cannot be hidden by it.
void TInvCntArtParams::SetDetWhereClause(TDataSetDef* lines) {
  QString where;
  if (Mode == 2) {
    const QString keys = icaKeyList(ErrorMatKeys);
    if (keys.isEmpty())
      throw Exception(QStringLiteral("TInvCntArtParams.SetDetWhereClause: ErrorMatKeys missing"));
    where = QStringLiteral("mat_Key in (%1)").arg(keys);
  } else if (IsPrint && PrnSelRowsOnly) {
    where = SelRowsWhereClause();
  } else {
    if (FilterDef && lines)
      TOrvaVQParams::AddAndCondition(where, FilterDef->AsWhereStr(lines, false));
    TOrvaVQParams::AddCodeRangeCond(where, QStringLiteral("mat_Code"), MatCodePat, EndMatCode, StMatCode);
    // Example: with CntSetFirst the rows whose counts contradict each other remain, with the other
    // bit the rows whose counts do not; with both or neither the test is left out.
    if (DiffCountSet != CntSetBoth && DiffCountSet != 0) {
      const QString diff = DiffCountsCondition();
      TOrvaVQParams::AddAndCondition(where, (DiffCountSet & CntSetFirst) ? diff : QStringLiteral("not (%1)").arg(diff));
    }
    icaAddSet(where, BatchSet, QStringLiteral("mat_BatchBased = 1"), QStringLiteral("mat_BatchBased = 0"));
    icaAddSet(where, SpecialDetectSet, QStringLiteral("mfp_PriceMethod = 4"), QStringLiteral("mfp_PriceMethod <> 4"));
    // The blank and filled choices for single counts apply to prints alone; on screen they are
    // ignored even if a print has set them.
    if (IsPrint)
      for (auto [set, column] : {std::pair{Cnt1Set, "ictr_Cnt1"},
                                 {Cnt2Set, "ictr_Cnt2"},
                                 {Cnt3Set, "ictr_Cnt3"},
                                 {CntFinalSet, "ictr_CntFinal"}})
        icaAddSet(where, set, QStringLiteral("%1 is NULL").arg(column), QStringLiteral("%1 is not NULL").arg(column));
  }
  if (lines)
    lines->WhereClause = where;
  // Kept beside the definition because sendLinesRequest sends the same text to the server, so a
  // bulk change reaches the lines that the current condition selects.
  DetWhereClause = where;
}

// A missing field or a blank count is not a contradiction: blank against 5 gives false, and so
// does blank against 0.
bool CountsDiffer(TField* a, TField* b) {
  return a && b && !a->IsNull() && !b->IsNull() && a->AsCurrency() != b->AsCurrency();
}

// The client's counterpart of DiffCountsCondition for the current row, over the same pair table,
// so the coloured rows and the filtered rows agree. A change to the pairs belongs in kCountPairs,
// which serves both. Example: 10, 10, 12 differs through the pair 1-3.
bool RowCountsDiffer(TDataSet* lines, int mode) {
  if (!lines)
    return false;
  const auto count = [lines](const char* suffix) {
    return lines->FindField(QStringLiteral("ictr_Cnt%1").arg(QLatin1String(suffix)));
  };
  for (const auto& [a, b] : kCountPairs) {
    if (mode == 0 && QLatin1String(a) == QLatin1String("Final"))
      continue;
    if (CountsDiffer(count(a), count(b)))
      return true;
  }
  return false;
}

// ---- the frame ----

TInvCntArtCDSFrame::TInvCntArtCDSFrame(int mode)
    : TReportCDSFrame(std::make_unique<TInvCntArtParams>(mode)), mode_(mode) {
  // The text is not kept here; what the call leaves behind is the registered form resources.
  icaFormText("TInvCntArtCDSFrame");
  DetSearchField = QStringLiteral("ictr_MatName");
  // The lines may come from another data set object after an opening, so the rules are attached on
  // each opening; hookLines skips a data set it already knows.
  DynCDS->AfterOpen = [this](TDataSet*) { hookLines(); };
}

TInvCntArtCDSFrame::~TInvCntArtCDSFrame() = default;

QStringList TInvCntArtCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << icaFormText("TInvCntArtCDSFrame");
}

void TInvCntArtCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(icaU8(SInvCntArtCaption) + QStringLiteral(" - ") +
             icaU8(mode_ == 0 ? SInvCntArtMode0Caption : SInvCntArtMode1Caption));
}

// Example: sheet 15 in mode 1 gives "15", a carriage return and "1". The mode is part of the text,
// so one sheet can be open in two modes at once, as two editors.
QString TInvCntArtCDSFrame::SameFrameText(int sheetKey, int mode) {
  return QStringLiteral("%1\r%2").arg(sheetKey).arg(mode);
}

bool TInvCntArtCDSFrame::IsSameFrame(TFrameClass frameClass, const QVariant& params) const {
  // Without a text every editor is the same (the main window's lists of
  // open editors).
  return ClassInfo() == frameClass &&
         (!params.isValid() || params.toString() == SameFrameText(CntParams().SheetKey, mode_));
}

// Brings the definitions into line with mode_, which is the value the frame changes. The copy in
// the parameters comes first because SetJoins and SetDetWhereClause read it, and the XML is marked
// stale once the definitions are complete.
void TInvCntArtCDSFrame::ApplyParams() {
  TInvCntArtParams& p = CntParams();
  p.Mode = mode_;
  p.SetJoins(DetDSD);
  DynCDS->SetWhereStr(QStringLiteral("(icart_Key = %1)").arg(p.SheetKey));
  p.SetDetWhereClause(DetDSD);
  DynCDS->MarkXMLStale();
}

TReportDlg* TInvCntArtCDSFrame::CreateReportDlg() { return Create<TInvCntArtDlg>(nullptr); }

bool TInvCntArtCDSFrame::PrepareReport(bool askParams) {
  if (!TReportCDSFrame::PrepareReport(askParams))
    return false;
  // Called here as well as from AfterOpen, so the rules are in place whichever way the lines were
  // opened. UpdateModeControls follows a successful preparation; a false from the base leaves
  // everything as it was.
  hookLines();
  UpdateModeControls();
  return true;
}

void TInvCntArtCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // Taken before UpdateModeControls can add the error-row suffix; it builds the caption from this
  // text each time, so the suffix does not pile up.
  baseCaption_ = Caption();
  // The master query holds a single sheet, picked by its key, so moving between sheets, paging and
  // inserting or deleting sheets have no place here. Apply and cancel go too, since hookLines
  // makes each line change apply at once.
  for (TToolButton* b : {btn_Last, btn_Next, btn_Prev, btn_First, sep_RecNav, btn_Jump, sep_Jump, btn_Insert,
                         btn_Delete, btn_GridEdit, btn_View, btn_ApplyUpdates, btn_CancelUpdates, btn_FirstPage,
                         btn_PrevPage, btn_NextPage, btn_LastPage, sep_Page, btn_DetRefresh})
    if (b)
      b->SetVisible(false);
  if (pnl_PageNum)
    pnl_PageNum->SetVisible(false);
  if (btn_DetInsert && InsertMenu) {
    btn_DetInsert->SetStyle(tbsDropDown);
    btn_DetInsert->SetDropdownMenu(InsertMenu);
  }
  if (btn_Tools && ToolsMenu) {
    btn_Tools->SetStyle(tbsDropDown);
    btn_Tools->SetDropdownMenu(ToolsMenu);
  }
  if (btn_Print && PrintMenu) {
    btn_Print->SetStyle(tbsDropDown);
    btn_Print->SetDropdownMenu(PrintMenu);
  }
  btn_EditByDlg->SetHint(icaU8("اصلاح برگه تحت مكان نما با محاوره (Alt+F6)"));
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  btn_DetInsert->SetHint(icaU8("افزودن سطر جديد (Ins)"));
  btn_DetEditByDlg->SetHint(icaU8(" اصلاح سطر تحت مكان نما با محاوره (Shift+Enter)"));
  btn_DetEditByDlg->OnClick = [this](TObject* s) { btn_DetEditByDlgClick(s); };
  btn_DetView->SetHint(icaU8("تفكيك موجودي کالاي تحت مکاننما (Ctrl+D)"));
  btn_DetDelete->OnClick = [this](TObject*) { DeleteLines(); };
  btn_NoFilter->OnClick = [this](TObject* s) { btn_NoFilterClick(s); };
  mi_Insert->OnClick = [this](TObject*) {
    if (TOrvaCDS* lines = LinesCDS())
      lines->Insert();
  };
  mi_CopyInvCntTr->OnClick = [this](TObject* s) { mi_CopyInvCntTrClick(s); };
  mi_SplitToBatch->OnClick = [this](TObject*) { AddBatchLines(); };
  mi_SelectDiffCnts->OnClick = [this](TObject* s) { mi_SelectDiffCntsClick(s); };
  mi_CopyCnt->OnClick = [this](TObject* s) { mi_CopyCntClick(s); };
  mi_NullCnts->OnClick = [this](TObject* s) { mi_NullCntsClick(s); };
  mi_FCNullToZero->OnClick = [this](TObject* s) { mi_FCNullToZeroClick(s); };
  mi_InsertSetMats->OnClick = [this](TObject* s) { mi_InsertSetMatsClick(s); };
  btn_SaveCntInvArt->OnClick = [this](TObject*) { SaveCntInvArt(); };
  for (TMenuItem* m : {mi_PrintInvCntArt, mi_PrintInvCntTags})
    m->OnClick = [this](TObject* s) { PrintCommandClick(s); };
  btn_Print->OnClick = [this](TObject* s) { PrintCommandClick(s); };
  mi_InsertMultiMat->OnClick = [this](TObject* s) { mi_InsertMultiMatClick(s); };
  btn_DetView->OnClick = [this](TObject*) { ShowLineStockBreakdown(); };
  if (TZfdDBGrid* grid = GetDetGrid()) {
    // The marks made by multi-selection feed DeleteLines, the bulk requests and the prints of
    // selected rows.
    grid->SetOptions(grid->Options() | (1u << dgMultiSelect));
    grid->OnDblClick = [this](TObject* s) { btn_DetEditByDlgClick(s); };
    grid->OnDrawColumnCell = [this, grid](TObject*, const QRect& rect, int col, TColumn* column, TGridDrawState state) {
      // Selected and focused cells keep their own highlight; the contradiction colour goes on the
      // others. RowCountsDiffer reads the current record, so the test belongs here, in the drawing
      // of each cell's row.
      if (!(state & ((1u << gdSelected) | (1u << gdFocused))) && RowCountsDiffer(LinesCDS(), mode_))
        grid->Canvas()->setBrush(ColorToQColor(InvCntDiffRowColor));
      grid->DefaultDrawColumnCell(rect, col, column, state);
    };
    // The handler above draws each cell itself through DefaultDrawColumnCell, so the grid's own
    // drawing is turned off.
    grid->SetDefaultDrawing(false);
    setGridEdit(grid, btn_DetGridEdit, true);
    // Lets SelRowsWhereClause reach the marked rows; without a grid it selects nothing.
    CntParams().Grid = grid;
  }
  if (pnl_ErrorDesc) {
    mem_ErrorDesc = MakeControl<TDBMemo>(this, pnl_ErrorDesc, QStringLiteral("mem_ErrorDesc"));
    mem_ErrorDesc->SetAlign(alClient);
    mem_ErrorDesc->SetReadOnly(true);
  }
  artDlg_ = Create<TInvCntArtDlgFrame>(this);
  transDlg_ = Create<TInvCntTransDlgFrame>(this, CntParams().DlgFormNum);
}

// Sets the rules on the opened lines: when they are saved, what a post or delete must pass, which
// counts may be typed and how they are sorted. Remembering the data set makes repeated calls
// harmless.
void TInvCntArtCDSFrame::hookLines() {
  TOrvaCDS* lines = LinesCDS();
  if (!lines || lines == hookedLines_)
    return;
  hookedLines_ = lines;
  if (TZfdDBGrid* grid = GetDetGrid(); grid && mem_ErrorDesc) {
    mem_ErrorDesc->SetDataSource(grid->DataSource());
    mem_ErrorDesc->SetDataField(QStringLiteral("ictr_ErrorDesc"));
  }
  // Each change of a line goes to the server at once, under the lock the
  // editor holds.
  lines->AutoApply = true;
  // Runs before any insert, while the cursor still shows where the new line will go;
  // mi_CopyInvCntTr later copies from what is remembered here.
  lines->BeforeInsert = [this](TDataSet*) { RememberPrevLine(); };
  // Asks before a single delete. The bulk delete has already asked, so quietDelete_ or disabled
  // controls skip the question; refusing it ends the delete silently through Abort.
  lines->BeforeDelete = [this](TDataSet* ds) {
    if (!quietDelete_ && !ds->ControlsDisabled() && !icaAsk(icaU8(SInvCntConfirmDeleteLine)))
      Abort();
  };
  // With AutoApply on, a posted line goes straight to the server, so a line without goods has to
  // be stopped before the post.
  lines->BeforePost = [](TDataSet* ds) {
    if (SheetFieldInt(ds, "ictr_MatKey") <= 0)
      throw Exception(icaU8(SInvCntLineNoMat));
  };
  cnt1_ = lines->FindField(QStringLiteral("ictr_Cnt1"));
  cnt2_ = lines->FindField(QStringLiteral("ictr_Cnt2"));
  cnt3_ = lines->FindField(QStringLiteral("ictr_Cnt3"));
  cntFinal_ = lines->FindField(QStringLiteral("ictr_CntFinal"));
  // The first three counts and their descriptions can be typed in mode 0 alone; the final count is
  // closed there by the loop below. Together they keep the two stages from changing each other's
  // figures.
  for (const char* name : {"ictr_Cnt1", "ictr_Cnt2", "ictr_Cnt3", "ictr_Desc1", "ictr_Desc2", "ictr_Desc3"})
    if (TField* f = lines->FindField(QString::fromLatin1(name)))
      f->ReadOnly = mode_ != 0;
  if (mode_ == 0)
    for (const char* name : {"ictr_CntFinal", "ictr_DescFinal"})
      if (TField* f = lines->FindField(QString::fromLatin1(name)))
        f->ReadOnly = true;
  // Sorted by goods, then batch, then incoming line, so the lines of one item stand together. The
  // "line above" of RememberPrevLine follows this order too.
  lines->SetIndexFieldNames(QStringLiteral("ictr_MatCode;ictr_InvBatchCode;ictr_PriceRefSeriesNum"));
}

// ---- the lock ----

void TInvCntArtCDSFrame::TakeLock() {
  const int key = CntParams().SheetKey;
  if (key <= 0 || lockedKey_ == key)
    return;
  // The session holds one lock per sheet, which this user's editors of the
  // sheet share.
  if (!InvCntArtLockHeldHere(key))
    TActMngr::StartInvCntArtEdit(key);
  lockedKey_ = key;
}

// The own key is cleared first, or InvCntArtLockHeldHere would find this very editor and the lock
// would stay. Example: with sheet 15 open in modes 0 and 1, closing the first keeps the lock and
// closing the second ends it.
void TInvCntArtCDSFrame::ReleaseLock() {
  if (lockedKey_ <= 0)
    return;
  const int key = lockedKey_;
  lockedKey_ = 0;
  // It stays while another of this user's editors of the sheet is open.
  if (!InvCntArtLockHeldHere(key))
    TActMngr::EndInvCntArtEdit(key);
}

// The base is asked first, because a refused close must leave the editor open and still holding
// its lock.
bool TInvCntArtCDSFrame::CanClose() {
  if (!TReportCDSFrame::CanClose())
    return false;
  ReleaseLock();
  return true;
}

// Covers an editor destroyed without passing through CanClose; after a normal close the key is 0
// and the release does nothing.
void TInvCntArtCDSFrame::DoDestroy() {
  try {
    ReleaseLock();
  } catch (const Exception&) {
    // A lost connection leaves the lock to the session's end.
  }
  TReportCDSFrame::DoDestroy();
}

// ---- modes ----

void TInvCntArtCDSFrame::ShowErrorRows(const QString& errorMatKeys) {
  CntParams().ErrorMatKeys = errorMatKeys;
  mode_ = 2;
  ApplyParams();
  RefreshData(true);
  UpdateModeControls();
}

// SaveCntInvArt refuses mode 0, so the error rows belong to the final count and the way back is
// mode 1. ApplyParams puts the ordinary condition back in place of the goods keys.
void TInvCntArtCDSFrame::btn_NoFilterClick(TObject*) {
  if (mode_ != 2)
    return;
  mode_ = 1;
  ApplyParams();
  RefreshData(true);
  UpdateModeControls();
}

// Derives captions, visibility and enabling from mode_ alone, so it can be called after any change
// of mode and in any order of modes.
void TInvCntArtCDSFrame::UpdateModeControls() {
  if (DesignInstance)
    return;
  SetCaption(mode_ == 2 ? baseCaption_ + icaU8(SInvCntArtErrorRows) : baseCaption_);
  // The error descriptions are written into the loaded lines by the client, so reading the lines
  // again would wipe them; FrameKeyDown stops F5 in mode 2 for the same reason.
  if (btn_Refresh)
    btn_Refresh->SetEnabled(mode_ != 2);
  for (TToolButton* b : {btn_Filter, sep_FilterBtn})
    if (b)
      b->SetVisible(mode_ != 2);
  btn_NoFilter->SetVisible(mode_ == 2);
  pnl_ErrorDesc->SetVisible(mode_ == 2);
  mi_FCNullToZero->SetVisible(mode_ == 1);
  mi_CopyCnt->SetCaption(icaU8(mode_ == 0 ? "پر کردن يک سري شمارش" : "پر کردن شمارش نهايي"));
  mi_NullCnts->SetCaption(icaU8(mode_ == 0 ? "پاک کردن مقادير شمارش" : "پاک کردن شمارش نهايي"));
  mi_SplitToBatch->SetEnabled(mode_ != 0);
  btn_SaveCntInvArt->SetEnabled(mode_ != 0);
  mi_InsertSetMats->SetEnabled(mode_ != 2);
  mi_InsertMultiMat->SetEnabled(mode_ != 2);
}

// ---- lines ----

void TInvCntArtCDSFrame::RememberPrevLine() {
  // Cleared first, so that every early return below leaves "no line above" and not the keys of an
  // earlier insert.
  prevValid_ = false;
  TOrvaCDS* lines = LinesCDS();
  if (!lines || lines->IsEmpty())
    return;
  // The line above the new one: the one before the cursor, or the last
  // past the end.
  const TBookmark here = lines->GetBookmark();
  const bool pastEnd = lines->Eof();
  lines->DisableControls();
  Finally back{[&] {
    lines->GotoBookmark(here);
    lines->EnableControls();
  }};
  if (pastEnd)
    lines->Last();
  else {
    lines->Prior();
    // Prior on the first row does not move the cursor. Reaching the beginning and still being on
    // the same row means nothing stands above. Example: from row 3 row 2 is remembered, from row 2
    // row 1, from row 1 none.
    if (lines->Bof() && lines->CompareBookmarks(lines->GetBookmark(), here) == 0)
      return;
  }
  prevMat_ = SheetFieldInt(lines, "ictr_MatKey");
  prevBatch_ = SheetFieldInt(lines, "ictr_InvBatchKey");
  prevRef_ = SheetFieldInt(lines, "ictr_PriceRefKey");
  prevValid_ = true;
}

void TInvCntArtCDSFrame::mi_CopyInvCntTrClick(TObject*) {
  TOrvaCDS* lines = LinesCDS();
  if (!lines || lines->ReadOnly)
    return;
  // Starting the insert here fires BeforeInsert, which remembers the line above. When the user is
  // already in a new line, that has happened and the remembered keys are used as they are.
  if (lines->State() == TDataSetState::dsBrowse)
    lines->Insert();
  if (!prevValid_)
    return;
  // A key of 0 means the line above had none, and the field is left NULL. Writing 0 would make it
  // a filled key, and the stock join, which looks for lines with a NULL batch and a NULL incoming
  // line, would no longer match.
  for (auto [name, key] :
       {std::pair{"ictr_MatKey", prevMat_}, {"ictr_InvBatchKey", prevBatch_}, {"ictr_PriceRefKey", prevRef_}})
    if (key != 0)
      lines->FieldByName(QString::fromLatin1(name))->SetAsInteger(key);
}

void TInvCntArtCDSFrame::AddBatchLines() {
  if (mode_ == 0)
    return;
  TOrvaCDS* lines = LinesCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return;
  // An unsaved edit is posted first, so the query below, which reads the table on the server, sees
  // the current line.
  if (lines->State() != TDataSetState::dsBrowse)
    lines->Post();
  TField* batched = lines->FindField(QStringLiteral("ictr_MatBatchBased"));
  if (!batched || batched->IsNull() || !batched->AsBoolean())
    throw Exception(icaU8(SInvCntNotBatchBased));
  const TInvCntArtParams& p = CntParams();
  const int mat = SheetFieldInt(lines, "ictr_MatKey");
  std::vector<int> batches;
  {
    // Finds the item's batches with stock left that the sheet does not list yet. Example: a batch
    // with movements +10 and -10 sums to 0 and is dropped, one with +10 and -3 has 7 and is kept.
    // The coalesce matters: a plain line has a NULL batch, and one NULL in the list would make NOT
    // IN reject every batch.
    TReqQuery q(
        icaApp(),
        QStringLiteral(
            "itr_InvBatchKey, sum(zsf_SignedAmount(itr_TransKind, itr_Amount)) as BR from _InvTranses where "
            "(itr_InvBatchKey is not null) and (itr_Date >= ?) and (itr_Date <= ?) and (itr_StockKey = ?) and "
            "(itr_MatKey = ?) and (itr_InvBatchKey not in (select coalesce(ictr_InvBatchKey, 0) from "
            "_InvCntTranses where (ictr_MatKey = ?) and (ictr_InvCntArtKey = ?))) group by itr_InvBatchKey "
            "having sum(zsf_SignedAmount(itr_TransKind, itr_Amount)) > 0"),
        {qpDate(p.FYStartDate), qpDate(p.SheetDate), qpInt(p.StockKey), qpInt(mat), qpInt(mat), qpInt(p.SheetKey)});
    for (; q.HasRow() && !q.Eof(); q.Next())
      batches.push_back(q.Int(0));
  }
  if (batches.empty())
    throw Exception(icaU8(SInvCntNoNewBatch));
  if (!icaAsk(FormatV(icaU8(SInvCntBatchesFound), int(batches.size()))))
    return;
  // Back on the goods' line afterwards: each post goes to the server and
  // the lines are read again.
  const int from = SheetFieldInt(lines, "ictr_Key");
  // The keys were collected beforehand because each post sends a line to the server, which changes
  // what the query would return.
  for (int batch : batches) {
    lines->Append();
    lines->FieldByName(QStringLiteral("ictr_MatKey"))->SetAsInteger(mat);
    lines->FieldByName(QStringLiteral("ictr_InvBatchKey"))->SetAsInteger(batch);
    lines->Post();
  }
  // The line is found again by its key, since the data may have been read anew and an old cursor
  // position would not hold.
  lines->Locate(QStringLiteral("ictr_Key"), from, {});
}

void TInvCntArtCDSFrame::mi_SelectDiffCntsClick(TObject*) {
  TOrvaCDS* lines = LinesCDS();
  TZfdDBGrid* grid = GetDetGrid();
  if (!lines || !grid || !lines->Active())
    return;
  if (lines->State() != TDataSetState::dsBrowse)
    lines->Post();
  // Old marks are dropped, so afterwards exactly the contradicting lines are marked and a request
  // or print for selected rows takes just those.
  grid->SelectedRows()->Clear();
  const TBookmark here = lines->GetBookmark();
  lines->DisableControls();
  Finally back{[&] {
    if (lines->BookmarkValid(here))
      lines->GotoBookmark(here);
    lines->EnableControls();
  }};
  for (lines->First(); !lines->Eof(); lines->Next())
    if (RowCountsDiffer(lines, mode_))
      grid->SelectedRows()->Select(lines->GetBookmark(), true);
}

int TInvCntArtCDSFrame::markedCount() {
  TZfdDBGrid* grid = GetDetGrid();
  return grid ? grid->SelectedRows()->Count() : 0;
}

// ---- count columns ----

void TInvCntArtCDSFrame::sendLinesRequest(int reqNo, bool selectedOnly,
                                          const std::vector<std::pair<QString, int>>& attrs) {
  // Common path of the bulk changes: the server alters the lines that match a condition, either
  // the marked keys or the condition of the lines now shown. A filter in force therefore limits
  // the change as well. The sheet's key goes along as its own attribute.
  TInvCntArtParams& p = CntParams();
  TAccCltApp& a = icaApp();
  auto doc = a.CreateRequestDoc();
  TDOMNode root = doc->documentElement();
  for (const auto& [name, value] : attrs)
    root.setAttribute(name, value);
  // The condition can hold characters that XML reserves, such as the <> of the contradiction test,
  // so it is escaped before it becomes an attribute.
  root.setAttribute(QStringLiteral("WhereClause"),
                    EscapeXMLText(selectedOnly ? p.SelRowsWhereClause() : p.DetWhereClause));
  root.setAttribute(QStringLiteral("InvCntArtKey"), p.SheetKey);
  a.SendRequest(reqNo, *doc);
  // The counts were changed on the server, so the lines held here are out of date until they are
  // read again.
  RefreshData(true);
}

void TInvCntArtCDSFrame::mi_CopyCntClick(TObject*) {
  // Pending edits of the header and the lines are settled before the dialog; otherwise the server
  // would work on older counts and the refresh would meet an open edit.
  DynCDS->CheckBrowseMode();
  if (TOrvaCDS* lines = LinesCDS())
    lines->CheckBrowseMode();
  TInvCntCopyColChoice c;
  if (!ExecInvCntArtCopyColDlg(mode_, markedCount(), c))
    return;
  sendLinesRequest(InvCntCopyColReqNo, c.SelectedOnly,
                   {{QStringLiteral("CDSFrameMode"), mode_},
                    {QStringLiteral("SrcCntNo"), c.SrcCntNo},
                    {QStringLiteral("DstCntNo"), c.DstCntNo}});
}

void TInvCntArtCDSFrame::mi_NullCntsClick(TObject*) {
  DynCDS->CheckBrowseMode();
  if (TOrvaCDS* lines = LinesCDS())
    lines->CheckBrowseMode();
  TInvCntClearColChoice c;
  // The dialog is told how many rows are marked and returns whether only those are meant.
  // Cancelling sends nothing.
  if (!ExecInvCntArtClearColDlg(mode_, markedCount(), c))
    return;
  sendLinesRequest(InvCntClearColReqNo, c.SelectedOnly,
                   {{QStringLiteral("CDSFrameMode"), mode_}, {QStringLiteral("CntsToNull"), c.CntsToNull}});
}

void TInvCntArtCDSFrame::mi_InsertMultiMatClick(TObject*) {
  // In mode 2 the lines are limited to the error goods, so items added here could be saved and yet
  // not appear.
  if (mode_ == 2)
    return;
  DynCDS->CheckBrowseMode();
  if (TOrvaCDS* lines = LinesCDS())
    lines->CheckBrowseMode();
  TMultiMatsImporter(this).Execute();
}

void TInvCntArtCDSFrame::mi_InsertSetMatsClick(TObject*) {
  if (mode_ == 2)
    return;
  DynCDS->CheckBrowseMode();
  if (TOrvaCDS* lines = LinesCDS())
    lines->CheckBrowseMode();
  TMatSetImporter(this).Execute();
}

// ---- registration ----

// ---- prints ----

void TInvCntArtCDSFrame::PrintCommandClick(TObject* Sender) {
  // PrnKind is set before btn_PrintClick because the template and the print dialog are both chosen
  // by it. The main button prints the sheet, like its menu item; any other sender is ignored.
  if (Sender == btn_Print || Sender == mi_PrintInvCntArt)
    CntParams().PrnKind = 0;
  else if (Sender == mi_PrintInvCntTags)
    CntParams().PrnKind = 1;
  else
    return;
  DynCDS->CheckBrowseMode();
  if (TOrvaCDS* lines = LinesCDS())
    lines->CheckBrowseMode();
  btn_PrintClick(Sender);
}

TPrnTemplate* TInvCntArtCDSFrame::CreatePrnTemplate() {
  if (CntParams().PrnKind == 1)
    return Create<TInvCntTagsPrnTmpl>(nullptr);
  return Create<TInvCntArtPrnTmpl>(nullptr, mode_);
}

// Copies the editor's choices into the parameters of whichever template was made. The grid is
// handed over again first, so a print of selected rows finds the current marks.
void TInvCntArtCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  CntParams().Grid = GetDetGrid();
  if (auto* t = dynamic_cast<TInvCntArtPrnTmpl*>(tmpl)) {
    AssignInvCntArtParams(*t->Params, CntParams());
  } else if (auto* tags = dynamic_cast<TInvCntTagsPrnTmpl*>(tmpl)) {
    AssignInvCntArtParams(*tags->Params, CntParams());
    tags->Params->PrnPerMat = true;
  }
}

TZpdPrintDlg* TInvCntArtCDSFrame::CreatePrnDlg() { return Create<TInvCntArtPrnDlg>(nullptr, CntParams().PrnKind); }

// The gate before registration: the right, saved edits, the fiscal year, the user's consent, then
// the server's check. True means the server reported no error; false means the user declined or
// errors were found, and a sheet outside the year raises.
bool TInvCntArtCDSFrame::CheckCountErrors() {
  TAccCltApp& a = icaApp();
  a.RequireRight(FacInvCntRegister);
  DynCDS->CheckBrowseMode();
  if (TOrvaCDS* lines = LinesCDS())
    lines->CheckBrowseMode();
  const TInvCntArtParams& p = CntParams();
  const TDateTime start = a.SysInf().CurFYStart;
  // The year runs from its first day up to, but not including, the first day of the next one. A
  // sheet dated on the last day passes and one dated a day later is refused, as is any sheet when
  // no current year is set.
  if (start <= 0 || p.SheetDate < start || p.SheetDate >= a.SysInf().NextFiscalYearStart(start))
    throw Exception(icaU8(SInvCntSaveNotThisYear));
  if (!icaAsk(icaU8(SInvCntSaveConfirm)))
    return false;
  auto doc = a.CreateRequestDoc();
  doc->documentElement().setAttribute(QStringLiteral("InvCntArtKey"), p.SheetKey);
  {
    // The block ends the hourglass before the error question can appear, and the Finally resets
    // the cursor when the request raises.
    Screen::SetCursor(crHourGlass);
    Finally normal{[] { Screen::SetCursor(crDefault); }};
    a.SendRequest(InvCntCheckReqNo, *doc);
  }
  int errors = 0;
  // The reply arrives in the same document that carried the request. Just its direct children
  // named InvCntError are counted; other nodes do not block the registration.
  for (TDOMNode e = doc->documentElement().firstChild(); !e.isNull(); e = e.nextSibling())
    if (e.nodeName() == QLatin1String("InvCntError"))
      ++errors;
  if (errors == 0)
    return true;
  ShowCountErrors(doc->documentElement());
  return false;
}

// False covers mode 0, a declined question, errors found and a registration given up in one of its
// dialogs; the caller cannot tell them apart.
bool TInvCntArtCDSFrame::SaveCntInvArt() {
  if (mode_ == 0 || !CheckCountErrors())
    return false;
  return TInvCntArtBasicInf(this).Execute();
}

void TInvCntArtCDSFrame::ShowCountErrors(const TDOMNode& reply) {
  int errors = 0;
  for (TDOMNode e = reply.firstChild(); !e.isNull(); e = e.nextSibling())
    if (e.nodeName() == QLatin1String("InvCntError"))
      ++errors;
  if (!icaAsk(Format(icaU8(SInvCntErrorsFound), {errors})))
    return;
  TInvCntArtErrorCalcer calc;
  calc.LoadErrors(reply);
  // The switch to mode 2 reads the lines again, so the descriptions are filled in afterwards;
  // written earlier, they would be lost with the old rows. The lines are also fetched anew for
  // that reason.
  ShowErrorRows(calc.GetErrorMatKeys());
  if (TOrvaCDS* lines = LinesCDS())
    calc.FillErrorDescs(lines);
}

void TInvCntArtCDSFrame::mi_FCNullToZeroClick(TObject*) {
  DynCDS->CheckBrowseMode();
  if (TOrvaCDS* lines = LinesCDS())
    lines->CheckBrowseMode();
  bool selectedOnly = false;
  // The dialog decides between marked lines and all lines of the current condition. The request
  // needs no further attributes, as its number alone names the change.
  if (!ExecInvCntArtFCNullToZeroDlg(markedCount(), selectedOnly))
    return;
  sendLinesRequest(InvCntFCNullToZeroReqNo, selectedOnly, {});
}

void TInvCntArtCDSFrame::DeleteLines() {
  TOrvaCDS* lines = LinesCDS();
  if (!lines || !lines->Active() || lines->ReadOnly)
    return;
  TZfdDBGrid* grid = GetDetGrid();
  const int marked = markedCount();
  // Without marks the current line is deleted, and BeforeDelete asks the question.
  if (marked == 0) {
    if (!lines->IsEmpty())
      lines->Delete();
    return;
  }
  if (!icaAsk(FormatV(icaU8(SInvCntConfirmDeleteMarked), marked)))
    Abort();
  // Keys are gathered before the first delete. Every delete goes to the server at once, and
  // bookmarks taken earlier might no longer fit the changed lines.
  std::vector<int> keys;
  for (int i = 0; i < marked; ++i) {
    lines->GotoBookmark(grid->SelectedRows()->Items(i));
    keys.push_back(SheetFieldInt(lines, "ictr_Key"));
  }
  grid->SelectedRows()->Clear();
  // One question for all: each line's own stays quiet.
  lines->DisableControls();
  quietDelete_ = true;
  Finally enable{[&] {
    quietDelete_ = false;
    lines->EnableControls();
  }};
  // Each line is looked up by key again, and one that has meanwhile disappeared is skipped instead
  // of deleting whatever the cursor stands on.
  for (int key : keys)
    if (lines->Locate(QStringLiteral("ictr_Key"), key, {}))
      lines->Delete();
}

void TInvCntArtCDSFrame::updateDeleteHint() {
  if (!btn_DetDelete)
    return;
  const int marked = markedCount();
  btn_DetDelete->SetHint(marked == 0
                             ? icaU8("حذف سطر تحت مكان نما (Ctrl+Del)")
                             : FormatV(icaU8("حذف %d سطر علامتگذاري شده"), marked) + QStringLiteral(" (Ctrl+Del)"));
}

// Keeps the delete button's hint in step with the marks, which can change through the grid,
// mi_SelectDiffCnts or a delete, without each of them having to update it.
void TInvCntArtCDSFrame::UpdateOnIdle() {
  TReportCDSFrame::UpdateOnIdle();
  if (!DesignInstance)
    updateDeleteHint();
}

void TInvCntArtCDSFrame::btn_EditByDlgClick(TObject*) {
  if (artDlg_ && DynCDS->Active() && !DynCDS->IsEmpty())
    artDlg_->ShowModalFrame();
}

void TInvCntArtCDSFrame::btn_DetEditByDlgClick(TObject*) {
  TOrvaCDS* lines = LinesCDS();
  if (!transDlg_ || !lines || !lines->Active())
    return;
  // In an empty sheet the dialog still opens while a new line is being typed, because the data set
  // counts as empty until the first line is posted.
  if (lines->IsEmpty() && lines->State() != TDataSetState::dsInsert)
    return;
  transDlg_->ShowModalFrame();
}

// The stock of the current line's goods item in the sheet's warehouse from
// the start of the sheet's fiscal year to the sheet date, by batch and
// incoming line; a line without goods shows nothing.
void TInvCntArtCDSFrame::ShowLineStockBreakdown() {
  TOrvaCDS* lines = LinesCDS();
  const int mat = lines && !lines->IsEmpty() ? SheetFieldInt(lines, "ictr_MatKey") : 0;
  if (mat <= 0)
    return;
  const TInvCntArtParams& p = CntParams();
  ShowSingleMatAmount(mat, p.StockKey, p.FYStartDate, p.SheetDate);
}

// ---- keys, messages, the workbook ----

void TInvCntArtCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Shortcuts require exactly their own modifier, so Ctrl+Shift+D is not taken for Ctrl+D. The
  // numbers are virtual key codes: 13 Enter, 45 Insert, 116 F5, 117 F6. A key that was handled is
  // set to 0, and the rest goes on to the base.
  const bool ctrl = shift & (1u << ssCtrl), sh = shift & (1u << ssShift), alt = shift & (1u << ssAlt);
  const bool plain = !ctrl && !sh && !alt;
  // A refresh in mode 2 would lose the error descriptions.
  if (key == 116 && plain && mode_ == 2) {
    key = 0;
    return;
  }
  const bool onlyCtrl = ctrl && !sh && !alt, onlyAlt = alt && !ctrl && !sh, onlyShift = sh && !ctrl && !alt;
  bool done = false;
  if (key == 13 && onlyAlt)
    done = ClickBarMenuItem(mi_CopyInvCntTr, tb_Detail, btn_DetInsert);
  else if (key == 117 && onlyAlt)
    done = ClickBarButton(tb_Master, btn_EditByDlg);
  else if (key == 45 && onlyCtrl)
    done = ClickBarMenuItem(mi_InsertMultiMat, tb_Detail, btn_DetInsert);
  else if (key == 'B' && onlyCtrl)
    done = ClickBarMenuItem(mi_SplitToBatch, tb_Detail, btn_DetInsert);
  else if (key == 'D' && onlyCtrl)
    done = ClickBarButton(tb_Detail, btn_DetView);
  else if (key == 13 && onlyShift)
    done = ClickBarButton(tb_Detail, btn_DetEditByDlg);
  if (done) {
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

// Gives exported rows the same colour as in the grid, by the same test.
void TInvCntArtCDSFrame::GridToExcelRow(bool&, TColor& Color) {
  if (RowCountsDiffer(LinesCDS(), mode_))
    Color = InvCntDiffRowColor;
}

void TInvCntArtCDSFrame::WndProc(TMessage& message) {
  // The sender gets the goods key of the current line as the result, or 0 when the lines are
  // closed or empty.
  if (message.Msg == 0x806F) {
    TOrvaCDS* lines = LinesCDS();
    message.Result = lines && lines->Active() && !lines->IsEmpty() ? SheetFieldInt(lines, "ictr_MatKey") : 0;
    return;
  }
  TReportCDSFrame::WndProc(message);
}

// ---- the dialogs ----

TInvCntArtDlgFrame::TInvCntArtDlgFrame(TMasterCDSFrame* editor)
    : TMstDlgFrame(editor, editor->ZfdCDS, icaFormNum(InvCntArtDlgFormKind), nullptr, nullptr, 3) {}

void TInvCntArtDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  if (pnl_Top)
    pnl_Top->SetVisible(false);
  for (TToolBar* bar : {tb_Master, tb_Detail})
    if (bar)
      bar->SetVisible(false);
}

TInvCntArtDlgFrame* TInvCntArtDlgFrame::CreateForDefinitions() {
  return OnOwnList<TInvCntArtDlgFrame>(new TInvCntArtCDSFrame(0));
}

TInvCntTransDlgFrame::TInvCntTransDlgFrame(TMasterCDSFrame* editor, int zfdNum)
    : TDetDlgFrame(editor, editor->ZfdCDS, zfdNum, nullptr, nullptr, 3) {}

void TInvCntTransDlgFrame::DoCreate() {
  TDetDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  if (pnl_Top)
    pnl_Top->SetVisible(false);
  if (tb_Master)
    tb_Master->SetVisible(false);
  // Of the detail toolbar the delete button stays visible, since a line can be removed from inside
  // its dialog.
  if (tb_Detail)
    for (int i = 0; i < tb_Detail->ButtonCount(); ++i)
      if (TToolButton* b = tb_Detail->Buttons(i); b != btn_DetDelete)
        b->SetVisible(false);
  if (btn_DetDelete)
    btn_DetDelete->SetHint(icaU8("حذف سطر (Ctrl+Del)"));
}

// ownedEditor_ is set by CreateForDefinitions alone. For a dialog made by an editor it is null,
// and the editor is the owner of the dialog.
TInvCntTransDlgFrame::~TInvCntTransDlgFrame() {
  if (ownedEditor_)
    ownedEditor_->Free();
}

// Builds a dialog with an editor of its own, for use without an open sheet. If the dialog's
// constructor raises, nobody has taken over the editor yet, so it is freed here; afterwards the
// dialog's destructor does it.
TInvCntTransDlgFrame* TInvCntTransDlgFrame::CreateForDefinitions(int mode) {
  auto* editor = new TInvCntArtCDSFrame(mode);
  try {
    auto* dlg = new TInvCntTransDlgFrame(editor, 0);
    dlg->ownedEditor_ = editor;
    return dlg;
  } catch (...) {
    editor->Free();
    throw;
  }
}

// ---- the conditions dialog ----

void TInvCntArtContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  lbl_StMatCode = PlaceCaptioned<TLabel>(this, this, "lbl_StMatCode", "کد کالا از ", 330, 12, 90);
  edt_StMatCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_StMatCode", 120, 10, 200, 22);
  lbl_EndMatCode = PlaceCaptioned<TLabel>(this, this, "lbl_EndMatCode", "تا ", 330, 42, 90);
  edt_EndMatCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_EndMatCode", 120, 40, 200, 22);
  for (TZfdCodeEdit* e : {edt_StMatCode, edt_EndMatCode}) {
    e->EllipsisBtn()->SetExists(true);
    e->EllipsisBtn()->OnClick = [this, e](TObject*) { edt_MatCodeButtonClick(e); };
  }
  lbl_MatCodePat = PlaceCaptioned<TLabel>(this, this, "lbl_MatCodePat", "الگوي کد کالا ", 330, 72, 90);
  edt_MatCodePat = PlaceControl<TEdit>(this, this, "edt_MatCodePat", 120, 70, 200, 22);
  PlaceCaptioned<TLabel>(this, this, "lbl_Batch", "شامل کالاهاي ", 330, 102, 90);
  clb_Batch = PlaceControl<TCheckListBox>(this, this, "clb_Batch", 220, 100, 100, 48);
  // The order of the entries is part of the rules: index 0 stands for CntSetFirst and index 1 for
  // CntSetOther, both in FromParams and in ToParams. The list for special detection follows the
  // same order.
  clb_Batch->Items()->Add(icaU8("داراي بچ"));
  clb_Batch->Items()->Add(icaU8("فاقد بچ"));
  clb_MFPSpecialDetect = PlaceControl<TCheckListBox>(this, this, "clb_MFPSpecialDetect", 60, 100, 150, 48);
  clb_MFPSpecialDetect->Items()->Add(icaU8("کالاهاي شناسايي ويژه"));
  clb_MFPSpecialDetect->Items()->Add(icaU8("ساير کالاها"));
  lbl_Zfd = PlaceCaptioned<TLabel>(this, this, "lbl_Zfd", "فرم نمايش", 330, 166, 90);
  cb_Zfd = PlaceControl<TComboBox>(this, this, "cb_Zfd", 120, 164, 200, 22);
  cb_Zfd->SetStyle(csDropDownList);
  lbl_ZfdDlg = PlaceCaptioned<TLabel>(this, this, "lbl_ZfdDlg", "فرم محاوره", 330, 196, 90);
  cb_ZfdDlg = PlaceControl<TComboBox>(this, this, "cb_ZfdDlg", 120, 194, 200, 22);
  cb_ZfdDlg->SetStyle(csDropDownList);
}

void TInvCntArtContentFrame::FromParams(const TInvCntArtParams& p, bool formsDisabled) {
  edt_StMatCode->SetCode(p.StMatCode);
  edt_EndMatCode->SetCode(p.EndMatCode);
  edt_MatCodePat->SetText(p.MatCodePat);
  clb_Batch->SetChecked(0, p.BatchSet & CntSetFirst);
  clb_Batch->SetChecked(1, p.BatchSet & CntSetOther);
  clb_MFPSpecialDetect->SetChecked(0, p.SpecialDetectSet & CntSetFirst);
  clb_MFPSpecialDetect->SetChecked(1, p.SpecialDetectSet & CntSetOther);
  TAccCltApp& a = icaApp();
  a.FillFormDefCombo(TInvCntArtParams::FormKindOf(p.Mode), cb_Zfd, p.ZfdNum);
  a.FillFormDefCombo(TInvCntArtParams::DlgFormKindOf(p.Mode), cb_ZfdDlg, p.DlgFormNum);
  // Once the report exists its display forms cannot be changed; ToParams then skips the disabled
  // boxes and keeps the numbers already in force.
  for (TComboBox* c : {cb_Zfd, cb_ZfdDlg})
    c->SetEnabled(!formsDisabled);
}

void TInvCntArtContentFrame::Validate() const {
  const QString from = edt_StMatCode->GetCode().trimmed(), to = edt_EndMatCode->GetCode().trimmed();
  // An empty end leaves the range open on that side. The codes are compared as text, so "100"
  // comes before "20".
  if (!from.isEmpty() && !to.isEmpty() && QString::compare(from, to) > 0)
    throw Exception(icaU8(SInvCntCodeRange));
  // With neither box ticked the set would be 0, which icaAddSet takes as no restriction, and the
  // user would see all goods after asking for none.
  if (!clb_Batch->Checked(0) && !clb_Batch->Checked(1))
    throw Exception(icaU8(SInvCntNoBatchChoice));
  if (!clb_MFPSpecialDetect->Checked(0) && !clb_MFPSpecialDetect->Checked(1))
    throw Exception(icaU8(SInvCntNoSpecialChoice));
  if (cb_Zfd->ItemIndex() < 0)
    throw Exception(icaU8(SInvCntNoForm));
  if (cb_ZfdDlg->ItemIndex() < 0)
    throw Exception(icaU8(SInvCntNoDlgForm));
}

void TInvCntArtContentFrame::ToParams(TInvCntArtParams& p) const {
  p.StMatCode = edt_StMatCode->GetCode().trimmed();
  p.EndMatCode = edt_EndMatCode->GetCode().trimmed();
  p.MatCodePat = edt_MatCodePat->GetText().trimmed();
  // Example: both boxes ticked give 1 | 2 = 3, which is CntSetBoth and adds no condition; the
  // first alone gives 1 and keeps the goods with batches.
  p.BatchSet = (clb_Batch->Checked(0) ? CntSetFirst : 0) | (clb_Batch->Checked(1) ? CntSetOther : 0);
  p.SpecialDetectSet =
      (clb_MFPSpecialDetect->Checked(0) ? CntSetFirst : 0) | (clb_MFPSpecialDetect->Checked(1) ? CntSetOther : 0);
  if (cb_Zfd->Enabled()) {
    p.ZfdNum = TInvVQParams::SelectedComboKey(cb_Zfd);
    p.DlgFormNum = TInvVQParams::SelectedComboKey(cb_ZfdDlg);
  }
  // Marks the parameters as those of the screen, so SetDetWhereClause leaves out the conditions
  // meant for prints.
  p.IsPrint = false;
}

void TInvCntArtContentFrame::edt_MatCodeButtonClick(TObject* Sender) { PickInvCntMatCode(Sender); }

// The code goes in as the starting text of the search and comes back as the chosen one. When the
// user cancels, the edit keeps what it had.
void PickInvCntMatCode(TObject* Sender) {
  auto* edit = dynamic_cast<TZfdCodeEdit*>(Sender);
  if (!edit)
    return;
  QString code = edit->GetCode();
  int key = 0;
  if (SelectMatByText(nullptr, MatPickLeaf, code, false, -1, MatKindAll, key))
    edit->SetCode(code);
}

void TInvCntArtDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetCaption(icaU8(SInvCntArtCaption));
  SetClientWidth(470);
  SetClientHeight(340);
  PageCtrl = MakeControl<TPageControl>(this, this, QStringLiteral("PageCtrl"));
  PageCtrl->SetBounds(6, 6, 458, 280);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = FillPage<TInvCntArtContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  PageCtrl->SetActivePage(ts_Content);
}

void TInvCntArtDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->Validate();
}

void TInvCntArtDlg::ParamsToControls(TComponent* reportFrame) {
  // The cast is unchecked: the dialog must be run with a TInvCntArtCDSFrame, as its
  // CreateReportDlg does.
  auto* f = static_cast<TInvCntArtCDSFrame*>(reportFrame);
  const TInvCntArtParams& p = f->CntParams();
  SetCaption(icaU8(p.Mode == 0 ? SInvCntArtMode0Caption : SInvCntArtMode1Caption));
  ContentFrame->FromParams(p, ReportCreated);
  FilterFrame->LoadFilterDef(RequireInvCntArtsDD().dsd_InvCntTranses, p.FilterDef, false);
}

void TInvCntArtDlg::ControlsToParams(TComponent* reportFrame) {
  ContentFrame->ToParams(static_cast<TInvCntArtCDSFrame*>(reportFrame)->CntParams());
}

// ---- entry points ----

TInvCntArtCDSFrame* FindInvCntArtEditor(int sheetKey, int mode) {
  TParentForm* main = TReportParams::MainWindow;
  return main ? dynamic_cast<TInvCntArtCDSFrame*>(main->FindFrame(&TInvCntArtCDSFrame::StaticClassInfo(),
                                                                  TInvCntArtCDSFrame::SameFrameText(sheetKey, mode)))
              : nullptr;
}

// Tries mode 2 as well, because an editor showing its error rows answers to that mode and would
// otherwise be overlooked while it still holds the lock.
bool InvCntArtLockHeldHere(int sheetKey) {
  for (int mode : {0, 1, 2})
    if (TInvCntArtCDSFrame* editor = FindInvCntArtEditor(sheetKey, mode); editor && editor->HoldsLock())
      return true;
  return false;
}

// Rights are checked before anything is created or locked. Mode 2 cannot be opened directly and
// gives null, as it needs the error goods of a check made in an open editor.
TInvCntArtCDSFrame* OpenInvCntArtEditor(int sheetKey, int mode) {
  TAccCltApp& a = icaApp();
  a.RequireRight(FacInvCntEdit);
  if (mode == 0)
    a.RequireRight(FacInvCntCounts);
  else if (mode == 1)
    a.RequireRight(FacInvCntFinal);
  else
    return nullptr;
  auto* f = Create<TInvCntArtCDSFrame>(mode);
  try {
    // The order matters: the lock needs the sheet's key, and the lines are read under the lock, so
    // another session that respects it cannot change them between reading and editing.
    f->CntParams().SetSheetKey(sheetKey);
    f->TakeLock();
    f->RunReport(true, false);
  } catch (...) {
    // The lock goes with the frame (a frame whose dialog was cancelled was
    // never created, and its destruction step does not run).
    try {
      f->ReleaseLock();
    } catch (const Exception&) {
      // The opening's own failure is the one to report.
    }
    f->Free();
    throw;
  }
  return f;
}
