/*
 * Adapts the common voucher editor, its print and its dialogs to payroll vouchers. Facility
 * numbers asked by the common editor pass through a map to the payroll ones. A line whose
 * tr_WageKind is set is treated as the system's: a field lock follows the current line as it
 * changes, and commands that write lines in bulk lift the lock while they run. New vouchers go
 * through InsertWageArt, which checks rights and date before the header is filled and a working
 * date settled. RegisterWageArtEditor connects all this to the voucher dispatcher and the form
 * definitions.
 */
#include "payroll/vouchers/ui/WageUpdateArtFrame.h"

#include "accounting/vouchers/ui/ArtCopier.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/ArtPrnRangeFrame.h"
#include "accounting/vouchers/ui/ModuleUpdateArtFrame.h"
#include "accounting/vouchers/ui/SelectArtFrame.h"
#include "client/RequestEval.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/ForcedField.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/ParentForm.h"
#include "ui/main/DefKinds.h"

namespace {

QString wua(const char* s) { return QString::fromUtf8(s); }

// Raises an exception when there is no application object, so callers can use the reference
// without a check.
TAccCltApp& wuaApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

int wuaFormOf(int kind) {
  const TSettings* s = wuaApp().GetSettings();
  return s ? s->GetFormDefNum(kind) : 0;
}

// A missing, closed or empty dataset, an absent field and a null value all read as 0, so a caller
// cannot tell them from a stored 0.
int wuaIntOf(TDataSet* ds, const char* name) {
  if (!ds || !ds->Active() || ds->IsEmpty())
    return 0;
  TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

}  // namespace

int MapWageArtFacility(int facility) {
  static const std::pair<int, int> kMap[] = {{102, 871}, {103, 872}, {104, 873}, {105, 874}, {106, 876},
                                             {107, 878}, {108, 879}, {109, 880}, {127, 887}, {128, 888},
                                             {129, 889}, {135, 877}, {271, 875}};
  // Facility 102 becomes 871 and 135 becomes 877. A payroll number such as 871 is not a source in
  // the table, so mapping it again leaves it unchanged.
  for (const auto& [from, to] : kMap)
    if (from == facility)
      return to;
  return facility;
}

// ---- the voucher print ----

VIVUR_DEFINE_CLASS(TWageArtPrnTmpl, TBaseArtPrnTmpl, nullptr, [](TClassBuilder<TWageArtPrnTmpl>&) {})

TWageArtPrnTmpl::TWageArtPrnTmpl(TComponent* owner, int mdNum)
    : TBaseArtPrnTmpl((wuaApp().CheckRight(FacPrintWageArts), owner), WageArtFormKind, mdNum, ArtMD_DD_DM->dd_WageArt,
                      ArtMD_DD_DM->dsd_WageTranses) {}

// The constructor asks for the print right while its base arguments are evaluated, so a refusal
// comes before any template is built. The default request is set after construction, when the
// virtual call reaches this class's version.
TWageArtPrnTmpl* TWageArtPrnTmpl::Make(TComponent* owner) {
  const TSettings* s = wuaApp().GetSettings();
  auto* t = Create<TWageArtPrnTmpl>(owner, s ? s->GetMDDef(WageArtFormKind) : 0);
  t->SetDefaultRequest();
  return t;
}

void TWageArtPrnTmpl::SetDefaultRequest() {
  TArtPrnRequest r = AccArtDefaultRequest();
  // The same number that PreparePrnTemplate passes and that the module is registered under; the
  // rest of the accounting default is kept.
  r.SW = 4;
  SetPrintParams(r);
}

void TWageArtPrnTmpl::ApplyOrder() {
  // The base goes first so that the order set below for the lines is the one that stands.
  TBaseArtPrnTmpl::ApplyOrder();
  if (TDataSetDef* lines = LinesDef())
    lines->OrderByClause = QStringLiteral("tr_Order");
}

// ---- the dialog frames ----

class TWageArtDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TWageArtDlgFrame)
 public:
  explicit TWageArtDlgFrame(TMasterCDSFrame* editor)
      : TMstDlgFrame(editor, wuaApp().SingleZfdCDS(), wuaFormOf(WageArtDlgFormKind), nullptr, nullptr, 3) {}
};
VIVUR_DEFINE_CLASS(TWageArtDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TWageArtDlgFrame>&) {})

class TWageArtLineDlgFrame : public TDetDlgFrame {
  VIVUR_CLASS(TWageArtLineDlgFrame)
 public:
  explicit TWageArtLineDlgFrame(TMasterCDSFrame* editor)
      : TDetDlgFrame(editor, wuaApp().SingleZfdCDS(), wuaFormOf(WageArtLineDlgFormKind), nullptr, nullptr, 3) {}
};
VIVUR_DEFINE_CLASS(TWageArtLineDlgFrame, TDetDlgFrame, nullptr, [](TClassBuilder<TWageArtLineDlgFrame>&) {})

// ---- the editor ----

VIVUR_DEFINE_CLASS(TWageUpdateArtFrame, TUpdateArtFrame, nullptr, [](TClassBuilder<TWageUpdateArtFrame>&) {})

TWageUpdateArtFrame::TWageUpdateArtFrame(TComponent* owner, TDateTime date, bool overallNum, int dept,
                                         TParentForm* parentForm)
    : TUpdateArtFrame(owner, ArtMD_DD_DM->dd_WageArt, ArtMD_DD_DM->dsd_WageTranses, date, overallNum, dept, 4,
                      parentForm, wuaFormOf(WageArtFormKind)) {}

void TWageUpdateArtFrame::DoCreate() {
  // The base runs first because the items and the dataset handler changed below are its own. Each
  // item is tested, since a form may lack it, and its click is bound to this class's method, which
  // adds the payroll rule around the common command.
  TUpdateArtFrame::DoCreate();
  if (mi_SaveEAR)
    mi_SaveEAR->OnClick = [this](TObject* s) { mi_SaveEARClick(s); };
  if (mi_CopyArt)
    mi_CopyArt->OnClick = [this](TObject* s) { mi_CopyArtClick(s); };
  if (mi_ImportKDMEArt)
    mi_ImportKDMEArt->OnClick = [this](TObject* s) { mi_ImportKDMEArtClick(s); };
  if (mi_ImportVQEArt)
    mi_ImportVQEArt->OnClick = [this](TObject* s) { mi_ImportVQEArtClick(s); };
  if (mi_AppendMultiAcc)
    mi_AppendMultiAcc->OnClick = [this](TObject* s) { mi_AppendMultiAccClick(s); };
  if (btn_View) {
    btn_View->SetHint(wua(SArtViewAccArt));
    btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
    btn_View->SetVisible(true);
  }
  // New payroll vouchers come from the voucher maker only.
  if (btn_Insert)
    btn_Insert->SetVisible(false);
  // The earlier handler is kept and runs first; replacing it outright would lose the base's work
  // on opening. The lock then has to be set for the line the dataset opens on.
  DynCDS->AfterOpen = [this, old = DynCDS->AfterOpen](TDataSet* ds) {
    if (old)
      old(ds);
    SetSystemLineReadOnly();
  };
}

TPrnTemplate* TWageUpdateArtFrame::CreatePrnTemplate() { return TWageArtPrnTmpl::Make(nullptr); }

void TWageUpdateArtFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TBaseArtPrnTmpl*>(tmpl);
  if (!t)
    return;
  // With no voucher loaded the print request assumes state 1.
  const int state = DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->GetFieldInt(QStringLiteral("art_State")) : 1;
  t->SetPrintParams(SingleArtPrnRequest(4, GetArtNum(), OverallNum, Dept, FYStart, state));
}

TZpdPrintDlg* TWageUpdateArtFrame::CreatePrnDlg() { return Create<TArtPrnDlg>(nullptr); }

TChildFrame* TWageUpdateArtFrame::CreateLineDlgFrame() { return Create<TWageArtLineDlgFrame>(this); }
TChildFrame* TWageUpdateArtFrame::CreateArtDlgFrame() { return Create<TWageArtDlgFrame>(this); }

void TWageUpdateArtFrame::FocusLineStart() {
  TZfdDBGrid* grid = GetDetGrid();
  // Focusing a grid that cannot take it is avoided by leaving early. If no column shows
  // tr_AccCode, the grid gets the focus and keeps its selected column.
  if (!grid || !grid->CanFocus())
    return;
  grid->SetFocus();
  for (int i = 0; i < grid->Columns()->Count(); ++i)
    if (grid->Columns()->Items(i)->FieldName().compare(QLatin1String("tr_AccCode"), Qt::CaseInsensitive) == 0) {
      grid->SetSelectedIndex(i);
      break;
    }
}

// The common editor asks with accounting numbers, and these three overrides are where they are
// translated. Code that already holds a payroll number, such as 871 or 887, asks the application
// directly.
void TWageUpdateArtFrame::CheckRight(int facility) { wuaApp().RequireRight(MapWageArtFacility(facility)); }
bool TWageUpdateArtFrame::HasRight(int facility) { return wuaApp().HasRight(MapWageArtFacility(facility)); }
void TWageUpdateArtFrame::CheckIndependentUser(int facility) {
  wuaApp().RequireIndependentUser(MapWageArtFacility(facility));
}

void TWageUpdateArtFrame::StartEdit() {
  TUpdateArtFrame::StartEdit();
  // Done after the common start, so that the date ends up locked whatever the base did to the
  // field.
  if (TField* date = DynCDS->FindField(QStringLiteral("art_Date")); date && !wuaApp().HasRight(871))
    date->ReadOnly = true;
}

bool TWageUpdateArtFrame::IsSystemLine() {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return false;
  TField* kind = lines->FindField(QStringLiteral("tr_WageKind"));
  // What counts is that the field is set, not its value: a tr_WageKind of 0 still marks a system
  // line.
  return kind && !kind->IsNull();
}

void TWageUpdateArtFrame::CheckLineEditable(int editKind) {
  TUpdateArtFrame::CheckLineEditable(editKind);
  // Edit kind 0 passes even on a system line. The base check has already run, so its refusal comes
  // before this one.
  if (editKind != 0 && IsSystemLine())
    throw Exception(wua(SWageLineAutoNoEdit));
}

void TWageUpdateArtFrame::AddLines(int count) {
  // The read-only state belongs to the dataset's fields, not to one row. Without lifting it,
  // standing on a system line would also block writing to the lines being added. The same reason
  // holds for the other commands wrapped this way.
  withSystemFieldsWritable([&] { TUpdateArtFrame::AddLines(count); });
}

void TWageUpdateArtFrame::DropLines(bool reverse) {
  withSystemFieldsWritable([&] { TUpdateArtFrame::DropLines(reverse); });
}

void TWageUpdateArtFrame::TransCDSBeforeDelete(TDataSet* DataSet) {
  // Checked on the dataset that is deleting, before the base handler. The exception stops the
  // deletion, and the base's own preparations for it do not happen.
  TField* kind = DataSet->FindField(QStringLiteral("tr_WageKind"));
  if (kind && !kind->IsNull())
    throw Exception(wua(SWageLineAutoNoDelete));
  TUpdateArtFrame::TransCDSBeforeDelete(DataSet);
}

void TWageUpdateArtFrame::TransCDSAfterScrollCancel(TDataSet* DataSet) {
  TUpdateArtFrame::TransCDSAfterScrollCancel(DataSet);
  // The new current line may be of the other sort, so the lock is settled again after each such
  // scroll.
  SetSystemLineReadOnly();
}

void TWageUpdateArtFrame::SetSystemLineReadOnly() { sysLock_.Follow(TransCDS(), IsSystemLine()); }

void TWageUpdateArtFrame::withSystemFieldsWritable(const std::function<void()>& work) {
  // The test is passed as a function rather than a result, because the work can move to another
  // line and the answer may differ afterwards.
  sysLock_.WhileWritable(
      TransCDS(), [this] { return IsSystemLine(); }, work);
}

// ---- the commands ----

void TWageUpdateArtFrame::mi_SaveEARClick(TObject* Sender) {
  // The right comes before the question: 135 is mapped to 877, and a user without it is refused
  // before seeing the warning. Any answer but Yes leaves without saving.
  CheckRight(135);
  if (ShowMessageDlg(wua(SWageArtEARWarning), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  TUpdateArtFrame::mi_SaveEARClick(Sender);
}

void TWageUpdateArtFrame::mi_CopyArtClick(TObject* Sender) {
  withSystemFieldsWritable([&] { TUpdateArtFrame::mi_CopyArtClick(Sender); });
}

void TWageUpdateArtFrame::mi_ImportKDMEArtClick(TObject* Sender) {
  withSystemFieldsWritable([&] { TUpdateArtFrame::mi_ImportKDMEArtClick(Sender); });
}

void TWageUpdateArtFrame::mi_ImportVQEArtClick(TObject* Sender) {
  withSystemFieldsWritable([&] { TUpdateArtFrame::mi_ImportVQEArtClick(Sender); });
}

void TWageUpdateArtFrame::mi_AppendMultiAccClick(TObject* Sender) {
  withSystemFieldsWritable([&] { TUpdateArtFrame::mi_AppendMultiAccClick(Sender); });
}

void TWageUpdateArtFrame::btn_ViewClick(TObject*) {
  // A closed or empty voucher and a key that is not positive lead to the same refusal. Otherwise
  // the linked voucher is opened with the current line's tr_Key, or 0 when there is no line.
  const int master = DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->GetFieldInt(QStringLiteral("art_MstArtKey")) : 0;
  if (master <= 0)
    throw Exception(wua(SArtNoAccArt));
  TArtDispatcher::ShowArt(master, OverallNum, wuaIntOf(TransCDS(), "tr_Key"), false, false, 0, Dept);
}

// ---- a new payroll voucher ----

void TWageUpdateArtFrame::InsertWageArt(int wageKind, TDateTime date) {
  // The checks run before the frame is touched, so a refusal here leaves the loaded voucher in
  // place.
  TArtDispatcher::CheckNewArtAllowed(4);
  if (int(date) == 0)
    throw Exception(QString::fromLatin1(SWageArtNoDate));
  TAccCltApp& a = wuaApp();
  const TSysInf& inf = a.SysInf();
  // Whole days are compared, so a time of day on the last day of the year does not push it out.
  // Both ends of the year are accepted.
  if (int(date) < int(inf.CurFYStart) || int(date) > int(inf.GetFiscalYearEnd()))
    throw Exception(wua(SWageArtOutsideFY));
  if (OverallNum)
    throw Exception(QString::fromLatin1(SWageArtAllDepts));
  // A user passes with facility 887 or with this department among the user's own. RequireRight is
  // reached only when both fail, and is there to raise the refusal.
  if (!a.HasRight(887) && !a.GetUserInf().HasAuxItem(auxDepts, Dept))
    a.RequireRight(887);
  {
    // The wait display is off only while the key is reset. Finally puts the old setting back at
    // the end of this block, also when SetArtKey raises, and so before the new voucher's dialogs.
    const bool wait = ShowReadWait;
    ShowReadWait = false;
    Finally restore{[&] { ShowReadWait = wait; }};
    SetArtKey(-1);
  }
  RunNewArt([&] { fillWageHeader(wageKind, date); });
}

void TWageUpdateArtFrame::fillWageHeader(int wageKind, TDateTime date) {
  TAccCltApp& a = wuaApp();
  auto set = [this](const char* name, const QVariant& v) {
    // A field the dataset does not have is skipped, so a reduced field list does not stop the
    // draft.
    if (TField* f = DynCDS->FindField(QString::fromLatin1(name)))
      ForceFieldValue(f, v);
  };
  set("art_InserterNum", a.GetUserNum());
  set("art_Kind", 0);
  set("art_Dept", Dept);
  SetArtVersion(1);
  set("art_OwnerSW", 4);
  set("art_WageKind", wageKind);
  set("art_State", 0);
  ShowStateButton(true);
  // This can raise an exception or ask the user, and it must come before the date field is locked
  // below.
  settleWageDate(date);
  // The department was checked in InsertWageArt, so it may not be changed in the header
  // afterwards.
  if (TField* f = DynCDS->FindField(QStringLiteral("art_Dept")))
    f->ReadOnly = true;
  if (TField* f = DynCDS->FindField(QStringLiteral("art_Date")); f && !a.HasRight(871))
    f->ReadOnly = true;
}

// The voucher maker's date stands unless it is a holiday the user may not
// use: then a user who may date vouchers freely (871) chooses another day
// of the fiscal year, anyone else is refused.
void TWageUpdateArtFrame::settleWageDate(TDateTime date) {
  TAccCltApp& a = wuaApp();
  const TSysInf& inf = a.SysInf();
  // This test also tells the user: it shows the refusal message whenever it returns true. A user
  // with facility 6 may use holidays and gets neither.
  auto holiday = [&](int day) {
    if (a.HasRight(6) || !a.IsHoliday(TDateTime(day)))
      return false;
    ShowMessageDlg(FormatV(wua(SHolidayRefused), inf.DateToText(TDateTime(day))), mtInformation, MsgBtn(mbOK));
    return true;
  };
  int d = int(date);
  // Tested before calling holiday, so that a user who cannot choose a date gets one explanation
  // instead of a message followed by an error.
  if (!a.HasRight(6) && a.IsHoliday(date) && !a.HasRight(871))
    throw Exception(FormatV(wua(SWageArtHolidayNoRight), inf.DateToText(date)));
  bool askDate = holiday(d);
  // The loop ends when a date is taken or an exception leaves it. For example, a holiday default
  // shows the message and asks; choosing another holiday shows it again and asks again, starting
  // from that day; a working day goes on to TakeNewArtDate.
  for (;;) {
    if (askDate) {
      d = AskNewArtDate(d);
      if (holiday(d))
        continue;
    }
    if (TakeNewArtDate(d))
      return;
    // The date's own checks refused it silently: another one.
    askDate = true;
  }
}

// ---- registration ----

void RegisterWageArtEditor() {
  TArtModule m;
  m.CreateUpdateFrame = [](TParentForm* main, bool overall, bool, int dept, TDateTime date) -> TSingleArtFrame* {
    return Create<TWageUpdateArtFrame>(main, date, overall, dept, main);
  };
  m.CreateSelectFrame = [](TParentForm* main, bool overall, int dept, TDateTime date) -> TSingleArtFrame* {
    return CreateSelectArtCDSFrame(4, main, overall, dept, date);
  };
  m.CreatePrnTmpl = [](TComponent* owner) -> TPrnTemplate* { return TWageArtPrnTmpl::Make(owner); };
  // The casts rely on the dispatcher passing back a frame made by CreateUpdateFrame above; a
  // chooser frame would not be valid here.
  m.StartEdit = [](TSingleArtFrame* f) { static_cast<TUpdateArtFrame*>(f)->StartEdit(); };
  m.EnterDeleteMode = [](TSingleArtFrame* f) { static_cast<TUpdateArtFrame*>(f)->EnterDeleteMode(); };
  TArtDispatcher::RegisterModule(4, std::move(m));
  // The voucher print's template and column set; the editor's and the
  // chooser's forms (master and lines), their frames made with the plain
  // constructor for a default form.
  TDefKindRow print;
  // The definition is read when the handler is called, not now, so the data module need not exist
  // at registration.
  print.DataDef = [] { return ArtMD_DD_DM->dd_WageArt; };
  print.TemplateClass = [](TComponent* owner, TDataDef*) -> TPrnTemplate* { return TWageArtPrnTmpl::Make(owner); };
  TDefKindHandlers::RegisterPrint(WageArtFormKind, print);
  const struct {
    int kind;
    const TClassInfo* cls;
    std::function<TBaseCDSFrame*()> construct;
  } screens[] = {
      {WageArtFormKind, &TWageUpdateArtFrame::StaticClassInfo(),
       [] { return new TWageUpdateArtFrame(nullptr, 0, false, 0); }},
      {WageArtSelectFormKind, &TWageSelectArtCDSFrame::StaticClassInfo(),
       [] { return new TWageSelectArtCDSFrame(nullptr, 0, false, 0); }},
  };
  for (const auto& sc : screens) {
    // A new row is built on each pass because the registration below moves it away. The class and
    // the constructor function must belong together, as both come from the same entry.
    TDefKindRow row;
    row.DataDef = [] { return ArtMD_DD_DM->dd_WageArt; };
    row.FrameClass.Class = sc.cls;
    row.FrameClass.Construct = sc.construct;
    row.HasDetail = true;
    TDefKindHandlers::Register(TDefDispatcher::FormDefs, sc.kind, std::move(row));
  }
}
