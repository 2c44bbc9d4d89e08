/*
 * Holds the data definitions of the detail tree and answers their field events, which are bound by
 * name. Number, department, unit and currency events pass to the shared tree helpers with the
 * names of the detail fields, and virtual fields are answered by the frame that shows them. The
 * address book key and name are kept in step here, with inAddressBookKey_ telling the two handlers
 * apart.
 */
#include "accounting/accounts/ui/DetTreeDD_DM.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/VirtualValueFrame.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "client/ui/AccCltApp.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

TDetTreeDD_DM* DetTreeDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TDetTreeDD_DM, TDataModule, CreatableFactory<TDetTreeDD_DM>(), [](TClassBuilder<TDetTreeDD_DM>& b) {
  b.MemberField("dd_DetTree", &TDetTreeDD_DM::dd_DetTree);
  b.MemberField("dsd_DetTree", &TDetTreeDD_DM::dsd_DetTree);
  b.Method("DataModuleCreate", &TDetTreeDD_DM::DataModuleCreate);
  b.Method("dd_DetTreeGetVDataInFrame", &TDetTreeDD_DM::dd_DetTreeGetVDataInFrame);
  b.Method("det_NumValidate", &TDetTreeDD_DM::det_NumValidate);
  b.Method("det_DeptFreeDecideByValue", &TDetTreeDD_DM::det_DeptFreeDecideByValue);
  b.Method("det_UnitStateDecideByValue", &TDetTreeDD_DM::det_UnitStateDecideByValue);
  b.Method("det_CurrStateDecideByValue", &TDetTreeDD_DM::det_CurrStateDecideByValue);
  b.Method("det_AddressBookKeyValidate", &TDetTreeDD_DM::det_AddressBookKeyValidate);
  b.Method("det_AddressBookNameValidate", &TDetTreeDD_DM::det_AddressBookNameValidate);
})

TDetTreeDD_DM::TDetTreeDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareAccountsModule(StaticClassInfo());
  // The first module made becomes the shared one; a later one leaves the pointer alone.
  if (!DetTreeDD_DM)
    DetTreeDD_DM = this;
}

TDetTreeDD_DM::~TDetTreeDD_DM() {
  // Only the shared module clears the pointer. If a second module is destroyed first, the pointer
  // still leads to the first one.
  if (DetTreeDD_DM == this)
    DetTreeDD_DM = nullptr;
}

QStringList TDetTreeDD_DM::DfmResources() const { return {AccountsModuleText("TDetTreeDD_DM")}; }

void TDetTreeDD_DM::DataModuleCreate(TObject*) {
  RequireCommonDD().ExpandDetGovFields(dsd_DetTree, false, true, QString(), QString(), QString(), 0, 0);
}

void TDetTreeDD_DM::dd_DetTreeGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  AskVirtualValueFrame(AComp, VField->ContentId, VData);
}

void TDetTreeDD_DM::det_NumValidate(TField* Sender) {
  CheckTreeNumField(Sender, "det_Key", SDetNumNegative, SDetNumDuplicate);
}

void TDetTreeDD_DM::det_DeptFreeDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool AChanged) {
  TreeDeptFreeDecide(ADataSet, AField, AChanged, "det_Dept", "det_DeptName");
}

void TDetTreeDD_DM::det_UnitStateDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool AChanged) {
  TreeStateDecide(ADataSet, AField, AChanged, "det_DefaultUnit", "det_DefaultUnitName");
}

void TDetTreeDD_DM::det_CurrStateDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool AChanged) {
  TreeStateDecide(ADataSet, AField, AChanged, "det_DefaultCurr", "det_DefaultCurrName");
}

void TDetTreeDD_DM::det_AddressBookKeyValidate(TField* Sender) {
  // Filling the joined fields can change the name and so run its validation inside this one. The
  // flag makes that nested call return at once; otherwise an empty name would clear the key being
  // set. Reset lowers the flag even when an exception leaves the method.
  inAddressBookKey_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{inAddressBookKey_};
  // A false result means the entry could not be found, and the exception refuses the new key.
  if (!RequireAccApp().UpdateJoinTableFields(QStringLiteral("_AddressBook"), QStringLiteral("ab_Key"), QString(), Sender))
    throw Exception(QString::fromUtf8(SDetAddressBookGone));
}

void TDetTreeDD_DM::det_AddressBookNameValidate(TField* Sender) {
  // Only a name emptied outside the key's validation goes on to clear the key, so no detail keeps
  // a link whose name has been removed. A name with text leaves the key as it is.
  if (inAddressBookKey_ || !Sender->IsNull())
    return;
  if (TField* key = Sender->DataSet() ? Sender->DataSet()->FindField(QStringLiteral("det_AddressBookKey")) : nullptr)
    key->Clear();
}
