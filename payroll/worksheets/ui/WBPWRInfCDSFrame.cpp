/*
 * Shows the back-pay worksheet of one wage month, where rows are edited, added, deleted,
 * calculated and printed. A parameter object carries the month, conditions and order; the report
 * dialog or the print dialog fills it, and its ApplyTo writes them as clauses into a dataset
 * definition, so screen and print build their queries with the same code. New rows come from a
 * separate adder, which selects main records, sends their keys to the server and lets the screen
 * refresh. Rights are judged per row, by the department and poster read from the server.
 */
#include "payroll/worksheets/ui/WBPWRInfCDSFrame.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/WDataRequests.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/definitions/ui/WZpdDefDlg.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/logs/ui/WEditLogDescDlg.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WMainParamsFrame.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WFixRecCDSFrame.h"
#include "payroll/worksheets/ui/WKeyBatches.h"
#include "payroll/worksheets/ui/WProcessRunners.h"
#include "payroll/worksheets/ui/WRecEditors.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/db/DbValue.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/CodeListFrames.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"
#include "ui/framework/WaitForm.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

#include <QDateTime>
#include <QHash>

VIVUR_DEFINE_CLASS(TWBPWRInfCDSFrame, TWRepCDSFrame, nullptr, [](TClassBuilder<TWBPWRInfCDSFrame>& b) {
  b.Method("btn_PostBPClick", &TWBPWRInfCDSFrame::btn_PostBPClick);
  b.Method("btn_InsertClick", &TWBPWRInfCDSFrame::btn_InsertClick);
  b.Method("btn_DeleteClick", &TWBPWRInfCDSFrame::btn_DeleteClick);
  b.Method("btn_EditByDlgClick", &TWBPWRInfCDSFrame::btn_EditByDlgClick);
  b.Method("btn_WImpClick", &TWBPWRInfCDSFrame::btn_WImpClick);
})
VIVUR_DEFINE_CLASS(TWBPWRInfDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TWBPWRInfDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TWBPWRInfDlg, TReportDlg, CreatableFactory<TWBPWRInfDlg>(), [](TClassBuilder<TWBPWRInfDlg>&) {})
VIVUR_DEFINE_CLASS(TWBPWRInfPrnTmpl, TWSimpleTmpl, nullptr, [](TClassBuilder<TWBPWRInfPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWBPWRInfPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TWBPWRInfPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TWBPWRAddDlg, TForm, CreatableFactory<TWBPWRAddDlg>(), [](TClassBuilder<TWBPWRAddDlg>&) {})

namespace {

constexpr int kBpwImage = 106;
// Set on the filter definitions of both the worksheet's parameters and the adder, so the two share
// one kind.
constexpr int kBpwFilterKind = 46;
// The main record's department, the department source of the worksheet
// and of the adder.
constexpr int kBpwDeptOfMain = 1;

// Captions are held as UTF-8 bytes, so Persian text has to be decoded as such before it reaches a
// control; a Latin-1 conversion would garble it.
QString bpw(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& bpwApp() { return TVivURParams::App(); }

// Closing the box counts as a refusal too, since the result is compared with mrYes alone.
bool bpwAsk(const QString& text) { return ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes; }

// The department and the poster of worksheet rows, by their keys, read
// from the server: the screen's columns need not show them.
struct TRowOwner {
  int Dept = 0;
  int Poster = 0;
};

// Looks the keys up in slices to keep the in-list short: with a slice of 100, 250 keys would take
// three queries, of 100, 100 and 50. An empty key list runs no query. Both joins are inner, so a
// row without a main record or log gets no entry, and a caller using value() then sees department
// 0 and poster 0.
QHash<int, TRowOwner> rowOwners(const QList<int>& keys) {
  QHash<int, TRowOwner> out;
  for (int from = 0; from < keys.size(); from += WKeyBatchSize) {
    QStringList list;
    for (int i = from; i < std::min<int>(keys.size(), from + WKeyBatchSize); ++i)
      list << QString::number(keys[i]);
    auto ds = OpenWCltQuery(QStringLiteral("bpwri_Key, bpwri_Dept, ml_Inserter from _WBPWRInf "
                                           "inner join _WMainInf on mi_Key = bpwri_MainKey "
                                           "inner join _WMainLog on ml_Key = mi_MainLogKey where bpwri_Key in (%1)")
                                .arg(list.join(QLatin1Char(','))));
    ds->Open();
    for (ds->First(); !ds->Eof(); ds->Next())
      out.insert(ds->Fields()[0]->AsInteger(), {ds->Fields()[1]->AsInteger(), ds->Fields()[2]->AsInteger()});
  }
  return out;
}

// For an owner any department counts as his own; other users need it among their auxDepts items.
// The callers use the answer to decide whether the extra right for other departments is needed.
bool isOwnDept(int dept) {
  TUserInf& u = bpwApp().GetUserInf();
  return u.IsOwner || u.HasAuxItem(auxDepts, dept);
}

// Gives 0 when there is no usable row: the dataset is closed or empty, the column is not in it, or
// the key is null. Callers look 0 up like another key, and finding no owner counts as a foreign
// row.
int currentRowKey(TDataSet& ds) {
  if (!ds.Active() || ds.IsEmpty())
    return 0;
  TField* f = ds.FindField(QStringLiteral("bpwri_Key"));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// A moment as a parameter of free SQL.
QVariant dateParam(TDateTime t) {
  // The moment is split down to the millisecond and rebuilt as a QDateTime, so it is bound as a
  // value and the SQL text depends on no date format.
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, ms = 0;
  DecodeDateTime(t, y, mo, d, h, mi, sec, ms);
  return QDateTime(QDate(y, mo, d), QTime(h, mi, sec, ms));
}

}  // namespace

// ---- the parameters ----

TWBPWRInfParams::TWBPWRInfParams() : TWRepParams(WDataPatDD().MakeBPWRInfDDMngr(), WBPWRFormKind, kBpwImage) {
  // Owns SortDef and FilterDef, so freeing it in the destructor frees both. The unique_ptr members
  // look after themselves.
  holder_ = Create<TComponent>(nullptr);
  FixParams = std::make_unique<TWFixParams>();
  // Every department the user may see.
  DeptOUParams = std::make_unique<TWDeptOUParams>(kBpwDeptOfMain, WBPWRRights::AllDepts, false);
  DeptOUParams->DeptNums = QStringLiteral("AA");
  // No condition on the main records: every run, back-paid ones too.
  MainParams = std::make_unique<TWMainParams>(false, false);
  MainParams->HasMainDataMode = 0;
  MainParams->MainLogKeys = QStringLiteral("AA");
  MainParams->HideBPedRecs = false;
  SortDef = Create<TSortDef>(holder_);
  FilterDef = Create<TFilterDef>(holder_);
  FilterDef->Kind = kBpwFilterKind;
  // The salary's log names the user who posted it.
  if (TDSDJoinTable* j = DDMngr->MstDSD()->FindJoinTable(QStringLiteral("_WMainLog")))
    j->AlwaysJoint = true;
  else
    DDMngr->MstDSD()->AddJoin(QStringLiteral("_WMainLog"), QStringLiteral("mi_MainLogKey = ml_Key"), QString(),
                              QString(), true, jkLeftOuter);
  DeclareReportVariables(DDMngr->DataDef());
}

TWBPWRInfParams::~TWBPWRInfParams() { holder_->Free(); }

// A second call on the same definition changes nothing: the month variable serves as the mark that
// the set is already there. A null definition is ignored.
void TWBPWRInfParams::DeclareReportVariables(TDataDef* dd) {
  if (!dd || dd->VirtualFields()->FindByContentId(WBPWRMonthVar))
    return;
  // GetReportVariable answers these same ids, so a variable added here needs a case there, or a
  // template using it would get no value.
  const struct {
    const char* caption;
    int id;
  } vars[] = {{"ماه کاربرگ محاسبه معوقه", WBPWRMonthVar},
              {"محدوده شماره پرسنلي", 300},
              {"عبارت جستجو در نام خانوادگي، نام", 301},
              {"شرايط پرسنل", WBPWRFilterVar},
              {"ترتيب پرسنل", WBPWRSortVar}};
  for (const auto& v : vars)
    if (!dd->VirtualFields()->FindByContentId(v.id))
      TVivURParams::AddDataDefVirtualField(dd, bpw(v.caption), v.id, true, true, 0, dftWideString, ducFree);
}

// Sub-objects are copied by content, so each parameter object keeps its own, and a change made in
// the print dialog does not reach the screen. A source of another class gives just its common
// part, through the base Assign.
void TWBPWRInfParams::Assign(const TWRepParams& source) {
  TWRepParams::Assign(source);
  const auto* s = dynamic_cast<const TWBPWRInfParams*>(&source);
  if (!s)
    return;
  FixParams->Assign(*s->FixParams);
  DeptOUParams->Assign(*s->DeptOUParams);
  MainParams->Assign(*s->MainParams);
  DlgZfdNum = s->DlgZfdNum;
  SortDef->Assign(s->SortDef);
  FilterDef->Assign(s->FilterDef);
  MonthText = s->MonthText;
  FilterText = s->FilterText;
  SortText = s->SortText;
}

// Replaces the definition's where and order clauses whole, so it can be run again after a change
// of the parameters. The caption texts are refreshed here as well, and GetReportVariable returns
// them as they stood at the last call.
void TWBPWRInfParams::ApplyTo(TDataSetDef* def) {
  // 1: the units' joins; the month's main records.
  DeptOUParams->MarkJoinTables(def);
  // Skipped when the definition has no such join. Where it has, AlwaysJoint keeps the main records
  // in the query even if no chosen column comes from them.
  if (TDSDJoinTable* j = def->FindJoinTable(QStringLiteral("_WMainInf"))) {
    MainParams->ApplyToMonth(Month, def);
    j->AlwaysJoint = true;
  }
  // 2: the conditions, the month's rows, the persons, the departments.
  QString where = FilterDef->AsWhereStr(def, false);
  // Month 5 adds the term bpwri_Month = 5 to the filter's condition; the terms for persons and
  // departments follow in the same string.
  TOrvaVQParams::AddAndCondition(where, FormatV(QStringLiteral("%s = %d"), QStringLiteral("bpwri_Month"), Month));
  FixParams->AddWhere(where);
  DeptOUParams->AddWhere(where);
  def->WhereClause = where;
  // 3: the order, the person's number last.
  QString order = SortDef->AsOrderStr(def, false, true);
  // People who tie on the chosen order, such as two with the same surname, still come out in a
  // fixed sequence.
  AddOrderByField(order, QStringLiteral("fi_Num"), false);
  def->OrderByClause = order;
  // 4: the texts.
  FixParams->UpdateCaptions();
  // The texts are stored because the order's caption needs the dataset definition, which
  // GetReportVariable is not given.
  MonthText = bpwApp().GetWageMonthText(Month);
  FilterText = FilterDef->AsCaptionStr();
  SortText = SortDef->AsCaptionStr(def);
}

// An id not listed leaves value as the caller set it. The person range and the name search come
// straight from FixParams, the other three from the stored texts.
void TWBPWRInfParams::GetReportVariable(int contentId, QVariant& value) const {
  switch (contentId) {
    case 300:
    case 301: FixParams->GetReportVariable(contentId, value); break;
    case WBPWRMonthVar: value = MonthText; break;
    case WBPWRFilterVar: value = FilterText; break;
    case WBPWRSortVar: value = SortText; break;
    default: break;
  }
}

// ---- the frame ----

TWBPWRInfCDSFrame::TWBPWRInfCDSFrame()
    : TWRepCDSFrame(TWActivity::BPWRInfActFlags(), [] { return std::make_unique<TWBPWRInfParams>(); }) {
  MstSearchField = QStringLiteral("fi_Surname_Name");
}

TWBPWRInfCDSFrame::~TWBPWRInfCDSFrame() = default;

// The cast is unchecked; it holds because the constructor hands the base a factory that makes this
// parameter class.
TWBPWRInfParams* TWBPWRInfCDSFrame::BPWRParams() const { return static_cast<TWBPWRInfParams*>(GetRepParams()); }

// Extends what the base has built, so the base call comes first. Inherited buttons are tested for
// null before use. Those created here are not, and later methods such as refreshCaptions count on
// them.
void TWBPWRInfCDSFrame::AfterConstruction() {
  TWRepCDSFrame::AfterConstruction();
  SetCaption(bpw(SWBPWRCaption));
  // Changes go to the server at once.
  for (TToolButton* b : {btn_CancelUpdates, btn_ApplyUpdates, btn_Options, sep_Options, btn_LastPage, btn_NextPage,
                         btn_PrevPage, btn_FirstPage, sep_Page})
    if (b)
      b->SetVisible(false);
  if (pnl_PageNum)
    pnl_PageNum->SetVisible(false);
  if (btn_Insert) {
    btn_Insert->SetHint(bpw(SWBPWRInsertHint));
    btn_Insert->OnClick = [this](TObject* s) { btn_InsertClick(s); };
  }
  if (btn_Delete)
    btn_Delete->OnClick = [this](TObject* s) { btn_DeleteClick(s); };
  // Both items share one handler and pass themselves as Sender; btn_PostBPClick recognises the run
  // over the whole list by comparing Sender with mi_PostBPAll.
  auto item = [this](TPopupMenu* menu, const char* name, const QString& caption) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(caption);
    mi->OnClick = [this](TObject* s) { btn_PostBPClick(s); };
    menu->Items()->Add(mi);
    return mi;
  };
  PostBPMenu = Create<TPopupMenu>(this);
  PostBPMenu->SetName(QStringLiteral("PostBPMenu"));
  mi_PostBP = item(PostBPMenu, "mi_PostBP", bpw(SWBPWRPostCurrent));
  mi_PostBPAll = item(PostBPMenu, "mi_PostBPAll", bpw(SWBPWRPostAllCaption));
  btn_PostBP = Create<TToolButton>(this);
  btn_PostBP->SetName(QStringLiteral("btn_PostBP"));
  btn_PostBP->SetParent(tb_Master);
  btn_PostBP->SetImageIndex(15);
  btn_PostBP->SetStyle(tbsDropDown);
  btn_PostBP->SetDropdownMenu(PostBPMenu);
  btn_PostBP->SetHint(bpw(SWBPWRPostCaption));
  // The button passes itself as Sender, so a click on it takes the marked rows, or the current one
  // if none is marked.
  btn_PostBP->OnClick = [this](TObject* s) { btn_PostBPClick(s); };
  auto button = [this](const char* name, const QString& hint, int image) {
    auto* b = Create<TToolButton>(this);
    b->SetName(QString::fromLatin1(name));
    b->SetParent(tb_Master);
    b->SetHint(hint);
    b->SetImageIndex(image);
    return b;
  };
  auto menuItem = [this](TPopupMenu* menu, const char* name, const char* caption, const char* shortCut,
                         std::function<void(TObject*)> click) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(bpw(caption));
    if (shortCut)
      mi->SetShortCut(TextToShortCut(QString::fromLatin1(shortCut)));
    mi->OnClick = std::move(click);
    menu->Items()->Add(mi);
    return mi;
  };
  // The additional process and the import from a file.
  ProcessMenu = Create<TPopupMenu>(this);
  ProcessMenu->SetName(QStringLiteral("ProcessMenu"));
  mi_RunProcess =
      menuItem(ProcessMenu, "mi_RunProcess", "اجرای یک پردازه اضافی", nullptr, [this](TObject*) { RunProcess(false); });
  mi_RunProcessAll = menuItem(ProcessMenu, "mi_RunProcessAll", "اجرای پردازه اضافی برای همه رکوردها", nullptr,
                              [this](TObject*) { RunProcess(true); });
  btn_RunProcess = button("btn_RunProcess", bpw("اجرای یک پردازه اضافی"), 15);
  btn_RunProcess->SetStyle(tbsDropDown);
  btn_RunProcess->SetDropdownMenu(ProcessMenu);
  btn_RunProcess->OnClick = [this](TObject*) { RunProcess(false); };
  btn_WImp = button("btn_WImp", bpw("اصلاح اطلاعات با فراخوانی از فایل Text یا DBF"), 16);
  btn_WImp->OnClick = [this](TObject* s) { btn_WImpClick(s); };
  // The person's views.
  ViewMenu = Create<TPopupMenu>(this);
  ViewMenu->SetName(QStringLiteral("ViewMenu"));
  // The key text is parsed into a shortcut value, which FrameKeyDown later compares with the key
  // pressed.
  mi_WMainRec = menuItem(ViewMenu, "mi_WMainRec", "رکورد کامل اطلاعات اصلي حقوق", "F9",
                         [this](TObject*) { showMonthScreen(WFixInfLinks::ShowMainRec); });
  mi_WWRRec = menuItem(ViewMenu, "mi_WWRRec", "رکورد کامل اطلاعات متغیر ماهانه", "Ctrl+F9",
                       [this](TObject*) { showMonthScreen(WFixInfLinks::ShowWRRec); });
  // This screen takes no month, so the item bypasses showMonthScreen and makes the same test for a
  // current person itself.
  mi_WFixRec = menuItem(ViewMenu, "mi_WFixRec", "رکورد کامل مشخصات پایه پرسنلی", "Alt+F9", [this](TObject*) {
    const int key = WCurrentFixKey(*DynCDS);
    if (key > 0)
      TWFixRecCDSFrame::ShowForFix(key, BPWRParams()->DeptOUParams.get(), Floating);
  });
  mi_WPayBill = menuItem(ViewMenu, "mi_WPayBill", "فيش حقوق", "F4",
                         [this](TObject*) { showMonthScreen(WFixInfLinks::ShowPayBill); });
  mi_WFixMain = menuItem(ViewMenu, "mi_WFixMain", "گزارش ماهانه حقوق پرسنل", "Ctrl+F5",
                         [this](TObject*) { showMonthScreen(WFixInfLinks::ShowFixMain); });
  mi_WMainBP = menuItem(ViewMenu, "mi_WMainBP", "سوابق معوقه رکورد حقوق", "Shift+F5",
                        [this](TObject*) { showMonthScreen(WFixInfLinks::ShowMainBP); });
  if (btn_View) {
    btn_View->SetVisible(true);
    btn_View->SetHint(bpw("رکورد کامل اطلاعات اصلي حقوق (F9)"));
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(ViewMenu);
    btn_View->OnClick = [this](TObject*) { showMonthScreen(WFixInfLinks::ShowMainRec); };
  }
  // The editors join the jump menu beside the bulk edit and the defaults.
  auto editor = [this](const char* name, const char* caption, std::function<void()> run) {
    // The jump menu owns these items, so they are freed together with it.
    auto* mi = Create<TMenuItem>(JumpMenu);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(bpw(caption));
    mi->OnClick = [run = std::move(run)](TObject*) { run(); };
    JumpMenu->Items()->Add(mi);
    return mi;
  };
  if (JumpMenu) {
    mi_SetZero = editor("mi_SetZero", "صفر (پاک) کردن يکباره فيلدها در سطر(هاي) کاربرگ",
                        [this] { TWBaseRecEditor::Execute<TWSetZeroValueEditor>(this); });
    mi_CopyRefFields = editor("mi_CopyRefFields", "اصلاح يکباره فيلدهاي ارجاعي سطر(هاي) کاربرگ با مقادير فيلدهاي مرجع",
                              [this] { TWBaseRecEditor::Execute<TWRefFieldsCopier>(this); });
    mi_ReverseCopyRefFields =
        editor("mi_ReverseCopyRefFields",
               "ارجاع وارون: اصلاح يکباره سطر(هاي) کاربرگ با فيلدهاي ارجاعي مربوط از اطلاعات اصلي حقوق",
               [this] { TWBaseRecEditor::Execute<TWRefFieldsReverseCopier_BPWR>(this); });
  }
  if (btn_EditByDlg)
    btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
}

// Asks for the right before anything is built. The caller owns the returned frame. If
// PrepareReport gives false, Abort raises EAbort, and on that or another exception the frame is
// freed before the exception goes on.
TWBPWRInfCDSFrame* TWBPWRInfCDSFrame::PrepareBPWRInf() {
  bpwApp().RequireRight(WBPWRRights::Open);
  auto* f = Create<TWBPWRInfCDSFrame>();
  try {
    if (!f->PrepareReport(true))
      Abort();
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// Until Dock has succeeded the frame is this method's to free; otherwise a failed docking would
// leave it without an owner.
TWBPWRInfCDSFrame* TWBPWRInfCDSFrame::ShowBPWRInf() {
  TWBPWRInfCDSFrame* f = PrepareBPWRInf();
  try {
    f->Dock();
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

void TWBPWRInfCDSFrame::ApplyParams() { BPWRParams()->ApplyTo(MainDSD); }

TReportDlg* TWBPWRInfCDSFrame::CreateReportDlg() { return Create<TWBPWRInfDlg>(nullptr); }

TPrnTemplate* TWBPWRInfCDSFrame::CreatePrnTemplate() { return Create<TWBPWRInfPrnTmpl>(nullptr); }

// The template's constructor has already prepared a query from default parameters, so after the
// screen's are copied in, the query must be built again. A template of another class is left
// alone.
void TWBPWRInfCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TWBPWRInfPrnTmpl*>(tmpl);
  if (!t || !t->BPWRParams())
    return;
  t->BPWRParams()->Assign(*BPWRParams());
  t->PrepareQuery();
}

TZpdPrintDlg* TWBPWRInfCDSFrame::CreatePrnDlg() { return Create<TWBPWRInfPrnDlg>(nullptr); }

void TWBPWRInfCDSFrame::DoCreate() {
  TWRepCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // Marking several rows has to be switched on here, because the delete, the back-pay run and
  // their captions all read SelectedRows. Options is a set of bits, so the flag is added to those
  // already there.
  if (TZfdDBGrid* g = GetMstGrid()) {
    g->SetOptions(g->Options() | (1u << dgMultiSelect));
    g->OnDblClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  }
  // The dialog frame takes the worksheet's dataset and dialog form number in its constructor, so
  // it is made after the base has done its part.
  DlgFrame = Create<TWBPWRInfDlgFrame>(this);
  // The import and the month screens are function hooks; an empty one hides its button or menu
  // item, so no command is offered with nothing behind it.
  btn_WImp->SetVisible(bool(WFixInfLinks::RunBPWRImport));
  for (auto [item, screen] :
       {std::pair{mi_WMainRec, &WFixInfLinks::ShowMainRec}, std::pair{mi_WWRRec, &WFixInfLinks::ShowWRRec},
        std::pair{mi_WPayBill, &WFixInfLinks::ShowPayBill}, std::pair{mi_WFixMain, &WFixInfLinks::ShowFixMain},
        std::pair{mi_WMainBP, &WFixInfLinks::ShowMainBP}})
    item->SetVisible(bool(*screen));
  // A change or a delete goes to the server at once.
  DynCDS->ReadOnly = false;
  DynCDS->SetAutoApply(true);
}

// A missing grid counts as no marks, so a result above 0 also tells the caller that GetMstGrid()
// is not null; btn_DeleteClick depends on that.
int TWBPWRInfCDSFrame::markedCount() {
  TZfdDBGrid* g = GetMstGrid();
  return g ? g->SelectedRows()->Count() : 0;
}

// Refreshing at idle time keeps the captions in line with the marks without a selection event. The
// test on btn_PostBP holds it off until the buttons exist.
void TWBPWRInfCDSFrame::UpdateOnIdle() {
  TWRepCDSFrame::UpdateOnIdle();
  if (!DesignInstance && btn_PostBP)
    refreshCaptions();
}

// With no marks the captions speak of the current row; with three marked rows they carry the
// number 3. The handlers choose by the same markedCount, so caption and action agree.
void TWBPWRInfCDSFrame::refreshCaptions() {
  const int n = markedCount();
  const QString run = n == 0 ? bpw(SWBPWRRunCurrent) : FormatV(bpw(SWBPWRRunSelected), n);
  btn_RunProcess->SetHint(run);
  mi_RunProcess->SetCaption(run);
  const QString post = n == 0 ? bpw(SWBPWRPostCurrent) : FormatV(bpw(SWBPWRPostSelected), n);
  btn_PostBP->SetHint(post + QStringLiteral(" (Ctrl+Del)"));
  mi_PostBP->SetCaption(post);
  if (btn_Delete)
    btn_Delete->SetHint((n == 0 ? bpw(SWBPWRDeleteCurrent) : FormatV(bpw(SWBPWRDeleteSelected), n)) +
                        QStringLiteral(" (Ctrl+Del)"));
}

// The base sees just the messages for which WAnswerPersonMessage returns false.
void TWBPWRInfCDSFrame::WndProc(TMessage& m) {
  if (!WAnswerPersonMessage(m, *DynCDS))
    TWRepCDSFrame::WndProc(m);
}

void TWBPWRInfCDSFrame::GetWPatReportVariable(int contentId, QVariant& value) {
  BPWRParams()->GetReportVariable(contentId, value);
}

// Costs a server query per call. A row the server does not return counts as foreign, so the
// further right is then asked for.
bool TWBPWRInfCDSFrame::IsOwnDeptRow() const {
  const int key = currentRowKey(*DynCDS);
  const QHash<int, TRowOwner> owners = rowOwners({key});
  return owners.contains(key) && isOwnDept(owners.value(key).Dept);
}

// Same lookup as IsOwnDeptRow, but it compares the user who inserted the salary's log with the
// current one; who added the worksheet row plays no part.
bool TWBPWRInfCDSFrame::IsOwnSalaryRow() const {
  const int key = currentRowKey(*DynCDS);
  const QHash<int, TRowOwner> owners = rowOwners({key});
  return owners.contains(key) && owners.value(key).Poster == bpwApp().GetUserNum();
}

// Raising EAbort in the before-event cancels an insert silently, before a blank row comes into
// being.
void TWBPWRInfCDSFrame::DynCDSBeforeInsert(TDataSet*) {
  // Rows come from the adder alone.
  Abort();
}

// The rights add up: a row of a foreign department whose salary another user posted takes all
// three. A refusal leaves by exception, so a normal return means the row may be deleted.
void TWBPWRInfCDSFrame::checkDelete() {
  TAccCltApp& a = bpwApp();
  a.RequireRight(WBPWRRights::Delete);
  if (!IsOwnDeptRow())
    a.RequireRight(WBPWRRights::OtherDeptDelete);
  if (!IsOwnSalaryRow())
    a.RequireRight(WBPWRRights::OthersDelete);
}

// Rights come before the question, so nobody confirms a deletion that is then refused. While
// btn_DeleteClick works through marked rows, deletingMarked_ silences the question here but the
// rights are still checked for each row.
void TWBPWRInfCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TWRepCDSFrame::DynCDSBeforeDelete(DataSet);
  checkDelete();
  if (!deletingMarked_ && !bpwAsk(bpw(SWBPWRConfirmPrefix) + bpw(SWBPWRDeleteCurrent)))
    Abort();
}

// Edits made while InAfterOpen is set pass without a check, so the opening itself is not refused
// to a user who lacks the right to edit.
void TWBPWRInfCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TWRepCDSFrame::DynCDSBeforeEdit(DataSet);
  if (InAfterOpen)
    return;
  TAccCltApp& a = bpwApp();
  a.CheckRight(WBPWRRights::Edit);
  if (!IsOwnDeptRow())
    a.CheckRight(WBPWRRights::OtherDeptEdit);
  if (!IsOwnSalaryRow())
    a.CheckRight(WBPWRRights::OthersEdit);
}

// Without marks the current row is deleted, and DynCDSBeforeDelete asks the question. With marks
// one question here covers them all, and the rows are then deleted one by one by key.
void TWBPWRInfCDSFrame::btn_DeleteClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TZfdDBGrid* g = GetMstGrid();
  const int n = markedCount();
  if (n == 0) {
    try {
      DynCDS->Delete();
    } catch (const EAbort&) {
      // Not confirmed or not allowed (the refusal was shown).
    }
    return;
  }
  if (!bpwAsk(bpw(SWBPWRConfirmPrefix) + FormatV(bpw(SWBPWRDeleteSelected), n)))
    return;
  // The flag must not outlive this call, or a later single delete would go unasked; End clears it
  // on every way out, exceptions included.
  deletingMarked_ = true;
  struct End {
    TWBPWRInfCDSFrame* f;
    ~End() { f->deletingMarked_ = false; }
  } end{this};
  // Each row by its own rights, without a further question.
  QList<int> keys;
  // The keys are collected before the first deletion, since deleting moves the cursor and would
  // disturb a walk over the marks.
  TWKeyBatches collect(
      [&](const QString& list) {
        // Splitting at the commas lets the callback accept one key or several at a time.
        for (const QString& k : list.split(QLatin1Char(',')))
          keys << k.toInt();
      },
      1);
  WWalkRowKeys(*DynCDS, g->SelectedRows(), TWRowWalk::Marked, QStringLiteral("bpwri_Key"), collect);
  // The marks are dropped now, so that none is left pointing at a deleted row.
  g->SelectedRows()->Clear();
  for (int key : keys) {
    // A key that is no longer in the dataset is passed over and the rest go on.
    if (!DynCDS->Locate(QStringLiteral("bpwri_Key"), key, {}))
      continue;
    try {
      DynCDS->Delete();
    } catch (const EAbort&) {
      // A row the user may not delete stays; the others go.
    }
  }
}

// Hands the worksheet's month, departments and main-record conditions to the screen. The test for
// an empty hook matters for btn_View, whose click stays wired even when its menu item has been
// hidden.
void TWBPWRInfCDSFrame::showMonthScreen(
    const std::function<void(int, int, const TWDeptOUParams*, const TWMainParams*, bool)>& screen) {
  const int key = WCurrentFixKey(*DynCDS);
  TWBPWRInfParams* p = BPWRParams();
  if (key > 0 && screen)
    screen(key, p->Month, p->DeptOUParams.get(), p->MainParams.get(), Floating);
}

void TWBPWRInfCDSFrame::btn_EditByDlgClick(TObject*) {
  if (DynCDS->Active() && !DynCDS->IsEmpty() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

// Both rights are needed, the one to edit and the one for processes. The runner receives the
// worksheet itself and, in allRows, whether to take the whole list.
void TWBPWRInfCDSFrame::RunProcess(bool allRows) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TAccCltApp& a = bpwApp();
  a.RequireRight(WBPWRRights::Edit);
  a.RequireRight(WBPWRRights::RunProcess);
  TWFixProcessRunner::RunProcess(bpw(SWBPWRProcessTitle), this, allRows);
}

// The hook is tested here as well as in DoCreate, because calling an empty std::function would
// throw.
void TWBPWRInfCDSFrame::btn_WImpClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty() || !WFixInfLinks::RunBPWRImport)
    return;
  TAccCltApp& a = bpwApp();
  a.RequireRight(WBPWRRights::Edit);
  a.RequireRight(WBPWRRights::Import);
  WFixInfLinks::RunBPWRImport(this);
}

void TWBPWRInfCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  constexpr quint16 kEnter = 13;
  // Keeps the three modifier bits alone, so other bits in shift, such as mouse buttons, do not
  // spoil the comparisons below.
  const unsigned mods = shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt));
  // Enter opens the row's dialog while the grid is not edited, Shift+Enter
  // always.
  if (key == kEnter && (mods == (1u << ssShift) || (mods == 0 && !(btn_GridEdit && btn_GridEdit->Down())))) {
    // A zero key marks the stroke as handled, so the same Enter does not also act elsewhere.
    key = 0;
    btn_EditByDlgClick(nullptr);
    return;
  }
  // The base goes first and may use the key up by setting it to 0; the view shortcuts get what it
  // leaves.
  TWRepCDSFrame::FrameKeyDown(key, shift);
  if (key == 0)
    return;
  // Ctrl+F9 pressed gives the same value that TextToShortCut gave mi_WWRRec, so a plain comparison
  // finds the item.
  const TShortCut pressed = MakeShortCut(key, mods & (1u << ssShift), mods & (1u << ssCtrl), mods & (1u << ssAlt));
  for (TMenuItem* item : {mi_WMainRec, mi_WWRRec, mi_WFixRec, mi_WPayBill, mi_WFixMain, mi_WMainBP})
    if (item->ShortCut() != 0 && item->ShortCut() == pressed) {
      // The key is used up if the click was carried out. The search ends either way, since the
      // shortcuts of these items differ.
      if (ClickBarMenuItem(item, tb_Master, btn_View))
        key = 0;
      return;
    }
}

// The adder works on the month the screen shows. The list is read again when Execute returns true,
// that is, once the request has been sent.
void TWBPWRInfCDSFrame::btn_InsertClick(TObject*) {
  bpwApp().RequireRight(WBPWRRights::Add);
  if (TWBPWRAdder::Execute(BPWRParams()->Month))
    RefreshData(false);
}

// Runs the back pay on all rows, the marked ones or the current one. The order matters: save a
// pending edit, check rights, ask for the log's description and a confirmation, load the programs,
// and then begin with the rows. Rows outside the user's rights are skipped and counted instead of
// stopping the run.
void TWBPWRInfCDSFrame::btn_PostBPClick(TObject* Sender) {
  // The run works from row keys, so an edit still in the buffer would be left out of it unless it
  // is posted first.
  if (DynCDS->State() == TDataSetState::dsEdit || DynCDS->State() == TDataSetState::dsInsert)
    DynCDS->Post();
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TAccCltApp& a = bpwApp();
  a.RequireRight(WBPWRRights::Run);
  a.RequireIndependentUser(WBPWRRights::Run);
  // These two are asked for without a refusal: lacking one narrows the run to the user's own
  // departments or own postings, tested row by row below.
  const bool otherDepts = a.HasRight(WBPWRRights::OtherDeptRun);
  const bool others = a.HasRight(WBPWRRights::OthersRun);
  const bool allRows = Sender == mi_PostBPAll;
  const int marked = markedCount();
  // Three cases: the whole list of 40 rows gives 40, three marked rows give 3, and no marks give
  // 0, which then becomes the single current row with a count of 1.
  int count = allRows ? DynCDS->RecordCount() : marked;
  const bool single = !allRows && count == 0;
  if (single)
    count = 1;
  TWBPWRInfParams* p = BPWRParams();
  const QString monthText = a.GetWageMonthText(p->Month);
  QString desc, odesc;
  // Leaving this dialog, like answering No to the question after it, ends the click with no row
  // touched.
  if (!TWEditLogDescDlg::EditLogDesc(FormatV(bpw(SWBPWRLogDescCaption), monthText, count), desc, odesc))
    return;
  if (!bpwAsk(FormatV(bpw(SWBPWRConfirmRun), monthText, count, desc)))
    return;
  // Loads the month's programs: a missing one refuses the run before any
  // row is touched.
  auto runner = std::make_unique<TWBPRunner>(p->Month, desc, odesc);
  // Both members hold the result of the latest run, so the previous one is cleared before the new
  // one begins.
  LastRunBatches.clear();
  LastRunSummary.clear();
  // Puts the screen back on every way out, exceptions included. The runner is held by reference,
  // so it is released here, ahead of the refresh, and the marks are dropped before the rows are
  // read again.
  struct End {
    TWBPWRInfCDSFrame* f;
    std::unique_ptr<TWBPRunner>& runner;
    ~End() {
      f->DynCDS->EnableControls();
      f->RestoreCursor();
      runner.reset();
      if (TZfdDBGrid* g = f->GetMstGrid())
        g->SelectedRows()->Clear();
      f->RefreshData(false);
    }
  };
  // Keeps the grid from following the cursor during the walk. End is set up directly after it, so
  // the disable is matched by an enable.
  DynCDS->DisableControls();
  End end{this, runner};
  // The rows in the walk's order.
  QList<int> keys;
  TWKeyBatches collect(
      [&](const QString& list) {
        for (const QString& k : list.split(QLatin1Char(',')))
          keys << k.toInt();
      },
      1);
  // Without a grid markedCount was 0, so the walk is then All or Current and the null selection is
  // not needed.
  WWalkRowKeys(*DynCDS, GetMstGrid() ? GetMstGrid()->SelectedRows() : nullptr,
               allRows  ? TWRowWalk::All
               : single ? TWRowWalk::Current
                        : TWRowWalk::Marked,
               QStringLiteral("bpwri_Key"), collect);
  // Declared after End, so if an exception cuts the run short the progress form is gone before the
  // screen is refreshed.
  std::unique_ptr<TWaitForm, void (*)(TWaitForm*)> wait(nullptr, [](TWaitForm* w) {
    if (w)
      w->Free();
  });
  // One row gets an hourglass alone; wait stays null and the runner is handed a null form.
  if (single) {
    SetTempCursor(crHourGlass);
  } else {
    wait.reset(ShowStoppableProgressForm(nullptr));
    wait->lbl_Mes1->SetCaption(FormatV(bpw(SWBPWRWait), count));
  }
  // Read up front in batches, so the loop below needs no query per row.
  const QHash<int, TRowOwner> owners = rowOwners(keys);
  int skippedDepts = 0, skippedPosters = 0, done = 0, errors = 0, changed = 0;
  const int me = a.GetUserNum();
  // Counts the keys by their commas: 5,8,13 has two, so 3 is recorded. The return value adds to
  // changed, while errors is updated by the runner and runs on from batch to batch.
  TWKeyBatches batches([&](const QString& list) {
    LastRunBatches << int(list.count(QLatin1Char(',')) + 1);
    changed += runner->RunBPForPersons(list, wait.get(), count, done, errors);
  });
  for (int key : keys) {
    // A key without an entry is judged as department 0 and poster 0.
    const TRowOwner o = owners.value(key);
    // The department is tested first and the loop moves on, so a row failing both tests is counted
    // once; the sum behind the unchanged rows relies on that.
    if (!otherDepts && !isOwnDept(o.Dept)) {
      ++skippedDepts;
      continue;
    }
    if (!others && o.Poster != me) {
      ++skippedPosters;
      continue;
    }
    batches.Add(key);
  }
  // Sends off the last, partly filled batch; without it those rows would not be calculated.
  batches.Flush();
  // Closes the progress form before the summary appears.
  wait.reset();
  QStringList lines;
  if (errors > 0)
    lines << FormatV(bpw(SWBPWRErrors), errors);
  // Whatever the other counts do not explain is unchanged. Of 10 rows with 6 changed, 1 error, 2
  // skipped for the department and none for the poster, 10 - 6 - 1 - 2 - 0 leaves 1.
  if (const int unchanged = count - changed - errors - skippedDepts - skippedPosters; unchanged > 0)
    lines << FormatV(bpw(SWBPWRUnchanged), unchanged);
  if (skippedDepts > 0)
    lines << FormatV(bpw(SWBPWRSkippedDepts), skippedDepts);
  if (skippedPosters > 0)
    lines << FormatV(bpw(SWBPWRSkippedPosters), skippedPosters);
  QString summary = lines.join(QLatin1Char('\r'));
  // Two carriage returns leave a blank line between the details and the result; with no details
  // the result stands alone.
  if (!summary.isEmpty())
    summary += QStringLiteral("\r\r");
  summary += changed > 0 ? FormatV(bpw(SWBPWRLogMade), changed) : bpw(SWBPWRNoLog);
  LastRunSummary = summary;
  ShowMessageDlg(summary, mtInformation, MsgBtn(mbOK));
}

// ---- the record dialog ----

TWBPWRInfDlgFrame::TWBPWRInfDlgFrame(TWBPWRInfCDSFrame* worksheet)
    : TMstDlgFrame(worksheet, worksheet->ZfdCDS, worksheet->BPWRParams()->DlgZfdNum, nullptr, nullptr, -1),
      worksheet_(worksheet) {}

void TWBPWRInfDlgFrame::DoCreate() {
  // The edits are placed before the base DoCreate runs, so that it finds them as it would those of
  // a stored form.
  if (!DesignInstance && ZfdNum() <= 0) {
    // Without a stored form: the person and the row's own fields.
    TDataSetDef* def = worksheet_->DDMngr()->MstDSD();
    // The filter keeps the column names containing bpwri_, so the sheet's columns from joined
    // tables stay out of the dialog.
    const QStringList names = QStringList{QStringLiteral("fi_Num"), QStringLiteral("fi_Surname")} +
                              WFixSheetColumns(def, wrkBPWRInf).filter(QStringLiteral("bpwri_"));
    WPlaceDlgEdits(this, def, names);
    GetFrameCDS()->RegisterFrame(this);
  }
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(bpw(SWBPWRCaption));
  FloatAsDialog();
  KeepInsertDeleteOnly(*this);
  // Rows come from the adder and go with the worksheet's delete.
  for (TToolButton* b : {btn_Insert, btn_Delete})
    if (b)
      b->SetVisible(false);
}

// ---- the dialog ----

void TWBPWRInfDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetText(bpw(SWBPWRCaption));
  SetClientWidth(540);
  SetClientHeight(300);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 528, 240);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  MonthFrame = PlaceControl<TWMonthFrame>(this, ts_Content, "MonthFrame", 10, 10, 480, 40);
  MonthFrame->lbl_Month->SetCaption(bpw(SWBPWRMonthLabel));
  lbl_Zfd = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_Zfd", "فرم نمايش فهرست", 360, 70, 120);
  cb_Zfd = PlaceControl<TComboBox>(this, ts_Content, "cb_Zfd", 60, 68, 290, 24);
  // A drop-down list admits no typed text, so ItemIndex alone tells whether a form is chosen;
  // CheckParams and ControlsToParams rely on that.
  cb_Zfd->SetStyle(csDropDownList);
  lbl_ZfdDlg = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_ZfdDlg", "فرم محاوره", 360, 104, 120);
  cb_ZfdDlg = PlaceControl<TComboBox>(this, ts_Content, "cb_ZfdDlg", 60, 102, 290, 24);
  cb_ZfdDlg->SetStyle(csDropDownList);
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  OrderFrame = FillPage<TSortOrderFrame>(this, ts_Order, "OrderFrame");
  PageCtrl->SetActivePage(ts_Content);
}

void TWBPWRInfDlg::ParamsToControls(TComponent* reportFrame) {
  TWBPWRInfParams& p = *static_cast<TWBPWRInfCDSFrame*>(reportFrame)->BPWRParams();
  // From the payroll's first month to the last posted one; a month outside
  // them becomes the last posted.
  const int last = TWMonthDlg::ReadLastPostedMonth();
  // With 12 as the last posted month, a stored 9 stays 9, while 0 or 13 becomes 12.
  MonthFrame->Setup(wmrPosted, p.Month > 0 && p.Month <= last ? p.Month : last, last);
  TAccCltApp& a = bpwApp();
  a.FillFormDefCombo(WBPWRFormKind, cb_Zfd, p.ZfdNum);
  a.FillFormDefCombo(WBPWRDlgFormKind, cb_ZfdDlg, p.DlgZfdNum);
  // Once the report exists its forms are fixed. CheckParams and ControlsToParams test Enabled and
  // so pass over the locked lists.
  for (TControl* c : std::initializer_list<TControl*>{lbl_Zfd, cb_Zfd, lbl_ZfdDlg, cb_ZfdDlg})
    c->SetEnabled(!ReportCreated);
  OrderFrame->LoadFields(p.SortDef, p.DDMngr->MstDSD(), true, false);
}

void TWBPWRInfDlg::CheckParams() {
  TReportDlg::CheckParams();
  // Tested ahead of Validate, so a missing month gets its own message.
  if (MonthFrame->GetMonth() <= 0)
    throw Exception(bpw(SWBPWRNoMonth));
  MonthFrame->Validate();
  if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() < 0)
    throw Exception(bpw(SWBPWRNoForm));
  // The record dialog's form is kept for the rows' dialog; a system that
  // has none of its kind opens the list all the same.
  if (cb_ZfdDlg->Enabled() && cb_ZfdDlg->Items()->Count() > 0 && cb_ZfdDlg->ItemIndex() < 0)
    throw Exception(bpw(SWBPWRNoDlgForm));
}

void TWBPWRInfDlg::ControlsToParams(TComponent* reportFrame) {
  TWBPWRInfParams& p = *static_cast<TWBPWRInfCDSFrame*>(reportFrame)->BPWRParams();
  p.Month = MonthFrame->GetMonth();
  // The form's number travels in the item's object pointer and is cast back to an integer; a null
  // pointer or a negative number gives 0. ItemIndex must be checked before the call, since -1 has
  // no object.
  auto formOf = [](TComboBox* cb) {
    return std::max(0, int(reinterpret_cast<intptr_t>(cb->Items()->Objects(cb->ItemIndex()))));
  };
  // A disabled list leaves the number the open report was built with.
  if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() >= 0)
    p.ZfdNum = formOf(cb_Zfd);
  if (cb_ZfdDlg->Enabled() && cb_ZfdDlg->ItemIndex() >= 0)
    p.DlgZfdNum = formOf(cb_ZfdDlg);
  p.SortDef->SetSortList(OrderFrame->GetSortList(), p.DDMngr->MstDSD());
}

// ---- the print ----

namespace {

// Evaluated among the arguments of the template's base constructor, so a user without the rights
// is turned away before the template is built. Without settings the column set is 0.
int bpwPrintColumnSet() {
  TAccCltApp& a = bpwApp();
  a.RequireRight(WBPWRRights::Open);
  a.RequireRight(WBPWRRights::Print);
  return a.Settings ? a.Settings->GetMDDefNum(WBPWRFormKind) : 0;
}

}  // namespace

TWBPWRInfPrnTmpl::TWBPWRInfPrnTmpl(TComponent* owner)
    : TWSimpleTmpl(owner, WBPWRFormKind, bpwPrintColumnSet(), [] { return std::make_unique<TWBPWRInfParams>(); }) {
  // A first query from default parameters; PreparePrnTemplate or the print dialog's ApplySetup
  // builds it again once the chosen ones are in.
  PrepareQuery();
}

void TWBPWRInfPrnTmpl::CreateParams(TDataDef* dataDef) {
  // The spreadsheet's path: the refusal as an error.
  TAccCltApp& a = bpwApp();
  a.CheckRight(WBPWRRights::Open);
  a.CheckRight(WBPWRRights::Print);
  TWSimpleTmpl::CreateParams(dataDef);
}

// Must follow a change of the parameters, because ApplyTo turns them into clause texts there and
// then. Does nothing while the dataset or the parameters are missing.
void TWBPWRInfPrnTmpl::PrepareQuery() {
  if (DynCDS && BPWRParams())
    BPWRParams()->ApplyTo(DynCDS->GetDataSetDef());
}

void TWBPWRInfPrnTmpl::GetWPatReportVariable(int contentId, QVariant& value) {
  if (BPWRParams())
    BPWRParams()->GetReportVariable(contentId, value);
}

void TWBPWRInfPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(bpw(SWBPWRPrnDlgCaption));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  MonthFrame = PlaceControl<TWMonthFrame>(this, ts_Content, "MonthFrame", 4, 4, 500, 40);
  MonthFrame->lbl_Month->SetCaption(bpw(SWBPWRMonthLabel));
  MainParamsFrame = PlaceControl<TWMainParamsFrame>(this, ts_Content, "MainParamsFrame", 4, 48, 500, 118);
  // Lets the main-record frame follow the month chosen above it, so the two do not drift apart
  // while the dialog is open.
  MonthFrame->Followers.push_back(MainParamsFrame);
  FixParamsFrame = PlaceControl<TWFixParamsFrame>(this, ts_Content, "FixParamsFrame", 4, 170, 500, 92);
  ts_DeptOU = AddPage(this, PageCtrl, "ts_DeptOU", "بخش و سازمان");
  DeptOUParamsFrame = FillPage<TWDeptOUParamsFrame>(this, ts_DeptOU, "DeptOUParamsFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  OrderFrame = FillPage<TSortOrderFrame>(this, ts_Order, "OrderFrame");
  // Moves the base's setup page behind the ones added here. The index counts from 0, so among five
  // pages it gets 4.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

// Loads the template's own parameters, which are a copy, so what is set for a print does not alter
// the open worksheet. A target of another class leaves the frames unloaded.
void TWBPWRInfPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TWBPWRInfPrnTmpl*>(tpl);
  if (!t || !t->BPWRParams())
    return;
  TWBPWRInfParams& p = *t->BPWRParams();
  const int last = TWMonthDlg::ReadLastPostedMonth();
  MonthFrame->Setup(wmrPosted, p.Month > 0 && p.Month <= last ? p.Month : last, last);
  // Takes the month the frame settled on, which may differ from p.Month, and does so before the
  // main-record parameters are loaded.
  MainParamsFrame->SetMonth(MonthFrame->GetMonth());
  MainParamsFrame->SetParams(*p.MainParams);
  FixParamsFrame->SetParams(*p.FixParams);
  DeptOUParamsFrame->SetParams(*p.DeptOUParams);
  TDataSetDef* def = t->DDMngr->MstDSD();
  FilterFrame->LoadFilterDef(def, p.FilterDef, true);
  OrderFrame->LoadFields(p.SortDef, def, true, true);
}

// Throws at the first frame that fails and writes nothing to the parameters; the copying is left
// to ApplySetup.
void TWBPWRInfPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  if (MonthFrame->GetMonth() <= 0)
    throw Exception(bpw(SWBPWRNoMonth));
  MonthFrame->Validate();
  MainParamsFrame->Validate();
  FixParamsFrame->Validate();
  DeptOUParamsFrame->Validate();
}

// The way back from LoadSetup. PrepareQuery comes last, since without it the print would still run
// on the old clauses.
void TWBPWRInfPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TWBPWRInfPrnTmpl*>(tpl);
  if (!t || !t->BPWRParams())
    return;
  TWBPWRInfParams& p = *t->BPWRParams();
  p.Month = MonthFrame->GetMonth();
  MainParamsFrame->GetParams(*p.MainParams);
  FixParamsFrame->GetParams(*p.FixParams);
  DeptOUParamsFrame->GetParams(*p.DeptOUParams);
  p.SortDef->SetSortList(OrderFrame->GetSortList(), t->DDMngr->MstDSD());
  t->PrepareQuery();
}

// ---- the adder ----

TWBPWRAdder::TWBPWRAdder(int month) : Month(month) {
  // Owns just FilterDef here; there is no sort definition, as SelectSQL orders by the person's
  // number.
  holder_ = Create<TComponent>(nullptr);
  FixParams = std::make_unique<TWFixParams>();
  DeptOUParams = std::make_unique<TWDeptOUParams>(kBpwDeptOfMain, WBPWRRights::OtherDeptAdd, false);
  MainParams = std::make_unique<TWMainParams>(false, false);
  // Only persons with a main record of the month, of every log, back-paid
  // ones too.
  MainParams->HasMainDataMode = 1;
  MainParams->MainLogKeys = QStringLiteral("AA");
  MainParams->HideBPedRecs = false;
  DDMngr = WDataPatDD().MakeBPWRAddDDMngr();
  DDMngr->MstDSD()->AddJoin(QStringLiteral("_WBPWRInf"), QStringLiteral("mi_Key = bpwri_MainKey"), QString(), QString(),
                            true, jkLeftOuter);
  FilterDef = Create<TFilterDef>(holder_);
  FilterDef->Kind = kBpwFilterKind;
}

TWBPWRAdder::~TWBPWRAdder() { holder_->Free(); }

// Returns true once the request has been sent, and false if the dialog was cancelled, no record
// was found or the question was answered with No.
bool TWBPWRAdder::Execute(int month) {
  TWBPWRAdder adder(month);
  auto* dlg = Create<TWBPWRAddDlg>(nullptr);
  // The guard comes after adder, so the dialog is freed first, while the FilterDef given to its
  // filter frame still exists.
  struct Guard {
    TForm* f;
    ~Guard() { f->Free(); }
  } guard{dlg};
  dlg->SetAdder(adder);
  // Copies the controls while the dialog is still open: a failed check shows its message, and
  // canClose set to false returns the user to the entries. With a result other than mrOk the
  // dialog closes unchecked.
  dlg->OnCloseQuery = [dlg, &adder](TObject*, bool& canClose) {
    if (dlg->ModalResult() != mrOk)
      return;
    try {
      dlg->ApplyTo(adder);
    } catch (const EAbort&) {
      canClose = false;
    } catch (const Exception& e) {
      ShowMessageDlg(e.message(), mtError, MsgBtn(mbOK));
      canClose = false;
    }
  };
  if (dlg->ShowModal() != mrOk)
    return false;
  return adder.AddRows();
}

// Collects extra tables in from and conditions in where, and joins the two at the end. The
// question marks are positional, so params must be filled in the order in which they appear in the
// finished text.
QString TWBPWRAdder::SelectSQL(QVariantList& params) {
  // The statement goes to the server as free SQL, in the SQL both backends
  // share: the month's main records of the persons with their worksheet
  // row, if any.
  TDataSetDef* def = DDMngr->MstDSD();
  QString from =
      FormatV(QStringLiteral("from _WFixInf inner join _WMainInf on (mi_FixKey = fi_Key) and (mi_Month = %d) "
                             "left outer join _WBPWRInf on bpwri_MainKey = mi_Key"),
              Month);
  // The unit table is joined when unit codes restrict the choice; OUMA is the alias named in the
  // department condition below.
  if (DeptOUParams->HasOUCodes())
    from += QStringLiteral(" left outer join _WOrgUnits OUMA on OUMA.ou_Key = mi_OrgUnitKey");
  QString where = FilterDef->AsWhereStr(def, false);
  FixParams->AddWhere(where);
  DeptOUParams->ResolveDepts();
  DeptOUParams->AddWhereFor(QStringLiteral("mi_Dept"), QStringLiteral("OUMA.ou_Code"), where);
  // The replacement after this works on the whole text, so it follows the filter, person,
  // department and main-record conditions. IsNull(x, 0) becomes coalesce(x, 0).
  MainParams->AddWhere(where);
  where.replace(QStringLiteral("IsNull("), QStringLiteral("coalesce("), Qt::CaseInsensitive);
  // After the outer join a missing worksheet row shows as a null key, so this keeps the main
  // records not yet in the worksheet and avoids a second row for the same one.
  TOrvaVQParams::AddAndCondition(where, FormatV(QStringLiteral("%s is null"), QStringLiteral("bpwri_Key")));
  // Values for the where part wait here, because the question marks in the from part come earlier
  // in the text.
  QVariantList whereParams;
  TAccCltApp& a = bpwApp();
  // Without 1098 only the user's own postings.
  if (!a.HasRight(WBPWRRights::OthersAdd)) {
    from += FormatV(QStringLiteral(" left outer join _WMainLog on %s = %s"), QStringLiteral("mi_MainLogKey"),
                    QStringLiteral("ml_Key"));
    // This also drops records without a log, as a null ml_Inserter equals no user number.
    TOrvaVQParams::AddAndCondition(where,
                                   FormatV(QStringLiteral("%s = %d"), QStringLiteral("ml_Inserter"), a.GetUserNum()));
  }
  // Each term gathered in any is one reason to calculate again, and a single true one is enough.
  if (NeedsBPOnly) {
    QStringList any{QStringLiteral("(mi_NeedsBP = 1)")};
    // A salary calculated before the month's programs or constants last
    // changed.
    TDateTime latest = 0;
    // Tells a real date from the starting 0, so the first date found is taken whatever its value.
    bool found = false;
    // The first text completes the column names, as in sp_PostModifyDateTime; the second tests
    // that the row holds such a part at all.
    const std::pair<const char*, const char*> parts[] = {
        {"Post", "length(sp_PostSrc) > 0"}, {"Depost", "length(sp_DepostSrc) > 0"}, {"TC", "sp_TC is not null"}};
    for (const auto& [part, cond] : parts) {
      // With the months in falling order the first row is the one in force: given rows for months
      // 3 and 7, month 5 takes that of month 3.
      auto ds = OpenWCltQuery(QStringLiteral("sp_%1ModifyDateTime, sp_%1DateTime from _WSysPrgs "
                                             "where (sp_Month <= ?) and (%2) order by sp_Month desc")
                                  .arg(QLatin1String(part), QLatin1String(cond)),
                              {Month});
      ds->Open();
      if (ds->Eof())
        continue;
      TField* changed = ds->Fields()[0]->IsNull() ? ds->Fields()[1] : ds->Fields()[0];
      if (changed->IsNull())
        continue;
      const TDateTime t = changed->AsDateTime();
      if (!found || t > latest)
        latest = t;
      found = true;
    }
    if (found) {
      any << QStringLiteral("mi_DateTime < ?");
      whereParams << dateParam(latest);
    }
    // A salary older than an event of the month, or, for a contract kind,
    // than the person's latest event on or before the month's first day.
    const TDateTime first = a.GetWageMonthStart(Month), last = a.GetWageMonthStart(Month + 1) - 1;
    // Each kind has a table of its own: kind 4 reads _WTransInf4 and its subquery is named TR4SQ.
    // The key in the aliases keeps the joins of different kinds apart.
    auto kinds = OpenWCltQuery(QStringLiteral("trk_Key, trk_IsContract from _WTransKinds order by trk_Key"));
    kinds->Open();
    for (kinds->First(); !kinds->Eof(); kinds->Next()) {
      const int k = kinds->Fields()[0]->AsInteger();
      // Grouping gives at most one row per person, so the join cannot multiply main records. A
      // person without such an event gets null, and a comparison with null is not true, so no
      // reason arises.
      from += QStringLiteral(
                  " left outer join (select wtr_FixKey as TR%1FixKey, "
                  "Max(coalesce(wtr_ModifyDateTime, wtr_DateTime)) as TR%1DateTime from _WTransInf%1 "
                  "where (wtr_EffDate >= ?) and (wtr_EffDate <= ?) group by wtr_FixKey) TR%1SQ "
                  "on TR%1FixKey = mi_FixKey")
                  .arg(k);
      // The window ends on the month's last day: last is one day before the next month's start, as
      // a TDateTime counts in days.
      params << dateParam(first) << dateParam(last);
      any << QStringLiteral("mi_DateTime < TR%1DateTime").arg(k);
      if (!kinds->Fields()[1]->AsBoolean())
        continue;
      // Each person's own latest event, never one person's for all.
      from += QStringLiteral(
                  " left outer join (select TR%1E.wtr_FixKey as TR%1FixKey_Ex, "
                  "Max(coalesce(TR%1E.wtr_ModifyDateTime, TR%1E.wtr_DateTime)) as TR%1DateTime_Ex "
                  "from _WTransInf%1 TR%1E inner join (select wtr_FixKey as TR%1LFix, Max(wtr_EffDate) as TR%1LDate "
                  "from _WTransInf%1 where wtr_EffDate <= ? group by wtr_FixKey) TR%1L "
                  "on (TR%1LFix = TR%1E.wtr_FixKey) and (TR%1LDate = TR%1E.wtr_EffDate) "
                  "group by TR%1E.wtr_FixKey) TR%1SQ_Ex on TR%1FixKey_Ex = mi_FixKey")
                  .arg(k);
      // Follows the kind's two dates above. With kind 1 a contract and kind 2 not, params hold
      // first, last, first, then first, last, and the latest program change comes behind them from
      // whereParams.
      params << dateParam(first);
      any << QStringLiteral("mi_DateTime < TR%1DateTime_Ex").arg(k);
    }
    // The brackets hold the alternatives together; without them the conditions joined by and would
    // bind to the first alternative alone.
    TOrvaVQParams::AddAndCondition(where, QLatin1Char('(') + any.join(QStringLiteral(" or ")) + QLatin1Char(')'));
  }
  params << whereParams;
  // The text starts at the column list without the word select, like the other statements given to
  // OpenWCltQuery here.
  return FormatV(QStringLiteral("%s %s where %s order by fi_Num"), QStringLiteral("mi_Key"), from, where);
}

bool TWBPWRAdder::AddRows() {
  QVariantList params;
  const QString sql = SelectSQL(params);
  QStringList keys;
  {
    // The block ends before the question below, so the user does not answer it under an hourglass.
    Screen::SetCursor(crHourGlass);
    struct Restore {
      ~Restore() { Screen::SetCursor(crDefault); }
    } restore;
    auto ds = OpenWCltQuery(sql, params);
    ds->Open();
    for (ds->First(); !ds->Eof(); ds->Next())
      keys << QString::number(ds->Fields()[0]->AsInteger());
  }
  if (keys.isEmpty()) {
    ShowMessageDlg(bpw(SWBPWRNothingFound), mtInformation, MsgBtn(mbOK));
    return false;
  }
  if (!bpwAsk(FormatV(bpw(SWBPWRAddConfirm), int(keys.size()))))
    return false;
  TAccCltApp& a = bpwApp();
  auto doc = a.CreateRequestDoc();
  // These are keys of main records, since the worksheet rows do not exist yet. They go as one
  // attribute, such as 12, 15, 20.
  doc->documentElement().setAttribute(QStringLiteral("MainKeys"), keys.join(QStringLiteral(", ")));
  Screen::SetCursor(crHourGlass);
  struct Restore {
    ~Restore() { Screen::SetCursor(crDefault); }
  } restore;
  a.SendRequest(WDataRequests::AddBPWRRowsReqNo, *doc);
  return true;
}

// ---- the add dialog ----

void TWBPWRAddDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int w = 540, h = 440;
  SetDialogFrame(this, w, h);
  SetText(bpw(SWBPWRAddCaption));
  // Gives a page area of 528 by 384, with 6 left at the sides and a strip below for the two
  // buttons.
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, w - 12, h - 56);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوی");
  FixParamsFrame = PlaceControl<TWFixParamsFrame>(this, ts_Content, "FixParamsFrame", 10, 10, 480, 110);
  MainParamsFrame = PlaceControl<TWMainParamsFrame>(this, ts_Content, "MainParamsFrame", 10, 130, 480, 118);
  cb_BPNeededOnly = PlaceCaptioned<TCheckBox>(this, ts_Content, "cb_BPNeededOnly", "", 10, 260, 480);
  cb_BPNeededOnly->SetCaption(bpw(SWBPWRNeededOnly));
  ts_DeptOU = AddPage(this, PageCtrl, "ts_DeptOU", "بخش و سازمان");
  DeptOUParamsFrame = FillPage<TWDeptOUParamsFrame>(this, ts_DeptOU, "DeptOUParamsFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرایط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  PageCtrl->SetActivePage(ts_Content);
  AddOkCancel(this, w, h, btn_OK, btn_Cancel);
  btn_OK->SetCaption(QString::fromUtf8("تصویب"));
}

// The month is fixed by the worksheet and is not offered for change; the main-record frame is
// given it before its parameters.
void TWBPWRAddDlg::SetAdder(TWBPWRAdder& adder) {
  FixParamsFrame->SetParams(*adder.FixParams);
  MainParamsFrame->SetMonth(adder.Month);
  MainParamsFrame->SetParams(*adder.MainParams);
  cb_BPNeededOnly->SetChecked(adder.NeedsBPOnly);
  DeptOUParamsFrame->SetParams(*adder.DeptOUParams);
  FilterFrame->LoadFilterDef(adder.DDMngr->MstDSD(), adder.FilterDef, false);
}

// The three checks come before the first copy, so a failed one leaves the adder as it was.
void TWBPWRAddDlg::ApplyTo(TWBPWRAdder& adder) {
  FixParamsFrame->Validate();
  MainParamsFrame->Validate();
  DeptOUParamsFrame->Validate();
  FixParamsFrame->GetParams(*adder.FixParams);
  MainParamsFrame->GetParams(*adder.MainParams);
  DeptOUParamsFrame->GetParams(*adder.DeptOUParams);
  adder.NeedsBPOnly = cb_BPNeededOnly->Checked();
}

// ---- registration ----

void RegisterWBPWRInfDefKinds() {
  TFormDefFrameClass frame;
  frame.Class = &TWBPWRInfCDSFrame::StaticClassInfo();
  frame.Construct = []() -> TBaseCDSFrame* { return new TWBPWRInfCDSFrame(); };
  RegisterWPatDefKind(WBPWRFormKind, frame, [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TWBPWRInfPrnTmpl>(owner, dataDef);
  });
  TFormDefFrameClass dlg;
  dlg.Class = &TWBPWRInfDlgFrame::StaticClassInfo();
  // The dialog frame takes its dataset and form number from a worksheet, so one is created along
  // with it here.
  dlg.Construct = []() -> TBaseCDSFrame* {
    return TMstDlgFrame::OnOwnList<TWBPWRInfDlgFrame>(new TWBPWRInfCDSFrame());
  };
  RegisterWPatDlgDefKind(WBPWRDlgFormKind, WBPWRFormKind, dlg);
}

void RegisterWBPWRInfScreens() {
  TClientModuleDef d;
  d.Name = QStringLiteral("payroll/worksheets/backpay");
  d.Requires = {QStringLiteral("payroll/definitions")};
  d.Definitions = [] { RegisterWBPWRInfDefKinds(); };

  d.Commands = [](TMainForm*) {
    RegisterMainCommand(QStringLiteral("mi_WBPWRInf"), [] {
      // EAbort is a cancelled dialog or a refusal and ends quietly here; other exceptions go on to
      // the caller.
      try {
        TWBPWRInfCDSFrame::ShowBPWRInf();
      } catch (const EAbort&) {
      }
    });
  };
  AddClientModule(std::move(d));
}
