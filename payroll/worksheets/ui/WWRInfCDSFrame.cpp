#include "payroll/worksheets/ui/WWRInfCDSFrame.h"

#include "client/RequestEval.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/ui/WZpdDefDlg.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/worksheets/ui/WFixRecCDSFrame.h"
#include "payroll/worksheets/ui/WProcessRunners.h"
#include "payroll/worksheets/ui/WRecEditors.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/CodeListFrames.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

VIVUR_DEFINE_CLASS(TWWRInfCDSFrame, TWRepCDSFrame, nullptr, [](TClassBuilder<TWWRInfCDSFrame>& b) {
  using F = TWWRInfCDSFrame;
  b.MemberField("dbg_List", &F::dbg_List);
  b.Method("btn_EditByDlgClick", &F::btn_EditByDlgClick);
})
VIVUR_DEFINE_CLASS(TWWRInfDlg, TWFixInfDlg, nullptr, [](TClassBuilder<TWWRInfDlg>&) {})
VIVUR_DEFINE_CLASS(TWWRInfPrnTmpl, TWFixInfPrnTmpl, nullptr, [](TClassBuilder<TWWRInfPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWWRInfPrnDlg, TWFixInfPrnDlg, nullptr, [](TClassBuilder<TWWRInfPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TWWRInfDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TWWRInfDlgFrame>&) {})

namespace {

constexpr int kWwrPayrollSW = 4;

QString wwr(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& wwrApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

constexpr char kWwrRunCurrent[] = "اجراي پردازه اضافي براي رکورد تحت مکان نما";
constexpr char kWwrRunMarked[] = "اجراي پردازه اضافي براي %d رکورد انتخاب شده";

bool wwrClickable(TMenuItem* item, TToolButton* button) {
  return item && item->Visible() && item->Enabled() && (!button || (button->Visible() && button->Enabled()));
}

}  // namespace

// ---- parameters ----

TWWRInfParams::TWWRInfParams() : TWFixInfParams(CreateDDMngr(), WWRInfFormKind, WWRInfImageIndex, WWRInfDlgFormKind) {}

std::unique_ptr<TWDDMngr> TWWRInfParams::CreateDDMngr() {
  auto m = WDataPatDD().MakeWRInfDDMngr();
  DeclareReportVariables(m->DataDef());
  return m;
}

// ---- the worksheet ----

TWWRInfCDSFrame::TWWRInfCDSFrame()
    : TWRepCDSFrame(TWActivity::WRInfActFlags(), [] { return std::make_unique<TWWRInfParams>(); }) {
  MstSearchField = QStringLiteral("fi_Surname_Name");
}

TWWRInfCDSFrame::~TWWRInfCDSFrame() = default;

void TWWRInfCDSFrame::AfterConstruction() {
  TWRepCDSFrame::AfterConstruction();
  SetCaption(wwr(SWWRInfTitle));
  auto button = [this](const char* name, const char* hint, int image) {
    auto* b = Create<TToolButton>(this);
    b->SetName(QString::fromLatin1(name));
    b->SetParent(tb_Master);
    b->SetHint(wwr(hint));
    b->SetImageIndex(image);
    return b;
  };
  auto item = [this](TPopupMenu* menu, const char* name, const char* caption, std::function<void(TObject*)> click) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(wwr(caption));
    mi->OnClick = std::move(click);
    menu->Items()->Add(mi);
    return mi;
  };
  btn_RunProcess = button("btn_RunProcess", kWwrRunCurrent, 15);
  btn_WImp = button("btn_WImp", "اصلاح اطلاعات با فراخوانی از فایل Text یا DBF", 16);
  btn_WImp->OnClick = [this](TObject* s) { btn_WImpClick(s); };

  ViewMenu = Create<TPopupMenu>(this);
  ViewMenu->SetName(QStringLiteral("ViewMenu"));
  mi_WWRRec = item(ViewMenu, "mi_WWRRec", "رکورد کامل اطلاعات متغیر ماهانه (Ctrl+F9)",
                   [this](TObject*) { mi_MonthScreenClick(WFixInfLinks::ShowWRRec); });
  mi_WFixRec = item(ViewMenu, "mi_WFixRec", "رکورد کامل مشخصات پایه پرسنلی (Alt+F9)",
                    [this](TObject* s) { mi_WFixRecClick(s); });
  mi_WMainRec = item(ViewMenu, "mi_WMainRec", "رکورد کامل اطلاعات اصلي حقوق (F9)",
                     [this](TObject*) { mi_MonthScreenClick(WFixInfLinks::ShowMainRec); });
  mi_WPayBill = item(ViewMenu, "mi_WPayBill", "فيش حقوق (F4)",
                     [this](TObject*) { mi_MonthScreenClick(WFixInfLinks::ShowPayBill); });
  mi_WFixMain = item(ViewMenu, "mi_WFixMain", "گزارش حقوق ماهانه (Ctrl+F5)",
                     [this](TObject*) { mi_MonthScreenClick(WFixInfLinks::ShowFixMain); });
  if (btn_View) {
    btn_View->SetHint(wwr("رکورد کامل اطلاعات متغیر ماهانه (Ctrl+F9)"));
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(ViewMenu);
    // Without the monthly record's screen the button shows the person's.
    btn_View->OnClick = [this](TObject* s) {
      if (WFixInfLinks::ShowWRRec)
        mi_MonthScreenClick(WFixInfLinks::ShowWRRec);
      else
        mi_WFixRecClick(s);
    };
  }
  ProcessMenu = Create<TPopupMenu>(this);
  ProcessMenu->SetName(QStringLiteral("ProcessMenu"));
  mi_RunProcess = item(ProcessMenu, "mi_RunProcess", kWwrRunCurrent, [this](TObject*) { RunProcess(false); });
  mi_RunProcessAll = item(ProcessMenu, "mi_RunProcessAll", "اجرای پردازه اضافی برای همه رکوردها",
                          [this](TObject*) { RunProcess(true); });
  btn_RunProcess->SetStyle(tbsDropDown);
  btn_RunProcess->SetDropdownMenu(ProcessMenu);
  btn_RunProcess->OnClick = [this](TObject*) { RunProcess(false); };
  // The editors join the jump menu beside the bulk edit and the defaults.
  auto editor = [this](const char* name, const char* caption, std::function<void()> run) {
    auto* mi = Create<TMenuItem>(JumpMenu);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(wwr(caption));
    mi->OnClick = [run = std::move(run)](TObject*) { run(); };
    JumpMenu->Items()->Add(mi);
    return mi;
  };
  mi_SetZero = editor("mi_SetZero", "صفر (پاک) کردن يکباره فيلدها در سطر(هاي) کاربرگ",
                      [this] { TWBaseRecEditor::Execute<TWSetZeroValueEditor>(this); });
  mi_ReverseCopyRefFields =
      editor("mi_ReverseCopyRefFields",
             "ارجاع وارون: اصلاح يکباره سطر(هاي) کاربرگ با فيلدهاي ارجاعي مربوط از اطلاعات اصلي حقوق",
             [this] { TWBaseRecEditor::Execute<TWRefFieldsReverseCopier_WR>(this); });
  if (btn_EditByDlg)
    btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
}

int TWWRInfCDSFrame::CurrentFixKey() const {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  TField* f = DynCDS->FindField(QStringLiteral("fi_Key"));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

int TWWRInfCDSFrame::MarkedCount() const { return dbg_List ? dbg_List->SelectedRows()->Count() : 0; }

bool TWWRInfCDSFrame::isOwnDept(TDataSet* ds) const {
  TUserInf& u = wwrApp().GetUserInf();
  if (u.IsOwner)
    return true;
  TField* f = ds->FindField(QStringLiteral("fi_Dept"));
  return f && !f->IsNull() && u.HasAuxItem(auxDepts, f->AsInteger());
}

TReportDlg* TWWRInfCDSFrame::CreateReportDlg() { return Create<TWWRInfDlg>(nullptr); }

void TWWRInfCDSFrame::ApplyParams() {
  TWWRInfParams& p = WRInfParams();
  p.ApplyTo(MainDSD);
  const bool month = p.Month > 0;
  for (auto [item, screen] :
       {std::pair{mi_WMainRec, &WFixInfLinks::ShowMainRec}, std::pair{mi_WPayBill, &WFixInfLinks::ShowPayBill},
        std::pair{mi_WFixMain, &WFixInfLinks::ShowFixMain}})
    item->SetVisible(month && bool(*screen));
  mi_WWRRec->SetVisible(bool(WFixInfLinks::ShowWRRec));
}

void TWWRInfCDSFrame::buildDefaultGrid() {
  dbg_List = Create<TZfdDBGrid>(this);
  dbg_List->SetName(QStringLiteral("dbg_List"));
  dbg_List->SetParent(this);
  dbg_List->SetAlign(alClient);
  dbg_List->SetDataSetDef(DDMngr()->MstDSD());
  QStringList names;
  for (const char* c : {"fi_Num", "fi_Surname", "fi_Name"})
    names << QLatin1String(c);
  names << WFixSheetColumns(DDMngr()->MstDSD(), wrkWR).filter(QStringLiteral("fi_WR"));
  for (const QString& name : names) {
    auto* c = static_cast<TZfdColumn*>(dbg_List->Columns()->Add());
    c->SetDesignFieldName(name);
    c->SetWidth(name == QLatin1String("fi_Surname") ? 140 : 90);
  }
}

void TWWRInfCDSFrame::DoCreate() {
  FullUse = wwrApp().IsSWFullUse(kWwrPayrollSW);
  if (!DesignInstance && ZfdNum() <= 0 && !dbg_List) {
    buildDefaultGrid();
    DynCDS->RegisterFrame(this);
  }
  TWRepCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(wwr(SWWRInfTitle));
  if (!dbg_List)
    dbg_List = GetMstGrid();
  if (dbg_List) {
    dbg_List->SetOptions(dbg_List->Options() | (1u << dgMultiSelect));
    dbg_List->OnDblClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  }
  DlgFrame = Create<TWWRInfDlgFrame>(this);
  for (TToolButton* b : {btn_Insert, btn_Delete})
    if (b)
      b->SetVisible(false);
  btn_WImp->SetVisible(bool(WFixInfLinks::RunWRImport));
  if (mi_MultiRecEdit)
    mi_MultiRecEdit->SetVisible(HasWMultiRecEditor());
  if (mi_DefValue)
    mi_DefValue->SetVisible(HasWDefValueEditor());
  // Editing is for full use of payroll alone: the grid starts in edit mode
  // (its options with the button, not the button alone).
  DynCDS->ReadOnly = !FullUse;
  if (btn_GridEdit && FullUse)
    EnterGridEdit();
  else if (btn_GridEdit)
    LeaveGridEdit();
  for (TToolButton* b : {btn_GridEdit, btn_RunProcess, btn_WImp})
    if (b)
      b->SetEnabled(FullUse);
  for (TMenuItem* mi :
       {mi_MultiRecEdit, mi_DefValue, mi_SetZero, mi_ReverseCopyRefFields, mi_RunProcess, mi_RunProcessAll})
    if (mi)
      mi->SetEnabled(FullUse);
}

void TWWRInfCDSFrame::WndProc(TMessage& m) {
  const char* column = m.Msg == fmPersonKey ? "fi_Key"
                       : m.Msg == fmDetKey  ? "fi_DetKey"
                       : m.Msg == fmICKey   ? "fi_ICKey"
                                            : nullptr;
  if (!column) {
    TWRepCDSFrame::WndProc(m);
    return;
  }
  TField* f = DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->FindField(QString::fromLatin1(column)) : nullptr;
  m.Result = f && !f->IsNull() ? f->AsInteger() : 0;
}

void TWWRInfCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TWRepCDSFrame::FrameKeyDown(key, shift);
  if (key == 0)
    return;
  const bool sh = shift & (1u << ssShift), ctrl = shift & (1u << ssCtrl), alt = shift & (1u << ssAlt);
  const bool plain = !sh && !ctrl && !alt;
  std::function<void()> act;
  auto menu = [&](TMenuItem* item) {
    if (wwrClickable(item, btn_View))
      act = [item] { item->Click(); };
  };
  switch (key) {
    case 13:
      if ((plain && !(btn_GridEdit && btn_GridEdit->Down())) || (sh && !ctrl && !alt))
        act = [this] { btn_EditByDlgClick(nullptr); };
      break;
    case 115:  // F4
      if (plain)
        menu(mi_WPayBill);
      break;
    case 116:  // F5
      if (ctrl && !sh && !alt)
        menu(mi_WFixMain);
      break;
    case 120:  // F9
      if (plain)
        menu(mi_WMainRec);
      else if (ctrl && !sh && !alt)
        menu(mi_WWRRec);
      else if (alt && !sh && !ctrl)
        menu(mi_WFixRec);
      break;
    default: break;
  }
  if (act) {
    key = 0;
    act();
  }
}

void TWWRInfCDSFrame::UpdateOnIdle() {
  TWRepCDSFrame::UpdateOnIdle();
  if (!DesignInstance && btn_RunProcess)
    refreshCaptions();
}

void TWWRInfCDSFrame::refreshCaptions() {
  const int n = MarkedCount();
  const QString run = n == 0 ? wwr(kWwrRunCurrent) : FormatV(wwr(kWwrRunMarked), n);
  btn_RunProcess->SetHint(run);
  mi_RunProcess->SetCaption(run);
}

void TWWRInfCDSFrame::GetWPatReportVariable(int contentId, QVariant& value) {
  WRInfParams().GetReportVariable(contentId, value);
}

// ---- the rows: changed only ----

void TWWRInfCDSFrame::DynCDSBeforeInsert(TDataSet*) { Abort(); }

void TWWRInfCDSFrame::DynCDSBeforeDelete(TDataSet*) { Abort(); }

void TWWRInfCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TWRepCDSFrame::DynCDSBeforeEdit(DataSet);
  if (InAfterOpen)
    return;
  // Raised: the refusal travels to whatever began the edit.
  TAccCltApp& a = wwrApp();
  a.CheckRight(WWRInfRights::Edit);
  if (!isOwnDept(DataSet))
    a.CheckRight(WWRInfRights::OtherDeptEdit);
}

// ---- commands ----

void TWWRInfCDSFrame::btn_EditByDlgClick(TObject*) {
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

void TWWRInfCDSFrame::mi_WFixRecClick(TObject*) {
  const int key = CurrentFixKey();
  if (key > 0)
    TWFixRecCDSFrame::ShowForFix(key, WRInfParams().DeptOUParams.get(), Floating);
}

void TWWRInfCDSFrame::mi_MonthScreenClick(const WFixInfLinks::TMonthScreen& screen) {
  const int key = CurrentFixKey();
  if (key > 0 && screen)
    screen(key, WRInfParams().Month, WRInfParams().DeptOUParams.get(), WRInfParams().MainParams.get(), Floating);
}

void TWWRInfCDSFrame::RunProcess(bool allRows) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TAccCltApp& a = wwrApp();
  a.RequireRight(WWRInfRights::Edit);
  a.RequireRight(WWRInfRights::RunProcess);
  TWFixProcessRunner::RunProcess(wwr(SWWRInfTitle), this, allRows);
}

void TWWRInfCDSFrame::btn_WImpClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty() || !WFixInfLinks::RunWRImport)
    return;
  TAccCltApp& a = wwrApp();
  a.RequireRight(WWRInfRights::Edit);
  a.RequireRight(WWRInfRights::Import);
  WFixInfLinks::RunWRImport(this);
}

// ---- print ----

TPrnTemplate* TWWRInfCDSFrame::CreatePrnTemplate() { return Create<TWWRInfPrnTmpl>(nullptr); }

void TWWRInfCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TWWRInfPrnTmpl*>(tmpl);
  if (!t || !t->WRInfParams())
    return;
  t->WRInfParams()->Assign(WRInfParams());
  t->PrepareQuery();
  PreviewOverList(t, this);
}

TZpdPrintDlg* TWWRInfCDSFrame::CreatePrnDlg() { return Create<TWWRInfPrnDlg>(nullptr); }

TWWRInfPrnTmpl::TWWRInfPrnTmpl(TComponent* owner)
    : TWFixInfPrnTmpl(owner, WWRInfFormKind, WWRInfRights::View, WWRInfRights::Print,
                      [] { return std::make_unique<TWWRInfParams>(); }) {}

// ---- entry ----

TWWRInfCDSFrame* TWWRInfCDSFrame::ShowWorksheet() {
  wwrApp().RequireRight(WWRInfRights::View);
  auto* f = Create<TWWRInfCDSFrame>();
  RunListOrFree(f, true);
  return f;
}

// ---- dialogs ----

void TWWRInfDlg::AfterConstruction() {
  ListFormKind = WWRInfFormKind;
  DlgFormKind = WWRInfDlgFormKind;
  TWFixInfDlg::AfterConstruction();
  SetText(wwr(SWWRInfDlgCaption));
}

void TWWRInfPrnDlg::AfterConstruction() {
  TWFixInfPrnDlg::AfterConstruction();
  SetText(wwr(SWWRInfPrnDlgCaption));
}

// ---- the record dialog ----

TWWRInfDlgFrame::TWWRInfDlgFrame(TWWRInfCDSFrame* worksheet)
    : TMstDlgFrame(worksheet, worksheet->ZfdCDS, worksheet->WRInfParams().DlgZfdNum, nullptr, nullptr, -1),
      worksheet_(worksheet) {}

void TWWRInfDlgFrame::DoCreate() {
  if (!DesignInstance && ZfdNum() <= 0) {
    TDataSetDef* def = worksheet_->DDMngr()->MstDSD();
    const QStringList names =
        QStringList{QStringLiteral("fi_Surname")} + WFixSheetColumns(def, wrkWR).filter(QStringLiteral("fi_WR"));
    WPlaceDlgEdits(this, def, names);
    GetFrameCDS()->RegisterFrame(this);
  }
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(wwr(SWWRInfTitle));
  FloatAsDialog();
  KeepInsertDeleteOnly(*this);
  // No person is added or removed here.
  for (TToolButton* b : {btn_Insert, btn_Delete})
    if (b)
      b->SetVisible(false);
}

// ---- registration ----

void RegisterWWRInfDefKinds() {
  TFormDefFrameClass frame;
  frame.Class = &TWWRInfCDSFrame::StaticClassInfo();
  frame.Construct = []() -> TBaseCDSFrame* { return new TWWRInfCDSFrame(); };
  RegisterWPatDefKind(WWRInfFormKind, frame, [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TWWRInfPrnTmpl>(owner, dataDef);
  });
  TFormDefFrameClass dlg;
  dlg.Class = &TWWRInfDlgFrame::StaticClassInfo();
  dlg.Construct = []() -> TBaseCDSFrame* { return TMstDlgFrame::OnOwnList<TWWRInfDlgFrame>(new TWWRInfCDSFrame()); };
  RegisterWPatDlgDefKind(WWRInfDlgFormKind, WWRInfFormKind, dlg);
}

void RegisterWWRInfScreens() {
  TClientModuleDef d;
  d.Name = QStringLiteral("payroll/worksheets/monthly");
  d.Requires = {QStringLiteral("payroll/definitions")};
  // The list's forms, prints and column sets (828) in the payroll
  // definition dialogs.
  d.Definitions = [] { RegisterWWRInfDefKinds(); };
  d.Commands = [](TMainForm*) {
    RegisterMainCommand(QStringLiteral("mi_WWRInf"), [] {
      try {
        TWWRInfCDSFrame::ShowWorksheet();
      } catch (const EAbort&) {
      }
    });
  };
  AddClientModule(std::move(d));
}
