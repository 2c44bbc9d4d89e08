/*
 * Builds the data definition of one kind of inventory sheet at run time from the shared templates
 * of TInvArtsDD_DM. Once the module is constructed, build creates the data sets as shells with a
 * single placeholder field, then merges a template into each and links its key fields to its
 * master. The setup given to the constructor decides which per-line voucher sets exist and how the
 * centre appears, and ShapeLines is the point where the goods lines can be altered. The batch
 * handlers keep a goods line's batch key and code in step, sharing settingBatchKey_ so that one
 * does not set off the other.
 */
#include "inventory/documents/ui/InvArtKindDD_DM.h"

#include "accounting/accounts/ui/DetAddressFields.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/BatchParams.h"
#include "inventory/base/ui/InvBatchesDD_DM.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"

VIVUR_DEFINE_CLASS(TInvArtKindDD_DM, TDataModule, nullptr, [](TClassBuilder<TInvArtKindDD_DM>& b) {
  using M = TInvArtKindDD_DM;
  b.Method("itr_BatchKeyValidate", &M::itr_BatchKeyValidate);
  b.Method("itr_BatchCodeValidate", &M::itr_BatchCodeValidate);
  b.Method("itr_BatchCodeEditBtnClick", &M::itr_BatchCodeEditBtnClick);
})

namespace {

// The tag of monetary definitions, which the reports hide from a user
// without the facility of amounts.
constexpr int kMonetaryTag = 65536;

}  // namespace

// Only stores the setup and registers the definition classes; both must be done before build
// creates anything.
TInvArtKindDD_DM::TInvArtKindDD_DM(TComponent* owner, TInvArtKindSetup setup)
    : TDataModule(owner), setup_(std::move(setup)) {
  RegisterDataDefClasses();
}

// Building waits until the whole object exists, because a call made from the constructor could not
// reach a derived class's override.
void TInvArtKindDD_DM::AfterConstruction() {
  TDataModule::AfterConstruction();
  build();
}

// Does nothing by default. build calls it when the goods lines hold their template fields, and
// before the per-line voucher sets are merged.
void TInvArtKindDD_DM::ShapeLines(TDataSetDef*) {}

// A template merged into its placeholder with the join tables it brings.
void TInvArtKindDD_DM::MergeTemplate(TDataSetDef* def, const TDataSetDef* tmpl) {
  def->MergeJoinTables(tmpl);
  def->MergeGroup(tmpl, false);
}

// Adds a money column whose value comes from an SQL expression. With ProviderFlags 0 it takes no
// part in updates, so it is read but not written back. The name and the expression are taken as
// Latin-1, while the description is UTF-8 and may be Persian. The field is returned for further
// settings.
TDDField* TInvArtKindDD_DM::AddComputedMoneyField(TDataSetDef* lines, const char* name, const char* desc,
                                                  const char* expr) {
  TDDField* f = lines->Fields()->Add();
  f->FieldName = QString::fromLatin1(name);
  f->Desc = QString::fromUtf8(desc);
  f->SetDataType(dftCurrency);
  f->Size = 4;
  f->Precision = 19;
  f->SQLExpr = QString::fromLatin1(expr);
  f->AlwaysUsed = true;
  f->ProviderFlags = 0;
  return f;
}

// Leaves the field with only its ellipsis button for input and takes away its range control. The
// handler name is bound along with the callable.
void TInvArtKindDD_DM::DialogOnlyField(TDDField* f, const QString& hint, const std::function<void(TObject*)>& click,
                                       const char* handler) {
  f->SetEditStyle(desEllipsisOnly);
  f->EllipsisHint = hint;
  f->RangeInf()->RangeCtrl = drcNone;
  f->OnEditBtnClick.Bind(click, QString::fromLatin1(handler));
}

// Both the typed code and the picker fill their parameters here, so they work for the same goods
// item.
void TInvArtKindDD_DM::LineBatchParams(TDataSet* line, TBatchParams& p) {
  p.MatKey = SheetFieldInt(line, "itr_MatKey");
}

// Call this when the lines already hold both batch fields, since the looked-up definitions are
// used without a null test. The two names passed in only label the code field's events; the calls
// still go to this class's handlers.
void TInvArtKindDD_DM::BindBatchEvents(TDataSetDef* lines, const char* codeValidate, const char* codeButton) {
  TDDField* code = SheetDefField(lines, "itr_InvBatchCode");
  code->OnValidate.Bind([this](TField* f) { itr_BatchCodeValidate(f); }, QString::fromLatin1(codeValidate));
  code->SetEditStyle(desEllipsis);
  code->OnEditBtnClick.Bind([this](TObject* s) { itr_BatchCodeEditBtnClick(s); }, QString::fromLatin1(codeButton));
  SheetDefField(lines, "itr_InvBatchKey")
      ->OnValidate.Bind([this](TField* f) { itr_BatchKeyValidate(f); }, QStringLiteral("itr_BatchKeyValidate"));
}

// Checks that the batch exists and brings its columns into the line. A null key returns at once,
// so clearing the key leaves the code as it is, and so does a key written while the code is being
// validated.
void TInvArtKindDD_DM::itr_BatchKeyValidate(TField* Sender) {
  if (settingBatchKey_ || Sender->IsNull())
    return;
  TAccCltApp* app = AccCltApp();
  if (!app)
    return;
  TReqQuery q(*app, QStringLiteral("ib_Code from _InvBatches where ib_Key = ?"), {qpInt(Sender->AsInteger())});
  // Thrown before any other column of the line is touched.
  if (!q.HasRow())
    throw Exception(QString::fromUtf8(SInvBatchNotFound));
  // The batch's joined columns (code, name, expiry) follow its key.
  settingBatchKey_ = true;
  // The flag must fall even when the update throws; left up, it would silently switch off both
  // validators for every later change.
  Finally reset{[this] { settingBatchKey_ = false; }};
  app->UpdateJoinTableFields(QStringLiteral("_InvBatches"), QStringLiteral("ib_Key"), QString(), Sender);
  // Fills the code only if the join update left it empty. For a batch whose ib_Code is 12, an
  // empty code becomes 12, and one already filled stays.
  if (TField* code = Sender->DataSet()->FindField(QStringLiteral("itr_InvBatchCode")); code && code->IsNull())
    code->SetAsInteger(q.Int(0));
}

void TInvArtKindDD_DM::itr_BatchCodeValidate(TField* Sender) {
  if (settingBatchKey_)
    return;
  // Raised first so that a key written during the code check does not start itr_BatchKeyValidate,
  // which would update the code in turn.
  settingBatchKey_ = true;
  Finally reset{[this] { settingBatchKey_ = false; }};
  TBatchParams p;
  LineBatchParams(Sender->DataSet(), p);
  SheetBatchCodeValidate(Sender, "itr_InvBatchKey", p);
}

// Unlike the validators, this does not raise settingBatchKey_, so the flag does not hold back
// validation of what the picker writes.
void TInvArtKindDD_DM::itr_BatchCodeEditBtnClick(TObject* Sender) {
  TField* codeField = SheetSenderField(Sender);
  if (!codeField)
    return;
  TBatchParams p;
  LineBatchParams(codeField->DataSet(), p);
  SheetBatchCodePick(codeField, p);
}

// Creates a set with its table and filter but only one field, a placeholder named after the
// template that MergeTemplate later puts in its place. Two sets may name the same template, as
// dsd_GenOppTrans and dsd_DedOppTrans do. A null master makes a top-level set.
TDataSetDef* TInvArtKindDD_DM::addDef(const char* name, const char* dsName, const char* table, const char* where,
                                      TDataSetDef* master, const char* placeholder, bool monetary) {
  auto* def = Create<TDataSetDef>(this);
  def->SetName(QString::fromLatin1(name));
  def->DSName = QString::fromLatin1(dsName);
  def->TableName = QString::fromLatin1(table);
  def->WhereClause = QString::fromLatin1(where);
  // The link to the master is already written in the where text, through parameters such as
  // :art_Key.
  def->SuppressAutoMD = true;
  if (monetary)
    def->Tag = kMonetaryTag;
  TDDField* f = def->Fields()->Add();
  f->FieldName = QString::fromLatin1(placeholder);
  f->Desc = f->FieldName;
  f->SetDataType(dftInteger);
  if (master)
    def->SetMasterDataSetDef(master);
  return def;
}

// Works in two passes: first all the sets are created, masters before their details, then the
// templates are merged in numbered steps.
void TInvArtKindDD_DM::build() {
  TInvArtsDD_DM& t = RequireInvArtsDD();
  dd_InvArts = Create<TDataDef>(this);
  dd_InvArts->SetName(QStringLiteral("dd_InvArts"));
  dd_InvArts->DDId = setup_.DDId;
  dd_InvArts->SetDesc(setup_.Caption);
  dd_InvArts->DescZfd = dd_InvArts->DescZpd = setup_.Caption;

  dsd_InvArts = addDef("dsd_InvArts", "InvArtDS", "nv_InvArts", "", nullptr, "dsd_InvArtsTmpl", false);
  dsd_InvArts->Desc = t.dsd_InvArtsTmpl->Desc;
  dd_InvArts->SetDataSetDef(dsd_InvArts);
  // Several sets read the same table _Transes and are told apart by tr_InvKind: 0 is the general
  // counterparty, null a free line, 2 the dedicated counterparty, 3 the purchase deviation and 4
  // the rate deviation. The free lines need "is null", as no comparison with = matches a null in
  // SQL.
  dsd_GenOppTrans = addDef("dsd_GenOppTrans", "GenOppTransDS", "_Transes",
                           "(tr_InvKind = 0) and (tr_OrgArtKey = :art_Key)", dsd_InvArts, "dsd_GenOppTransTmpl", true);
  dsd_FreeOppTranses =
      addDef("dsd_FreeOppTranses", "FreeOppTransesDS", "_Transes", "(tr_InvKind is null) and (tr_OrgArtKey = :art_Key)",
             dsd_InvArts, "dsd_FreeOppTransesTmpl", true);
  dsd_InHandTranses = addDef("dsd_InHandTranses", "InHandTransesDS", "nv_InvTranses", "(itr_ArtKey = :art_Key)",
                             dsd_InvArts, "dsd_InHandTransesTmpl", false);
  // The per-line sets hang on the goods lines, so they come after dsd_InHandTranses. One the setup
  // does not ask for is not created, and the later steps test for null.
  if (setup_.DedicatedOpp)
    dsd_DedOppTrans =
        addDef("dsd_DedOppTrans", "DedOppTransDS", "_Transes", "(tr_OppTransKey = :tr_Key) and (tr_InvKind = 2)",
               dsd_InHandTranses, "dsd_GenOppTransTmpl", true);
  if (setup_.PurchaseDeviation)
    dsd_InDevTrans =
        addDef("dsd_InDevTrans", "InDevTransDS", "_Transes", "(tr_OppTransKey = :tr_Key) and (tr_InvKind = 3)",
               dsd_InHandTranses, "dsd_ReadOnlyTransTmpl", true);
  if (setup_.RateDeviation)
    dsd_OutDevTrans =
        addDef("dsd_OutDevTrans", "OutDevTransDS", "_Transes", "(tr_OppTransKey = :tr_Key) and (tr_InvKind = 4)",
               dsd_InHandTranses, "dsd_ReadOnlyTransTmpl", true);
  dsd_InHandTranses->Desc = QString::fromUtf8("سطرهاي برگه");
  dsd_GenOppTrans->Desc = t.dsd_GenOppTransTmpl->Desc;
  dsd_FreeOppTranses->Desc = t.dsd_FreeOppTransesTmpl->Desc;
  if (dsd_DedOppTrans)
    dsd_DedOppTrans->Desc = QString::fromUtf8("طرف حساب اختصاصي");
  if (dsd_InDevTrans)
    dsd_InDevTrans->Desc = QString::fromUtf8("انحراف خريد");
  if (dsd_OutDevTrans)
    dsd_OutDevTrans->Desc = QString::fromUtf8("انحراف نرخ مصرف");

  // 1. The header: the template's join tables in place of its own, then its
  // fields; then the centre as the class shows it.
  dsd_InvArts->JoinTables()->Clear();
  MergeTemplate(dsd_InvArts, t.dsd_InvArtsTmpl);
  // A hidden centre keeps its five columns in the definition, only invisible, while the address
  // field is removed altogether.
  if (setup_.Center == TSheetCenter::Hidden) {
    for (const char* name : {"iart_InvCenterKey", "iart_InvCenterCode", "iart_InvCenterName", "iart_InvCenterOName",
                             "iart_InvCenterDetKey"})
      SheetDefField(dsd_InvArts, name)->Visible = false;
    dsd_InvArts->RemoveField(QStringLiteral("dsd_DetToAddrTmpl_ICA"));
  } else {
    // The alias ica must be the same in the table text, the key expression and the last alias
    // argument, or the joined SQL would not fit together.
    AddDetAddressFields(dsd_InvArts, QStringLiteral("_ICA"), QStringLiteral("_InvCenters ica"), false,
                        QStringLiteral("ica.ic_DetKey"), QStringLiteral("ica"), QString::fromUtf8(SICAAddrCaption));
    if (setup_.Center == TSheetCenter::WithAddressAndDelivery)
      dsd_InvArts->MergeDef(t.dsd_ICDelivTmpl);
  }
  // 2 and 3. The counterparties of the sheet, linked to its voucher.
  MergeTemplate(dsd_GenOppTrans, t.dsd_GenOppTransTmpl);
  SheetDefField(dsd_GenOppTrans, "tr_ArtKey")->MasterFieldName = QStringLiteral("art_Key");
  // Each set has its own description kind: 0 for the general counterparty, 1 for free lines, 2 for
  // goods lines, and 3 to 5 for the per-line sets below.
  t.SetDescKind(SheetDefField(dsd_GenOppTrans, "tr_Desc"), 0);
  MergeTemplate(dsd_FreeOppTranses, t.dsd_FreeOppTransesTmpl);
  SheetDefField(dsd_FreeOppTranses, "tr_ArtKey")->MasterFieldName = QStringLiteral("art_Key");
  // Both hang on the sheet through tr_OrgArtKey, which their reads name:
  // written with the sheet's key, or a saved line would not be read back.
  for (TDataSetDef* def : {dsd_GenOppTrans, dsd_FreeOppTranses})
    if (!def->FindField(QStringLiteral("tr_OrgArtKey"))) {
      // Added only where the template brought no such field. It stays invisible, as it serves the
      // link and not the user.
      TDDField* org = def->Fields()->Add();
      org->FieldName = QStringLiteral("tr_OrgArtKey");
      org->Desc = QString::fromUtf8("كليد سند مبدا");
      org->SetDataType(dftInteger);
      org->Visible = false;
      org->MasterFieldName = QStringLiteral("art_Key");
    }
  t.SetDescKind(SheetDefField(dsd_FreeOppTranses, "tr_Desc"), 1);
  // 4. The goods lines, then what the class makes of them.
  MergeTemplate(dsd_InHandTranses, t.dsd_InHandTransesTmpl);
  SheetDefField(dsd_InHandTranses, "tr_ArtKey")->MasterFieldName = QStringLiteral("art_Key");
  t.SetDescKind(SheetDefField(dsd_InHandTranses, "tr_Desc"), 2);
  // Must follow the merge, since before it the set holds only its placeholder and there are no
  // line fields to shape.
  ShapeLines(dsd_InHandTranses);
  // 5 and 6. A line's own voucher lines, linked to the line.
  const std::pair<TDataSetDef*, const TDataSetDef*> perLine[] = {{dsd_DedOppTrans, t.dsd_GenOppTransTmpl},
                                                                 {dsd_InDevTrans, t.dsd_ReadOnlyTransTmpl},
                                                                 {dsd_OutDevTrans, t.dsd_ReadOnlyTransTmpl}};
  int descKind = 3;
  for (const auto& [def, tmpl] : perLine) {
    // The number is taken before the null test, so each set keeps its own kind whatever the setup
    // leaves out: without a dedicated counterparty, the purchase deviation still gets 4, not 3.
    const int kind = descKind++;
    if (!def)
      continue;
    MergeTemplate(def, tmpl);
    // tr_OppTransKey is the column these sets are filtered by, so it must carry the goods line's
    // tr_Key. The voucher key comes from the line too, which itself takes it from the sheet's
    // art_Key.
    SheetDefField(def, "tr_OppTransKey")->MasterFieldName = QStringLiteral("tr_Key");
    SheetDefField(def, "tr_ArtKey")->MasterFieldName = QStringLiteral("tr_ArtKey");
    t.SetDescKind(SheetDefField(def, "tr_Desc"), kind);
  }
}
