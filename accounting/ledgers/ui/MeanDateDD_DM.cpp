/*
 * Builds the definitions of the mean-date worksheets and the parameters of their screen and print.
 * The constructor registers what the form resource needs, and DataModuleCreate then checks the
 * loaded definitions and completes the line definition from the shared ones in CommonDD_DM, which
 * must exist by then. The parameters take their definitions from the global MeanDateDD_DM at
 * construction, so they get null ones if made before the module.
 */
#include "accounting/ledgers/ui/MeanDateDD_DM.h"

#include "accounting/ledgers/ui/MeanDateKindDlg.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "platform/data/Field.h"
#include "platform/ui/DBCtrls.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"

#include <mutex>

VIVUR_DEFINE_CLASS(TMeanDateDD_DM, TDataModule, CreatableFactory<TMeanDateDD_DM>(),
                   [](TClassBuilder<TMeanDateDD_DM>& b) {
                     b.MemberField("dsd_MeanDateDocs", &TMeanDateDD_DM::dsd_MeanDateDocs);
                     b.MemberField("dsd_SingleMeanDateDoc", &TMeanDateDD_DM::dsd_SingleMeanDateDoc);
                     b.MemberField("dsd_MeanDateDocLines", &TMeanDateDD_DM::dsd_MeanDateDocLines);
                     b.MemberField("dd_MeanDateDocs", &TMeanDateDD_DM::dd_MeanDateDocs);
                     b.MemberField("dd_SingleMeanDateDoc", &TMeanDateDD_DM::dd_SingleMeanDateDoc);
                     b.Method("DataModuleCreate", &TMeanDateDD_DM::DataModuleCreate);
                     b.Method("mdl_EffDateEditBtnClick", &TMeanDateDD_DM::mdl_EffDateEditBtnClick);
                   })

// Outside any namespace: the resource's initializer is a global function.
static void initMeanDateDDResources() { Q_INIT_RESOURCE(ledgersdd); }

TMeanDateDD_DM* MeanDateDD_DM = nullptr;

namespace {

// The voucher-line columns a worksheet always reads, whatever its form
// shows: the calculator's amounts and dates, the lines' order and the
// state the voucher is opened with.
const char* const kAlwaysRead[] = {"tr_Order",     "tr_Deb",    "tr_Cre",   "tr_DueDate", "tr_RefDate",
                                   "tr_OtherDate", "cfcd_Date", "art_Date", "art_Num",    "tr_TotalizedState"};

}  // namespace

TMeanDateDD_DM::TMeanDateDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  static std::once_flag once;
  std::call_once(once, initMeanDateDDResources);
  RegisterClass(StaticClassInfo());
  // Only the first instance becomes the global one; a later instance leaves it alone.
  if (!MeanDateDD_DM)
    MeanDateDD_DM = this;
}

TMeanDateDD_DM::~TMeanDateDD_DM() {
  // Destroying a second instance must not clear the pointer to the first.
  if (MeanDateDD_DM == this)
    MeanDateDD_DM = nullptr;
}

QStringList TMeanDateDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/ledgersdd/TMeanDateDD_DM.dfm"))};
}

void TMeanDateDD_DM::DataModuleCreate(TObject*) {
  // AddTransFields uses the shared module without a null test, so a wrong creation order has to
  // stop here.
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the mean-date worksheets' definitions"));
  if (!dsd_MeanDateDocs || !dsd_SingleMeanDateDoc || !dsd_MeanDateDocLines)
    throw Exception(QStringLiteral("Sys Error: the mean-date worksheets' definition module lacks its definitions"));
  dsd_SingleMeanDateDoc->MergeGroup(dsd_MeanDateDocs, true);
  AddTransFields();
}

void TMeanDateDD_DM::AddTransFields() {
  TDataSetDef* lines = dsd_MeanDateDocLines;
  for (const TDataSetDef* source : {CommonDD_DM->dsd_TransComplete, CommonDD_DM->dsd_TransCFCDocInf}) {
    lines->MergeJoinTables(source);
    for (int i = 0; i < source->Fields()->Count(); ++i) {
      const TDDField* from = source->Fields()->GetItem(i);
      // A column already defined wins: the worksheet's own come first, then those of
      // dsd_TransComplete, and dsd_TransCFCDocInf adds only what is still absent.
      if (lines->IndexOfField(from->FieldName) >= 0)
        continue;
      TDDField* f = lines->Fields()->Add();
      // Assign comes first, because it would overwrite the settings made below.
      f->Assign(from);
      // Read only, never sent back; the line's own columns are _Transes'.
      f->ReadOnly = true;
      f->ProviderFlags = TProviderFlags();
      if (f->JoinTableName().isEmpty())
        f->SetJoinTableName(QStringLiteral("_Transes"));
      f->SetAutoGenerateValue(TAutoRefreshFlag::arNone);
    }
  }
  // The voucher of a worksheet line is the one the line was written in:
  // a module's line names it in tr_OrgArtKey, a line of the accounting's
  // own voucher leaves that empty.
  const int arts = lines->IndexOfJoinTable(QStringLiteral("_Arts"));
  // With tr_OrgArtKey 7 and tr_ArtKey 9 the line joins voucher 7; with tr_OrgArtKey null it joins
  // voucher 9. This follows the merging above, so a join the shared definitions bring is found
  // too.
  if (arts >= 0)
    lines->JoinTables()->GetItem(arts)->JoinExp = QStringLiteral("coalesce(tr_OrgArtKey, tr_ArtKey) = art_Key");
  // The same expression as the join, so the key read is that of the voucher joined; changing one
  // means changing the other.
  if (TDDField* eff = lines->FindField(QStringLiteral("tr_EffArtKey")))
    eff->SQLExpr = QStringLiteral("coalesce(tr_OrgArtKey, tr_ArtKey)");
  // Names the definition does not have are skipped without an error.
  for (const char* name : kAlwaysRead)
    if (TDDField* f = lines->FindField(QString::fromLatin1(name)))
      f->AlwaysUsed = true;
}

void TMeanDateDD_DM::mdl_EffDateEditBtnClick(TObject* Sender) {
  TField* field = nullptr;
  // The handler serves both a grid column and an edit; any other sender leaves field null and
  // nothing happens.
  if (auto* column = dynamic_cast<TZfdColumn*>(Sender))
    field = column->Field();
  else if (auto* edit = dynamic_cast<TZfdDBEdit*>(Sender))
    field = edit->Field();
  // Guards against the handler being attached to another column, whose click must not change the
  // effective date.
  if (!field || field->FieldName.compare(QLatin1String("mdl_EffDate"), Qt::CaseInsensitive) != 0)
    return;
  EditOneEffDate(field->DataSet());
}

void RegisterMeanDateDDModule() {
  static std::once_flag once;
  // Repeated calls register a single factory, so the program does not make the module twice
  // through this path.
  std::call_once(
      once, [] { RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TMeanDateDD_DM>(owner); }); });
}

// ---- TMeanDateDocParams

namespace {

int settingsNum(int kind, bool md) {
  // Without an application or its settings the number is 0, so parameters can still be
  // constructed.
  TAccCltApp* a = AccCltApp();
  if (!a || !a->Settings)
    return 0;
  return md ? a->Settings->GetMDDefNum(kind) : a->Settings->GetFormDefNum(kind);
}

}  // namespace

TMeanDateDocParams::TMeanDateDocParams()
    : TReportParams(MeanDateDD_DM ? MeanDateDD_DM->dd_SingleMeanDateDoc : nullptr, MeanDateDocKind, 3, true,
                    MeanDateDD_DM ? MeanDateDD_DM->dsd_MeanDateDocLines : nullptr),
      HeaderFormNum(settingsNum(MeanDateDocDlgKind, false)),
      PrnLayoutNum(settingsNum(MeanDateDocKind, true)) {}

// Copies only the three fields declared in this class; the TReportParams part of the target keeps
// its values.
void TMeanDateDocParams::Assign(const TMeanDateDocParams& other) {
  Key = other.Key;
  HeaderFormNum = other.HeaderFormNum;
  PrnLayoutNum = other.PrnLayoutNum;
}

void TMeanDateDocParams::SetMasterWhere(TDataSetDef* dsd) const {
  // Replaces any earlier condition instead of adding to it: Key 42 gives "mdd_Key = 42", and an
  // unsaved worksheet gives "mdd_Key = -1".
  dsd->WhereClause = QStringLiteral("mdd_Key = %1").arg(Key);
}
