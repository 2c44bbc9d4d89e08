#include "treasury/receipts/ui/CFCDocsCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/ForcedField.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "treasury/receipts/ui/CFCDocsDlgs.h"
#include "treasury/receipts/ui/CFCStdTextsDlgs.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/ZfdMemoDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <map>
#include <tuple>

static void initCFCDocsFormResources() { Q_INIT_RESOURCE(receiptsforms); }

VIVUR_DEFINE_CLASS(TCFCDocsCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TCFCDocsCDSFrame>& b) {
  using F = TCFCDocsCDSFrame;
  b.MemberField("dbg_List", &F::dbg_List);
  b.MemberField("InsertMenu", &F::InsertMenu);
  b.MemberField("PrintMenu", &F::PrintMenu);
  b.MemberField("FilterMenu", &F::FilterMenu);
  b.MemberField("ViewMenu", &F::ViewMenu);
  b.MemberField("mi_Insert", &F::mi_Insert);
  b.MemberField("mi_Copy", &F::mi_Copy);
  b.MemberField("mi_PrintList", &F::mi_PrintList);
  b.MemberField("mi_PrintCheque", &F::mi_PrintCheque);
  b.MemberField("mi_PrintMarked", &F::mi_PrintMarked);
  b.MemberField("mi_AllFYs", &F::mi_AllFYs);
  b.MemberField("mi_OneFY", &F::mi_OneFY);
  b.MemberField("mi_AllDepts", &F::mi_AllDepts);
  b.MemberField("mi_OneDept", &F::mi_OneDept);
  b.MemberField("mi_ChangeParams", &F::mi_ChangeParams);
  b.MemberField("mi_Events", &F::mi_Events);
  b.MemberField("mi_Duplicates", &F::mi_Duplicates);
  b.MemberField("btn_Select", &F::btn_Select);
  b.MemberField("btn_Events", &F::btn_Events);
  b.Method("btn_EditByDlgClick", &F::btn_EditByDlgClick);
  b.Method("btn_SelectClick", &F::btn_SelectClick);
  b.Method("mi_CopyClick", &F::mi_CopyClick);
  b.Method("mi_PrintListClick", &F::mi_PrintListClick);
  b.Method("mi_PrintChequeClick", &F::mi_PrintChequeClick);
  b.Method("mi_PrintMarkedClick", &F::mi_PrintMarkedClick);
  b.Method("mi_EventsClick", &F::mi_EventsClick);
  b.Method("mi_DuplicatesClick", &F::mi_DuplicatesClick);
})
VIVUR_DEFINE_CLASS(TCFCDocsSlvFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TCFCDocsSlvFrame>& b) {
  b.MemberField("btn_StdTexts", &TCFCDocsSlvFrame::btn_StdTexts);
  b.Method("btn_StdTextsClick", &TCFCDocsSlvFrame::btn_StdTextsClick);
})
VIVUR_DEFINE_CLASS(TCFCDocsPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TCFCDocsPrnTmpl>&) {})

namespace {

constexpr int kCdcfReceiptsSW = 1;
constexpr int kFacAllFYs = 215, kFacAllDepts = 216;
bool cdcfFullUse() { return ReceiptsApp().IsSWFullUse(kCdcfReceiptsSW); }

constexpr unsigned kDocModifiers = (1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt);
bool onlyShiftOf(TShiftState shift, int state) { return (shift & kDocModifiers) == (state < 0 ? 0u : (1u << state)); }

int settingsNumOf(int kind, bool print) {
  TAccCltApp* a = AccCltApp();
  if (!a || !a->Settings)
    return 0;
  return print ? a->Settings->GetMDDefNum(kind) : a->Settings->GetFormDefNum(kind);
}

std::unique_ptr<TCFCDocsParams> makeDocParams() {
  auto p = std::make_unique<TCFCDocsParams>(RequireCFCDocsDD().dd_CFCDocs);
  p->ZfdNum = settingsNumOf(CFCDocsListKind, false);
  p->DlgFormNum = settingsNumOf(CFCDocsDlgKind, false);
  return p;
}

// The columns a copy of the row above takes.
const char* const kDocCopied[] = {
    "cfcd_ChequeBookKey", "cfccb_Desc", "cfcd_Type",       "cfcd_Kind",     "cfcd_Num",        "cfcd_Date",
    "cfcd_Amount",        "cfcd_Curr",  "cfcd_CurrAmount", "cfcd_BankName", "cfcd_BankBranch", "cfcd_BankAccNum",
    "cfcd_About",         "cfcd_DueTo", "cfcd_WaitDays",   "cfcd_DetKey",   "cfcd_DetCode",    "cfcd_DetName"};

bool issuedCheque(int kind, int type) {
  return kind == CFCKindCheque && (type == CFCTypePayable || type == CFCTypeCashPayment);
}

int fieldInt(TDataSet* ds, const char* name) {
  TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

void setField(TDataSet* ds, const char* name, const QVariant& v) {
  if (TField* f = ds->FindField(QString::fromLatin1(name)))
    f->SetValue(v);
}

// A single bit of a set, or -1.
int onlyBit(int set) {
  for (int i = 0; i < 31; ++i)
    if (set == (1 << i))
      return i;
  return -1;
}

TCFCDocsCDSFrame* newDocsList() {
  ReceiptsApp().RequireRight(FacCFCDocsView);
  RequireCFCDocsDD();
  return Create<TCFCDocsCDSFrame>();
}

struct TFreeDocsFrame {
  TChildFrame* f;
  ~TFreeDocsFrame() { f->Free(); }
};

}  // namespace

TCFCChequePrinter& CFCChequePrinter() {
  static TCFCChequePrinter p;
  return p;
}

TCFCDocEventsOpener& CFCDocEventsOpener() {
  static TCFCDocEventsOpener o;
  return o;
}

void InstallCFCDocsVirtualSource() {
  RequireCFCDocsDD().VirtualSource = [](TComponent* asker, int id, QVariant& value) {
    for (TComponent* c = asker; c; c = c->Owner())
      if (auto* h = dynamic_cast<ICFCDocsParamsHolder*>(c)) {
        if (TCFCDocsParams* p = h->CFCDocsParams())
          p->GetVirtualValue(id, value);
        return true;
      }
    return false;
  };
}

// ---- the list ----

TCFCDocsCDSFrame::TCFCDocsCDSFrame() : TReportCDSFrame(makeDocParams()) {
  initCFCDocsFormResources();
  InstallCFCDocsVirtualSource();
  MstSearchField = QStringLiteral("cfcd_Num");
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->BeforePost = [this](TDataSet* ds) { DynCDSBeforePost(ds); };
  SetCFCDocsListOf(DynCDS.get(), this);
}

TCFCDocsCDSFrame::~TCFCDocsCDSFrame() { SetCFCDocsListOf(DynCDS.get(), nullptr); }

QStringList TCFCDocsCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/receiptsforms/TCFCDocsCDSFrame.dfm"));
}

void TCFCDocsCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u(SCFCDocsTitle));
}

int TCFCDocsCDSFrame::ListChequeBook() const { return DocParams().AllCBs ? 0 : DocParams().CBKey; }

int TCFCDocsCDSFrame::ListBank(QString& code) const {
  const TCFCDocsParams& p = DocParams();
  if (p.AllBanks || !p.AllCBs) {
    code.clear();
    return 0;
  }
  code = p.BankCode;
  return p.BankKey;
}

void TCFCDocsCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  const TCFCDocsParams& p = DocParams();
  const bool editable = cdcfFullUse();
  DynCDS->ReadOnly = !editable;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete})
    b->SetEnabled(editable);
  btn_GridEdit->SetDown(!p.SelectMode && editable);
  for (TToolButton* b : {btn_First, btn_Prev, btn_Next, btn_Last, sep_RecNav, btn_FirstPage, btn_PrevPage, btn_NextPage,
                         btn_LastPage, sep_Page})
    if (b)
      b->SetVisible(false);
  if (TDDField* f = MainDSD ? MainDSD->FindField(QStringLiteral("cfcd_Void")) : nullptr)
    f->ReadOnly = !ReceiptsApp().HasRight(FacCFCDocsVoid);
  btn_Select->SetVisible(p.SelectMode);
  if (p.SelectMode && pnl_Top)
    pnl_Top->SetVisible(false);
  if (dbg_List) {
    TDBGridOptions o = dbg_List->Options();
    if (!p.SelectMode || p.MultiSelect)
      o |= 1u << dgMultiSelect;
    else
      o &= ~(1u << dgMultiSelect);
    dbg_List->SetOptions(o);
    dbg_List->OnDblClick = [this](TObject* s) {
      if (DocParams().SelectMode)
        btn_SelectClick(s);
      else
        btn_EditByDlgClick(s);
    };
    dbg_List->OnCellClick = [this](TColumn*) { UpdateDeleteHint(); };
  }
  DlgFrame = Create<TCFCDocsSlvFrame>(this);
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  btn_Insert->SetHint(u("افزودن مدرك جديد (Ins)"));
  btn_EditByDlg->SetHint(u("اصلاح مدرك تحت مكان نما با محاوره (Shift+Enter)"));
  btn_Insert->SetVisible(!p.NoInsert);
  btn_Print->SetDropdownMenu(PrintMenu);
  btn_Print->SetStyle(tbsDropDown);
  btn_Print->OnClick = [this](TObject* s) { mi_PrintListClick(s); };
  if (btn_Filter) {
    btn_Filter->SetDropdownMenu(FilterMenu);
    btn_Filter->SetStyle(tbsDropDown);
  }
  mi_AllFYs->OnClick = [this](TObject*) { setScopeFlag(true, true); };
  mi_OneFY->OnClick = [this](TObject*) { setScopeFlag(true, false); };
  mi_AllDepts->OnClick = [this](TObject*) { setScopeFlag(false, true); };
  mi_OneDept->OnClick = [this](TObject*) { setScopeFlag(false, false); };
  mi_ChangeParams->OnClick = [this](TObject*) { ChangeParams(); };
  // The events of an instrument wait for the screen they open.
  const bool events = bool(CFCDocEventsOpener());
  btn_Events->SetVisible(events);
  mi_Events->SetVisible(events);
  DynCDS->AfterScroll = [this](TDataSet*) {
    updatePrintItems();
    UpdateDeleteHint();
  };
  UpdateDeleteHint();
}

void TCFCDocsCDSFrame::ApplyParams() {
  for (const char* n : kDocCopied)
    MainDSD->UseFieldByName(QString::fromLatin1(n), true);
  for (const char* n : {"cfcd_Key", "cfcd_Void", "cfcd_State", "cfcd_Carrier", "cfcd_HideDateInPrn", "cfcdr_Rem"})
    MainDSD->UseFieldByName(QString::fromLatin1(n), true);
  TCFCDocsParams& p = DocParams();
  p.ApplyRemainderJoin(MainDSD);
  p.ApplyWhere(MainDSD);
  p.ApplyOrder(MainDSD);
  p.PrepareCaptions(MainDSD);
  QString caption = u(SCFCDocsTitle);
  if (!p.IncludedKeys.isEmpty())
    caption += u(SCFCDocsOneArtSuffix);
  SetCaption(caption);
  updateFilterMenu();
}

void TCFCDocsCDSFrame::updateFilterMenu() {
  if (!mi_AllFYs)
    return;
  TAccCltApp& a = ReceiptsApp();
  const TCFCDocsParams& p = DocParams();
  mi_OneFY->SetCaption(u("كنترل وجود مدارك در سال مالي %1").arg(a.SysInf().GetYearText(p.FYStDate)));
  mi_OneDept->SetCaption(u("كنترل وجود مدارك در بخش %1").arg(a.GetDeptName(p.Dept)));
  mi_AllFYs->SetChecked(p.AllFYs);
  mi_OneFY->SetChecked(!p.AllFYs);
  mi_AllDepts->SetChecked(p.AllDepts);
  mi_OneDept->SetChecked(!p.AllDepts);
  mi_AllFYs->SetEnabled(a.HasRight(kFacAllFYs));
  mi_AllDepts->SetEnabled(a.HasRight(kFacAllDepts));
}

void TCFCDocsCDSFrame::setScopeFlag(bool fy, bool all) {
  TCFCDocsParams& p = DocParams();
  if (fy)
    p.SetAllFYs(all);
  else
    p.SetAllDepts(all);
  ApplyParams();
  RefreshData(false);
}

TReportDlg* TCFCDocsCDSFrame::CreateReportDlg() {
  auto* dlg = Create<TCFCDocsParamsDlg>(nullptr);
  QString caption = u(SCFCDocsTitle);
  if (!DocParams().IncludedKeys.isEmpty())
    caption += u(SCFCDocsOneArtSuffix);
  dlg->SetText(caption);
  return dlg;
}

void TCFCDocsCDSFrame::GetCloseAction(TCloseAction& action) {
  // The picker's caller reads the chosen row after the window closed.
  if (DocParams().SelectMode)
    action = caHide;
  else
    TReportCDSFrame::GetCloseAction(action);
}

void TCFCDocsCDSFrame::RefreshData(bool closeOnFail) {
  if (dbg_List)
    dbg_List->SelectedRows()->Clear();
  TReportCDSFrame::RefreshData(closeOnFail);
  UpdateDeleteHint();
}

void TCFCDocsCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TReportCDSFrame::FrameKeyDown(key, shift);
  if (key == 0)
    return;
  bool done = false;
  const bool browsing = DynCDS->State() == TDataSetState::dsBrowse;
  const bool picker = DocParams().SelectMode;
  if (key == 13 && onlyShiftOf(shift, ssShift)) {
    done = ClickBarButton(tb_Master, btn_EditByDlg);
  } else if (key == 13 && onlyShiftOf(shift, ssAlt)) {
    if (btn_Insert->Enabled() && btn_Insert->Visible()) {
      mi_CopyClick(mi_Copy);
      done = true;
    }
  } else if (key == 'Q' && onlyShiftOf(shift, ssCtrl)) {
    if (mi_PrintCheque->Enabled())
      mi_PrintChequeClick(mi_PrintCheque);
    done = true;
  } else if (key == 'P' && onlyShiftOf(shift, ssCtrl)) {
    mi_PrintListClick(mi_PrintList);
    done = true;
  } else if (key == 13 && onlyShiftOf(shift, -1) && picker) {
    done = ClickBarButton(tb_Master, btn_Select);
  } else if (key == 13 && onlyShiftOf(shift, -1) && !btn_GridEdit->Down()) {
    done = ClickBarButton(tb_Master, btn_EditByDlg);
  } else if (key == 27 && onlyShiftOf(shift, -1) && picker && browsing) {
    SetModalResult(mrCancel);
    done = true;
  }
  if (done)
    key = 0;
}

// ---- marks ----

int TCFCDocsCDSFrame::GetMarkedCount() const { return dbg_List ? dbg_List->SelectedRows()->Count() : 0; }

QList<int> TCFCDocsCDSFrame::MarkedKeys() {
  QList<int> keys;
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return keys;
  const TBookmarkList* marks = dbg_List ? dbg_List->SelectedRows() : nullptr;
  if (!marks || marks->Count() == 0) {
    keys << DynCDS->GetFieldInt(QStringLiteral("cfcd_Key"));
    return keys;
  }
  const TBookmark here = DynCDS->GetBookmark();
  for (int i = 0; i < marks->Count(); ++i) {
    DynCDS->GotoBookmark(marks->Items(i));
    keys << DynCDS->GetFieldInt(QStringLiteral("cfcd_Key"));
  }
  DynCDS->GotoBookmark(here);
  return keys;
}

void TCFCDocsCDSFrame::UpdateDeleteHint() {
  if (!btn_Delete)
    return;
  const int marked = GetMarkedCount();
  const QString hint = marked > 0 ? u("حذف %1 مدرك علامتگذاري شده").arg(marked) : u("حذف مدرك تحت مكان نما");
  btn_Delete->SetHint(hint + QStringLiteral(" (Ctrl+Del)"));
}

// ---- rights, new rows and saving ----

void TCFCDocsCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  if (DocParams().NoInsert)
    Abort();
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  if (dbg_List)
    dbg_List->SelectedRows()->Clear();
  ReceiptsApp().RequireRight(FacCFCDocsInsert);
  rememberPrevRow();
}

void TCFCDocsCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  ReceiptsApp().RequireRight(FacCFCDocsEdit);
}

void TCFCDocsCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  ReceiptsApp().RequireRight(FacCFCDocsDelete);
  if (deletingMarked_)
    return;
  if (ShowMessageDlg(u(SCFCDeleteOne), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

bool TCFCDocsCDSFrame::DeleteRecord() {
  const int marked = GetMarkedCount();
  if (marked == 0)
    return TReportCDSFrame::DeleteRecord();
  if (DynCDS->ReadOnly || !DynCDS->Active() || DynCDS->IsEmpty())
    return false;
  ReceiptsApp().RequireRight(FacCFCDocsDelete);
  if (ShowMessageDlg(Format(u(SCFCDeleteMarked), {marked}), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return false;
  TReceiptsFlagScope scope(deletingMarked_);
  dbg_List->SelectedRows()->Delete();
  dbg_List->SelectedRows()->Clear();
  UpdateDeleteHint();
  return true;
}

void TCFCDocsCDSFrame::rememberPrevRow() {
  hasPrev_ = ReadRowAbove(*DynCDS, std::vector<const char*>(std::begin(kDocCopied), std::end(kDocCopied)), prev_);
}

void TCFCDocsCDSFrame::DynCDSAfterInsert(TDataSet* ds) {
  const TCFCDocsParams& p = DocParams();
  setField(ds, "cfcd_Carrier", false);
  setField(ds, "cfcd_WaitDays", 0);
  if (TField* st = ds->FindField(QStringLiteral("cfcd_State")))
    ForceFieldValue(st, 0);
  if (p.NewAmount != Currency())
    ds->FieldByName(QStringLiteral("cfcd_Amount"))
        ->SetAsCurrency(p.NewAmount < Currency() ? -p.NewAmount : p.NewAmount);
  if (p.NewCurr > 0)
    setField(ds, "cfcd_Curr", p.NewCurr);
  if (p.NewCurrAmount != Currency())
    ds->FieldByName(QStringLiteral("cfcd_CurrAmount"))->SetAsCurrency(p.NewCurrAmount);
  if (p.NewDate > 0)
    ds->FieldByName(QStringLiteral("cfcd_Date"))->SetAsDateTime(p.NewDate);
  if (const int kind = onlyBit(p.Kinds & CFCAllKinds); kind >= 0) {
    setField(ds, "cfcd_Kind", kind);
    if (kind == CFCKindBankCheque)
      setField(ds, "cfcd_Type", CFCTypeReceivable);
  }
  if (p.NewType >= 0)
    setField(ds, "cfcd_Type", p.NewType);
  setField(ds, "cfcd_Void", false);
  setField(ds, "cfcd_HideDateInPrn", false);
  // An untouched new row is no change.
  DynCDS->ClearModified();
}

void TCFCDocsCDSFrame::mi_CopyClick(TObject*) {
  if (DynCDS->State() == TDataSetState::dsBrowse)
    DynCDS->Insert();
  if (DynCDS->State() != TDataSetState::dsInsert || !hasPrev_)
    return;
  for (const auto& [name, value] : prev_) {
    if (value.isNull() || !value.isValid())
      continue;
    QVariant v = value;
    if (name == QLatin1String("cfcd_Num") && v.toLongLong() > 0)
      v = v.toLongLong() + 1;
    if (name == QLatin1String("cfccb_Desc")) {
      if (TField* f = DynCDS->FindField(name))
        ForceFieldValue(f, v);
      continue;
    }
    DynCDS->FieldByName(name)->SetValue(v);
  }
}

void TCFCDocsCDSFrame::DynCDSBeforePost(TDataSet* ds) {
  // 1. the currency goes with a currency amount
  if (TField* ca = ds->FindField(QStringLiteral("cfcd_CurrAmount"))) {
    if (ca->IsNull() || ca->AsCurrency() == Currency()) {
      setField(ds, "cfcd_Curr", QVariant());
      if (!ca->IsNull())
        ca->SetValue(QVariant());
    } else if (fieldInt(ds, "cfcd_Curr") <= 0) {
      throw Exception(u(SCFCNoCurrency));
    }
  }
  const int kind = fieldInt(ds, "cfcd_Kind"), type = fieldInt(ds, "cfcd_Type");
  // 2. a bank cheque is always receivable
  if (kind == CFCKindBankCheque && type != CFCTypeReceivable)
    throw Exception(u(SCFCBankChequeReceivable));
  const int book = fieldInt(ds, "cfcd_ChequeBookKey");
  // 3. and 4. only issued cheques carry a cheque book
  if (issuedCheque(kind, type)) {
    if (book <= 0)
      throw Exception(u(SCFCIssuedNeedsBook));
  } else if (book > 0) {
    if (ShowMessageDlg(u(SCFCChequeBookClear), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      Abort();
    setField(ds, "cfcd_ChequeBookKey", QVariant());
    if (TField* d = ds->FindField(QStringLiteral("cfccb_Desc")))
      ForceFieldValue(d, QVariant());
  }
  // 5. no new cheque from a disabled book
  if (ds->State() == TDataSetState::dsInsert && issuedCheque(kind, type) && book > 0)
    if (const auto& disabled = ChequeBookHooks().IsDisabled; disabled && disabled(book))
      throw Exception(u(SCFCBookDisabled));
  // 6. a promissory note is receivable or payable
  if (kind == CFCKindNote && (type == CFCTypeCashReceipt || type == CFCTypeCashPayment))
    throw Exception(u(SCFCNoteNature));
  // 7. the state shown follows the void flag
  if (TField* st = ds->FindField(QStringLiteral("cfcd_State"))) {
    TField* v = ds->FindField(QStringLiteral("cfcd_Void"));
    const bool voided = v && !v->IsNull() && v->AsBoolean();
    if (voided)
      ForceFieldValue(st, CFCStateVoid);
    else if (!st->IsNull() && st->AsInteger() == CFCStateVoid)
      ForceFieldValue(st, CFCStateNew);
  }
}

// ---- commands ----

void TCFCDocsCDSFrame::btn_EditByDlgClick(TObject*) {
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

void TCFCDocsCDSFrame::btn_SelectClick(TObject*) {
  if (DynCDS->Active() && !DynCDS->IsEmpty())
    SetModalResult(mrOk);
}

void TCFCDocsCDSFrame::mi_EventsClick(TObject*) {
  const TCFCDocEventsOpener& open = CFCDocEventsOpener();
  if (!open || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  const TCFCDocsParams& p = DocParams();
  open(DynCDS->GetFieldInt(QStringLiteral("cfcd_Key")), p.AllDepts, p.Dept, p.AllFYs, p.FYStDate);
}

QStringList TCFCDocsCDSFrame::DuplicateLines() {
  QStringList lines;
  if (!DynCDS->Active())
    return lines;
  // Kind, type, cheque book and number, in that order.
  std::map<std::tuple<int, int, int, int>, int> groups;
  const TBookmark here = DynCDS->IsEmpty() ? TBookmark() : DynCDS->GetBookmark();
  DynCDS->DisableControls();
  for (DynCDS->First(); !DynCDS->Eof(); DynCDS->Next())
    ++groups[{fieldInt(DynCDS.get(), "cfcd_Kind"), fieldInt(DynCDS.get(), "cfcd_Type"),
              fieldInt(DynCDS.get(), "cfcd_ChequeBookKey"), fieldInt(DynCDS.get(), "cfcd_Num")}];
  if (!DynCDS->IsEmpty())
    DynCDS->GotoBookmark(here);
  DynCDS->EnableControls();
  const TCFCDocsDD_DM& dm = RequireCFCDocsDD();
  for (const auto& [k, count] : groups)
    if (count > 1)
      lines << Format(u(SCFCDupLine),
                      {dm.GetDocKindName(std::get<0>(k)), dm.GetDocTypeName(std::get<1>(k)), std::get<3>(k), count});
  return lines;
}

void TCFCDocsCDSFrame::mi_DuplicatesClick(TObject*) {
  const QStringList lines = DuplicateLines();
  const int rows = DynCDS->Active() ? DynCDS->RecordCount() : 0;
  if (lines.isEmpty()) {
    ShowMessageDlg(Format(u(SCFCDupNone), {rows}), mtInformation, MsgBtn(mbOK));
    return;
  }
  ShowMemoDlg(nullptr, u(SCFCDupTitle), Format(u(SCFCDupHeading), {rows}), lines.join(QLatin1Char('\n')));
}

// ---- print ----

void TCFCDocsCDSFrame::updatePrintItems() {
  if (!mi_PrintCheque)
    return;
  const bool rows = DynCDS->Active() && !DynCDS->IsEmpty();
  mi_PrintMarked->SetEnabled(rows);
  mi_PrintCheque->SetEnabled(rows && bool(CFCChequePrinter()) &&
                             issuedCheque(fieldInt(DynCDS.get(), "cfcd_Kind"), fieldInt(DynCDS.get(), "cfcd_Type")));
}

void TCFCDocsCDSFrame::mi_PrintListClick(TObject*) {
  markedPrint_ = false;
  btn_PrintClick(nullptr);
}

void TCFCDocsCDSFrame::mi_PrintMarkedClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TReceiptsFlagScope scope(markedPrint_);
  btn_PrintClick(nullptr);
}

void TCFCDocsCDSFrame::mi_PrintChequeClick(TObject*) {
  if (!CFCChequePrinter() || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  if (!issuedCheque(fieldInt(DynCDS.get(), "cfcd_Kind"), fieldInt(DynCDS.get(), "cfcd_Type")))
    throw Exception(u(SCFCNotIssuedCheque));
  CFCChequePrinter()(this, DynCDS->GetFieldInt(QStringLiteral("cfcd_Key")));
}

TPrnTemplate* TCFCDocsCDSFrame::CreatePrnTemplate() { return Create<TCFCDocsPrnTmpl>(nullptr); }

void TCFCDocsCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TCFCDocsPrnTmpl*>(tmpl);
  if (!t)
    return;
  t->Params->Assign(DocParams());
  t->MarkedMode = markedPrint_;
  if (markedPrint_)
    t->MarkedKeys = MarkedKeys();
  t->ApplyParams();
  if (t->Report) {
    t->Report->PreviewStandalone = false;
    t->Report->PreviewParentFrame = this;
  }
}

TZpdPrintDlg* TCFCDocsCDSFrame::CreatePrnDlg() {
  if (markedPrint_) {
    auto* dlg = Create<TZpdPrintDlg>(nullptr);
    dlg->SetText(u(SCFCDocsPrintMarked));
    return dlg;
  }
  auto* dlg = Create<TCFCDocsPrnDlg>(nullptr);
  dlg->SetText(u(SCFCDocsPrintTitle));
  return dlg;
}

// ---- entry points ----

TCFCDocsCDSFrame* TCFCDocsCDSFrame::ShowWithParams(const TCFCDocsParams* params, bool showDlg, int docKey,
                                                   bool floating) {
  TCFCDocsCDSFrame* f = newDocsList();
  try {
    if (params)
      f->DocParams().Assign(*params);
    f->RunReport(showDlg, floating);
    if (docKey > 0)
      f->DynCDS->Locate(QStringLiteral("cfcd_Key"), docKey);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

bool TCFCDocsCDSFrame::SelectDoc(int& docKey, int& docNum, const TCFCDocsParams* params, bool showDlg) {
  TCFCDocsCDSFrame* f = newDocsList();
  TFreeDocsFrame guard{f};
  if (params)
    f->DocParams().Assign(*params);
  f->DocParams().SelectMode = true;
  if (!f->PrepareReport(showDlg))
    return false;
  if (docNum > 0)
    f->DynCDS->Locate(QStringLiteral("cfcd_Num"), docNum);
  if (f->ShowModalFrame() != mrOk || f->DynCDS->IsEmpty())
    return false;
  docKey = f->DynCDS->GetFieldInt(QStringLiteral("cfcd_Key"));
  docNum = f->DynCDS->GetFieldInt(QStringLiteral("cfcd_Num"));
  return true;
}

void TCFCDocsCDSFrame::Reapply(int docNum, const TCFCDocsParams* params) {
  if (params)
    DocParams().Assign(*params);
  if (btn_Select)
    btn_Select->SetVisible(DocParams().SelectMode);
  if (btn_Insert)
    btn_Insert->SetVisible(!DocParams().NoInsert);
  ApplyParams();
  if (DynCDS->Active())
    RefreshData(false);
  else
    OpenData();
  if (docNum > 0)
    DynCDS->Locate(QStringLiteral("cfcd_Num"), docNum);
}

// ---- the dialog of one instrument ----

TCFCDocsSlvFrame::TCFCDocsSlvFrame(TCFCDocsCDSFrame* list)
    : TMstDlgFrame(list, list->ZfdCDS, list->DocParams().DlgFormNum, nullptr, nullptr, -1), list_(list) {
  initCFCDocsFormResources();
}

QStringList TCFCDocsSlvFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << DfmResourceText(QStringLiteral(":/receiptsforms/TCFCDocsSlvFrame.dfm"));
}

void TCFCDocsSlvFrame::DoCreate() {
  if (!DesignInstance)
    if (TDynamicCDS* cds = GetFrameCDS())
      cds->RegisterFrame(this);
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  FloatAsDialog();
  for (TToolButton* b : {btn_First,   btn_Prev,          btn_Next,         btn_Last,       sep_Jump,     btn_Jump,
                         sep_RecNav,  btn_ClearField,    btn_GridEdit,     btn_EditByDlg,  btn_View,     btn_Refresh,
                         sep_Edit,    btn_CancelUpdates, btn_ApplyUpdates, btn_SaveAndNew, btn_Excel,    btn_Options,
                         sep_Options, btn_FirstPage,     btn_PrevPage,     btn_NextPage,   btn_LastPage, sep_Page})
    if (b)
      b->SetVisible(false);
  btn_Delete->SetHint(u("حذف مدرك (Ctrl+Del)"));
  btn_Insert->SetHint(u("افزودن مدرك جديد"));
  btn_Print->SetHint(u("چاپ چك (Ctrl+P)"));
  const bool editable = cdcfFullUse();
  btn_Insert->SetEnabled(editable);
  btn_Delete->SetEnabled(editable);
  if (list_) {
    btn_Insert->SetVisible(!list_->DocParams().NoInsert);
    btn_Print->OnClick = [this](TObject* s) { list_->mi_PrintChequeClick(s); };
    btn_Print->SetEnabled(bool(CFCChequePrinter()));
  }
}

void TCFCDocsSlvFrame::btn_StdTextsClick(TObject*) {
  ReceiptsApp().RequireRight(FacCFCStdTexts);
  TCFCStdAboutDueToDefDlg::Execute();
}

TCFCDocsSlvFrame* TCFCDocsSlvFrame::CreateForDefinitions() {
  return OnOwnList<TCFCDocsSlvFrame>(new TCFCDocsCDSFrame());
}

// ---- the print ----

namespace {

TDataDef* requireDocsViewForPrint() {
  ReceiptsApp().RequireRight(FacCFCDocsView);
  return RequireCFCDocsDD().dd_CFCDocs;
}

}  // namespace

TCFCDocsPrnTmpl::TCFCDocsPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, CFCDocsListKind, settingsNumOf(CFCDocsListKind, true), ReceiptsApp().SingleMDCDS(),
                      ReceiptsApp().SingleZpdCDS(), static_cast<IAppServer*>(ReceiptsApp().DCOMConn()),
                      requireDocsViewForPrint()),
      Params(makeDocParams()) {}

TCFCDocsPrnTmpl::TCFCDocsPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : RequireCFCDocsDD().dd_CFCDocs) {}

TCFCDocsPrnTmpl::~TCFCDocsPrnTmpl() = default;

void TCFCDocsPrnTmpl::CreateParams(TDataDef* dataDef) {
  ReceiptsApp().CheckRight(FacCFCDocsView);
  TSimpleTemplate::CreateParams(dataDef);
  if (!Params)
    Params = makeDocParams();
}

void TCFCDocsPrnTmpl::ApplyParams() {
  if (!DynCDS || !Params)
    return;
  TDataSetDef* dsd = DynCDS->GetDataSetDef();
  Params->ApplyRemainderJoin(dsd);
  if (MarkedMode) {
    QStringList keys;
    for (int k : MarkedKeys)
      keys << QString::number(k);
    dsd->WhereClause = keys.isEmpty() ? QStringLiteral("cfcd_Key < 0")
                                      : QStringLiteral("cfcd_Key in (%1)").arg(keys.join(QStringLiteral(", ")));
  } else {
    Params->ApplyWhere(dsd);
  }
  Params->ApplyOrder(dsd);
  Params->PrepareCaptions(dsd);
}
