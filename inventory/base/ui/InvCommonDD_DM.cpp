/*
 * Completes the shared inventory definition groups at start-up and opens the pickers behind their
 * search fields. Set-up fills the kind lists, writes the SQL of derived joins and merges small
 * groups into larger ones, ending in the complete transaction line. The merges build on each
 * other, so the order of the steps decides what each complete group contains. The search handlers
 * read the edit's text, run a picker and write the chosen code back only when something was
 * picked. Work on accounts and vouchers is passed to the application's common definition module,
 * and is skipped when that is absent.
 */
#include "inventory/base/ui/InvCommonDD_DM.h"

#include "client/AccHU.h"
#include "client/TextFilters.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "inventory/base/ui/InvArtKindsRepCDSFrame.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvPickers.h"
#include "inventory/base/ui/MatFinPatsCDSFrame.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "platform/rtl/Exception.h"

// Points to the first module constructed, and is cleared only when that same instance is
// destroyed.
TInvCommonDD_DM* InvCommonDD_DM = nullptr;

// Publishes the definitions and handlers by name. The strings have to agree with the names used in
// the text that DfmResources returns, so rename both together.
VIVUR_DEFINE_CLASS(TInvCommonDD_DM, TDataModule, CreatableFactory<TInvCommonDD_DM>(),
                   [](TClassBuilder<TInvCommonDD_DM>& b) {
                     using M = TInvCommonDD_DM;
                     b.MemberField("dsd_MatBaseInf", &M::dsd_MatBaseInf);
                     b.MemberField("dsd_MatFinInf", &M::dsd_MatFinInf);
                     b.MemberField("dsd_MatAux", &M::dsd_MatAux);
                     b.MemberField("dsd_MatComplete", &M::dsd_MatComplete);
                     b.MemberField("dsd_InvCenterComplete", &M::dsd_InvCenterComplete);
                     b.MemberField("dsd_InvArtBaseInf", &M::dsd_InvArtBaseInf);
                     b.MemberField("dsd_InvArtInTrans", &M::dsd_InvArtInTrans);
                     b.MemberField("dsd_MatSetComplete", &M::dsd_MatSetComplete);
                     b.MemberField("dsd_InvBatchesComplete", &M::dsd_InvBatchesComplete);
                     b.MemberField("dsd_InvTransBaseInf", &M::dsd_InvTransBaseInf);
                     b.MemberField("dsd_InvTransDiffInf", &M::dsd_InvTransDiffInf);
                     b.MemberField("dsd_InvTransOppInf", &M::dsd_InvTransOppInf);
                     b.MemberField("dsd_InvTransXferInf", &M::dsd_InvTransXferInf);
                     b.MemberField("dsd_InvTransForCostInf", &M::dsd_InvTransForCostInf);
                     b.MemberField("dsd_InvTransAbsorbedCostInf", &M::dsd_InvTransAbsorbedCostInf);
                     b.MemberField("dsd_InvTransesComplete", &M::dsd_InvTransesComplete);
                     b.MemberField("dsd_InvPreTransesComplete", &M::dsd_InvPreTransesComplete);
                     b.MemberField("dsd_InvQrtTransesComplete", &M::dsd_InvQrtTransesComplete);
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                     b.Method("mat_CodeEditBtnClick", &M::mat_CodeEditBtnClick);
                     b.Method("ic_CodeEditBtnClick", &M::ic_CodeEditBtnClick);
                     b.Method("ipak_CodeEditBtnClick", &M::ipak_CodeEditBtnClick);
                     b.Method("iak_CodeEditBtnClick", &M::iak_CodeEditBtnClick);
                     b.Method("ib_CodeEditBtnClick", &M::ib_CodeEditBtnClick);
                     b.Method("st_CodeEditBtnClick", &M::st_CodeEditBtnClick);
                     b.Method("mfp_CodeEditBtnClick", &M::mfp_CodeEditBtnClick);
                     b.Method("msfp_CodeEditBtnClick", &M::msfp_CodeEditBtnClick);
                     b.Method("scg_CodeEditBtnClick", &M::scg_CodeEditBtnClick);
                     b.Method("det_CodeEditBtnClick", &M::det_CodeEditBtnClick);
                     b.Method("tr_DetCodeEditBtnClick", &M::tr_DetCodeEditBtnClick);
                     b.Method("tr_AccCodeEditBtnClick", &M::tr_AccCodeEditBtnClick);
                     b.Method("tr_ArtBaseNumCalc", &M::tr_ArtBaseNumCalc);
                   })

TInvCommonDD_DM::TInvCommonDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareInvBaseModule(StaticClassInfo());
  if (!InvCommonDD_DM)
    InvCommonDD_DM = this;
}

TInvCommonDD_DM::~TInvCommonDD_DM() {
  if (InvCommonDD_DM == this)
    InvCommonDD_DM = nullptr;
}

QStringList TInvCommonDD_DM::DfmResources() const { return {InvBaseModuleText("TInvCommonDD_DM")}; }

TInvCommonDD_DM& RequireInvCommonDD() {
  if (!InvCommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TInvCommonDD_DM is not made"));
  return *InvCommonDD_DM;
}

namespace {

// The kinds 0 to count - 1 with their names as the field's choices.
void fillKinds(TDataSetDef* def, const char* name, int count, bool withPeriod) {
  // A definition without the field is passed over. Otherwise both lists are emptied first, so that
  // no older choices remain, and filled in parallel: position k holds the name of kind k and the
  // value k. The count is exclusive, so 24 gives the kinds 0 to 23.
  TDDField* f = def->FindField(QString::fromLatin1(name));
  if (!f)
    return;
  f->PickList()->Clear();
  f->ValueList()->Clear();
  for (int k = 0; k < count; ++k) {
    f->PickList()->Add(InvArtKindName(k, withPeriod));
    f->ValueList()->Add(QString::number(k));
  }
}

// Sums of the later lines that refer to a line, by the kinds given.
QString kindsText(const char* text, std::initializer_list<int> kinds) {
  QString s = QString::fromLatin1(text);
  // Each arg call replaces the lowest-numbered marker left, so the kinds must be listed in marker
  // order: "in (%1, %2)" with 49 and 50 becomes "in (49, 50)". With fewer kinds than markers, a
  // marker would stay in the SQL.
  for (int k : kinds)
    s = s.arg(k);
  return s;
}

}  // namespace

// The steps depend on their order. A change to a part must come before the merge that is to carry
// it, and after a merge that must not lose what the change removes. Optional fields and joins are
// tested and skipped when missing, but the definitions themselves are used untested and must all
// be set by now.
void TInvCommonDD_DM::DataModuleCreate(TObject*) {
  // The unit's name to choose from comes from the application's list.
  TAccCltApp* app = AccCltApp();
  // Without the application object only the lookups are left unset; the remaining steps still run.
  if (app) {
    // Pairs a definition with the field that gets the list. The dataset stays the application's;
    // the fields only point to it.
    for (auto [def, name] : {std::pair{dsd_MatBaseInf, "mat_UnitLUName"},
                             {dsd_InvTransBaseInf, "itr_MatUnitLUName"},
                             {dsd_InvTransBaseInf, "itr_MinorUnitLUName"},
                             {dsd_InvPreTransesComplete, "iptr_MatUnitLUName"},
                             {dsd_InvPreTransesComplete, "iptr_MinorUnitLUName"},
                             {dsd_InvQrtTransesComplete, "iqtr_MatUnitLUName"},
                             {dsd_InvQrtTransesComplete, "iqtr_MinorUnitLUName"}})
      if (TDDField* f = def->FindField(QString::fromLatin1(name)))
        f->LookupDataSet = app->UnitsDS();
    for (auto [def, name] :
         {std::pair{dsd_InvPreTransesComplete, "ipart_DeptLUName"}, {dsd_InvQrtTransesComplete, "iqart_DeptLUName"}})
      if (TDDField* f = def->FindField(QString::fromLatin1(name)))
        f->LookupDataSet = app->DeptsDS();
  }

  // 1. The complete goods group carries every join of its parts itself.
  for (TDataSetDef* part : {dsd_MatBaseInf, dsd_MatFinInf, dsd_MatAux})
    dsd_MatComplete->MergeGroup(part, false);

  // 2. The request lines' kinds.
  fillKinds(dsd_InvPreTransesComplete, "iptr_TransKind", 24, false);
  // A request line has 24 kinds of its own, but the line it returns may be of any of the 52 kinds,
  // 0 to 51.
  fillKinds(dsd_InvPreTransesComplete, "iptr_ReturnRefTransKind", 52, false);

  // 3. A sheet header inside a line reads every field of its own from
  // _InvArts; the address fields of its centres are left to its users.
  dsd_InvArtInTrans->MergeGroup(dsd_InvArtBaseInf, false);
  dsd_InvArtInTrans->RemoveField(QStringLiteral("dsd_DetToAddrTmpl_ICA"));
  dsd_InvArtInTrans->RemoveField(QStringLiteral("dsd_DetToAddrTmpl_ICD"));
  for (int i = 0; i < dsd_InvArtInTrans->Fields()->Count(); ++i) {
    TDDField* f = dsd_InvArtInTrans->Fields()->GetItem(i);
    // Only fields without a join table are changed. Inside a line the sheet is itself a joined
    // table, so its own fields have to name it, while fields that already come from another table
    // keep theirs.
    if (f->JoinTableName().isEmpty())
      f->SetJoinTableName(QStringLiteral("_InvArts"));
  }

  // 4. The complete line: its sheet, then the voucher and its line.
  dsd_InvTransesComplete->MergeGroup(dsd_InvArtInTrans, false);
  if (CommonDD_DM)
    CommonDD_DM->ExpandTransGroups(dsd_InvTransesComplete);

  // 5, 6. The lines' kinds, returns with their period; the source line of a
  // transfer is read as its own columns renamed.
  for (const char* name : {"itr_TransKind", "itr_TransKind_CL", "itr_PriceRefTransKind", "itr_DiffRefTransKind"})
    fillKinds(dsd_InvTransBaseInf, name, 52, true);
  // The source line sits in the same table as the line itself, so its columns are renamed to keep
  // the two apart in one query. The price, for example, is itr_Price for the line and itr_XFRPrice
  // for its source.
  if (TDSDJoinTable* j = dsd_InvTransXferInf->FindJoinTable(QStringLiteral("_XFRTrans")))
    j->TableSQL = QStringLiteral(
        "(select itr_Key as itr_XFRKey, itr_TransKind as itr_XFRTransKind, itr_MatKey as xfr_MatKey, "
        "itr_StockKey as xfr_StockKey, itr_InvBatchKey as xfr_InvBatchKey, itr_Amount as itr_XFRAmount, "
        "itr_Price as itr_XFRPrice from _InvTranses) XFRSQ");
  fillKinds(dsd_InvTransXferInf, "itr_XFRTransKind", 52, true);

  // 7. The complete line takes the line groups; its voucher key is the
  // sheet's.
  dsd_InvTransesComplete->MergeGroup(dsd_InvTransBaseInf, false);
  dsd_InvTransesComplete->MergeGroup(dsd_InvTransDiffInf, false);
  // The field keeps its name tr_EffArtKey for its users but reads the column art_Key.
  if (TDDField* f = dsd_InvTransesComplete->FindField(QStringLiteral("tr_EffArtKey")))
    f->FieldName = QStringLiteral("art_Key");
  // Bound on the complete line's own field, after the merges of steps 4 and 7. The handler
  // captures this module, so the module must live as long as the field can be calculated.
  if (TDDField* f = dsd_InvTransesComplete->FindField(QStringLiteral("tr_ArtBaseNum")))
    f->OnCalc.Bind([this](TField* field, TDDField* def) { tr_ArtBaseNumCalc(field, def); },
                   QStringLiteral("tr_ArtBaseNumCalc"));
  if (TDDField* f = dsd_InvTransesComplete->FindField(QStringLiteral("art_DeptCode")))
    f->CanGroup = true;
  // Needs the source line's SQL and kinds from step 6, which are set on the transfer group before
  // it is merged here.
  dsd_InvTransesComplete->MergeDef(dsd_InvTransOppInf);
  dsd_InvTransesComplete->MergeDef(dsd_InvTransXferInf);

  // 8. The line's centre address stays with the complete group only.
  dsd_InvTransBaseInf->RemoveField(QStringLiteral("dsd_DetToAddrTmpl_ICT"));

  // 9. The address book of the centre's detail account.
  if (CommonDD_DM && CommonDD_DM->dsd_DetABInf) {
    dsd_InvCenterComplete->MergeGroup(CommonDD_DM->dsd_DetABInf, true);
    // The address book key belongs to the centre's detail account, so it is read from _Dets and
    // not from the centre's own table.
    if (TDDField* f = dsd_InvCenterComplete->FindField(QStringLiteral("det_AddressBookKey")))
      f->SetJoinTableName(QStringLiteral("_Dets"));
  } else {
    dsd_InvCenterComplete->RemoveField(QStringLiteral("dsd_DetABInf"));
  }

  // 10, 11. The cost system's view of a line: the adjustments (49, 50) and
  // the price corrections (40, 42) that refer to it, and the costs it
  // absorbed by their relation to inventory, discounts counted negative.
  if (TDSDJoinTable* j = dsd_InvTransForCostInf->FindJoinTable(QStringLiteral("_InvATCISQ")))
    j->TableSQL = kindsText(
        "(select ATCIKey = itr_DiffRefKey, ATCIAmnt = Sum(itr_Amount), ATCIMnrAmnt = Sum(IsNull(itr_MinorAmount, 0)) "
        "from _InvTranses where itr_TransKind in (%1, %2) group by itr_DiffRefKey) _InvATCISQ",
        {49, 50});
  // Adds up the corrections per line referred to: two corrections of 100 and -30 to one line give
  // ATCIPrice 70. Rows without a reference are left out, as they would otherwise form a group
  // under a null key that belongs to no line.
  if (TDSDJoinTable* j = dsd_InvTransForCostInf->FindJoinTable(QStringLiteral("_InvATCIPriceSQ")))
    j->TableSQL = kindsText(
        "(select ATCIPKey = itr_DiffRefKey, ATCIPrice = Sum(itr_Price) from _InvTranses where (itr_TransKind in (%1, "
        "%2)) and (itr_DiffRefKey is not null) group by itr_DiffRefKey) _InvATCIPriceSQ",
        {40, 42});
  // Merged after both join texts above are written. Step 12 then merges this group into the
  // complete line, so a later change to those texts would have to stay above this point.
  dsd_InvTransAbsorbedCostInf->MergeGroup(dsd_InvTransForCostInf, true);
  // One row per inventory line, with a sum for each relation 1 to 6 and a total. Costs of 100 with
  // relation 1, 20 with relation 2 and 5 with relation 6 give ACIPrice 100, ACITransport 20,
  // ACIDiscount 5 and SumACIPrice 115: the discount column stays positive and only the total
  // subtracts it. The 6 is passed twice because it fills both %6 and %7. A cost of another
  // relation counts in the total but in no column.
  if (TDSDJoinTable* j = dsd_InvTransAbsorbedCostInf->FindJoinTable(QStringLiteral("_ACISQ")))
    j->TableSQL = kindsText(
        "(select ACIKey = cic_InvTransKey, ACIPrice = Sum(case when ct_InvRel = %1 then cic_Price else 0 end), "
        "ACITransport = Sum(case when ct_InvRel = %2 then cic_Price else 0 end), ACIRelease = Sum(case when "
        "ct_InvRel = %3 then cic_Price else 0 end), ACICustom = Sum(case when ct_InvRel = %4 then cic_Price else 0 "
        "end), ACIOther = Sum(case when ct_InvRel = %5 then cic_Price else 0 end), ACIDiscount = Sum(case when "
        "ct_InvRel = %6 then cic_Price else 0 end), SumACIPrice = Sum(case when ct_InvRel = %7 then -cic_Price else "
        "cic_Price end) from _CostInvCross inner join _CostTranses on cic_CostTransKey = ct_Key group by "
        "cic_InvTransKey) _ACISQ",
        {1, 2, 3, 4, 5, 6, 6});

  // 12. The complete line with the costs it absorbed.
  dsd_InvTransesComplete->MergeGroup(dsd_InvTransAbsorbedCostInf, true);

  // 13. The temporary-receipt lines' kinds.
  fillKinds(dsd_InvQrtTransesComplete, "iqtr_TransKind", 52, false);
  fillKinds(dsd_InvQrtTransesComplete, "iqtr_ReturnRefTransKind", 52, false);
}

// ---- search fields ----

namespace {

// A tree code picker of another screen at the edit's code.
void pickCode(TObject* sender, InvPickers::TKind kind) {
  // The edit's text is reduced by KeepCodeChars before it becomes the picker's starting code. The
  // key found is not used, since a search field holds only the code.
  TEllipsisTarget target(sender);
  QString code = KeepCodeChars(target.Text(), false);
  int key = 0;
  if (InvPickers::Pick(kind, 0, code, key))
    target.SetText(code);
}

// A numbered list's picker at the edit's number.
void pickNumber(TObject* sender, const std::function<bool(int& code, int& key)>& pick) {
  // The number goes in as the starting point and comes back as the choice through the same
  // variable. A false result leaves the edit as it was.
  TEllipsisTarget target(sender);
  int code = TypedNumber(target.Text());
  int key = 0;
  if (pick(code, key))
    target.SetText(QString::number(code));
}

void pickLateNumber(TObject* sender, InvPickers::TKind kind) {
  // Fits the pickers that work with text to pickNumber: the number is turned into text for the
  // call and the chosen text back into a number. A choice that is not a plain integer would become
  // 0.
  pickNumber(sender, [kind](int& code, int& key) {
    QString text = QString::number(code);
    if (!InvPickers::Pick(kind, 0, text, key))
      return false;
    code = text.toInt();
    return true;
  });
}

}  // namespace

void TInvCommonDD_DM::mat_CodeEditBtnClick(TObject* Sender) { pickCode(Sender, InvPickers::TKind::Goods); }

void TInvCommonDD_DM::ic_CodeEditBtnClick(TObject* Sender) { pickCode(Sender, InvPickers::TKind::Centre); }

void TInvCommonDD_DM::ipak_CodeEditBtnClick(TObject* Sender) {
  pickNumber(Sender, [](int& code, int& key) { return SelectInvPreArtKindByDlg(code, key, false); });
}

void TInvCommonDD_DM::iak_CodeEditBtnClick(TObject* Sender) {
  // Any class: the picker asks for one first.
  pickNumber(Sender, [](int& code, int& key) { return SelectInvArtKindByDlg(-1, code, false, key); });
}

void TInvCommonDD_DM::ib_CodeEditBtnClick(TObject* Sender) { pickLateNumber(Sender, InvPickers::TKind::Batch); }

void TInvCommonDD_DM::st_CodeEditBtnClick(TObject* Sender) {
  // The dialog takes the key before the code, the reverse of the lambda's own order. Both are int,
  // so a swap would still compile and write the key into the edit; the goods pattern picker below
  // has the same order.
  pickNumber(Sender, [](int& code, int& key) { return SelectStockByDlg(key, code); });
}

void TInvCommonDD_DM::mfp_CodeEditBtnClick(TObject* Sender) {
  pickNumber(Sender, [](int& code, int& key) { return SelectMatFinPatByDlg(key, code); });
}

void TInvCommonDD_DM::msfp_CodeEditBtnClick(TObject* Sender) { pickLateNumber(Sender, InvPickers::TKind::SalesFinPat); }

// Writes only the code. The centres' module has a handler of the same name that also sets the
// row's key when the edit belongs to a field.
void TInvCommonDD_DM::scg_CodeEditBtnClick(TObject* Sender) {
  pickLateNumber(Sender, InvPickers::TKind::SalesCalcGroup);
}

// This handler and the three after it only forward to the common module, and without that module a
// click or a calculation does nothing.
void TInvCommonDD_DM::det_CodeEditBtnClick(TObject* Sender) {
  if (CommonDD_DM)
    CommonDD_DM->det_CodeEditBtnClick(Sender);
}

void TInvCommonDD_DM::tr_DetCodeEditBtnClick(TObject* Sender) {
  if (CommonDD_DM)
    CommonDD_DM->tr_DetCodeEditBtnClick(Sender);
}

void TInvCommonDD_DM::tr_AccCodeEditBtnClick(TObject* Sender) {
  if (CommonDD_DM)
    CommonDD_DM->tr_AccCodeEditBtnClick(Sender);
}

// Reached by its registered name and through the binding made in step 7 of the set-up.
void TInvCommonDD_DM::tr_ArtBaseNumCalc(TField* Field, TDDField* FieldDef) {
  if (CommonDD_DM)
    CommonDD_DM->tr_ArtBaseNumCalc(Field, FieldDef);
}
