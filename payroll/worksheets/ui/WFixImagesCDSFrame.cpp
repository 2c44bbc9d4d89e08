/*
 * Lists one person's pictures in their order and lets the user edit, reorder, delete and print
 * them, or step to the next person. ApplyParams narrows the query to FixKey, and after a prepare
 * or refresh bindImageEvents hangs the right checks and the stamps on the pictures' dataset, so
 * edits from the grid and from the dialog pass the same handlers. For a print the menu handlers
 * fill PrintSelection first; PreparePrnTemplate hands it to the template with FixKey, and the
 * template turns both into conditions. Disabled controls on the dataset also mean "do not ask" to
 * its delete handler.
 */
#include "payroll/worksheets/ui/WFixImagesCDSFrame.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdDBImage.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "fileio/ui/ExpDefScreens.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WFixImagesDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "ui/framework/CodeListFrames.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <mutex>

// Registered without a factory: a screen needs the key of its person to be made.
VIVUR_DEFINE_CLASS(TWFixImagesCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TWFixImagesCDSFrame>& b) {
  using F = TWFixImagesCDSFrame;
  // The texts repeat the names of the controls and handlers that the form resource is tied to;
  // renaming a member means changing its text and the form together.
  b.MemberField("dbg_Images", &F::dbg_Images);
  b.MemberField("btn_DetMoveUp", &F::btn_DetMoveUp);
  b.MemberField("btn_DetMoveDown", &F::btn_DetMoveDown);
  b.MemberField("PrintMenu", &F::PrintMenu);
  b.MemberField("mi_Print", &F::mi_Print);
  b.MemberField("mi_PrintAll", &F::mi_PrintAll);
  b.Method("btn_DetMoveUpClick", &F::btn_DetMoveUpClick);
  b.Method("btn_DetMoveDownClick", &F::btn_DetMoveDownClick);
  b.Method("mi_PrintClick", &F::mi_PrintClick);
  b.Method("mi_PrintAllClick", &F::mi_PrintAllClick);
})
VIVUR_DEFINE_CLASS(TWFixImagesDlgFrame, TDetDlgFrame, nullptr, [](TClassBuilder<TWFixImagesDlgFrame>& b) {
  b.MemberField("img_Image", &TWFixImagesDlgFrame::img_Image);
})
VIVUR_DEFINE_CLASS(TWFixImagesPrnTmpl, TMDTemplate, nullptr, [](TClassBuilder<TWFixImagesPrnTmpl>&) {})

static void initWFixImagesFormResources() { Q_INIT_RESOURCE(wfiximagesforms); }

namespace {

constexpr int kWfimPayrollSWKind = 4;

// Throws instead of returning null, so the callers use the result without a test.
TAccCltApp& wfimApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

QString wfim(const char* s) { return QString::fromUtf8(s); }

std::unique_ptr<TReportParams> wfimParams() {
  TWFixImagesDD_DM& m = WFixImagesDD();
  return std::make_unique<TReportParams>(m.dd_WFixImages, WFixImagesFormKind, 128, false, m.dsd_WFI_Images);
}

// The pictures' controls off while they change row by row (no question
// for each), on again however the change ends.
struct TWfimControlsOff {
  explicit TWfimControlsOff(TDataSet* ds) : ds(ds) { ds->DisableControls(); }
  ~TWfimControlsOff() { ds->EnableControls(); }
  TDataSet* ds;
};

void wfimSetHint(TToolButton* b, const QString& hint) {
  // A form may come without the button; it is then passed over.
  if (b)
    b->SetHint(hint);
}

}  // namespace

// A comma list of picture keys as numbers: anything else in it is dropped.
static QString wfimKeyList(const QString& text) {
  QStringList keys;
  // An input of "12, x,,7" gives "12,7": the empty part is skipped, blanks are trimmed and x is
  // not a number. The result is put unquoted into an SQL "in" list, so nothing but numbers may
  // remain.
  for (const QString& item : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int k = item.trimmed().toInt(&ok);
    if (ok)
      keys << QString::number(k);
  }
  return keys.join(QLatin1Char(','));
}

TWFixImagesCDSFrame::TWFixImagesCDSFrame(int fixKey)
    : TReportCDSFrame(wfimParams()),
      FixKey(fixKey),
      MstFix(std::make_unique<TWMstFixParams>(0, WAllDeptsRepFacility, 0)) {
  // The starting point for StepFix, which moves MstFix from this person.
  MstFix->MasterKey = fixKey;
}

TWFixImagesCDSFrame::~TWFixImagesCDSFrame() = default;

QStringList TWFixImagesCDSFrame::DfmResources() const {
  static std::once_flag once;
  // The form resource is registered before its text is first read, and once however many screens
  // are opened.
  std::call_once(once, initWFixImagesFormResources);
  return TReportCDSFrame::DfmResources() << DfmResourceText(
             QStringLiteral(":/wfiximagesforms/TWFixImagesCDSFrame.dfm"));
}

void TWFixImagesCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(wfim("فهرست تصاوير پرسنل"));
  // The base screen's page buttons serve here to step from person to person.
  if (btn_NextPage) {
    btn_NextPage->SetVisible(true);
    btn_NextPage->SetHint(wfim(SWFixImagesNextFix));
    btn_NextPage->OnClick = [this](TObject*) { StepFix(true); };
  }
  if (btn_PrevPage) {
    btn_PrevPage->SetVisible(true);
    btn_PrevPage->SetHint(wfim(SWFixImagesPrevFix));
    btn_PrevPage->OnClick = [this](TObject*) { StepFix(false); };
  }
}

TWFixImagesCDSFrame* TWFixImagesCDSFrame::ShowImages(int fixKey, const TWDeptOUParams* depts) {
  // Asked before the screen is created, so a refusal leaves nothing to free.
  wfimApp().RequireRight(WFixImagesRights::View);
  auto* f = Create<TWFixImagesCDSFrame>(fixKey);
  // Goes to MstFix before the list runs, as the later steps from person to person are made through
  // it. Without departments MstFix keeps its defaults.
  if (depts)
    f->MstFix->DeptOU()->Assign(*depts);
  RunListOrFree(f, false);
  return f;
}

int TWFixImagesCDSFrame::MarkedCount() const { return dbg_Images ? dbg_Images->SelectedRows()->Count() : 0; }

void TWFixImagesCDSFrame::ApplyParams() {
  // StepFix calls this again after changing FixKey; changing the key alone would leave the
  // condition on the former person.
  DynCDS->SetWhereStr(FormatV(QStringLiteral("(fi_Key = %d)"), FixKey));
  // Every column of a picture: the stamps are written whichever the form
  // shows.
  if (DetDSD)
    for (int i = 0; i < DetDSD->Fields()->Count(); ++i)
      if (TDDField* f = DetDSD->Fields()->GetItem(i); f->Kind() != dfkOrder)
        DetDSD->UseFieldByName(f->FieldName, true);
}

bool TWFixImagesCDSFrame::PrepareReport(bool askParams) {
  if (!TReportCDSFrame::PrepareReport(askParams))
    return false;
  // Bound after the base has prepared the report, and not at all when that fails or is cancelled.
  bindImageEvents();
  return true;
}

void TWFixImagesCDSFrame::RefreshData(bool closeOnFail) {
  // The marks are bookmarks into the rows about to be replaced, so they are dropped before the
  // reread.
  if (dbg_Images)
    dbg_Images->SelectedRows()->Clear();
  TReportCDSFrame::RefreshData(closeOnFail);
  // The handlers are simply assigned, so binding them again does no harm, and it sets the
  // read-only state afresh.
  bindImageEvents();
}

// Whether the person belongs to a department of the user; an owner passes at once. A missing, null
// or non-numeric department leaves ok false and counts as foreign, so the further right for other
// departments is then demanded.
bool TWFixImagesCDSFrame::ownDept() {
  TAccCltApp& a = wfimApp();
  TUserInf& u = a.GetUserInf();
  if (u.IsOwner)
    return true;
  TField* dept = DynCDS->FindField(QStringLiteral("fi_Dept"));
  bool ok = false;
  const int d = dept && !dept->IsNull() ? dept->Value().toInt(&ok) : 0;
  return ok && u.HasAuxItem(auxDepts, d);
}

bool TWFixImagesCDSFrame::ownImage(TDataSet* images) {
  TField* inserter = images->FindField(QStringLiteral("fimg_Inserter"));
  // A picture with no recorded inserter counts as the user's own.
  return !inserter || inserter->IsNull() || inserter->AsInteger() == wfimApp().GetUserInf().Num;
}

void TWFixImagesCDSFrame::bindImageEvents() {
  TOrvaCDS* images = ImagesCDS();
  if (!images)
    return;
  images->ReadOnly = !wfimApp().IsSWFullUse(kWfimPayrollSWKind);
  images->AutoApply = true;
  // With this index the record number is the picture's place in the order, which is what
  // UpdateOnIdle tests for the move buttons.
  images->SetIndexFieldNames(QStringLiteral("fimg_Order"));
  // Each refusal shows its message and stops silently.
  images->BeforeInsert = [this](TDataSet*) {
    TAccCltApp& a = wfimApp();
    a.RequireRight(WFixImagesRights::Insert);
    a.RequireIndependentUser(WFixImagesRights::Insert);
    if (!ownDept())
      a.RequireRight(WFixImagesRights::OtherDeptInsert);
  };
  images->AfterInsert = [](TDataSet* ds) {
    ds->FieldByName(QStringLiteral("fimg_Inserter"))->SetAsInteger(wfimApp().GetUserInf().Num);
    // The inserter was set by the program, not the user, so the new row must not yet count as
    // changed.
    if (auto* o = dynamic_cast<TOrvaCDS*>(ds))
      o->ClearModified();
  };
  images->BeforeEdit = [this](TDataSet* ds) {
    TAccCltApp& a = wfimApp();
    // The rights add up: a user's own picture in an own department takes the edit right alone,
    // while another user's picture in another department takes all three.
    a.RequireRight(WFixImagesRights::Edit);
    a.RequireIndependentUser(WFixImagesRights::Edit);
    if (!ownDept())
      a.RequireRight(WFixImagesRights::OtherDeptEdit);
    if (!ownImage(ds))
      a.RequireRight(WFixImagesRights::OthersEdit);
  };
  images->BeforePost = [](TDataSet* ds) {
    // Server time, so the stamps of different workstations can be compared.
    const TDateTime now = wfimApp().GetServerNow();
    const bool isNew = ds->State() == TDataSetState::dsInsert;
    // Lifts the field's read-only state for the one write and puts it back, so the stamps stay
    // closed to the user.
    const auto stamp = [](TField* f, const QVariant& value) {
      const bool readOnly = f->ReadOnly;
      f->ReadOnly = false;
      f->SetValue(value);
      f->ReadOnly = readOnly;
    };
    // A new picture gets its time here, its inserter having been set in AfterInsert. A changed one
    // gets modifier and time and keeps its inserter, on which ownImage depends.
    if (isNew) {
      stamp(ds->FieldByName(QStringLiteral("fimg_DateTime")), QVariant(now));
    } else {
      stamp(ds->FieldByName(QStringLiteral("fimg_Modifier")), QVariant(wfimApp().GetUserInf().Num));
      stamp(ds->FieldByName(QStringLiteral("fimg_ModifyDateTime")), QVariant(now));
    }
  };
  images->BeforeDelete = [this](TDataSet* ds) {
    TAccCltApp& a = wfimApp();
    a.RequireRight(WFixImagesRights::Delete);
    if (!ownDept())
      a.RequireRight(WFixImagesRights::OtherDeptDelete);
    if (!ownImage(ds))
      a.RequireRight(WFixImagesRights::OthersDelete);
    // Disabled controls mean a deletion of marked pictures, confirmed beforehand for the lot. The
    // rights above are still checked for each picture.
    if (!ds->ControlsDisabled() && !ConfirmDeleteAtCursor(wfim("تصوير پرسنل")))
      Abort();
  };
}

void TWFixImagesCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A designer's instance stops here and gets neither the right-dependent buttons nor the dialog.
  if (DesignInstance)
    return;
  const bool fullUse = wfimApp().IsSWFullUse(kWfimPayrollSWKind);
  EnableExpLinesButtons(*this, fullUse, btn_DetMoveUp, btn_DetMoveDown);
  // Adds the multi-select bit and keeps the grid's other options; without it there would be no
  // sets of marks to print or delete.
  if (dbg_Images)
    dbg_Images->SetOptions(dbg_Images->Options() | (1u << dgMultiSelect));
  // Replaces the base handler; btn_DetDeleteMarkedClick goes back to it when nothing is marked.
  if (btn_DetDelete)
    btn_DetDelete->OnClick = [this](TObject* s) { btn_DetDeleteMarkedClick(s); };
  if (btn_DetEditByDlg)
    btn_DetEditByDlg->OnClick = [this](TObject*) { EditInDlg(); };
  if (btn_Print)
    btn_Print->OnClick = [this](TObject* s) { mi_PrintClick(s); };
  DlgFrame = Create<TWFixImagesDlgFrame>(this);
  if (dbg_Images)
    dbg_Images->OnDblClick = [this](TObject*) { EditInDlg(); };
}

void TWFixImagesCDSFrame::EditInDlg() {
  TOrvaCDS* images = ImagesCDS();
  if (images && images->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

void TWFixImagesCDSFrame::StepFix(bool forward) {
  TDynamicCDS* ds = DynCDS.get();
  // Narrows the range to the number of the person shown, so the step starts from there. Without an
  // open dataset or a number the former range stays.
  if (TField* num = ds->Active() ? ds->FindField(QStringLiteral("fi_Num")) : nullptr; num && !num->IsNull())
    MstFix->FromNum = MstFix->ToNum = num->Value().toLongLong();
  // At the end: the message, then a silent stop with the person kept.
  MstFix->StepMaster(forward, 0);
  // No person to go to: the screen keeps FixKey and its pictures.
  if (MstFix->MasterKey <= 0)
    return;
  FixKey = MstFix->MasterKey;
  ApplyParams();
  // The condition has just changed, so what was prepared for the former person must be marked
  // stale before the refresh reads again.
  ds->MarkXMLStale();
  RefreshData(true);
}

// The keys to print as a comma list: empty without pictures, the current picture's key with fewer
// than two marks, and otherwise the marked keys in marking order, such as "31,12".
QString TWFixImagesCDSFrame::CurrentSelection() {
  TOrvaCDS* images = ImagesCDS();
  QStringList keys;
  if (!images || !images->Active() || images->IsEmpty())
    return QString();
  const int n = MarkedCount();
  if (n < 2)
    return QString::number(images->FieldByName(QStringLiteral("fimg_Key"))->AsInteger());
  // In the order they were marked; the current picture stays current.
  const TBookmark here = images->GetBookmark();
  // Lives until the function returns, so the walk over the marks and the way back both happen with
  // the grid still.
  TWfimControlsOff off(images);
  for (int i = 0; i < n; ++i) {
    images->GotoBookmark(dbg_Images->SelectedRows()->Items(i));
    keys << QString::number(images->FieldByName(QStringLiteral("fimg_Key"))->AsInteger());
  }
  images->GotoBookmark(here);
  return keys.join(QLatin1Char(','));
}

void TWFixImagesCDSFrame::mi_PrintClick(TObject* Sender) {
  // A person without pictures: the print of none of them is all of them.
  PrintSelection = CurrentSelection();
  // The selection must be in place before this call, because the template takes it over while the
  // print is being prepared.
  btn_PrintClick(Sender);
}

void TWFixImagesCDSFrame::mi_PrintAllClick(TObject* Sender) {
  // An empty selection puts no key condition on the pictures, so all of the person's pictures
  // print.
  PrintSelection.clear();
  btn_PrintClick(Sender);
}

TPrnTemplate* TWFixImagesCDSFrame::CreatePrnTemplate() { return Create<TWFixImagesPrnTmpl>(nullptr); }

void TWFixImagesCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // A template of another class is left as it is.
  if (auto* t = dynamic_cast<TWFixImagesPrnTmpl*>(tmpl)) {
    t->FixKey = FixKey;
    t->Selection = PrintSelection;
  }
}

TZpdPrintDlg* TWFixImagesCDSFrame::CreatePrnDlg() {
  auto* dlg = Create<TZpdPrintDlg>(nullptr);
  dlg->SetText(wfim(SWFixImagesPrnDlgCaption));
  if (dlg->ts_PrintSetup) {
    // The tab is hidden, yet its page is made the active one, so the setup shows without a tab to
    // click.
    dlg->ts_PrintSetup->SetTabVisible(false);
    if (dlg->PageCtrl)
      dlg->PageCtrl->SetActivePage(dlg->ts_PrintSetup);
  }
  return dlg;
}

void TWFixImagesCDSFrame::UpdateOnIdle() {
  TReportCDSFrame::UpdateOnIdle();
  const int n = MarkedCount();
  wfimSetHint(btn_DetDelete, (n == 0 ? wfim(SWFixImagesDeleteCurrent) : FormatV(wfim(SWFixImagesDeleteMarked), n)) +
                                 QStringLiteral(" (Ctrl+Del)"));
  const QString print =
      (n == 0 ? wfim(SWFixImagesPrintCurrent) : FormatV(wfim(SWFixImagesPrintMarked), n)) + QStringLiteral(" (Ctrl+P)");
  wfimSetHint(btn_Print, print);
  if (mi_Print)
    mi_Print->SetCaption(print);
  TOrvaCDS* images = ImagesCDS();
  if (!images || !btn_DetMoveUp || !btn_DetMoveDown)
    return;
  // Moving is offered only while browsing: a row being edited or inserted has to be posted or
  // cancelled first.
  const bool can = images->Active() && !images->ReadOnly && images->State() == TDataSetState::dsBrowse;
  btn_DetMoveUp->SetEnabled(can && images->RecNo() > 1);
  // Of five pictures the first can only go down and the fifth only up. The test for at least 1
  // keeps the button off when there is no current row.
  btn_DetMoveDown->SetEnabled(can && images->RecNo() >= 1 && images->RecNo() < images->RecordCount());
}

void TWFixImagesCDSFrame::MoveImage(bool up) {
  TOrvaCDS* images = ImagesCDS();
  // Tests the state again, as the buttons are brought up to date only when the program is idle.
  if (!images || !images->Active() || images->ReadOnly || images->IsEmpty())
    return;
  if (images->State() != TDataSetState::dsBrowse)
    return;
  TWfimControlsOff off(images);
  MoveExpDefLine(images, QStringLiteral("fimg_Key"), QStringLiteral("fimg_Order"), up);
}

void TWFixImagesCDSFrame::btn_DetDeleteMarkedClick(TObject* Sender) {
  const int n = MarkedCount();
  TOrvaCDS* images = ImagesCDS();
  if (!images)
    return;
  // With no marks this is an ordinary deletion of the current picture, and BeforeDelete asks its
  // question.
  if (n == 0) {
    btn_DetDeleteClick(Sender);
    return;
  }
  // Checked before the question, so a user without the right is not asked to confirm something
  // that will be refused.
  wfimApp().RequireRight(WFixImagesRights::Delete);
  if (ShowMessageDlg(FormatV(wfim(SWFixImagesConfirmMarked), n), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // Controls disabled: the pictures are not asked about one by one.
  TWfimControlsOff off(images);
  dbg_Images->SelectedRows()->Delete();
}

void TWFixImagesCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (ExpLinesKey(*this, ImagesCDS(), key, shift, btn_DetMoveUp, btn_DetMoveDown)) {
    // A zeroed key tells the caller that it has been dealt with.
    key = 0;
    return;
  }
  constexpr quint16 kEnter = 13, kIns = 45;
  const bool plain = shift == 0, shifted = shift == (1u << ssShift);
  const bool gridEdit = btn_DetGridEdit && btn_DetGridEdit->Down();
  // Shift+Enter opens the dialog in either mode. Plain Enter does so only while grid editing is
  // off; with it on, the key goes to the base screen.
  if (key == kEnter && (shifted || (plain && !gridEdit))) {
    EditInDlg();
    key = 0;
    return;
  }
  if (key == kIns && plain) {
    btn_DetInsertClick(this);
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

// ---- the picture's dialog ----

TWFixImagesDlgFrame::TWFixImagesDlgFrame(TWFixImagesCDSFrame* images)
    : TDetDlgFrame(images, images->ZfdCDS, wfimApp().GetSettings()->GetFormDefNum(WFixImagesDlgFormKind), nullptr,
                   nullptr, 128) {}

QStringList TWFixImagesDlgFrame::DfmResources() const {
  static std::once_flag once;
  std::call_once(once, initWFixImagesFormResources);
  return TDetDlgFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wfiximagesforms/TWFixImagesDlgFrame.dfm"));
}

void TWFixImagesDlgFrame::DoCreate() {
  // The dialog's controls show the screen's current picture.
  if (!DesignInstance)
    if (TDynamicCDS* cds = GetFrameCDS())
      cds->RegisterFrame(this);
  TDetDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(wfim("تصوير پرسنل"));
  FloatAsDialog();
  // Only the full-use state is reflected in these buttons. The user's rights are checked by the
  // dataset's handlers when an insertion or deletion is tried.
  const bool fullUse = wfimApp().IsSWFullUse(kWfimPayrollSWKind);
  if (btn_DetInsert)
    btn_DetInsert->SetEnabled(fullUse);
  if (btn_DetDelete)
    btn_DetDelete->SetEnabled(fullUse);
}

// ---- the print ----

namespace {

// Called among the arguments of the base constructor, so a user without the view or print right is
// stopped before the template is built. The designer's constructor does not come through here.
TDataDef* wfimPrintDef() {
  TAccCltApp& a = wfimApp();
  a.RequireRight(WFixImagesRights::View);
  a.RequireRight(WFixImagesRights::Print);
  return WFixImagesDD().dd_WFixImages;
}

}  // namespace

TWFixImagesPrnTmpl::TWFixImagesPrnTmpl(TComponent* owner)
    : TMDTemplate(owner, true, WFixImagesFormKind, wfimApp().GetSettings()->GetMDDefNum(WFixImagesFormKind),
                  wfimApp().SingleMDCDS(), wfimApp().SingleZpdCDS(), static_cast<IAppServer*>(wfimApp().DCOMConn()),
                  wfimPrintDef()) {
  // The person with all the chosen pictures in one packet.
  DynCDS->PacketRecords = -1;
}

TWFixImagesPrnTmpl::TWFixImagesPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TMDTemplate(owner, dataDef ? dataDef : WFixImagesDD().dd_WFixImages) {}

void TWFixImagesPrnTmpl::BindDataDef(TDataDef* dataDef) {
  if (!dataDef)
    return;
  // The person's row feeds the master band and the pictures the detail band, which is the pairing
  // PrepareTheReport sets its conditions for.
  MasterBnd->SetDataSetDef(WFixImagesDD().dsd_WFI_FixInf);
  DetailBnd->SetDataSetDef(WFixImagesDD().dsd_WFI_Images);
  const struct {
    TBRCustomBand* Band;
    const char* Desc;
  } descs[] = {
      {MasterBnd, "اطلاعات پرسنل"}, {MasterHdrBnd, "سرنویس اطلاعات پرسنل"}, {MasterFtrBnd, "پانویس اطلاعات پرسنل"}};
  for (const auto& d : descs)
    if (d.Band)
      d.Band->Desc = wfim(d.Desc);
}

void TWFixImagesPrnTmpl::PrepareTheReport(bool background) {
  // Limits the master to the one person; the pictures are limited separately below.
  DynCDS->SetWhereStr(FormatV(QStringLiteral("fi_Key = %d"), FixKey));
  if (TDataSetDef* images = DynCDS->GetDataSetDef(WFixImagesDD().dsd_WFI_Images)) {
    const QString keys = wfimKeyList(Selection);
    // A selection of "31,12" becomes "fimg_Key in (31,12)". An empty one clears the condition,
    // which also removes the keys of an earlier run.
    images->WhereClause = keys.isEmpty() ? QString() : QStringLiteral("fimg_Key in (%1)").arg(keys);
    // The pictures print in their stored order, not in the order they were marked.
    images->OrderByClause = QStringLiteral("fimg_Order");
    // Fetched whatever the print design shows: the condition and the order name the first two, and
    // the third is the picture itself.
    for (const char* f : {"fimg_Key", "fimg_Order", "fimg_Image"})
      images->UseFieldByName(QString::fromLatin1(f), true);
  }
  // Comes last, as the base prepares the report from the conditions and columns set above.
  TMDTemplate::PrepareTheReport(background);
}
