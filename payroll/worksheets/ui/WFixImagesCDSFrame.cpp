#include "payroll/worksheets/ui/WFixImagesCDSFrame.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "fileio/ui/ExpDefScreens.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WFixImagesDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/CodeListFrames.h"

#include <mutex>

VIVUR_DEFINE_CLASS(TWFixImagesCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TWFixImagesCDSFrame>& b) {
  using F = TWFixImagesCDSFrame;
  b.MemberField("dbg_Images", &F::dbg_Images);
  b.MemberField("btn_DetMoveUp", &F::btn_DetMoveUp);
  b.MemberField("btn_DetMoveDown", &F::btn_DetMoveDown);
  b.Method("btn_DetMoveUpClick", &F::btn_DetMoveUpClick);
  b.Method("btn_DetMoveDownClick", &F::btn_DetMoveDownClick);
})

static void initWFixImagesFormResources() { Q_INIT_RESOURCE(wfiximagesforms); }

namespace {

constexpr int kWfimPayrollSWKind = 4;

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
  if (b)
    b->SetHint(hint);
}

}  // namespace

TWFixImagesCDSFrame::TWFixImagesCDSFrame(int fixKey) : TReportCDSFrame(wfimParams()), FixKey(fixKey) {}

QStringList TWFixImagesCDSFrame::DfmResources() const {
  static std::once_flag once;
  std::call_once(once, initWFixImagesFormResources);
  return TReportCDSFrame::DfmResources() << DfmResourceText(
             QStringLiteral(":/wfiximagesforms/TWFixImagesCDSFrame.dfm"));
}

void TWFixImagesCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(wfim("فهرست تصاوير پرسنل"));
}

TWFixImagesCDSFrame* TWFixImagesCDSFrame::ShowImages(int fixKey, const TWDeptOUParams*) {
  wfimApp().RequireRight(WFixImagesRights::View);
  auto* f = Create<TWFixImagesCDSFrame>(fixKey);
  RunListOrFree(f, false);
  return f;
}

int TWFixImagesCDSFrame::MarkedCount() const { return dbg_Images ? dbg_Images->SelectedRows()->Count() : 0; }

void TWFixImagesCDSFrame::ApplyParams() {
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
  bindImageEvents();
  return true;
}

void TWFixImagesCDSFrame::RefreshData(bool closeOnFail) {
  if (dbg_Images)
    dbg_Images->SelectedRows()->Clear();
  TReportCDSFrame::RefreshData(closeOnFail);
  bindImageEvents();
}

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
  return !inserter || inserter->IsNull() || inserter->AsInteger() == wfimApp().GetUserInf().Num;
}

void TWFixImagesCDSFrame::bindImageEvents() {
  TOrvaCDS* images = ImagesCDS();
  if (!images)
    return;
  images->ReadOnly = !wfimApp().IsSWFullUse(kWfimPayrollSWKind);
  images->AutoApply = true;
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
    if (auto* o = dynamic_cast<TOrvaCDS*>(ds))
      o->ClearModified();
  };
  images->BeforeEdit = [this](TDataSet* ds) {
    TAccCltApp& a = wfimApp();
    a.RequireRight(WFixImagesRights::Edit);
    a.RequireIndependentUser(WFixImagesRights::Edit);
    if (!ownDept())
      a.RequireRight(WFixImagesRights::OtherDeptEdit);
    if (!ownImage(ds))
      a.RequireRight(WFixImagesRights::OthersEdit);
  };
  images->BeforePost = [](TDataSet* ds) {
    const TDateTime now = wfimApp().GetServerNow();
    const bool isNew = ds->State() == TDataSetState::dsInsert;
    const auto stamp = [](TField* f, const QVariant& value) {
      const bool readOnly = f->ReadOnly;
      f->ReadOnly = false;
      f->SetValue(value);
      f->ReadOnly = readOnly;
    };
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
    if (!ds->ControlsDisabled() && !ConfirmDeleteAtCursor(wfim("تصوير پرسنل")))
      Abort();
  };
}

void TWFixImagesCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  const bool fullUse = wfimApp().IsSWFullUse(kWfimPayrollSWKind);
  EnableExpLinesButtons(*this, fullUse, btn_DetMoveUp, btn_DetMoveDown);
  if (dbg_Images)
    dbg_Images->SetOptions(dbg_Images->Options() | (1u << dgMultiSelect));
  if (btn_DetDelete)
    btn_DetDelete->OnClick = [this](TObject* s) { btn_DetDeleteMarkedClick(s); };
}

void TWFixImagesCDSFrame::UpdateOnIdle() {
  TReportCDSFrame::UpdateOnIdle();
  const int n = MarkedCount();
  wfimSetHint(btn_DetDelete, (n == 0 ? wfim(SWFixImagesDeleteCurrent) : FormatV(wfim(SWFixImagesDeleteMarked), n)) +
                                 QStringLiteral(" (Ctrl+Del)"));
  TOrvaCDS* images = ImagesCDS();
  if (!images || !btn_DetMoveUp || !btn_DetMoveDown)
    return;
  const bool can = images->Active() && !images->ReadOnly && images->State() == TDataSetState::dsBrowse;
  btn_DetMoveUp->SetEnabled(can && images->RecNo() > 1);
  btn_DetMoveDown->SetEnabled(can && images->RecNo() >= 1 && images->RecNo() < images->RecordCount());
}

void TWFixImagesCDSFrame::MoveImage(bool up) {
  TOrvaCDS* images = ImagesCDS();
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
  if (n == 0) {
    btn_DetDeleteClick(Sender);
    return;
  }
  wfimApp().RequireRight(WFixImagesRights::Delete);
  if (ShowMessageDlg(FormatV(wfim(SWFixImagesConfirmMarked), n), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // Controls disabled: the pictures are not asked about one by one.
  TWfimControlsOff off(images);
  dbg_Images->SelectedRows()->Delete();
}

void TWFixImagesCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (ExpLinesKey(*this, ImagesCDS(), key, shift, btn_DetMoveUp, btn_DetMoveDown)) {
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}
