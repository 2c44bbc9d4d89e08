#include "treasury/receipts/ui/CFCUpdateArtFrame.h"

#include "accounting/vouchers/ui/ArtCopier.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/ArtPrnRangeFrame.h"
#include "accounting/vouchers/ui/SelectArtFrame.h"
#include "accounting/vouchers/ui/TransValidator.h"
#include "client/Settings.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/ForcedField.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/ui/Menus.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/ParentForm.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"

namespace {

QString cfcText(const char* s) { return QString::fromUtf8(s); }

int cfcFormOf(int kind) {
  const TSettings* s = ReceiptsApp().GetSettings();
  return s ? s->GetFormDefNum(kind) : 0;
}

int cfcIntOf(TDataSet* ds, const char* name) {
  TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// The fields a cost-sheet line keeps.
QStringList costLineFields() {
  QStringList out{QStringLiteral("tr_AccCode"), QStringLiteral("tr_AccName")};
  for (int n = 1; n <= 5; ++n)
    out << QStringLiteral("tr_Det%1Code").arg(n) << QStringLiteral("tr_Det%1Name").arg(n);
  out << QStringLiteral("tr_Deb") << QStringLiteral("tr_Cre") << QStringLiteral("tr_Curr")
      << QStringLiteral("tr_CurrCode") << QStringLiteral("tr_CurrAmount");
  return out;
}

}  // namespace

int MapCFCArtFacility(int facility) {
  static const std::pair<int, int> kMap[] = {{102, 299}, {103, 300}, {104, 301}, {105, 302}, {106, 304},
                                             {107, 306}, {108, 307}, {109, 308}, {127, 315}, {128, 316},
                                             {129, 317}, {135, 305}, {271, 303}};
  for (const auto& [from, to] : kMap)
    if (from == facility)
      return to;
  return facility;
}

// ---- the voucher print ----

VIVUR_DEFINE_CLASS(TCFCArtPrnTmpl, TBaseArtPrnTmpl, nullptr, [](TClassBuilder<TCFCArtPrnTmpl>&) {})

TCFCArtPrnTmpl::TCFCArtPrnTmpl(TComponent* owner, int mdNum)
    : TBaseArtPrnTmpl((ReceiptsApp().CheckRight(FacPrintCFCArts), owner), CFCArtFormKind, mdNum,
                      ArtMD_DD_DM->dd_CFCArt, ArtMD_DD_DM->dsd_CFCTranses) {}

TCFCArtPrnTmpl* TCFCArtPrnTmpl::Make(TComponent* owner) {
  const TSettings* s = ReceiptsApp().GetSettings();
  auto* t = Create<TCFCArtPrnTmpl>(owner, s ? s->GetMDDef(CFCArtFormKind) : 0);
  t->SetDefaultRequest();
  return t;
}

void TCFCArtPrnTmpl::SetDefaultRequest() {
  TArtPrnRequest r = AccArtDefaultRequest();
  r.SW = 1;
  SetPrintParams(r);
}

void TCFCArtPrnTmpl::ApplyOrder() {
  TBaseArtPrnTmpl::ApplyOrder();
  if (TDataSetDef* lines = LinesDef())
    lines->OrderByClause = QStringLiteral("tr_Order");
}

// ---- the dialog frames ----

class TCFCArtDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TCFCArtDlgFrame)
 public:
  explicit TCFCArtDlgFrame(TMasterCDSFrame* editor)
      : TMstDlgFrame(editor, ReceiptsApp().SingleZfdCDS(), cfcFormOf(CFCArtDlgFormKind), nullptr, nullptr, 3) {}
};
VIVUR_DEFINE_CLASS(TCFCArtDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TCFCArtDlgFrame>&) {})

class TCFCArtLineDlgFrame : public TDetDlgFrame {
  VIVUR_CLASS(TCFCArtLineDlgFrame)
 public:
  explicit TCFCArtLineDlgFrame(TMasterCDSFrame* editor)
      : TDetDlgFrame(editor, ReceiptsApp().SingleZfdCDS(), cfcFormOf(CFCArtLineDlgFormKind), nullptr, nullptr, 3) {}
};
VIVUR_DEFINE_CLASS(TCFCArtLineDlgFrame, TDetDlgFrame, nullptr, [](TClassBuilder<TCFCArtLineDlgFrame>&) {})

// ---- the editor ----

VIVUR_DEFINE_CLASS(TCFCUpdateArtFrame, TUpdateArtFrame, nullptr, [](TClassBuilder<TCFCUpdateArtFrame>&) {})

TCFCUpdateArtFrame::TCFCUpdateArtFrame(TComponent* owner, TDateTime date, bool overallNum, int dept,
                                       TParentForm* parentForm)
    : TUpdateArtFrame(owner, ArtMD_DD_DM->dd_CFCArt, ArtMD_DD_DM->dsd_CFCTranses, date, overallNum, dept, 1,
                      parentForm, cfcFormOf(CFCArtFormKind)) {}

void TCFCUpdateArtFrame::DoCreate() {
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
  DynCDS->AfterOpen = [this, old = DynCDS->AfterOpen](TDataSet* ds) {
    if (old)
      old(ds);
    SetCostLineReadOnly();
  };
}

TPrnTemplate* TCFCUpdateArtFrame::CreatePrnTemplate() { return TCFCArtPrnTmpl::Make(nullptr); }

void TCFCUpdateArtFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TBaseArtPrnTmpl*>(tmpl);
  if (!t)
    return;
  const int state = DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->GetFieldInt(QStringLiteral("art_State")) : 1;
  t->SetPrintParams(SingleArtPrnRequest(1, GetArtNum(), OverallNum, Dept, FYStart, state));
}

TZpdPrintDlg* TCFCUpdateArtFrame::CreatePrnDlg() { return Create<TArtPrnDlg>(nullptr); }

void TCFCUpdateArtFrame::ValidateLines(bool sortDebitFirst, int& insertedCount, bool& reorderNeeded) {
  ++Validating;
  Finally done{[&] { --Validating; }};
  TTransValidator::TResult r = TTransValidator::CheckLines<TCFCTransValidator>(*this, sortDebitFirst);
  insertedCount = r.InsertedCount;
  reorderNeeded = r.OrderBroken;
  Confirmations = std::move(r.Confirmations);
}

void TCFCUpdateArtFrame::AddLines(int count) {
  withCostFieldsWritable([&] { TUpdateArtFrame::AddLines(count); });
}

TChildFrame* TCFCUpdateArtFrame::CreateLineDlgFrame() { return Create<TCFCArtLineDlgFrame>(this); }
TChildFrame* TCFCUpdateArtFrame::CreateArtDlgFrame() { return Create<TCFCArtDlgFrame>(this); }

void TCFCUpdateArtFrame::FocusLineStart() {
  TZfdDBGrid* grid = GetDetGrid();
  if (!grid || !grid->CanFocus())
    return;
  grid->SetFocus();
  for (int i = 0; i < grid->Columns()->Count(); ++i)
    if (grid->Columns()->Items(i)->FieldName().compare(QLatin1String("cfcd_Num"), Qt::CaseInsensitive) == 0) {
      grid->SetSelectedIndex(i);
      break;
    }
}

void TCFCUpdateArtFrame::CheckRight(int facility) { ReceiptsApp().RequireRight(MapCFCArtFacility(facility)); }
bool TCFCUpdateArtFrame::HasRight(int facility) { return ReceiptsApp().HasRight(MapCFCArtFacility(facility)); }
void TCFCUpdateArtFrame::CheckIndependentUser(int facility) {
  ReceiptsApp().RequireIndependentUser(MapCFCArtFacility(facility));
}

bool TCFCUpdateArtFrame::IsCostLine() {
  TOrvaCDS* lines = TransCDS();
  return lines && lines->Active() && !lines->IsEmpty() && cfcIntOf(lines, "tr_CostArtKey") > 0;
}

void TCFCUpdateArtFrame::CheckLineEditable(int editKind) {
  TUpdateArtFrame::CheckLineEditable(editKind);
  if (editKind != 0 && IsCostLine())
    throw Exception(cfcText(SCFCLineCostNoEdit));
}

void TCFCUpdateArtFrame::DropLines(bool reverse) {
  withCostFieldsWritable([&] { TUpdateArtFrame::DropLines(reverse); });
}

// ---- the lines ----

void TCFCUpdateArtFrame::TransCDSAfterInsert(TDataSet* DataSet) {
  if (TField* rel = DataSet->FindField(QStringLiteral("tr_CFCDocRel")))
    ForceFieldValue(rel, 0);
}

void TCFCUpdateArtFrame::TransCDSBeforePost(TDataSet* DataSet) {
  if (TField* due = DataSet->FindField(QStringLiteral("tr_DueDate")); due && !due->IsNull() && due->AsFloat() <= 0)
    ForceFieldValue(due, QVariant());
  TUpdateArtFrame::TransCDSBeforePost(DataSet);
  if (InLineFill() || Validating > 0 || TArtMD_DD_DM::EventsSuspended())
    return;
  const int rel = cfcIntOf(DataSet, "tr_CFCDocRel");
  const int type = cfcIntOf(DataSet, "cfcd_Type");
  TField* key = DataSet->FindField(QStringLiteral("tr_CFCDocKey"));
  const bool hasDoc = key && !key->IsNull() && key->AsInteger() > 0;
  if (hasDoc && (type == 2 || type == 3) && rel != 1)
    throw Exception(cfcText(SCFCDocCashNeedsCashRel));
  TField* due = DataSet->FindField(QStringLiteral("tr_DueDate"));
  if (rel == 1 && due && !due->IsNull())
    throw Exception(cfcText(SCFCCashRelNoDueDate));
}

void TCFCUpdateArtFrame::TransCDSBeforeDelete(TDataSet* DataSet) {
  if (cfcIntOf(DataSet, "tr_CostArtKey") > 0)
    throw Exception(cfcText(SCFCLineCostNoDelete));
  TUpdateArtFrame::TransCDSBeforeDelete(DataSet);
}

void TCFCUpdateArtFrame::TransCDSAfterScrollCancel(TDataSet* DataSet) {
  TUpdateArtFrame::TransCDSAfterScrollCancel(DataSet);
  SetCostLineReadOnly();
}

void TCFCUpdateArtFrame::setCostFields(bool readOnly) {
  TOrvaCDS* lines = TransCDS();
  if (!lines)
    return;
  for (const QString& name : costLineFields())
    if (TField* f = lines->FindField(name))
      f->ReadOnly = readOnly;
  costReadOnly_ = readOnly;
}

void TCFCUpdateArtFrame::SetCostLineReadOnly() {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active() || lines->ControlsDisabled())
    return;
  const bool cost = IsCostLine();
  if (cost != costReadOnly_)
    setCostFields(cost);
}

void TCFCUpdateArtFrame::withCostFieldsWritable(const std::function<void()>& work) {
  setCostFields(false);
  Finally again{[&] {
    costReadOnly_ = false;
    SetCostLineReadOnly();
  }};
  work();
}

// ---- the commands ----

void TCFCUpdateArtFrame::mi_SaveEARClick(TObject* Sender) {
  CheckRight(135);
  if (ShowMessageDlg(cfcText(SCFCArtEARWarning), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  TUpdateArtFrame::mi_SaveEARClick(Sender);
}

void TCFCUpdateArtFrame::mi_CopyArtClick(TObject*) {
  withCostFieldsWritable([&] { TCFCArtCopier(this).Execute(); });
}

void TCFCUpdateArtFrame::mi_ImportKDMEArtClick(TObject* Sender) {
  withCostFieldsWritable([&] { TUpdateArtFrame::mi_ImportKDMEArtClick(Sender); });
}

void TCFCUpdateArtFrame::mi_ImportVQEArtClick(TObject* Sender) {
  withCostFieldsWritable([&] { TUpdateArtFrame::mi_ImportVQEArtClick(Sender); });
}

void TCFCUpdateArtFrame::mi_AppendMultiAccClick(TObject* Sender) {
  withCostFieldsWritable([&] { TUpdateArtFrame::mi_AppendMultiAccClick(Sender); });
}

// ---- registration ----

void RegisterCFCArtEditor() {
  TArtModule m;
  m.CreateUpdateFrame = [](TParentForm* main, bool overall, bool, int dept, TDateTime date) -> TSingleArtFrame* {
    return Create<TCFCUpdateArtFrame>(main, date, overall, dept, main);
  };
  m.CreateSelectFrame = [](TParentForm* main, bool overall, int dept, TDateTime date) -> TSingleArtFrame* {
    return CreateSelectArtCDSFrame(1, main, overall, dept, date);
  };
  m.CreatePrnTmpl = [](TComponent* owner) -> TPrnTemplate* { return TCFCArtPrnTmpl::Make(owner); };
  m.StartNewArt = [](TSingleArtFrame* f, TDateTime date) { static_cast<TUpdateArtFrame*>(f)->NewArt(true, date); };
  m.StartEdit = [](TSingleArtFrame* f) { static_cast<TUpdateArtFrame*>(f)->StartEdit(); };
  m.EnterDeleteMode = [](TSingleArtFrame* f) { static_cast<TUpdateArtFrame*>(f)->EnterDeleteMode(); };
  TArtDispatcher::RegisterModule(1, std::move(m));
  RegisterMainCommand(QStringLiteral("mi_NewCFCArt"), [] { TArtDispatcher::NewArt(1, 0); });
  // The voucher print's template and column set; the editor's form
  // (master and lines), its frame made with the plain constructor for a
  // default form.
  TDefKindRow print;
  print.DataDef = [] { return ArtMD_DD_DM->dd_CFCArt; };
  print.TemplateClass = [](TComponent* owner, TDataDef*) -> TPrnTemplate* { return TCFCArtPrnTmpl::Make(owner); };
  TDefKindHandlers::RegisterPrint(CFCArtFormKind, print);
  TDefKindRow editor;
  editor.DataDef = [] { return ArtMD_DD_DM->dd_CFCArt; };
  editor.FrameClass.Class = &TCFCUpdateArtFrame::StaticClassInfo();
  editor.FrameClass.Construct = [] { return new TCFCUpdateArtFrame(nullptr, 0, false, 0); };
  editor.HasDetail = true;
  TDefKindHandlers::Register(TDefDispatcher::FormDefs, CFCArtFormKind, std::move(editor));
}
