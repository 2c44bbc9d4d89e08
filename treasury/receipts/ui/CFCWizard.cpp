/*
 * Describes a routine's parts to the instance framework by field name, builds them with wide-open
 * conditions, and turns stored default codes into keys. The order is construct, load, then
 * CheckDefaults: the constructors set every admitted bit, loading may replace those values, and
 * the check fills the key members that are not among the registered fields. Lookups go through the
 * application object, so CheckDefaults fails with an exception when there is none. A default code
 * that is gone does not stop a run; the user is warned and the loaded copy goes on without it.
 */
#include "treasury/receipts/ui/CFCWizard.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "treasury/receipts/ui/CFCAccPacksDD_DM.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/OpCentersDD_DM.h"

// DefaultKey is left out on purpose of the registered fields: checkAccPack works it out again from
// DefaultCode, so only the code belongs to the definition.
VIVUR_DEFINE_CLASS(TAccPackDef, TPersistent, nullptr, [](TClassBuilder<TAccPackDef>& b) {
  b.Field("CenterKinds", TPropKind::Integer, &TAccPackDef::CenterKinds);
  b.Field("Fin_UnfinCtrl", TPropKind::Integer, &TAccPackDef::Fin_UnfinCtrl);
  b.Field("Types", TPropKind::Integer, &TAccPackDef::Types);
  b.Field("DocStates", TPropKind::Integer, &TAccPackDef::DocStates);
  b.Field("DefaultCode", TPropKind::String, &TAccPackDef::DefaultCode);
  b.Field("DefaultCanNotBeChanged", TPropKind::Boolean, &TAccPackDef::DefaultCanNotBeChanged);
  b.Field("Hint", TPropKind::WideString, &TAccPackDef::Hint);
})
VIVUR_DEFINE_CLASS(TDocDef, TPersistent, nullptr, [](TClassBuilder<TDocDef>& b) {
  b.Field("Kind", TPropKind::Integer, &TDocDef::Kind);
  b.Field("DocKinds", TPropKind::Integer, &TDocDef::DocKinds);
  b.Field("Hint", TPropKind::WideString, &TDocDef::Hint);
})
VIVUR_DEFINE_CLASS(TAccDefaults, TPersistent, nullptr, [](TClassBuilder<TAccDefaults>& b) {
  // Codes only; AccKey and DetKey are results of checkAccDefaults and are not registered.
  b.Field("DefaultAccCode", TPropKind::String, &TAccDefaults::DefaultAccCode);
  b.Field("DefaultDet1Code", TPropKind::String, &TAccDefaults::DefaultDet1Code);
  b.Field("DefaultDet2Code", TPropKind::String, &TAccDefaults::DefaultDet2Code);
  b.Field("DefaultDet3Code", TPropKind::String, &TAccDefaults::DefaultDet3Code);
  b.Field("DefaultDet4Code", TPropKind::String, &TAccDefaults::DefaultDet4Code);
  b.Field("DefaultDet5Code", TPropKind::String, &TAccDefaults::DefaultDet5Code);
})
VIVUR_DEFINE_CLASS(TFinWizard, TOrvaInstance, CreatableFactory<TFinWizard>(), [](TClassBuilder<TFinWizard>&) {})
VIVUR_DEFINE_CLASS(TCFCWizard, TFinWizard, CreatableFactory<TCFCWizard>(), [](TClassBuilder<TCFCWizard>& b) {
  using W = TCFCWizard;
  b.Field("IsCre", TPropKind::Boolean, &W::IsCre);
  b.Field("MultipleTranses", TPropKind::Boolean, &W::MultipleTranses);
  b.Field("Side1SingleAccPack", TPropKind::Boolean, &W::Side1SingleAccPack);
  // The parts are registered through their getters, which have no setters beside them, so loading
  // works on the objects the constructor has already made.
  b.Object("AccPackDef1", &W::AccPackDef1);
  b.Object("DocDef1", &W::DocDef1);
  b.Field("Desc1", TPropKind::WideString, &W::Desc1);
  b.Field("UseDocDet1In1", TPropKind::Boolean, &W::UseDocDet1In1);
  b.Field("DocDet1In1Num", TPropKind::Integer, &W::DocDet1In1Num);
  b.Field("Kind2", TPropKind::Integer, &W::Kind2);
  b.Object("AccPackDef2", &W::AccPackDef2);
  b.Field("AccPack2InSameCenter", TPropKind::Boolean, &W::AccPack2InSameCenter);
  b.Object("AccDefaults2", &W::AccDefaults2);
  b.Object("DocDef2", &W::DocDef2);
  b.Field("Side2IsTotalized", TPropKind::Boolean, &W::Side2IsTotalized);
  b.Field("Desc2", TPropKind::WideString, &W::Desc2);
  b.Field("UseDocDet1In2", TPropKind::Boolean, &W::UseDocDet1In2);
  b.Field("DocDet1In2Num", TPropKind::Integer, &W::DocDet1In2Num);
  b.Field("UseDocDet2In2", TPropKind::Boolean, &W::UseDocDet2In2);
  b.Field("DocDet2In2Num", TPropKind::Integer, &W::DocDet2In2Num);
  b.Field("HasAux", TPropKind::Boolean, &W::HasAux);
  b.Object("FinAuxAccDefaults", &W::FinAuxAccDefaults);
  b.Field("FinAuxDesc", TPropKind::WideString, &W::FinAuxDesc);
  b.Object("UnfinAuxAccDefaults", &W::UnfinAuxAccDefaults);
  b.Field("UnfinAuxDesc", TPropKind::WideString, &W::UnfinAuxDesc);
})

namespace {

QString wizText(const char* s) { return QString::fromUtf8(s); }

// Every bit below the number of entries of the field's pick list; the
// list as this program ships it when the definitions are not made.
int allBitsOf(const TDataSetDef* def, const char* field, int shippedCount) {
  int count = shippedCount;
  // A missing definition, field or pick list, or a list with no entries, keeps the shipped count;
  // counting an empty list would give a mask of 0.
  if (const TDDField* f = def ? def->FindField(QString::fromLatin1(field)) : nullptr)
    if (f->PickList() && f->PickList()->Count() > 0)
      count = f->PickList()->Count();
  // Four entries give (1 << 4) - 1 = 15. From 31 entries on the mask is fixed at 0x7fffffff,
  // because shifting a 1 into the sign bit of an int must be avoided.
  return count >= 31 ? 0x7fffffff : (1 << count) - 1;
}

// The message is built before the code is cleared, since code is the caller's own string. Clearing
// it makes the rest of the run see no default at all.
void warnCode(const char* format, QString& code) {
  ShowMessageDlg(wizText(format).replace(QStringLiteral("%s"), code), mtWarning, MsgBtn(mbOK));
  code.clear();
}

// Gives the lookups a reference they need not test; without an application object it throws
// instead of returning.
TAccCltApp& wizApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the routine needs the application object"));
  return *a;
}

// Only a fixed entity needs its key now. A default the user may change is left unchecked, since it
// merely tells the entity page where to place the selection.
void checkAccPack(TAccPackDef& def) {
  def.DefaultKey = 0;
  if (!def.DefaultCanNotBeChanged)
    return;
  int key = 0;
  if (GetAccPackKeyByCode(def.DefaultCode, key) && key > 0) {
    def.DefaultKey = key;
    return;
  }
  // With the flag dropped, PageTakesPart lets the entity page in and the user chooses. A fixed
  // entity with an empty code ends here too.
  def.DefaultCanNotBeChanged = false;
  warnCode(SCFCWizDefAccPackNotFound, def.DefaultCode);
}

// The account and the five details are resolved one by one, so one missing code gives its own
// warning and leaves the others usable. Empty codes are passed over silently with key 0.
void checkAccDefaults(TAccDefaults& def) {
  TAccCltApp& a = wizApp();
  def.AccKey = 0;
  // A lookup that reports success but yields key 0 counts as not found.
  if (!def.DefaultAccCode.isEmpty() && !(a.GetAccKeyByCode(def.DefaultAccCode, def.AccKey) && def.AccKey > 0)) {
    def.AccKey = 0;
    warnCode(SCFCWizDefAccNotFound, def.DefaultAccCode);
  }
  for (int level = 1; level <= 5; ++level) {
    // A reference to the array slot, so the lookup writes straight into DetKey; level 1 is index
    // 0. It is set to 0 again after a failure whatever the lookup left there.
    int& key = def.DetKey[level - 1];
    key = 0;
    QString& code = def.DetCode(level);
    if (!code.isEmpty() && !(a.GetDetKeyByCode(code, key) && key > 0)) {
      key = 0;
      warnCode(SCFCWizDefDetNotFound, code);
    }
  }
}

}  // namespace

// The data modules may not exist yet when a routine is made; the shipped counts 4, 3 and 6 then
// give the masks 15, 7 and 63.
TAccPackDef::TAccPackDef() {
  CenterKinds = allBitsOf(OpCentersDD_DM ? OpCentersDD_DM->dsd_OpCenters : nullptr, "op_Kind", 4);
  const TDataSetDef* packs = CFCAccPacksDD_DM ? CFCAccPacksDD_DM->dsd_AccPacks : nullptr;
  Types = allBitsOf(packs, "cfcap_Type", 3);
  DocStates = allBitsOf(packs, "cfcap_DocStates", 6);
}

// Seven shipped instrument kinds give the mask 127 when there is no definition to count from.
TDocDef::TDocDef() { DocKinds = allBitsOf(CFCDocsDD_DM ? CFCDocsDD_DM->dsd_CFCDocs : nullptr, "cfcd_Kind", 7); }

// Returns the member itself and not a copy, which lets checkAccDefaults clear a missing code in
// place. A level outside 1 to 5 throws.
QString& TAccDefaults::DetCode(int level) {
  switch (level) {
    case 1: return DefaultDet1Code;
    case 2: return DefaultDet2Code;
    case 3: return DefaultDet3Code;
    case 4: return DefaultDet4Code;
    case 5: return DefaultDet5Code;
  }
  throw Exception(QStringLiteral("Sys Error: detail level %1").arg(level));
}

TCFCWizard::TCFCWizard(TComponent* owner)
    : TFinWizard(owner),
      accPackDef1_(new TAccPackDef),
      docDef1_(new TDocDef),
      accPackDef2_(new TAccPackDef),
      accDefaults2_(new TAccDefaults),
      docDef2_(new TDocDef),
      finAuxAccDefaults_(new TAccDefaults),
      unfinAuxAccDefaults_(new TAccDefaults) {}

// The routine owns its parts, so pointers taken from the getters are good only as long as the
// routine lives.
TCFCWizard::~TCFCWizard() {
  delete accPackDef1_;
  delete docDef1_;
  delete accPackDef2_;
  delete accDefaults2_;
  delete docDef2_;
  delete finAuxAccDefaults_;
  delete unfinAuxAccDefaults_;
}

void TCFCWizard::CheckDefaults() {
  checkAccPack(*accPackDef1_);
  // Only the part that Kind2 uses is checked, so a stale code left in the other one raises no
  // warning. The two "same entity" kinds have no default of their own to resolve.
  if (Kind2 == wskAnyAccPack)
    checkAccPack(*accPackDef2_);
  else if (Kind2 == wskAnyAcc)
    checkAccDefaults(*accDefaults2_);
  if (HasAux) {
    checkAccDefaults(*finAuxAccDefaults_);
    checkAccDefaults(*unfinAuxAccDefaults_);
  }
}

bool GetAccPackKeyByCode(const QString& code, int& key) {
  key = 0;
  // An empty code is answered without a query.
  if (code.isEmpty())
    return false;
  TAccCltApp& a = wizApp();
  // The code is passed as a parameter and not joined into the SQL text, so quotes in it do no
  // harm.
  a.OpenReqSQL(QStringLiteral("cfcap_Key from _CFCAccPacks where cfcap_Code = ?"), {code});
  TOrvaCDS* ds = a.ReqCDS();
  if (!ds->IsEmpty() && !ds->Fields()[0]->IsNull())
    key = ds->Fields()[0]->AsInteger();
  // The key has to be read before this close, as the row belongs to the application's request
  // dataset. No row or a null key leaves key at 0, which the caller sees as false.
  ds->Close();
  return key > 0;
}
