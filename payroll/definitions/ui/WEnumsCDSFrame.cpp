/*
 * Shows, edits, prints and exports the members held in _WEnums, as a rule those of one group.
 * TWEnumParams is what the parts share: it keeps the group, filter, sort and form numbers and
 * turns them into where and order texts. The parameter dialog fills the list's copy, and
 * ApplyParams puts it on the list's dataset definition. A print gets a copy of its own, which must
 * be applied again after each change. The spreadsheet export has no list to copy from and finds
 * its group in a table's comment. Opening and applied updates also refresh the group's members
 * held in WEnumsDD_DM.
 */
#include "payroll/definitions/ui/WEnumsCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/sheet/XlsxEditor.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "ui/framework/CodeListFrames.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/XLExport.h"
#include "ui/framework/ZpdPrintDlg.h"

// Stands outside the unnamed namespace because Q_INIT_RESOURCE can't be used inside one. The list
// and its row dialog both call it in their constructors, so that DfmResources can read the form
// texts.
static void initWEnumsFormResources() { Q_INIT_RESOURCE(wdefsforms); }

VIVUR_DEFINE_CLASS(TWEnumsCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TWEnumsCDSFrame>& b) {
  b.MemberField("dbg_List", &TWEnumsCDSFrame::dbg_List);
  b.Method("btn_EditByDlgClick", &TWEnumsCDSFrame::btn_EditByDlgClick);
})
VIVUR_DEFINE_CLASS(TWEnumsContentFrame, TFrame, nullptr, [](TClassBuilder<TWEnumsContentFrame>&) {})
VIVUR_DEFINE_CLASS(TWEnumsDlg, TReportDlg, nullptr, [](TClassBuilder<TWEnumsDlg>&) {})
VIVUR_DEFINE_CLASS(TWEnumsDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TWEnumsDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TWEnumsPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TWEnumsPrnTmpl>&) {})

namespace {

constexpr int kWenPayroll = 4;
// kWenView is asked for opening a list and, together with kWenPrint, for printing and exporting;
// the other three are asked row by row when one is deleted, inserted or edited.
constexpr int kWenView = 895, kWenDelete = 896, kWenNew = 897, kWenEdit = 898, kWenPrint = 973;

QString wen(const char* s) { return QString::fromUtf8(s); }

// Raises rather than returning null, so the callers use the result untested.
TAccCltApp& wenListApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

TDataDef* wenDataDef() { return WEnumsDD().dd_WEnums; }

int wenSetting(int kind, bool print) {
  // Unlike wenListApp this doesn't raise: without an application or its settings the form number
  // is 0, and parameters can still be made.
  TAccCltApp* a = AccCltApp();
  if (!a || !a->Settings)
    return 0;
  return print ? a->Settings->GetMDDefNum(kind) : a->Settings->GetFormDefNum(kind);
}

int wenComboObject(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  // The combos keep a number in the item's object pointer, not an address; -1 stands for no
  // selected item.
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

void wenRefreshGroup(int group) {
  // Tests the global itself instead of calling WEnumsDD(), so a dataset event that comes while
  // there is no data module, or no chosen group, does nothing.
  if (WEnumsDD_DM && group > 0)
    WEnumsDD_DM->RefreshGroupEnums(group);
}

}  // namespace

// ---- the parameters ----

TWEnumParams::TWEnumParams() : TReportParams(wenDataDef(), WEnumsListKind, 0, false, nullptr) {
  // Owns the filter and sort definitions; the destructor frees them by freeing this one component.
  holder_ = Create<TComponent>(nullptr);
  FilterDef = Create<TFilterDef>(holder_);
  FilterDef->Kind = WEnumsFilterKind;
  SortDef = Create<TSortDef>(holder_);
  DlgZfdNum = wenSetting(WEnumsDlgKind, false);
}

TWEnumParams::~TWEnumParams() { holder_->Free(); }

QString TWEnumParams::WhereText(TDataSetDef* dsd) const {
  // Without a dataset definition the filter is left out and the group condition stands alone.
  // GroupKey 7 adds "en_GroupKey = 7"; 0 adds nothing, so the text isn't limited to a group.
  QString where = dsd ? FilterDef->AsWhereStr(dsd, false) : QString();
  // The key is a number of ours: it is written, not bound.
  if (GroupKey > 0)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("en_GroupKey = %1").arg(GroupKey));
  return where;
}

QString TWEnumParams::OrderText(TDataSetDef* dsd) const {
  QString order = dsd ? SortDef->AsOrderStr(dsd, false, true) : QString();
  // The code comes last, after the user's own sort fields, so that rows equal in those still have
  // a settled order; without any sort the list is by code.
  AddOrderByField(order, QStringLiteral("en_Code"), false);
  return order;
}

void TWEnumParams::ApplyWhere(TDataSetDef* dsd) const { dsd->WhereClause = WhereText(dsd); }

void TWEnumParams::ApplyOrder(TDataSetDef* dsd) const { dsd->OrderByClause = OrderText(dsd); }

void TWEnumParams::LoadGroupCaptions() {
  // The captions are stored, not looked up on demand: after GroupKey changes they are stale until
  // this runs again. Both ApplyParams methods call it.
  TWEnumsDD_DM& dm = WEnumsDD();
  GroupCode = dm.GetGroupCode(GroupKey);
  GroupName = dm.GetGroupName(GroupKey);
  GroupOName = dm.GetGroupOName(GroupKey);
}

QVariant TWEnumParams::GetVirtualValue(int content) const {
  // The content numbers select the stored group captions; any other number gives an invalid
  // QVariant.
  switch (content) {
    case 1: return GroupCode;
    case 2: return GroupName;
    case 3: return GroupOName;
    default: return QVariant();
  }
}

void TWEnumParams::Assign(const TWEnumParams& s) {
  GroupKey = s.GroupKey;
  DlgZfdNum = s.DlgZfdNum;
  // Copied by content, since each parameter object frees its own definitions. The group captions
  // aren't copied; the receiver's ApplyParams loads them from GroupKey.
  FilterDef->Assign(s.FilterDef);
  SortDef->Assign(s.SortDef);
}

// ---- the list ----

TWEnumsCDSFrame::TWEnumsCDSFrame(int fixedGroup)
    : TReportCDSFrame(std::make_unique<TWEnumParams>()), fixedGroup_(fixedGroup > 0) {
  initWEnumsFormResources();
  MstSearchField = QStringLiteral("en_Name");
  if (fixedGroup_)
    EnumParams().GroupKey = fixedGroup;
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->BeforePost = [this](TDataSet* ds) { DynCDSBeforePost(ds); };
  // Both events renew the members in memory, after reading and after saving. The key is read when
  // the event comes, so a group chosen later in the parameter dialog is the one refreshed.
  DynCDS->AfterOpen = [this](TDataSet*) { wenRefreshGroup(EnumParams().GroupKey); };
  DynCDS->OrvaAfterApplyUpdates = [this](TOrvaCDS*, int, TDOMDocument&) { wenRefreshGroup(EnumParams().GroupKey); };
}

TWEnumsCDSFrame::~TWEnumsCDSFrame() = default;

QStringList TWEnumsCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wdefsforms/TWEnumsCDSFrame.dfm"));
}

void TWEnumsCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(wen(SWEnumsTitle));
}

void TWEnumsCDSFrame::ApplyParams() {
  if (!MainDSD)
    return;
  // The keys serve the commands and the row's checks whether shown or not.
  for (const char* name : {"en_Key", "en_GroupKey", "en_Code", "en_DetKey", "en_AccKey"})
    MainDSD->UseFieldByName(QString::fromLatin1(name), true);
  TWEnumParams& p = EnumParams();
  p.ApplyWhere(MainDSD);
  p.ApplyOrder(MainDSD);
  p.LoadGroupCaptions();
}

TReportDlg* TWEnumsCDSFrame::CreateReportDlg() {
  auto* dlg = Create<TWEnumsDlg>(nullptr);
  dlg->SetText(wen(SWEnumsTitle));
  return dlg;
}

void TWEnumsCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here, before the application, its rights and the row dialog are
  // needed; DlgFrame then stays null.
  if (DesignInstance)
    return;
  const TWEnumParams& p = EnumParams();
  SetCaption(p.GroupName.isEmpty()
                 ? wen(SWEnumsTitle)
                 : wen(SWEnumsTitle) + QStringLiteral(" - ") + WEnumsDD().GetGroupCaption(p.GroupKey));
  // Editing as a whole depends on the full use of the payroll: without it the dataset is read-only
  // and the insert and delete buttons are off. With it, each operation still asks for its own
  // right.
  const bool full = wenListApp().IsSWFullUse(kWenPayroll);
  btn_GridEdit->SetDown(full);
  DynCDS->ReadOnly = !full;
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  if (fixedGroup_) {
    if (btn_Filter)
      btn_Filter->SetVisible(false);
    if (sep_FilterBtn)
      sep_FilterBtn->SetVisible(false);
  }
  // Made before the loop below, which reads its buttons, and after the parameters are settled,
  // because its constructor takes DlgZfdNum from them.
  DlgFrame = Create<TWEnumsDlgFrame>(this);
  dbg_List->OnDblClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  for (TToolButton* b : {btn_Insert, btn_Delete, DlgFrame->btn_Insert, DlgFrame->btn_Delete})
    if (b)
      b->SetEnabled(full);
}

void TWEnumsCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // The keys common to the code lists come first; the base class sees just those left unhandled.
  if (!HandleCodeListKey(*this, false, nullptr, key, shift))
    TReportCDSFrame::FrameKeyDown(key, shift);
}

void TWEnumsCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  // Asked in the Before event, ahead of the new row; the edit and delete handlers ask for theirs
  // in the same way.
  wenListApp().RequireRight(kWenNew);
}

void TWEnumsCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  wenListApp().RequireRight(kWenEdit);
}

void TWEnumsCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  // The right comes before the question, so that nobody is asked to confirm a deletion that would
  // then be refused. Any answer but Yes, closing the box included, ends in Abort, which cancels
  // the deletion without an error message.
  wenListApp().RequireRight(kWenDelete);
  if (ShowMessageDlg(FormatV(QStringLiteral("تاييد حذف %s تحت مکان نما"), wen(SWEnumWord)), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

void TWEnumsCDSFrame::DynCDSAfterInsert(TDataSet*) {
  // Proposes the next code, which the user may overwrite. The group is not set here but in
  // DynCDSBeforePost.
  DynCDS->FieldByName(QStringLiteral("en_Code"))->SetAsInteger(DynCDS->GetNextFieldNum(QStringLiteral("en_Code")));
  // An untouched new row is no change.
  DynCDS->ClearModified();
}

void TWEnumsCDSFrame::DynCDSBeforePost(TDataSet*) {
  // A member always belongs to the list's group; the server keeps it there.
  TField* group = DynCDS->FieldByName(QStringLiteral("en_GroupKey"));
  // A new row always gets the group; an edited one is written only if its group differs, so an
  // unchanged key isn't assigned again.
  if (DynCDS->State() == TDataSetState::dsInsert || group->AsInteger() != EnumParams().GroupKey)
    group->SetAsInteger(EnumParams().GroupKey);
}

void TWEnumsCDSFrame::btn_EditByDlgClick(TObject*) {
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

TPrnTemplate* TWEnumsCDSFrame::CreatePrnTemplate() { return Create<TWEnumsPrnTmpl>(nullptr); }

void TWEnumsCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TWEnumsPrnTmpl*>(tmpl);
  if (!t)
    return;
  // The template works on a copy, so the print can't alter the list's parameters. The copy takes
  // effect only through ApplyParams, which therefore comes before the preview.
  t->Params->Assign(EnumParams());
  t->ApplyParams();
  PreviewOverList(t, this);
}

TZpdPrintDlg* TWEnumsCDSFrame::CreatePrnDlg() { return CreateListPrintDlg(wen(SWEnumsPrintCaption)); }

TWEnumsCDSFrame* TWEnumsCDSFrame::ShowList() {
  wenListApp().RequireRight(kWenView);
  // Group 0 means no fixed group: the frame keeps its filter button and GroupKey is left for the
  // parameter dialog to fill.
  auto* f = Create<TWEnumsCDSFrame>(0);
  RunListOrFree(f, true);
  return f;
}

TWEnumsCDSFrame* TWEnumsCDSFrame::ShowGroupMembers(int group, int key) {
  wenListApp().RequireRight(kWenView);
  auto* f = Create<TWEnumsCDSFrame>(group);
  RunListOrFree(f, false);
  // Done after the list has been run, since a row can be located only in an open dataset. A key of
  // 0 or less leaves the cursor where it is.
  if (key > 0)
    f->DynCDS->Locate(QStringLiteral("en_Key"), key);
  return f;
}

// ---- the dialog ----

void TWEnumsContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  lbl_Group = PlaceCaptioned<TLabel>(this, this, "lbl_Group", "گروه معينکننده", 360, 14, 120);
  cb_Group = PlaceControl<TComboBox>(this, this, "cb_Group", 60, 12, 290, 24);
  cb_Group->SetStyle(csDropDownList);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, this, "lbl_Zfd", "فرم نمايش فهرست", 360, 50, 120);
  cb_Zfd = PlaceControl<TComboBox>(this, this, "cb_Zfd", 60, 48, 290, 24);
  cb_Zfd->SetStyle(csDropDownList);
  lbl_DlgZfd = PlaceCaptioned<TLabel>(this, this, "lbl_DlgZfd", "فرم محاوره", 360, 86, 120);
  cb_DlgZfd = PlaceControl<TComboBox>(this, this, "cb_DlgZfd", 60, 84, 290, 24);
  cb_DlgZfd->SetStyle(csDropDownList);
}

void TWEnumsContentFrame::LoadFrom(const TWEnumParams& p, bool reportCreated) {
  WEnumsDD().FillGroupCombo(cb_Group, p.GroupKey);
  // No group chosen yet: none selected, so that OK asks for one.
  if (p.GroupKey <= 0)
    cb_Group->SetItemIndex(-1);
  TAccCltApp& a = wenListApp();
  a.FillFormDefCombo(WEnumsListKind, cb_Zfd, p.ZfdNum);
  a.FillFormDefCombo(WEnumsDlgKind, cb_DlgZfd, p.DlgZfdNum);
  // Once the report exists its forms can no longer be changed here. Check and ApplyTo both pass
  // over a disabled combo, so the form numbers in the parameters stay as they were.
  for (TControl* c : std::initializer_list<TControl*>{lbl_Zfd, cb_Zfd, lbl_DlgZfd, cb_DlgZfd})
    c->SetEnabled(!reportCreated);
}

// No selection (-1) becomes 0, the value that means no group throughout.
int TWEnumsContentFrame::SelectedGroup() const { return std::max(0, wenComboObject(cb_Group)); }

void TWEnumsContentFrame::Check() const {
  // Each failure leaves by an exception with the text for the user. The group is asked for even
  // when the form combos are disabled.
  if (SelectedGroup() <= 0)
    throw Exception(wen(SWEnumGroupNotChosen));
  // A kind without stored forms lists none: its built-in form serves.
  if (cb_Zfd->Enabled() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    throw Exception(wen(SWEnumsNoListForm));
  if (cb_DlgZfd->Enabled() && cb_DlgZfd->Items()->Count() > 0 && cb_DlgZfd->ItemIndex() < 0)
    throw Exception(wen(SWEnumsNoDlgForm));
}

void TWEnumsContentFrame::ApplyTo(TWEnumParams& p) const {
  p.GroupKey = SelectedGroup();
  if (cb_Zfd->Enabled())
    p.ZfdNum = std::max(0, wenComboObject(cb_Zfd));
  if (cb_DlgZfd->Enabled())
    p.DlgZfdNum = std::max(0, wenComboObject(cb_DlgZfd));
}

void TWEnumsDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetClientWidth(540);
  SetClientHeight(440);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 528, 380);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = FillPage<TWEnumsContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Sort = AddPage(this, PageCtrl, "ts_Sort", "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(this, ts_Sort, "SortFrame");
  PageCtrl->SetActivePage(ts_Content);
}

void TWEnumsDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->Check();
}

void TWEnumsDlg::ParamsToControls(TComponent* reportFrame) {
  // The cast relies on this dialog being made by TWEnumsCDSFrame::CreateReportDlg, whose frame is
  // the one passed in.
  const TWEnumParams& p = static_cast<TWEnumsCDSFrame*>(reportFrame)->EnumParams();
  ContentFrame->LoadFrom(p, ReportCreated);
  TDataSetDef* dsd = WEnumsDD().dsd_WEnums;
  FilterFrame->LoadFilterDef(dsd, p.FilterDef, false);
  SortFrame->LoadFields(p.SortDef, dsd, true, false);
}

void TWEnumsDlg::ControlsToParams(TComponent* reportFrame) {
  TWEnumParams& p = static_cast<TWEnumsCDSFrame*>(reportFrame)->EnumParams();
  // The content and the sort are carried back here; the filter definition itself was handed to
  // FilterFrame in ParamsToControls.
  ContentFrame->ApplyTo(p);
  p.SortDef->SetSortList(SortFrame->GetSortList(), WEnumsDD().dsd_WEnums);
}

// ---- the dialog of one row ----

TWEnumsDlgFrame::TWEnumsDlgFrame(TWEnumsCDSFrame* list)
    : TMstDlgFrame(list, list->ZfdCDS, list->EnumParams().DlgZfdNum, nullptr, nullptr, -1) {
  // The base has been given the list's own dataset, so the dialog works on the list's current row.
  // The form number is taken once, at construction.
  initWEnumsFormResources();
}

QStringList TWEnumsDlgFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wdefsforms/TWEnumsDlgFrame.dfm"));
}

void TWEnumsDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  FloatAsDialog();
  KeepInsertDeleteOnly(*this);
}

// The dialog can't do without a list, whose dataset and parameters its constructor reads, so one
// without a fixed group is made for it.
TWEnumsDlgFrame* TWEnumsDlgFrame::CreateForDefinitions() { return OnOwnList<TWEnumsDlgFrame>(new TWEnumsCDSFrame(0)); }

// ---- the print ----

namespace {

// Called among the arguments of the base constructor, so the rights are asked before any part of
// the template is built.
TDataDef* wenViewForPrint() {
  TAccCltApp& a = wenListApp();
  a.RequireRight(kWenView);
  a.RequireRight(kWenPrint);
  return wenDataDef();
}

}  // namespace

TWEnumsPrnTmpl::TWEnumsPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, WEnumsListKind, wenSetting(WEnumsListKind, true), wenListApp().SingleMDCDS(),
                      wenListApp().SingleZpdCDS(), static_cast<IAppServer*>(wenListApp().DCOMConn()),
                      wenViewForPrint()),
      Params(std::make_unique<TWEnumParams>()) {}

// The unbound form asks for no rights and takes no connection; a null definition falls back to the
// members' own.
TWEnumsPrnTmpl::TWEnumsPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : wenDataDef()), Params(std::make_unique<TWEnumParams>()) {}

TWEnumsPrnTmpl::~TWEnumsPrnTmpl() = default;

void TWEnumsPrnTmpl::CreateParams(TDataDef* dataDef) {
  // The spreadsheet's path: the refusal as an error.
  TAccCltApp& a = wenListApp();
  a.CheckRight(kWenView);
  a.CheckRight(kWenPrint);
  TSimpleTemplate::CreateParams(dataDef);
  if (!Params)
    Params = std::make_unique<TWEnumParams>();
}

void TWEnumsPrnTmpl::ApplyParams() {
  if (!DynCDS || !Params)
    return;
  // The texts are made for the template's own dataset definition, not the list's. Changes to
  // Params after this call have no effect until it is called again.
  TDataSetDef* dsd = DynCDS->GetDataSetDef();
  DynCDS->SetWhereStr(Params->WhereText(dsd));
  DynCDS->SetOrderByStr(Params->OrderText(dsd));
  Params->LoadGroupCaptions();
}

// ---- the workbook's export ----

int WEnumsGroupCodeOfComment(const QString& comment) {
  // Semicolons and line ends both separate the entries, and the first WEG entry decides. "Title;
  // weg = 125" gives the entries "Title" and " weg = 125"; the first has no "=", the second yields
  // 125.
  QString text = comment;
  text.replace(QLatin1Char(';'), QLatin1Char('\n')).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0 || line.left(eq).trimmed().compare(QLatin1String("WEG"), Qt::CaseInsensitive) != 0)
      continue;
    const QString value = line.mid(eq + 1).trimmed();
    bool ok = false;
    const int code = value.toInt(&ok);
    // Everything after the first "=" must be one integer: "WEG=12a" and an empty value both raise,
    // and later entries aren't tried.
    if (!ok)
      throw Exception(FormatV(wen(SWEnumsExcelBadGroup), value));
    return code;
  }
  throw Exception(wen(SWEnumsExcelNoGroup));
}

std::unique_ptr<TXLTemplateExport> TWEnumsPrnTmpl::CreateForExcel(TDataDef* dataDef,
                                                                  const std::vector<TXlsxTable*>& listObjects) {
  if (!dataDef)
    dataDef = wenDataDef();
  // The members' table of the workbook: its name is the base name, digits
  // after it allowed.
  QString comment;
  for (TXlsxTable* t : listObjects) {
    QString name = t->Name();
    // The table's digits are removed, not those of the base name, so a base name that itself ended
    // in a digit would never match. The first table that fits is taken; if none does, the comment
    // stays empty and the next step raises.
    while (!name.isEmpty() && name.back().isDigit())
      name.chop(1);
    if (!dataDef->XL_BaseLOName.isEmpty() && name.compare(dataDef->XL_BaseLOName, Qt::CaseInsensitive) == 0) {
      comment = t->Comment();
      break;
    }
  }
  const int code = WEnumsGroupCodeOfComment(comment);
  int group = 0;
  // The workbook names the group by its code, while the rows refer to it by key, hence the
  // translation.
  if (!WEnumsDD().GroupKeyByCode(code, group))
    throw Exception(FormatV(wen(SWEnumsExcelNoSuchGroup), code));
  TAccCltApp& a = wenListApp();
  // Asked before the export is made: the template's constructor would ask through RequireRight,
  // and here the refusal is to come as an error.
  a.CheckRight(kWenView);
  a.CheckRight(kWenPrint);
  // The leading "::" is needed: without it the name would find this member function instead of the
  // framework's.
  auto x = ::CreateForExcel([](IAppServer*, TDataDef*) -> TPrnTemplate* { return Create<TWEnumsPrnTmpl>(nullptr); },
                            dataDef, listObjects);
  auto* t = static_cast<TWEnumsPrnTmpl*>(x->Template);
  // The cast above holds because the callback makes this very class. The group goes in before
  // ApplyParams, which builds the where text from it; in the other order the export would not be
  // limited to the group.
  t->Params->GroupKey = group;
  t->ApplyParams();
  return x;
}
