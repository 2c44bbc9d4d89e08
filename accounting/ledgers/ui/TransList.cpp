/*
 * Shows voucher lines as a flat, filtered and sorted report and opens vouchers and ledgers from
 * the current line. The definition module supplies the columns; it has to be made after
 * TCommonDD_DM and before the first frame opens. The parameters turn the voucher choice, the
 * filter and the sort list into a WHERE, an ORDER BY and a row source, which the frame passes on
 * to its dataset. The dialog writes the user's choice into the frame, and it reaches the query at
 * the next ApplyParams, which therefore comes before the refresh.
 */
#include "accounting/ledgers/ui/TransList.h"

#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/LineListTools.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <mutex>

TTransListBaseDD_DM* TransListBaseDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TTransListBaseDD_DM, TDataModule, CreatableFactory<TTransListBaseDD_DM>(),
                   [](TClassBuilder<TTransListBaseDD_DM>& b) {
                     b.MemberField("dd_TransList", &TTransListBaseDD_DM::dd_TransList);
                     b.MemberField("dsd_TransList", &TTransListBaseDD_DM::dsd_TransList);
                     b.Method("DataModuleCreate", &TTransListBaseDD_DM::DataModuleCreate);
                   })
VIVUR_DEFINE_CLASS(TTransListCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TTransListCDSFrame>& b) {
  b.Method("btn_ViewClick", &TTransListCDSFrame::btn_ViewClick);
  b.Method("btn_FilterClick", &TTransListCDSFrame::btn_FilterClick);
  b.Method("DynCDSCalcFields", &TTransListCDSFrame::DynCDSCalcFields);
})
VIVUR_DEFINE_CLASS(TTransListDlg, TReportDlg, nullptr, [](TClassBuilder<TTransListDlg>&) {})

// Outside any namespace: the resource's initializer is a global function.
static void initTransListDDResources() { Q_INIT_RESOURCE(ledgersdd); }

namespace {

TAccCltApp& tlRequireApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the voucher summary needs the accounting application"));
  return *a;
}

bool tlHasModifier(TShiftState shift) { return shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt)); }

// The lines a screen page asks for: the list is read as it is scrolled,
// never cut at a row count.
constexpr int TransListPacket = 500;

}  // namespace

// ---- the definition module ----

TTransListBaseDD_DM::TTransListBaseDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  std::call_once(once, initTransListDDResources);
  if (!TransListBaseDD_DM)
    TransListBaseDD_DM = this;
}

TTransListBaseDD_DM::~TTransListBaseDD_DM() {
  // Destroying a second instance must not take the global pointer away from the first.
  if (TransListBaseDD_DM == this)
    TransListBaseDD_DM = nullptr;
}

QStringList TTransListBaseDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/ledgersdd/TTransListBaseDD_DM.dfm"))};
}

void TTransListBaseDD_DM::DataModuleCreate(TObject*) {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the voucher summary's definitions"));
  // The fields only: the summary's own joins stand in their own order.
  dsd_TransList->MergeGroup(CommonDD_DM->dsd_TransComplete, false);
  dd_TransList->OnGetVDataInFrame = TransListGetVData;
  dd_TransList->OnGetVDataInTmpl = TransListGetVData;
}

// Returns 0 for a null filter or before the definition module exists. Conditions on a field of
// _Depts and one of _Accs ac give 0x1000 | 0x2 = 0x1002; a second condition on either join changes
// nothing, as the bits are or-ed.
int TTransListBaseDD_DM::JoinFlagsOfFilter(const TFilterDef* filter) {
  // Keys are the join table names with their aliases, since the alias alone tells the five user
  // joins apart. The lookup is case-sensitive, and a join missing here adds 0 to the flags without
  // an error.
  static const QHash<QString, int> bits = [] {
    QHash<QString, int> b{{QStringLiteral("_Arts"), tjArts},           {QStringLiteral("_Accs ac"), tjAccs},
                          {QStringLiteral("_Users ui"), tjInserter},   {QStringLiteral("_Users uv"), tjVerifier},
                          {QStringLiteral("_Users up"), tjPoster},     {QStringLiteral("_Users um"), tjModifier},
                          {QStringLiteral("_Users uc"), tjChecker},    {QStringLiteral("_Depts"), tjDepts},
                          {QStringLiteral("_CurrUnits"), tjCurrUnits}, {QStringLiteral("_Units"), tjUnits}};
    // Levels shift by one bit: _Dets d3 gets 0x4 << 2 = 0x10, and d5 gets 0x40, the last bit below
    // tjInserter.
    for (int l = 1; l <= 5; ++l)
      b.insert(QStringLiteral("_Dets d%1").arg(l), tjDet1 << (l - 1));
    return b;
  }();
  if (!filter || !TransListBaseDD_DM || !TransListBaseDD_DM->dsd_TransList)
    return 0;
  const TDataSetDef* def = TransListBaseDD_DM->dsd_TransList;
  int flags = 0;
  for (int i = 0; i < filter->Conds()->Count(); ++i) {
    const TDDField* f = def->FindField(filter->Conds()->Items(i)->FieldName);
    if (f && !f->JoinTableName().isEmpty())
      flags |= bits.value(f->JoinTableName(), 0);
  }
  return flags;
}

void RegisterTransListDDModule() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TTransListBaseDD_DM>(owner); });
  });
}

// ---- the parameters ----

TTransListParams::TTransListParams(TDataDef* dataDef, int imageIndex, int formIndex)
    : TReportParams(dataDef, formIndex, imageIndex, true, nullptr),
      artParams_(std::make_unique<TArtParams>(TArtParams::LimitToUsable)) {
  PacketRecords = TransListPacket;
  // The filter and the sort order are made with holder_ as their owner, which has no owner itself;
  // freeing it in the destructor frees both, so neither may be freed on its own.
  holder_ = Create<TComponent>(nullptr);
  filter_ = Create<TFilterDef>(holder_);
  filter_->Kind = TransFilterGroup;
  sort_ = Create<TSortDef>(holder_);
}

TTransListParams::~TTransListParams() { holder_->Free(); }

// The filter's text replaces what where held before, and the voucher choice is then added to it;
// the other way round the choice would be lost.
void TTransListParams::ApplyWhere(TDataSetDef* def, QString& where) {
  where = filter_->AsWhereStr(def, false);
  artParams_->AddArtWhere(where);
}

// The user's fields come first; the ledger order behind them decides among lines that are equal in
// the user's sort.
void TTransListParams::ApplyOrder(TDataSetDef* def, QString& order) {
  order = sort_->AsOrderStr(def, false, true);
  for (const char* f : TBaseTransMDRepParams::LedgerOrder)
    AddOrderByField(order, QString::fromLatin1(f), false);
}

// SetSortList comes first because ApplyOrder reads sort_ and not the list. The row source is
// written into def itself, while the WHERE and ORDER BY go back to the caller. The texts are
// captured last, so the header describes the choice that was applied even if the parameters are
// edited afterwards.
void TTransListParams::Apply(const QString& sortList, TDataSetDef* def, QString& where, QString& order) {
  sort_->SetSortList(sortList, def);
  ApplyWhere(def, where);
  ApplyOrder(def, order);
  def->TableSQL = artParams_->GetTransesBySWSource();
  texts_.Capture(*artParams_, *filter_, *sort_, def);
}

void TTransListParams::GetTitleValue(int contentId, QVariant& value) const {
  if (texts_.Value(contentId, value))
    return;
  switch (contentId) {
    case 1000:
      if (TAccCltApp* a = AccCltApp())
        value = a->SysInf().AccMainLevel;
      break;
    default: break;
  }
}

// ---- the frame ----

TTransListCDSFrame::TTransListCDSFrame(TDataDef* dataDef, int imageIndex, int formIndex)
    : TReportCDSFrame(std::make_unique<TTransListParams>(dataDef, imageIndex < 0 ? 3 : imageIndex, formIndex)) {}

TTransListCDSFrame::TTransListCDSFrame(std::unique_ptr<TTransListParams> params) : TReportCDSFrame(std::move(params)) {}

TTransListCDSFrame::~TTransListCDSFrame() = default;

void TTransListCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  if (DesignInstance)
    return;
  MstSearchField = QStringLiteral("tr_Desc");
  DynCDS->OnCalcFields = [this](TDataSet* ds) { DynCDSCalcFields(ds); };
}

// The right and the definitions are checked before the frame is made, so a refusal leaves nothing
// to free. Choice and filter are copied in before RunReport, which is why a dialog starts from
// them.
TTransListCDSFrame* TTransListCDSFrame::OpenWith(const TArtParams* params, const TFilterDef* filter, bool floating,
                                                 bool withDialog) {
  TAccCltApp& app = tlRequireApp();
  app.RequireRight(FacTransList);
  if (!TransListBaseDD_DM)
    throw Exception(QStringLiteral("Sys Error: the voucher summary's definitions are not made"));
  auto* f = Create<TTransListCDSFrame>(TransListBaseDD_DM->dd_TransList, 3, TransListKind);
  try {
    if (params)
      f->GetParams().ArtParams().Assign(*params);
    if (filter)
      f->GetParams().Filter()->Assign(filter);
    f->RunReport(withDialog, floating);
  } catch (...) {
    // The caller has no pointer yet when RunReport throws, so the frame is freed here and the
    // error passed on.
    f->Free();
    throw;
  }
  return f;
}

void TTransListCDSFrame::ApplyWhere() {
  QString where;
  GetParams().ApplyWhere(MainDSD, where);
  DynCDS->SetWhereStr(where);
}

// Uses the sort definition as it stands: a new SortList has no effect here until ApplyParams has
// passed it on.
void TTransListCDSFrame::ApplyOrder() {
  QString order;
  GetParams().ApplyOrder(MainDSD, order);
  DynCDS->SetOrderByStr(order);
}

void TTransListCDSFrame::ApplyParams() {
  QString where, order;
  GetParams().Apply(SortList, MainDSD, where, order);
  DynCDS->SetWhereStr(where);
  DynCDS->SetOrderByStr(order);
  DynCDS->MarkXMLStale();
}

bool TTransListCDSFrame::EditParams() { return ExecuteReportDlg(); }

void TTransListCDSFrame::GetTitleValue(int contentId, QVariant& value) const {
  GetParams().GetTitleValue(contentId, value);
}

TReportDlg* TTransListCDSFrame::CreateReportDlg() { return Create<TTransListDlg>(this); }

void TTransListCDSFrame::DoCreate() {
  TReportCDSFrame::DoCreate();
  if (TZfdDBGrid* grid = SetUpLineListTools(
          this, true, "تغيير شرايط و ترتيب گزارش", [this](TObject* sender) { btn_ViewClick(sender); },
          [this](TObject* sender) { btn_FilterClick(sender); }))
    dragSource_ = MakeLineDragSource(grid, this);
}

// A closed or empty dataset, a missing field and a null value read as 0, so callers treat 0 as no
// key.
int TTransListCDSFrame::currentInt(const char* field) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  const TField* f = DynCDS->FindField(QString::fromLatin1(field));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

int TTransListCDSFrame::GetShownArtNum() {
  return currentInt(GetParams().ArtParams().AllDepts ? "art_Num" : "art_NumInDept");
}

int TTransListCDSFrame::GetFirstDetKey() {
  // Null levels read as 0 and are passed over: the keys null, 57, 0, 12, null give 57.
  for (const char* name : {"tr_Det1Key", "tr_Det2Key", "tr_Det3Key", "tr_Det4Key", "tr_Det5Key"})
    if (const int key = currentInt(name))
      return key;
  return 0;
}

namespace {

// The field of that name, looked for first at place (which then follows
// it); null when the dataset has none. Only a field the dataset holds now
// is read: names are unique among its fields.
TField* fieldAt(const TDataSet* ds, const QString& name, int& place) {
  // The stored place is no more than a hint. If it is 7 and the name is still at 7, no search
  // runs; after other fields are bound the range or name test fails, and the search stores a new
  // place, or -1 when the name is gone.
  const TFields& fields = ds->Fields();
  if (place >= 0 && place < fields.Count() && fields[place]->FieldName.compare(name, Qt::CaseInsensitive) == 0)
    return fields[place];
  TField* f = fields.FindField(name);
  place = f ? fields.IndexOf(f) : -1;
  return f;
}

}  // namespace

void TTransListCalcNum::operator()(TDataSet* dataSet, bool allDepts) {
  static const QString calcName = QStringLiteral("art_CalcNum"), allName = QStringLiteral("art_Num"),
                       deptName = QStringLiteral("art_NumInDept");
  TField* calc = fieldAt(dataSet, calcName, calc_);
  if (!calc)
    return;
  // When allDepts changes, the name at num_ no longer matches and fieldAt looks the other number
  // up, so one place serves both fields.
  const TField* num = fieldAt(dataSet, allDepts ? allName : deptName, num_);
  if (num && !num->IsNull())
    calc->SetAsInteger(num->AsInteger());
  else
    calc->Clear();
}

void TTransListCDSFrame::DynCDSCalcFields(TDataSet* DataSet) { calcNum_(DataSet, GetParams().ArtParams().AllDepts); }

// Without a voucher key the click does nothing, which covers an empty list too. A line without a
// key is passed as -1.
void TTransListCDSFrame::btn_ViewClick(TObject*) {
  const int artKey = currentInt("tr_EffArtKey");
  if (artKey < 1)
    return;
  const TArtParams& a = GetParams().ArtParams();
  const int line = currentInt("tr_Key");
  TArtDispatcher::ShowArt(artKey, a.AllDepts, line > 0 ? line : -1, Floating, a.Untotalize, currentInt("art_OwnerSW"),
                          a.Dept);
}

void TTransListCDSFrame::btn_FilterClick(TObject*) {
  if (!EditParams())
    return;
  ApplyParams();
  RefreshData(true);
}

void TTransListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Enter (13) opens the voucher, and key is zeroed to mark it as used up. With Ctrl, Shift or Alt
  // it goes to the base class.
  if (key == 13 && !tlHasModifier(shift)) {
    btn_ViewClick(this);
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

// The two ask messages answer from the current line, with 0 when there is none. The four ledger
// messages leave the switch and open a report; the rest go to the base class.
void TTransListCDSFrame::WndProc(TMessage& message) {
  const unsigned msg = message.Msg;
  switch (msg) {
    case tmmAskAccKey: message.Result = currentInt("tr_AccKey"); return;
    case tmmAskDetKey: message.Result = GetFirstDetKey(); return;
    case tmmAccDetTrans:
    case tmmAccDetTagTrans:
    case tmmAccDetDateLedger:
    case tmmAccDetTagDateLedger: break;
    default: TReportCDSFrame::WndProc(message); return;
  }
  // Stays 0 on the early returns below, so the sender sees 1 only after an opener has run.
  message.Result = 0;
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  const TTransMDRepOpener* opener = FindTransMDRepOpener(msg);
  if (!opener)
    return;
  TTransMDRepDrill drill;
  drill.ArtParams = &GetParams().ArtParams();
  drill.DetFilter = GetParams().Filter();
  drill.Floating = Floating;
  // The date ledgers open on the period, not on the line.
  if (msg == tmmAccDetTrans || msg == tmmAccDetTagTrans)
    drill.TransKey = currentInt("tr_Key");
  // The two tests cross: tmmAccDetTagTrans gets the line key and the tags, tmmAccDetDateLedger
  // gets neither.
  if (msg == tmmAccDetTrans || msg == tmmAccDetDateLedger)
    TArtMD_DD_DM::ReadTransAccDets(DynCDS.get(), drill.MasterKey, drill.DetKeys);
  else
    TArtMD_DD_DM::ReadTransAccDetsTags(DynCDS.get(), drill.MasterKey, drill.DetKeys, drill.Tags);
  if (drill.MasterKey < 1)
    return;
  (*opener)(drill);
  message.Result = 1;
}

void TransListGetVData(TObject* Sender, TComponent* comp, TVirtualField* field, QVariant& value) {
  if (!field)
    return;
  // Climbs from the component through its owners until one can answer titles; the nearest wins,
  // and without one value stays unchanged.
  for (TComponent* c = comp ? comp : dynamic_cast<TComponent*>(Sender); c; c = c->Owner())
    if (auto* f = dynamic_cast<ITransListTitles*>(c)) {
      f->GetTitleValue(field->ContentId, value);
      return;
    }
}

// ---- the dialog ----

void TTransListDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetCaption(u(STransListTitle));
  SetClientWidth(640);
  SetClientHeight(520);
  PageCtrl = MakeControl<TPageControl>(this, this, QStringLiteral("PageCtrl"));
  PageCtrl->SetBounds(6, 6, 628, 460);
  ts_Bounds = AddPage(this, PageCtrl, "ts_Bounds", "محدوده");
  RangeFrame = FillPage<TBal4RangeFrame>(this, ts_Bounds, "RangeFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_SortOrder = AddPage(this, PageCtrl, "ts_SortOrder", "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(this, ts_SortOrder, "SortFrame");
  PageCtrl->SetActivePage(ts_Bounds);
}

void TTransListDlg::CheckRange() { RangeFrame->ValidateRange(); }

void TTransListDlg::LoadFromFrame(TTransListCDSFrame* frame) {
  // FilterFrame gets the frame's own filter object, and ApplyToFrame copies no conditions back.
  TTransListParams& p = frame->GetParams();
  FilterFrame->LoadFilterDef(frame->MainDSD, p.Filter(), false);
  SortFrame->LoadFields(p.Sort(), frame->MainDSD, true, false);
  RangeFrame->LoadRange(p.ArtParams());
}

void TTransListDlg::ApplyToFrame(TTransListCDSFrame* frame) {
  RangeFrame->SaveRange(frame->GetParams().ArtParams());
  // Merely kept here; the next Apply passes it to the sort definition.
  frame->SortList = SortFrame->GetSortList();
}

void TTransListDlg::ParamsToControls(TComponent* reportFrame) {
  // The cast is unchecked: the dialog is made by TTransListCDSFrame::CreateReportDlg, so the frame
  // passed must be of that class.
  LoadFromFrame(static_cast<TTransListCDSFrame*>(reportFrame));
}

void TTransListDlg::ControlsToParams(TComponent* reportFrame) {
  ApplyToFrame(static_cast<TTransListCDSFrame*>(reportFrame));
}

// ---- the menu entry ----

void ShowTransList() {
  TParentForm* main = TReportParams::MainWindow;
  // An open summary comes forward with the choice it has; without a main window a new one is
  // opened.
  if (main && main->ActivateFrameOfClass(&TTransListCDSFrame::StaticClassInfo()))
    return;
  TTransListCDSFrame::OpenWith(nullptr, nullptr, false, true);
}
