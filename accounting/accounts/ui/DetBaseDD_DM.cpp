/*
 * Completes the tree and list definitions of the details with the common field group, and offers
 * small look-ups on a detail's address and name. DataModuleCreate merges the fields and connects
 * the report callbacks. Address choice runs from PickDetAddress through SelectDetAddressBookEntry
 * to a picker that another module installs with SetAddrBookPicker; until then nothing can be
 * chosen. GetDetDocAddress reads through a request dataset of the module's own, while the linked
 * address-book key is read through the application's.
 */
#include "accounting/accounts/ui/DetBaseDD_DM.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "accounting/accounts/ui/TreeFrameParts_p.h"
#include "accounting/accounts/ui/TreePrnTmpl.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/OrvaDSP.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

TDetBaseDD_DM* DetBaseDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TDetBaseDD_DM, TDataModule, CreatableFactory<TDetBaseDD_DM>(), [](TClassBuilder<TDetBaseDD_DM>& b) {
  b.MemberField("dd_DetTree", &TDetBaseDD_DM::dd_DetTree);
  b.MemberField("dsd_DetTree", &TDetBaseDD_DM::dsd_DetTree);
  b.MemberField("dd_DetList", &TDetBaseDD_DM::dd_DetList);
  b.MemberField("dsd_DetList", &TDetBaseDD_DM::dsd_DetList);
  b.Method("DataModuleCreate", &TDetBaseDD_DM::DataModuleCreate);
})

namespace {

// A function-local static is built on first use, so a picker can be installed even while other
// globals are still being initialised.
TAddrBookPicker& addrBookPicker() {
  static TAddrBookPicker picker;
  return picker;
}

}  // namespace

// Replaces any earlier picker; passing an empty function removes it, since
// SelectDetAddressBookEntry tests before calling.
void SetAddrBookPicker(TAddrBookPicker picker) { addrBookPicker() = std::move(picker); }

TDetBaseDD_DM::TDetBaseDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareAccountsModule(StaticClassInfo());
  if (!DetBaseDD_DM)
    DetBaseDD_DM = this;
}

TDetBaseDD_DM::~TDetBaseDD_DM() {
  if (DetBaseDD_DM == this)
    DetBaseDD_DM = nullptr;
}

QStringList TDetBaseDD_DM::DfmResources() const { return {AccountsModuleText("TDetBaseDD_DM")}; }

void TDetBaseDD_DM::DataModuleCreate(TObject*) {
  TCommonDD_DM& common = RequireCommonDD();
  dsd_DetTree->MergeGroup(common.dsd_DetComplete, true);
  dsd_DetList->MergeGroup(common.dsd_DetComplete, true);
  TDetListParams::RegisterReportVariables(dd_DetList);
  dd_DetList->OnGetVDataInFrame = DetListGetVDataInFrame;
  dd_DetList->OnGetVDataInTmpl = DetListGetVDataInTmpl;
  // The tree prints' title and department caption.
  dd_DetTree->OnGetVDataInTmpl = TreePrnGetVDataInTmpl;
}

TOrvaCDS& TDetBaseDD_DM::requestDataSet() {
  // A request dataset of its own on the application's free-command
  // provider: a document editor may ask while the application's is open.
  if (!reqCDS_) {
    reqCDS_ = std::make_unique<TOrvaCDS>();
    reqCDS_->ProviderName = QString::fromLatin1(FreeCmdDPName);
    reqCDS_->PacketRecords = -1;
  }
  // The dataset is made once, but connection and host are set again on each call, so it follows
  // the application's current connection.
  TAccCltApp& a = RequireAccApp();
  reqCDS_->AppServer = static_cast<IAppServer*>(a.DCOMConn());
  reqCDS_->Host = &a;
  return *reqCDS_;
}

QString TDetBaseDD_DM::GetDetDocAddress(int detKey) {
  if (detKey <= 0)
    return QString();
  // The inner join yields no row for a detail without an address-book link, which then reads as
  // the empty text.
  const TKeyRow row(&requestDataSet(),
                    QStringLiteral("(case when ab_DocAddress is not Null then ab_DocAddress else ab_Address end) from "
                                   "_Dets inner join _AddressBook on det_AddressBookKey = ab_Key where det_Key %s"),
                    detKey);
  return row.Found() ? row.Col(0)->AsString() : QString();
}

bool TDetBaseDD_DM::SelectDetAddressBookEntry(int detKey, TObject* params, int mode, TAddrBookChoice& choice) {
  int linked = 0;
  {
    // The inner block ends the row's life before the picker opens; linked stays 0 when there is no
    // row or its key is null.
    const TKeyRow row(RequireAccApp().ReqCDS(), QStringLiteral("det_AddressBookKey from _Dets where det_Key %s"), detKey);
    if (row.Found() && !row.Col(0)->IsNull())
      linked = row.Col(0)->AsInteger();
  }
  const TAddrBookPicker& picker = addrBookPicker();
  // A detail linked to row 57 and asked in mode 0 opens at 57 in mode 0; an unlinked one opens at
  // 0 in mode 1.
  return picker && picker(linked, params, linked > 0 ? mode : 1, choice);
}

void TDetBaseDD_DM::PickDetAddress(TObject* control, const QString& keyFieldName) {
  // A control of another kind, or one without a field, leaves target null, and the dataset and key
  // after it, so the method ends at the key test.
  TField* target = nullptr;
  if (auto* column = dynamic_cast<TColumn*>(control))
    target = column->Field();
  else if (auto* edit = dynamic_cast<TDBEdit*>(control))
    target = edit->Field();
  else if (auto* memo = dynamic_cast<TDBMemo*>(control))
    target = memo->Field();
  TDataSet* ds = target ? target->DataSet() : nullptr;
  TField* key = ds ? ds->FindField(keyFieldName) : nullptr;
  if (!key)
    return;
  TAddrBookChoice choice;
  if (!SelectDetAddressBookEntry(key->IsNull() ? 0 : key->AsInteger(), nullptr, 0, choice))
    return;
  // Edit mode starts only after a choice was made, so a cancelled picker leaves the record
  // untouched.
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
  target->SetAsString(choice.Address);
}

QString TDetBaseDD_DM::GetDetCodeName(int detKey) {
  QString code, name;
  int level = 0, digits = 0, dept = 0;
  bool free = false;
  if (!RequireAccApp().GetDetInf(detKey, code, level, digits, dept, name, free))
    return QString();
  // Code 1201 with name X reads "(1201) X".
  return QStringLiteral("(%1) %2").arg(code, name);
}
