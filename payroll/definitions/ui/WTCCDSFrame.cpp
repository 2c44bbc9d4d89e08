/*
 * Edits the constants table of one calculation method, which the server keeps as a single XML
 * text. LoadConstants parses that text into rows of a local dataset, the user changes them there,
 * and Save rebuilds the text from the rows and sends it whole. The dataset's change log has a
 * second role: while WtcLoading has it off, the insert, edit and delete handlers take the rows for
 * loaded ones and skip rights, numbering and questions. ShowTable reuses an open editor of the
 * same method through liveEditors. The print template fills a dataset of its own with
 * LoadConstants.
 */
#include "payroll/definitions/ui/WTCCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/WSysPrgRequests.h"
#include "payroll/definitions/ui/WSysPrgsCDSFrame.h"
#include "payroll/language/WConsts.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/BandReport.h"
#include "ui/framework/CodeListFrames.h"
#include "ui/framework/ParentForm.h"

#include <algorithm>
#include <vector>

static void initWTCFormResources() { Q_INIT_RESOURCE(wdefsforms); }

VIVUR_DEFINE_CLASS(TWTCCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TWTCCDSFrame>& b) {
  using F = TWTCCDSFrame;
  b.MemberField("dbg_List", &F::dbg_List);
  b.MemberField("btn_Save", &F::btn_Save);
  b.Method("btn_SaveClick", &F::btn_SaveClick);
})
VIVUR_DEFINE_CLASS(TWTCDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TWTCDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TWTCPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TWTCPrnTmpl>&) {})

namespace {

// The payroll's software kind: its full use edits the table.
constexpr int kWTCSW = 4;

QString wtc(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& wtcApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

// The value column of each type of constant.
const std::pair<int, const char*> kWtcValueColumns[] = {{4, "tc_DataFloat"},     {5, "tc_DataInteger"},
                                                        {10, "tc_DataDate"},     {11, "tc_DataTime"},
                                                        {12, "tc_DataDateTime"}, {13, "tc_DataDuration"}};

// Type 5 gives tc_DataInteger; a type outside the table gives null, which each caller has to test
// before using the name.
const char* wtcValueColumn(int type) {
  for (const auto& [t, column] : kWtcValueColumns)
    if (t == type)
      return column;
  return nullptr;
}

// Holds plain pointers without owning them: the constructor adds an editor and the destructor
// removes it, so an entry lasts as long as its frame.
std::vector<TWTCCDSFrame*>& liveEditors() {
  static std::vector<TWTCCDSFrame*> editors;
  return editors;
}

std::unique_ptr<TReportParams> wtcParams() {
  TWPrgsDD_DM& dm = WPrgsDD();
  return std::make_unique<TReportParams>(dm.dd_WTC, WTCFormKind, 0, false, nullptr);
}

// While the table is loaded: no change logged, no control told, writable.
struct WtcLoading {
  TDynamicCDS* ds;
  bool logging, readOnly;
  explicit WtcLoading(TDynamicCDS* d) : ds(d), logging(d->LogChanges()), readOnly(d->ReadOnly) {
    // Controls are disabled first and enabled last, so they don't follow the dataset through the
    // switches or the load. As the destructor does the undoing, an exception during the load
    // restores the settings too.
    ds->DisableControls();
    ds->SetLogChanges(false);
    ds->ReadOnly = false;
  }
  ~WtcLoading() {
    ds->SetLogChanges(logging);
    ds->ReadOnly = readOnly;
    ds->EnableControls();
  }
};

}  // namespace

// ---- the editor ----

TWTCCDSFrame::TWTCCDSFrame(int key, int month) : TReportCDSFrame(wtcParams()), Key(key), Month(month) {
  initWTCFormResources();
  // A local dataset: no provider reads or writes it.
  DynCDS->ProviderName.clear();
  DynCDS->AutoApply = false;
  MstSearchField = QStringLiteral("tc_Name");
  MonthText = wtcApp().GetWageMonthText(month);
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->BeforePost = [this](TDataSet* ds) { DynCDSBeforePost(ds); };
  // Has to stay last: if the constructor threw after this line, the destructor would not run and
  // the list would keep a dead pointer.
  liveEditors().push_back(this);
}

TWTCCDSFrame::~TWTCCDSFrame() {
  auto& editors = liveEditors();
  editors.erase(std::remove(editors.begin(), editors.end(), this), editors.end());
}

QStringList TWTCCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wdefsforms/TWTCCDSFrame.dfm"));
}

void TWTCCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  showCaption();
}

void TWTCCDSFrame::showCaption() { SetCaption(QStringLiteral("%1 (%2)").arg(wtc(SWTCTitle), MonthText)); }

// Id 101 is the month text; other ids give an invalid QVariant.
QVariant TWTCCDSFrame::GetVirtualValue(int id) const { return id == 101 ? QVariant(MonthText) : QVariant(); }

void TWTCCDSFrame::ApplyParams() {
  MonthText = wtcApp().GetWageMonthText(Month);
  showCaption();
}

void TWTCCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // The stored form's caption gives way to the method's month.
  showCaption();
  editable_ = wtcApp().IsSWFullUse(kWTCSW);
  // OpenData can still fill a read-only table, because WtcLoading lifts the flag for the load and
  // then puts this value back.
  DynCDS->ReadOnly = !editable_;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete, btn_Save})
    b->SetEnabled(editable_);
  btn_GridEdit->SetDown(editable_);
  // The table is saved whole by its own command.
  for (TToolButton* b : {btn_ApplyUpdates, btn_CancelUpdates, btn_Options, sep_Options})
    if (b)
      b->SetVisible(false);
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  // Made after the editor's own setup and not for a design instance, which is why
  // btn_EditByDlgClick tests DlgFrame for null.
  DlgFrame = Create<TWTCDlgFrame>(this);
  dbg_List->OnDblClick = [this](TObject* s) { btn_EditByDlgClick(s); };
}

void TWTCCDSFrame::OpenData() {
  TReportCDSFrame::OpenData();
  // The base opens the dataset first, as rows can't be appended to a closed one. Creator keeps the
  // user who inserted the table; 0 means that the method has none yet, which Save and
  // requireRowRight both depend on.
  Creator = LoadConstants(DynCDS.get(), Key, Month);
  DynCDS->SetIndexFieldNames(QStringLiteral("tc_Num"));
  DynCDS->First();
}

// Static because the editor and the print template both fill their datasets with it. It replaces
// the rows of dataSet and returns the inserter's user number; a key with no row throws, naming the
// month.
int TWTCCDSFrame::LoadConstants(TDynamicCDS* dataSet, int key, int month) {
  TAccCltApp& a = wtcApp();
  a.OpenReqSQL(QStringLiteral("sp_TC, sp_TCInserter from _WSysPrgs where sp_Key = ?"), {key});
  TOrvaCDS* q = a.ReqCDS();
  if (q->IsEmpty()) {
    q->Close();
    throw Exception(wtc(SWTCSysPrgNotFound).replace(QStringLiteral("%s"), a.GetWageMonthText(month)));
  }
  const QString text = q->GetFieldStr(QStringLiteral("sp_TC"));
  const int creator = q->GetFieldInt(QStringLiteral("sp_TCInserter"));
  // The text and the inserter are copied out before the shared query dataset is closed for its
  // next user.
  q->Close();
  TWConsts consts;
  // Parsed before the dataset is emptied, so a parser exception leaves the earlier rows standing.
  consts.LoadFromXMLText(text);

  WtcLoading loading(dataSet);
  dataSet->EmptyDataSet();
  for (int i = 0; i < consts.Count(); ++i) {
    const TWConst* c = consts.Items(i);
    dataSet->Append();
    try {
      dataSet->FieldByName(QStringLiteral("tc_Num"))->SetAsInteger(c->Num);
      dataSet->FieldByName(QStringLiteral("tc_Name"))->SetAsString(c->Name);
      dataSet->FieldByName(QStringLiteral("tc_DataType"))->SetAsInteger(c->Type);
      if (const char* column = wtcValueColumn(c->Type)) {
        TField* f = dataSet->FieldByName(QString::fromLatin1(column));
        // Integers travel in Val_I and the other types in Val_D, dates and times included: a
        // constant of type 10 goes into tc_DataDate as a float. Save splits them the same way.
        if (c->Type == 5)
          f->SetAsInteger(c->Val_I);
        else
          f->SetAsFloat(c->Val_D);
      }
      // In the editor this fires DynCDSBeforePost, which unlike the insert handler does not step
      // aside while loading, so stored constants pass the same checks as typed ones.
      dataSet->Post();
    } catch (...) {
      // Takes the dataset out of insert state before WtcLoading restores the flags.
      dataSet->Cancel();
      throw;
    }
  }
  return creator;
}

// ---- rights ----

void TWTCCDSFrame::requireRowRight(int facility) {
  TAccCltApp& a = wtcApp();
  a.RequireRight(facility);
  a.RequireIndependentUser(facility);
  // Creator belongs to the table, not to the row. For user 15, a table inserted by 12 needs the
  // extra right; one inserted by 15, or a new one with creator 0, does not.
  if (Creator > 0 && Creator != a.GetUserNum())
    a.RequireRight(WSysPrgRequests::TCOthersFacility);
}

void TWTCCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  // The table's own rows, appended while it loads, ask nothing.
  if (DynCDS->LogChanges())
    requireRowRight(WSysPrgRequests::TCAddFacility);
}

void TWTCCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  if (DynCDS->LogChanges())
    requireRowRight(WSysPrgRequests::TCChangeFacility);
}

void TWTCCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  if (!DynCDS->LogChanges())
    return;
  // The right comes before the question, so a user who lacks it is not asked to confirm.
  requireRowRight(WSysPrgRequests::TCRemoveFacility);
  if (ShowMessageDlg(wtc(SWTCDeleteConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

void TWTCCDSFrame::DynCDSAfterInsert(TDataSet*) {
  if (!DynCDS->LogChanges())
    return;
  DynCDS->FieldByName(QStringLiteral("tc_Num"))->SetAsInteger(DynCDS->GetNextFieldNum(QStringLiteral("tc_Num")));
  // The number filled in here should not count as the user's edit, so a new row that was left
  // untouched can be dropped instead of posted.
  DynCDS->ClearModified();
}

void TWTCCDSFrame::DynCDSBeforePost(TDataSet*) {
  TDynamicCDS& ds = *DynCDS;
  auto required = [&](const QString& name) {
    TField* f = ds.FieldByName(name);
    // Text made of blanks is treated as missing, just like null.
    if (!f->IsNull() && !(f->DataType() == TFieldType::ftWideString && f->AsString().trimmed().isEmpty()))
      return;
    // The message names the field by its description in the data dictionary, or by its column name
    // if it has none there.
    TDDField* def = WPrgsDD().dsd_WTC->FindField(name);
    const QString caption = def ? def->Desc : name;
    throw Exception(wtc(SWTCFieldRequired).replace(QStringLiteral("%s"), caption));
  };
  for (const char* name : {"tc_Num", "tc_Name", "tc_DataType"})
    required(QString::fromLatin1(name));
  const int type = ds.FieldByName(QStringLiteral("tc_DataType"))->AsInteger();
  const char* column = wtcValueColumn(type);
  if (!column)
    return;
  // When a constant changes from type 4 to 5, tc_DataInteger must be filled here and the loop
  // below then empties tc_DataFloat. The check comes first, so a refused post keeps the old value.
  required(QString::fromLatin1(column));
  // Only the type's own column keeps a value.
  for (const auto& [t, other] : kWtcValueColumns)
    if (t != type)
      if (TField* f = ds.FindField(QString::fromLatin1(other)); f && !f->IsNull())
        f->Clear();
}

// ---- saving ----

bool TWTCCDSFrame::HasChanges() const { return DynCDS->Active() && DynCDS->ChangeCount() > 0; }

void TWTCCDSFrame::Save() {
  TDynamicCDS& ds = *DynCDS;
  // Settles a row still being typed, with the checks of DynCDSBeforePost, so that HasChanges
  // counts it.
  ds.CheckBrowseMode();
  TAccCltApp& a = wtcApp();
  if (!HasChanges() || !a.IsIndependentUser())
    return;
  TWConsts consts;
  {
    ds.DisableControls();
    // The walk moves the cursor, so the place is remembered. restoreIndex is declared after
    // restore and so destroyed before it: the index returns first, then the cursor, and the
    // controls wake last.
    const TBookmark at = ds.GetBookmark();
    struct Restore {
      TDynamicCDS& ds;
      TBookmark at;
      ~Restore() {
        ds.GotoBookmark(at);
        ds.EnableControls();
      }
    } restore{ds, at};
    // Walked in number order: equal numbers stand side by side.
    const QString index = ds.IndexFieldNames();
    ds.SetIndexFieldNames(QStringLiteral("tc_Num"));
    struct RestoreIndex {
      TDynamicCDS& ds;
      QString index;
      ~RestoreIndex() { ds.SetIndexFieldNames(index); }
    } restoreIndex{ds, index};
    int previous = 0;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      const int num = ds.GetFieldInt(QStringLiteral("tc_Num"));
      // In this order one look back finds a repeat: numbers 3, 4, 4 stop at the second 4. The
      // exception comes before the request, so nothing is sent and the edits stay pending.
      if (num == previous)
        throw Exception(wtc(WSysPrgRequests::SWTCNumRepeated));
      previous = num;
      const int type = ds.GetFieldInt(QStringLiteral("tc_DataType"));
      const char* column = wtcValueColumn(type);
      if (!column)
        continue;
      TField* value = ds.FieldByName(QString::fromLatin1(column));
      consts.Add(std::make_unique<TWConst>(num, ds.GetFieldStr(QStringLiteral("tc_Name")), type,
                                           type == 5 ? 0.0 : value->AsFloat(), type == 5 ? value->AsInteger() : 0));
    }
  }
  // The block above has ended, so the cursor, index and controls are back in place before the
  // request goes out.
  QString text;
  consts.SaveToXMLText(text);
  auto doc = a.CreateRequestDoc();
  TDOMNode root = doc->documentElement();
  root.setAttribute(QStringLiteral("Key"), Key);
  root.setAttribute(QStringLiteral("TC"), text);
  // Tells the server whether this is the method's first table or replaces one.
  root.setAttribute(QStringLiteral("NewTC"), Creator == 0);
  a.SendRequest(WSysPrgRequests::SaveTCReqNo, *doc);
  // Only a table the server took stops counting as pending: a refused
  // save keeps the edits for another try.
  ds.MergeChangeLog();
  // After a first save the user becomes the table's creator here as well, so the next save sends
  // NewTC as false and further edits don't ask for the right to others' tables.
  if (Creator == 0)
    Creator = a.GetUserNum();
  // The methods list shows whether a table exists and who changed it, so its rows are now out of
  // date.
  TWSysPrgsCDSFrame::MarkForRefresh();
}

void TWTCCDSFrame::btn_SaveClick(TObject*) { Save(); }

bool TWTCCDSFrame::CanClose() {
  if (DynCDS->Active()) {
    // Settles an open row first, so that an edit not yet posted is also asked about.
    DynCDS->CheckBrowseMode();
    if (editable_ && btn_Save->Enabled() && HasChanges()) {
      switch (ShowMessageDlg(wtc(SWTCCloseQuestion), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel))) {
        // If Save throws, the exception leaves CanClose without a true answer and the changes are
        // still in the dataset.
        case mrYes: Save(); break;
        case mrNo: break;
        default: return false;
      }
    }
  }
  // The table is no provider's: nothing for the list's own question.
  return TBaseCDSFrame::CanClose();
}

bool TWTCCDSFrame::IsSameFrame(TFrameClass frameClass, const QVariant& params) const {
  // The key alone tells editors apart; the month follows from the method and isn't compared.
  return ClassInfo() == frameClass && params.toInt() == Key;
}

void TWTCCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  constexpr quint16 kF2 = 113;
  // Other bits of the shift state, such as mouse buttons, are masked out and don't matter.
  const bool plain = (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == 0;
  if (key == kF2 && plain) {
    if (btn_Save->Enabled())
      Save();
    // F2 is consumed even when saving is disabled, so it goes no further.
    key = 0;
    return;
  }
  const bool browsing = DynCDS->State() == TDataSetState::dsBrowse;
  if (key == 13 && (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (1u << ssShift)) {
    if (ClickBarButton(tb_Master, btn_EditByDlg))
      key = 0;
    return;
  }
  // Insert adds a constant just while browsing; with a row being edited the key passes to the base
  // frame.
  if (key == 45 && plain && browsing) {
    if (ClickBarButton(tb_Master, btn_Insert))
      key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

void TWTCCDSFrame::btn_EditByDlgClick(TObject*) {
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

// ---- print ----

TPrnTemplate* TWTCCDSFrame::CreatePrnTemplate() { return Create<TWTCPrnTmpl>(nullptr, Month, Key); }

TZpdPrintDlg* TWTCCDSFrame::CreatePrnDlg() {
  auto* dlg = Create<TZpdPrintDlg>(nullptr);
  dlg->SetText(wtc("چاپ فهرست مقادير ثابت"));
  return dlg;
}

void TWTCCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TWTCPrnTmpl*>(tmpl);
  if (!t)
    return;
  t->MonthText = MonthText;
  // The stored order clause matches the index that OpenData of the template sets on the loaded
  // rows.
  if (t->DynCDS)
    if (TDataSetDef* dsd = t->DynCDS->GetDataSetDef())
      dsd->OrderByClause = QStringLiteral("tc_Num");
  if (t->Report) {
    t->Report->PreviewStandalone = false;
    t->Report->PreviewParentFrame = this;
  }
}

// ---- entry point ----

TWTCCDSFrame* TWTCCDSFrame::ShowTable(int key, int month, int num) {
  // Checked ahead of the search, so an editor already open is no way round the right.
  wtcApp().RequireRight(WTCViewFacility);
  TWTCCDSFrame* f = nullptr;
  // An editor whose data is closed, such as the one made for definitions with key 0, is not
  // reused.
  for (TWTCCDSFrame* e : liveEditors())
    if (e->Key == key && e->DynCDS->Active())
      f = e;
  if (f) {
    if (f->ParentForm)
      f->ParentForm->ShowFrame(f);
  } else {
    f = Create<TWTCCDSFrame>(key, month);
    try {
      f->RunReport(false, false);
    } catch (...) {
      // Freeing the frame also takes it out of liveEditors, so a failed load isn't found by the
      // next call.
      f->Free();
      throw;
    }
  }
  if (num > 0)
    f->DynCDS->Locate(QStringLiteral("tc_Num"), num);
  return f;
}

// ---- the dialog of one constant ----

namespace {

// Gives 0 without an application or settings, where wtcApp would throw, so the dialog can be
// constructed in that state as far as this number goes.
int wtcDlgForm() {
  TAccCltApp* a = AccCltApp();
  return a && a->Settings ? a->Settings->GetFormDefNum(WTCDlgFormKind) : 0;
}

}  // namespace

TWTCDlgFrame::TWTCDlgFrame(TWTCCDSFrame* editor)
    : TMstDlgFrame(editor, editor->ZfdCDS, wtcDlgForm(), nullptr, nullptr, -1), editor_(editor) {
  initWTCFormResources();
}

QStringList TWTCDlgFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wdefsforms/TWTCDlgFrame.dfm"));
}

void TWTCDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  FloatAsDialog();
  KeepInsertDeleteOnly(*this);
  // The same test as in the editor's DoCreate, so the dialog offers insert and delete under the
  // same condition.
  const bool editable = wtcApp().IsSWFullUse(kWTCSW);
  btn_Insert->SetEnabled(editable);
  btn_Delete->SetEnabled(editable);
}

TWTCDlgFrame* TWTCDlgFrame::CreateForDefinitions() { return OnOwnList<TWTCDlgFrame>(new TWTCCDSFrame(0, 0)); }

// ---- the print ----

namespace {

int wtcPrintForm() {
  TAccCltApp& a = wtcApp();
  return a.Settings ? a.Settings->GetMDDefNum(WTCFormKind) : 0;
}

TDataDef* wtcPrintDataDef() {
  // Evaluated as an argument of the base constructor, so a user without the right is stopped
  // before the template is built.
  wtcApp().RequireRight(WTCViewFacility);
  return WPrgsDD().dd_WTC;
}

}  // namespace

TWTCPrnTmpl::TWTCPrnTmpl(TComponent* owner, int month, int key)
    : TSimpleTemplate(owner, true, WTCFormKind, wtcPrintForm(), wtcApp().SingleMDCDS(), wtcApp().SingleZpdCDS(),
                      static_cast<IAppServer*>(wtcApp().DCOMConn()), wtcPrintDataDef()),
      Month(month),
      Key(key),
      MonthText(wtcApp().GetWageMonthText(month)) {
  // As in the editor, no provider supplies the rows; OpenData fills them from the method's XML
  // text.
  DynCDS->ProviderName.clear();
}

TWTCPrnTmpl::TWTCPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : WPrgsDD().dd_WTC) {}

void TWTCPrnTmpl::OpenData(bool inThread) {
  TSimpleTemplate::OpenData(inThread);
  // Reads the table stored on the server, so edits not yet saved in an open editor don't appear in
  // the print. The returned creator has no use here.
  TWTCCDSFrame::LoadConstants(DynCDS.get(), Key, Month);
  DynCDS->SetIndexFieldNames(QStringLiteral("tc_Num"));
  DynCDS->First();
}
