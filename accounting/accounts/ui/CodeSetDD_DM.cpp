/*
 * Registers the code-set data definitions and two pattern-picking handlers by name, and gives
 * access to the module through a global pointer. Both handlers go through one helper, which finds
 * the field behind the pressed control, opens the account or detail picker at its code and writes
 * the chosen code back. Nothing is written when the control has no field or the picker returns
 * false.
 */
#include "accounting/accounts/ui/CodeSetDD_DM.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "client/TextFilters.h"
#include "controls/ZfdDBEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/DBGrids.h"

TCodeSetDD_DM* CodeSetDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TCodeSetDD_DM, TDataModule, CreatableFactory<TCodeSetDD_DM>(), [](TClassBuilder<TCodeSetDD_DM>& b) {
  using M = TCodeSetDD_DM;
  b.MemberField("dd_AccCodeSet", &M::dd_AccCodeSet);
  b.MemberField("dsd_AccCodeSets", &M::dsd_AccCodeSets);
  b.MemberField("dsd_AccCodeSetLines", &M::dsd_AccCodeSetLines);
  b.MemberField("dd_SimpleAccCodeSet", &M::dd_SimpleAccCodeSet);
  b.MemberField("dsd_SimpleAccCodeSets", &M::dsd_SimpleAccCodeSets);
  b.MemberField("dd_DetCodeSet", &M::dd_DetCodeSet);
  b.MemberField("dsd_DetCodeSets", &M::dsd_DetCodeSets);
  b.MemberField("dsd_DetCodeSetLines", &M::dsd_DetCodeSetLines);
  b.MemberField("dd_SimpleDetCodeSet", &M::dd_SimpleDetCodeSet);
  b.MemberField("dsd_SimpleDetCodeSets", &M::dsd_SimpleDetCodeSets);
  b.Method("acsl_SrchStrEditBtnClick", &M::acsl_SrchStrEditBtnClick);
  b.Method("dcsl_SrchStrEditBtnClick", &M::dcsl_SrchStrEditBtnClick);
})

namespace {

// The pattern field behind the control whose ellipsis was pressed.
TField* patternField(TObject* sender) {
  // A grid sends its column and a single edit sends itself, so the two are told apart by type.
  if (auto* column = dynamic_cast<TColumn*>(sender))
    return column->Field();
  if (auto* edit = dynamic_cast<TZfdDBEdit*>(sender))
    return edit->Field();
  return nullptr;
}

void pickPattern(TObject* sender, bool detail) {
  TField* field = patternField(sender);
  if (!field || !field->DataSet())
    return;
  QString code = KeepCodeChars(field->AsString(), false);
  int key = 0;
  // Any account or detail, of any department.
  if (!(detail ? SelectDet(0, -1, code, key) : SelectAcc(0, -1, code, key)))
    return;
  TDataSet* ds = field->DataSet();
  // A field takes a value only in edit or insert state. This step comes after the picker, so that
  // a cancelled choice leaves the row untouched.
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
  field->SetAsString(code);
}

}  // namespace

TCodeSetDD_DM::TCodeSetDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareAccountsModule(StaticClassInfo());
  // The first instance keeps the pointer; the destructor clears it only if it is still its own.
  if (!CodeSetDD_DM)
    CodeSetDD_DM = this;
}

TCodeSetDD_DM::~TCodeSetDD_DM() {
  if (CodeSetDD_DM == this)
    CodeSetDD_DM = nullptr;
}

QStringList TCodeSetDD_DM::DfmResources() const { return {AccountsModuleText("TCodeSetDD_DM")}; }

void TCodeSetDD_DM::acsl_SrchStrEditBtnClick(TObject* Sender) { pickPattern(Sender, false); }

void TCodeSetDD_DM::dcsl_SrchStrEditBtnClick(TObject* Sender) { pickPattern(Sender, true); }
