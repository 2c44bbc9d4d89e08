/*
 * Lists the payroll calculation methods, one row per month, and runs the commands on them. A new
 * or copied method first gets a free month from askFreeMonth; an insert passes it through
 * newMonth_ to the AfterInsert hook, while a copy is made by the server and the list is read
 * again. Deletion goes through TWSysPrgDelDlg and ends either in the dataset's own row deletion or
 * in a request that empties some parts, after which clearParts mirrors the result locally.
 * ExistingParts is the shared test of what a row holds, used by the menus, the symbol commands and
 * the deletion.
 */
#include "payroll/definitions/ui/WSysPrgsCDSFrame.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/WSysPrgRequests.h"
#include "payroll/definitions/ui/WTCCDSFrame.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/programs/ui/WSymbolsCDSFrame.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"

// Kept at global scope because Q_INIT_RESOURCE declares a function: inside a namespace the
// declaration would name a different function and fail to link.
static void initWSysPrgsFormResources() { Q_INIT_RESOURCE(wdefsforms); }

VIVUR_DEFINE_CLASS(TWSysPrgsCDSFrame, TWPrgListCDSFrame, nullptr, [](TClassBuilder<TWSysPrgsCDSFrame>& b) {
  using F = TWSysPrgsCDSFrame;
  // The buttons, menus and items start null and nothing here assigns them; DoCreate uses them
  // unchecked, so they have to be bound through these registered names before it reaches them.
  b.MemberField("btn_Copy", &F::btn_Copy);
  b.MemberField("btn_ViewPrg", &F::btn_ViewPrg);
  b.MemberField("btn_EditMenu", &F::btn_EditMenu);
  b.MemberField("pm_ViewPrg", &F::pm_ViewPrg);
  b.MemberField("pm_Edit", &F::pm_Edit);
  b.MemberField("mi_PostSymbols", &F::mi_PostSymbols);
  b.MemberField("mi_DepostSymbols", &F::mi_DepostSymbols);
  b.MemberField("mi_EditPost", &F::mi_EditPost);
  b.MemberField("mi_EditDepost", &F::mi_EditDepost);
  b.MemberField("mi_EditTC", &F::mi_EditTC);
  b.Method("btn_CopyClick", &F::btn_CopyClick);
  b.Method("pm_ViewPrgPopup", &F::pm_ViewPrgPopup);
  b.Method("pm_EditPopup", &F::pm_EditPopup);
  b.Method("mi_PostSymbolsClick", &F::mi_PostSymbolsClick);
  b.Method("mi_DepostSymbolsClick", &F::mi_DepostSymbolsClick);
  b.Method("mi_EditPostClick", &F::mi_EditPostClick);
  b.Method("mi_EditDepostClick", &F::mi_EditDepostClick);
  b.Method("mi_EditTCClick", &F::mi_EditTCClick);
})
VIVUR_DEFINE_CLASS(TWSysPrgsDlgFrame, TWPrgListDlgFrame, nullptr, [](TClassBuilder<TWSysPrgsDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TWSysPrgsPrnTmpl, TWPrgListPrnTmpl, nullptr, [](TClassBuilder<TWSysPrgsPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWSysPrgDelDlg, TForm, nullptr, [](TClassBuilder<TWSysPrgDelDlg>&) {})

// The month stands for the code; the post program is the list's program.
const TWPrgListDef WSysPrgsListDef = {"sp_Key",
                                      "sp_Month",
                                      "sp_Note",
                                      "sp_PostInserter",
                                      821,
                                      822,
                                      0,
                                      1004,
                                      WSysPrgRequests::DeleteFacility,
                                      WSysPrgRequests::NewFacility,
                                      0,
                                      WSysPrgRequests::OthersPartsFacility,
                                      "روشهاي محاسبه دستمزد",
                                      SWSysPrgDelConfirm,
                                      "چاپ فهرست روشهاي محاسبه حقوق",
                                      "ویرایش برنامهها یا جدول مقادیر ثابت",
                                      "ملاحظه فیلدها و متغیرهای بکار رفته در برنامه",
                                      [] { return WPrgsDD().dd_WSysPrgs; }};

namespace {

// The kind tells the symbols list and the program editor which of a method's two programs is
// meant, as both are found under the same method key.
constexpr int kWspPostKind = 0, kWspDepostKind = 1;

QString wsp(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& wspApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

// The columns a part's deletion empties: its sizes and its stamps.
const char* const kWspPostColumns[] = {
    "sp_PostSrcSize",       "sp_PostZexSize",        "sp_PostDateTime", "sp_PostInserter",     "sp_PostInserterName",
    "sp_PostInserterOName", "sp_PostModifyDateTime", "sp_PostModifier", "sp_PostModifierName", "sp_PostModifierOName"};
// Two of these names carry the character U+0650 after the underscore. clearParts therefore decodes
// the names as UTF-8; read as Latin-1 they would not match, and FindField would leave those
// columns uncleared without an error.
const char* const kWspDepostColumns[] = {"sp_DepostSrcSize",
                                         "sp_DepostZexSize",
                                         "sp_DepostDateTime",
                                         "sp_DepostInserter",
                                         "sp_\u0650DepostInserterName",
                                         "sp_DepostInserterOName",
                                         "sp_DepostModifyDateTime",
                                         "sp_DepostModifier",
                                         "sp_\u0650DepostModifierName",
                                         "sp_DepostModifierOName"};
// The constants table has a yes/no column in place of sizes; clearParts sets that one to false and
// empties the others.
const char* const kWspTCColumns[] = {"sp_TCExists",       "sp_TCDateTime",      "sp_TCInserter",
                                     "sp_TCInserterName", "sp_TCInserterOName", "sp_TCModifyDateTime",
                                     "sp_TCModifier",     "sp_TCModifierName",  "sp_TCModifierOName"};

}  // namespace

TWSysPrgsCDSFrame::TWSysPrgsCDSFrame() : TWPrgListCDSFrame(WSysPrgsListDef, false) {
  initWSysPrgsFormResources();
  // A new method is its month, posted at once.
  DynCDS->AfterInsert = [this](TDataSet*) {
    // newMonth_ was set just before by DynCDSBeforeInsert, which stops the insert when no month is
    // chosen, so this hook relies on that handler having run first.
    DynCDS->FieldByName(QStringLiteral("sp_Month"))->SetAsInteger(newMonth_);
    DynCDS->Post();
  };
}

// Starts from TReportCDSFrame and passes over the direct base TWPrgListCDSFrame, so a form text
// added by that base is not loaded along with this one.
QStringList TWSysPrgsCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wdefsforms/TWSysPrgsCDSFrame.dfm"));
}

TWSysPrgsCDSFrame* TWSysPrgsCDSFrame::ShowList(int key) {
  return static_cast<TWSysPrgsCDSFrame*>(ShowListOf(WSysPrgsListDef, key, [] { return Create<TWSysPrgsCDSFrame>(); }));
}

void TWSysPrgsCDSFrame::MarkForRefresh() { MarkForRefreshOf(WSysPrgsListDef); }

TWPrgListDlgFrame* TWSysPrgsCDSFrame::CreateDlgFrame() { return Create<TWSysPrgsDlgFrame>(this); }

TPrnTemplate* TWSysPrgsCDSFrame::CreatePrnTemplate() { return Create<TWSysPrgsPrnTmpl>(nullptr); }

// A program exists when its source size is above 0, the constants table when its flag is true.
// With no open data or no row the result has no parts, so callers need no check of their own
// before using it.
TWSysPrgParts TWSysPrgsCDSFrame::ExistingParts() const {
  TWSysPrgParts p;
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return p;
  p.Post = DynCDS->GetFieldInt(QStringLiteral("sp_PostSrcSize")) > 0;
  p.Depost = DynCDS->GetFieldInt(QStringLiteral("sp_DepostSrcSize")) > 0;
  // A missing or null flag counts as no table.
  TField* tc = DynCDS->FindField(QStringLiteral("sp_TCExists"));
  p.TC = tc && !tc->IsNull() && tc->AsBoolean();
  return p;
}

QString TWSysPrgsCDSFrame::CurrentMonthText() const {
  return wspApp().GetWageMonthText(DynCDS->GetFieldInt(QStringLiteral("sp_Month")));
}

void TWSysPrgsCDSFrame::ApplyParams() {
  // ExistingParts needs the sizes and the constants flag, and DynCDSBeforeDelete compares the
  // inserters with the current user. Were one of these fields left out with its hidden column,
  // those decisions would lack their data.
  TWPrgListCDSFrame::ApplyParams();
  // What the commands read, shown or not.
  if (TDataSetDef* def = DynCDS->GetDataSetDef(nullptr))
    for (const char* name :
         {"sp_PostSrcSize", "sp_DepostSrcSize", "sp_TCExists", "sp_DepostInserter", "sp_TCInserter", "sp_MonthStr"})
      def->UseFieldByName(QString::fromLatin1(name), true);
}

void TWSysPrgsCDSFrame::DoCreate() {
  TWPrgListCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // The two drop-down menus stand for the program lists' single commands.
  btn_EditPrg->SetVisible(false);
  btn_Symbols->SetVisible(false);
  // Software kind 4 is payroll, the same kind the constants editor tests. mi_EditTC is not tied to
  // it, because that editor opens read-only for a user without full use.
  const bool editable = wspApp().IsSWFullUse(4);
  btn_Copy->SetEnabled(editable);
  mi_EditPost->SetEnabled(editable);
  mi_EditDepost->SetEnabled(editable);
  // The program editor's screens install its opener; until then its
  // commands wait.
  mi_EditPost->SetVisible(bool(WPrgEditorOpener()));
  mi_EditDepost->SetVisible(bool(WPrgEditorOpener()));
}

// Runs as either menu opens, so the states fit the row current at that moment. Symbols need an
// existing program, but the constants command needs just a row: its editor can also create a
// method's first table.
void TWSysPrgsCDSFrame::updateMenus() {
  const TWSysPrgParts p = ExistingParts();
  mi_PostSymbols->SetEnabled(p.Post);
  mi_DepostSymbols->SetEnabled(p.Depost);
  const bool row = DynCDS->Active() && !DynCDS->IsEmpty();
  mi_EditTC->SetEnabled(row);
}

void TWSysPrgsCDSFrame::pm_ViewPrgPopup(TObject*) { updateMenus(); }
void TWSysPrgsCDSFrame::pm_EditPopup(TObject*) { updateMenus(); }

// ---- a month without a method ----

bool TWSysPrgsCDSFrame::askFreeMonth(const QString& caption, int& month) {
  TAccCltApp& a = wspApp();
  // Repeats until the user cancels or picks a month with no row in _WSysPrgs. The month is passed
  // by reference, so after a refusal the dialog is called with the month just refused.
  for (;;) {
    if (!TWMonthDlg::Execute(wmrAny, month, caption))
      return false;
    a.OpenReqSQL(QStringLiteral("sp_Month from _WSysPrgs where sp_Month = ?"), {month});
    const bool taken = !a.ReqCDS()->IsEmpty();
    // ReqCDS is the application's shared query dataset; the answer is kept in taken so that it can
    // be closed before the next round or the caller uses it again.
    a.ReqCDS()->Close();
    if (!taken)
      return true;
    ShowMessageDlg(wsp(WSysPrgRequests::SWSysPrgMonthTaken).replace(QStringLiteral("%s"), a.GetWageMonthText(month)),
                   mtError, MsgBtn(mbOK));
  }
}

void TWSysPrgsCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  // Calls TReportCDSFrame directly, as the edit and delete handlers below do, so the program
  // lists' own version of the handler is not run for this list.
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  wspApp().RequireRight(WSysPrgRequests::NewFacility);
  int month = 0;
  // Abort ends the insert before a row is made, so a cancelled month question leaves the list as
  // it was.
  if (!askFreeMonth(wsp(SWSysPrgMonthCaption), month))
    Abort();
  newMonth_ = month;
}

void TWSysPrgsCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  // The note is written with full use of payroll; the parts have editors.
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
}

void TWSysPrgsCDSFrame::btn_CopyClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  // Read before the month question, so the source is the row the command was given on.
  const int src = DynCDS->GetFieldInt(QStringLiteral("sp_Month"));
  int month = 0;
  if (!askFreeMonth(wsp(SWSysPrgCopyMonthCaption), month))
    return;
  TAccCltApp& a = wspApp();
  auto doc = a.CreateRequestDoc();
  TDOMNode root = doc->documentElement();
  root.setAttribute(QStringLiteral("SrcMonth"), src);
  root.setAttribute(QStringLiteral("DstMonth"), month);
  a.SendRequest(WSysPrgRequests::CopyReqNo, *doc);
  // The copy exists on the server alone until the list is read again.
  RefreshData(false);
}

// ---- deletion ----

void TWSysPrgsCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  // There are three ways through. A method without parts is confirmed and returns, letting the
  // dataset delete the row. The same happens when the whole method is chosen. When just parts go,
  // the server empties them by request and the closing Abort keeps the row.
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  TAccCltApp& a = wspApp();
  a.RequireRight(WSysPrgRequests::DeleteFacility);
  const TWSysPrgParts existing = ExistingParts();
  if (!existing.Any()) {
    if (ShowMessageDlg(wsp(SWSysPrgDelConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      Abort();
    return;
  }
  const QString monthText = CurrentMonthText();
  TWSysPrgParts chosen;
  bool whole = false;
  if (!TWSysPrgDelDlg::Execute(monthText, existing, chosen, whole))
    Abort();
  // Another user's part needs its facility, asked once.
  const int me = a.GetUserNum();
  // A part that is not chosen, or has no recorded inserter, counts as creator 0 and asks no right.
  // For user 7, a chosen part inserted by 7 gives false and one inserted by 9 gives true.
  auto othersPart = [&](bool on, const char* inserter) {
    const int creator = on ? DynCDS->GetFieldInt(QString::fromLatin1(inserter)) : 0;
    return creator > 0 && creator != me;
  };
  if (othersPart(chosen.Post, "sp_PostInserter") || othersPart(chosen.Depost, "sp_DepostInserter") ||
      othersPart(chosen.TC, "sp_TCInserter"))
    a.RequireRight(WSysPrgRequests::OthersPartsFacility);
  QString lines;
  if (chosen.Post)
    lines += wsp("برنامه ثبت حقوق") + QLatin1Char('\r');
  if (chosen.Depost)
    lines += wsp("برنامه حذف حقوق") + QLatin1Char('\r');
  if (chosen.TC)
    lines += wsp("جدول مقادير ثابت") + QLatin1Char('\r');
  // The two-argument arg fills %1 and %2 in one pass, so a percent sign in the month text can't be
  // taken for the second place.
  const QString question = wsp(SWSysPrgPartsDelConfirm).arg(monthText, lines);
  if (ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  // Returning without Abort lets the pending row deletion go on, which takes the parts with it.
  if (whole)
    return;
  auto doc = a.CreateRequestDoc();
  TDOMNode root = doc->documentElement();
  root.setAttribute(QStringLiteral("Key"), DynCDS->GetFieldInt(QStringLiteral("sp_Key")));
  root.setAttribute(QStringLiteral("Post"), chosen.Post);
  root.setAttribute(QStringLiteral("Depost"), chosen.Depost);
  root.setAttribute(QStringLiteral("TC"), chosen.TC);
  a.SendRequest(WSysPrgRequests::DeletePartsReqNo, *doc);
  // Comes after the request, so an exception from SendRequest leaves the row showing its parts.
  clearParts(chosen);
  // This Abort is the normal end of a partial deletion: without it the dataset would go on to
  // delete the row.
  Abort();
}

void TWSysPrgsCDSFrame::clearParts(const TWSysPrgParts& parts) {
  TDynamicCDS& ds = *DynCDS;
  // The server has emptied the parts: the list only shows it, with no
  // change of its own to send (the change log is off while it does).
  const bool logging = ds.LogChanges();
  const bool readOnly = ds.ReadOnly;
  // Both switches come before Edit: a read-only dataset would refuse it, and a logged edit would
  // later be sent as a change of the user's.
  ds.ReadOnly = false;
  ds.SetLogChanges(false);
  struct Restore {
    TDynamicCDS& ds;
    bool logging, readOnly;
    ~Restore() {
      // Still editing here means that something threw before Post. The half-cleared row is
      // cancelled first, while logging is off, and then the saved settings return.
      if (ds.State() != TDataSetState::dsBrowse)
        ds.Cancel();
      ds.SetLogChanges(logging);
      ds.ReadOnly = readOnly;
    }
  } restore{ds, logging, readOnly};
  ds.Edit();
  auto clear = [&](const char* const* names, size_t n) {
    for (size_t i = 0; i < n; ++i)
      if (TField* f = ds.FindField(QString::fromUtf8(names[i]))) {
        // A field can be read-only in its own right, so its flag is lifted for the one write and
        // put back.
        const bool fieldReadOnly = f->ReadOnly;
        f->ReadOnly = false;
        if (f->DataType() == TFieldType::ftBoolean)
          f->SetAsBoolean(false);
        else
          f->Clear();
        f->ReadOnly = fieldReadOnly;
      }
  };
  if (parts.Post)
    clear(kWspPostColumns, std::size(kWspPostColumns));
  if (parts.Depost)
    clear(kWspDepostColumns, std::size(kWspDepostColumns));
  if (parts.TC)
    clear(kWspTCColumns, std::size(kWspTCColumns));
  // Must run before restore goes out of scope, as its destructor would cancel an edit still open.
  ds.Post();
}

// ---- the view and edit menus ----

void TWSysPrgsCDSFrame::mi_PostSymbolsClick(TObject*) {
  // Tested again at the click, since the item's state dates from the last time the menu opened.
  if (ExistingParts().Post)
    TWSymbolsCDSFrame::ShowSymbols(kWspPostKind, CurrentKey());
}

void TWSysPrgsCDSFrame::mi_DepostSymbolsClick(TObject*) {
  if (ExistingParts().Depost)
    TWSymbolsCDSFrame::ShowSymbols(kWspDepostKind, CurrentKey());
}

void TWSysPrgsCDSFrame::mi_EditPostClick(TObject*) {
  // The opener is a function installed from elsewhere and may be empty; calling an empty one would
  // throw.
  if (CurrentKey() > 0 && WPrgEditorOpener())
    WPrgEditorOpener()(kWspPostKind, CurrentKey(), false);
}

void TWSysPrgsCDSFrame::mi_EditDepostClick(TObject*) {
  if (CurrentKey() > 0 && WPrgEditorOpener())
    WPrgEditorOpener()(kWspDepostKind, CurrentKey(), false);
}

void TWSysPrgsCDSFrame::mi_EditTCClick(TObject*) {
  // The last argument is the number of a constant to go to; 0 leaves the editor on its first row.
  if (CurrentKey() > 0)
    TWTCCDSFrame::ShowTable(CurrentKey(), DynCDS->GetFieldInt(QStringLiteral("sp_Month")), 0);
}

// ---- the dialog of one method ----

QStringList TWSysPrgsDlgFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wdefsforms/TWSysPrgsDlgFrame.dfm"));
}

// The dialog works on a list's dataset, so without an open list it is given a fresh one.
TWSysPrgsDlgFrame* TWSysPrgsDlgFrame::CreateForDefinitions() {
  return OnOwnList<TWSysPrgsDlgFrame>(new TWSysPrgsCDSFrame());
}

// ---- the deletion dialog ----

TWSysPrgDelDlg::TWSysPrgDelDlg(TComponent* owner) : TForm(owner) {}

void TWSysPrgDelDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetName(QStringLiteral("WSysPrgDelDlg"));
  constexpr int w = 340, h = 190;
  SetDialogFrame(this, w, h);
  cb_Post = PlaceCaptioned<TCheckBox>(this, this, "cb_Post", "برنامه ثبت حقوق حذف شود", 20, 12, 300);
  cb_Depost = PlaceCaptioned<TCheckBox>(this, this, "cb_Depost", "برنامه حذف حقوق حذف شود", 20, 40, 300);
  cb_TC = PlaceCaptioned<TCheckBox>(this, this, "cb_TC", "جدول مقادیر ثابت حذف شود", 20, 68, 300);
  cb_All = PlaceCaptioned<TCheckBox>(this, this, "cb_All", "روش محاسبه حقوق حذف شود", 20, 108, 300);
  // cb_All gets no handler. The user may untick it while the parts stay ticked, and then the parts
  // are emptied but the month's row is kept.
  for (TCheckBox* c : {cb_Post, cb_Depost, cb_TC})
    c->OnClick = [this](TObject* s) { PartClick(s); };
  AddOkCancel(this, w, h, btn_Ok, btn_Cancel);
  OnCloseQuery = [this](TObject*, bool& canClose) { FormCloseQuery(canClose); };
}

void TWSysPrgDelDlg::Setup(const QString& monthText, const TWSysPrgParts& existing) {
  SetCaption(wsp("حذف روش محاسبه حقوق %1").arg(monthText));
  // Setting a box can fire its OnClick. The flag keeps PartClick from judging boxes that are half
  // set; it is called once by hand when the three are ready.
  updating_ = true;
  for (auto [box, on] :
       {std::pair{cb_Post, existing.Post}, std::pair{cb_Depost, existing.Depost}, std::pair{cb_TC, existing.TC}}) {
    box->SetEnabled(on);
    box->SetChecked(on);
  }
  updating_ = false;
  PartClick(nullptr);
}

// Disabled boxes, the parts that don't exist, are passed over. With a post program and a constants
// table, both ticked, cb_All is enabled and ticked; unticking the table disables and clears it,
// and ticking the table again ticks cb_All too.
void TWSysPrgDelDlg::PartClick(TObject*) {
  if (updating_)
    return;
  bool all = true;
  for (TCheckBox* c : {cb_Post, cb_Depost, cb_TC})
    if (c->Enabled() && !c->Checked())
      all = false;
  cb_All->SetEnabled(all);
  cb_All->SetChecked(all);
}

TWSysPrgParts TWSysPrgDelDlg::Chosen() const {
  TWSysPrgParts p;
  p.Post = cb_Post->Enabled() && cb_Post->Checked();
  p.Depost = cb_Depost->Enabled() && cb_Depost->Checked();
  p.TC = cb_TC->Enabled() && cb_TC->Checked();
  return p;
}

// An enabled cb_All implies that each existing part is ticked, so a whole deletion comes with the
// full set from Chosen, which the caller uses for its rights and its question.
bool TWSysPrgDelDlg::WholeMethod() const { return cb_All->Enabled() && cb_All->Checked(); }

void TWSysPrgDelDlg::FormCloseQuery(bool& canClose) {
  // Looking at the parts is enough: with an existing part unticked cb_All is disabled, so it can't
  // be the sole choice.
  if (ModalResult() != mrOk || Chosen().Any())
    return;
  canClose = false;
  ShowMessageDlg(wsp(SWSysPrgNothingToDelete), mtError, MsgBtn(mbOK));
}

bool TWSysPrgDelDlg::Execute(const QString& monthText, const TWSysPrgParts& existing, TWSysPrgParts& chosen,
                             bool& whole) {
  return RunDialog<TWSysPrgDelDlg>([&](TWSysPrgDelDlg* d) { d->Setup(monthText, existing); },
                                   [&](TWSysPrgDelDlg* d) {
                                     chosen = d->Chosen();
                                     whole = d->WholeMethod();
                                   });
}
