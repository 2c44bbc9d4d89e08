// The field events of the payroll patterns' fixed columns: the composed
// names, the key lookups of the joined tables, the code and name choosers
// of detail, centre and organisation unit, and the month text.
#include "accounting/accounts/ui/SelectByTree.h"
#include "client/TextFilters.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBEdit.h"
#include "core/DataDef.h"
#include "core/ui/ForcedField.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/WScreensQuery.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "ui/framework/VivURParams.h"

namespace {

// A function-local static is built on first use, so a chooser can be registered however early the
// call comes. Until then it is empty and must be tested before it is called.
TWOrgUnitChooser& wpeOUChooser() {
  static TWOrgUnitChooser chooser;
  return chooser;
}

// The detail chooser's mode: operational details.
constexpr int kWpeDetMode = 1;
// A person's centre is a consumption centre (role bit 0).
constexpr int kWpeICRole = 0;

// Raises the flag for a scope and puts back the earlier value instead of false, so an inner scope
// does not lower it for an outer one. The destructor also restores it when an exception leaves the
// scope.
struct TWpeBusy {
  bool& flag;
  bool old;
  explicit TWpeBusy(bool& f) : flag(f), old(f) { flag = true; }
  ~TWpeBusy() { flag = old; }
};

// Called before a button handler or an emptied name changes the key, as a dataset takes field
// changes only while editing or inserting. A row already in either state is left as it is.
void wpeEditing(TDataSet* ds) {
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
}

// The number is a Chooser value cast to int: Det is 0, IC is 1 and OU falls to the default.
// Reordering that enum would make the handlers write the wrong key.
const char* wpeKeyName(int which) {
  switch (which) {
    case 0: return "fi_DetKey";
    case 1: return "fi_ICKey";
    default: return "fi_OrgUnitKey";
  }
}

// A null result has two forms that codeEditBtnClick tells apart: with edit set, the control is an
// edit bound to no field; with edit null, it is a column without a field or some other control.
TField* wpeControlField(TObject* sender, TZfdDBEdit*& edit) {
  edit = nullptr;
  if (auto* column = dynamic_cast<TColumn*>(sender))
    return column->Field();
  if ((edit = dynamic_cast<TZfdDBEdit*>(sender)))
    return edit->Field();
  return nullptr;
}

// The unit of a typed code: the code itself when a unit has it, else the
// unit chooser from the text.
bool wpeResolveOU(QString& code, int& key) {
  // A code such as "120" found in _WOrgUnits gives its key without a dialog; an unknown "120"
  // opens the chooser at that text. Text starting with "//" skips the query, since it asks for a
  // search by name.
  if (!code.startsWith(QLatin1String("//"))) {
    if (WFirstFreeRow(QStringLiteral("ou_Key from _WOrgUnits where ou_Code = ?"), {code},
                      [&](TOrvaCDS& ds) { key = ds.GetFieldInt(QStringLiteral("ou_Key")); }))
      return true;
  }
  // Without a registered chooser a typed code that cannot be resolved is an error, whereas the
  // buttons, which go through choose(), simply do nothing.
  if (!wpeOUChooser())
    throw Exception(QString::fromUtf8(SWOrgUnitNotFound));
  return wpeOUChooser()(code, key);
}

}  // namespace

// False means that nothing was chosen, and callers then leave the record untouched. For units it
// also covers the case where no chooser is registered.
bool TWDataPatDD_DM::choose(Chooser which, QString& code, int& key) {
  switch (which) {
    case Chooser::Det: return SelectDet(kWpeDetMode, -1, code, key);
    case Chooser::IC: return SelectInvCenterByText(ICPickLeaf, code, key, kWpeICRole, false, false);
    case Chooser::OU: return wpeOUChooser() && wpeOUChooser()(code, key);
  }
  return false;
}

// The last registration wins, and an empty function takes the chooser away again.
void SetWOrgUnitChooser(TWOrgUnitChooser chooser) { wpeOUChooser() = std::move(chooser); }

// Serves both the surname and the name: the changed part comes from the sender and the other from
// the record, or is empty if that column is absent. Surname A and name B give A before B in
// fi_Surname_Name and B before A in fi_Name_Surname.
void TWDataPatDD_DM::fi_SurnameNameValidate(TField* Sender) {
  if (LookupBusy)
    return;
  TDataSet* ds = Sender->DataSet();
  const bool surnameChanged = Sender->FieldName.compare(QLatin1String("fi_Surname"), Qt::CaseInsensitive) == 0;
  TField* other = ds->FindField(surnameChanged ? QStringLiteral("fi_Name") : QStringLiteral("fi_Surname"));
  const QString surname = surnameChanged ? Sender->AsString() : (other ? other->AsString() : QString());
  const QString name = surnameChanged ? (other ? other->AsString() : QString()) : Sender->AsString();
  // Both values go into a single arg() call, which replaces the markers in one pass, so a "%2"
  // typed inside a surname is not taken for a marker.
  static const QString format = QStringLiteral("%1، %2");
  if (TField* f = ds->FindField(QStringLiteral("fi_Surname_Name")))
    ForceFieldValue(f, format.arg(surname, name));
  if (TField* f = ds->FindField(QStringLiteral("fi_Name_Surname")))
    ForceFieldValue(f, format.arg(name, surname));
}

// Shared by the key validations. While the joined columns are being filled, LookupBusy makes the
// name and code handlers return at once; otherwise they would take the filled values for user
// input and change the key again. The flag is back to its old value before the not-found error is
// raised.
void TWDataPatDD_DM::lookup(TField* keyField, const QString& table, const QString& keyColumn, const char* notFound) {
  bool found = false;
  {
    TWpeBusy busy(LookupBusy);
    found = TVivURParams::App().UpdateJoinTableFields(table, keyColumn, QString(), keyField);
  }
  if (!found)
    throw Exception(QString::fromUtf8(notFound));
}

// The three lookups must keep this order, as each later one starts from a key column belonging to
// the row found before it. A dataset without the address or place key skips that step.
void TWDataPatDD_DM::det_KeyValidate(TField* Sender) {
  TDataSet* ds = Sender->DataSet();
  lookup(Sender, QStringLiteral("_Dets FIdet"), QStringLiteral("det_Key"), SWDetNotFound);
  // The detail's address row, then that row's place.
  if (TField* ab = ds->FindField(QStringLiteral("ab_Key_Fix")))
    lookup(ab, QStringLiteral("_AddressBook FIab"), QStringLiteral("ab_Key"), SWABNotFound);
  if (TField* gl = ds->FindField(QStringLiteral("ab_GeoLocKey_Fix")))
    lookup(gl, QStringLiteral("_GeoLocs FIgl"), QStringLiteral("gl_Key"), SWGeoLocNotFound);
}

void TWDataPatDD_DM::ic_KeyValidate(TField* Sender) {
  lookup(Sender, QStringLiteral("_InvCenters ICFI"), QStringLiteral("ic_Key"), SWICNotFound);
}

void TWDataPatDD_DM::dpt_NumValidate(TField* Sender) {
  // Another column that shares this handler passes without a lookup.
  if (Sender->FieldName.compare(QLatin1String("fi_Dept"), Qt::CaseInsensitive) != 0)
    return;
  lookup(Sender, QStringLiteral("_Depts DptFI"), QStringLiteral("dpt_Num"), SWDeptNotFound);
}

void TWDataPatDD_DM::ou_KeyValidate(TField* Sender) {
  if (Sender->FieldName.compare(QLatin1String("fi_OrgUnitKey"), Qt::CaseInsensitive) != 0)
    return;
  lookup(Sender, QStringLiteral("_WOrgUnits OUFI"), QStringLiteral("ou_Key"), SWOrgUnitNotFound);
  // A cleared unit has gone through the lookup like any other value, but it leaves the person's
  // department alone.
  if (Sender->IsNull())
    return;
  // A new unit brings its default department to a person still in the
  // user's own one.
  TDataSet* ds = Sender->DataSet();
  TField* dept = ds->FindField(QStringLiteral("fi_Dept"));
  TField* defDept = ds->FindField(QStringLiteral("fi_OrgUnitDefDept"));
  if (!dept || !defDept || dept->ReadOnly)
    return;
  const int own = TVivURParams::App().GetUserInf().Dept;
  const int unitDept = defDept->IsNull() ? 0 : defDept->AsInteger();
  // With the user's own department 5 and a unit default of 12, a person in 5 or in none moves to
  // 12, while one in 7 stays. A null default counts as 0 and changes nothing, and a default equal
  // to the present department is not written again.
  if ((dept->IsNull() || dept->AsInteger() == own) && unitDept > 0 && (dept->IsNull() || unitDept != dept->AsInteger()))
    dept->SetAsInteger(unitDept);
}

void TWDataPatDD_DM::bpi_BPLInserterValidate(TField* Sender) {
  lookup(Sender, QStringLiteral("_Users ui"), QStringLiteral("u_Num"), SWUserNotFound);
}

void TWDataPatDD_DM::u_NumValidate(TField* Sender) {
  // Three columns refer to _Users, each through its own alias, and the alias picks which set of
  // joined columns is filled. Any other column ends in Abort, before a lookup could run with an
  // empty table name.
  const QString& n = Sender->FieldName;
  QString table;
  if (n.compare(QLatin1String("wtr_Inserter"), Qt::CaseInsensitive) == 0)
    table = QStringLiteral("_Users UITR");
  else if (n.compare(QLatin1String("wtr_Confirmer"), Qt::CaseInsensitive) == 0)
    table = QStringLiteral("_Users UCTR");
  else if (n.compare(QLatin1String("wtr_Modifier"), Qt::CaseInsensitive) == 0)
    table = QStringLiteral("_Users UMTR");
  else
    Abort();
  lookup(Sender, table, QStringLiteral("u_Num"), SWUserNotFound);
}

void TWDataPatDD_DM::wtr_FixKeyValidate(TField* Sender) {
  lookup(Sender, QStringLiteral("_WFixInf"), QStringLiteral("fi_Key"), SWFixNotFound);
}

void TWDataPatDD_DM::mi_MonthStrCalc(TField* AField, TDDField*) {
  TDataSet* ds = AField->DataSet();
  if (ds->State() == TDataSetState::dsCalcFields)
    return;
  TField* month = nullptr;
  // One handler serves three kinds of record; the first of these month columns that the dataset
  // has is used.
  for (const char* name : {"mi_Month", "bpi_Month", "bpwri_Month"})
    if ((month = ds->FindField(QLatin1String(name))))
      break;
  if (!month)
    return;
  // A null month counts as 0, and 0 yields an empty value instead of a month text.
  const int m = month->IsNull() ? 0 : month->AsInteger();
  ForceFieldValue(AField, m != 0 ? QVariant(TVivURParams::App().GetWageMonthText(m)) : QVariant());
}

// ---- code and name choosers ----

void TWDataPatDD_DM::codeSetText(Chooser which, TField* Sender, const QString& Text) {
  // The typed text is never stored by this method. It is resolved to a key, and the key field's
  // own validation fills the code and name shown.
  if (LookupBusy)
    return;
  TField* key = Sender->DataSet()->FieldByName(QLatin1String(wpeKeyName(int(which))));
  int chosen = 0;
  bool picked = false;
  if (!Text.isEmpty()) {
    QString code = Text;
    switch (which) {
      case Chooser::Det: {
        int level = 0;
        // The resolver reports its result through chosen, which started at 0, so a value still at
        // 0 means that no detail was settled on.
        TSelectDetByTreeDlg::ResolveDetCode(kWpeDetMode, chosen, code, level);
        picked = chosen > 0;
        break;
      }
      case Chooser::IC: {
        // The centre's resolver, like the detail's: a known code is taken
        // as typed, the tree opens only for a code's head or on the
        // question an unknown code asks.
        int level = 0;
        ValidateInvCenterCode(ICPickLeaf, chosen, level, code, kWpeICRole, false);
        picked = chosen > 0;
        break;
      }
      case Chooser::OU: picked = wpeResolveOU(code, chosen); break;
    }
  }
  // Empty text, a cancelled choice and a key of 0 all clear the key, so the old one does not
  // survive a failed entry. This happens before the check for a trailing slash, so the key is
  // already updated when Abort is raised there.
  if (picked && chosen > 0)
    key->SetAsInteger(chosen);
  else
    key->Clear();
  // The display follows the key; the typed head of a code is dropped.
  if (Text.endsWith(QLatin1Char('/')))
    Abort();
}

void TWDataPatDD_DM::codeEditBtnClick(Chooser which, TObject* Sender) {
  TZfdDBEdit* edit = nullptr;
  TField* field = wpeControlField(Sender, edit);
  // An edit bound to no field, as opposed to one on a record, only exchanges text: the chosen code
  // goes back into the control and no key is written.
  const bool unbound = !field;
  QString code;
  if (unbound) {
    if (!edit && !(edit = dynamic_cast<TZfdDBEdit*>(Sender)))
      return;
    code = edit->GetText();
  } else {
    code = KeepCodeChars(field->AsString(), false);
  }
  int key = 0;
  if (!choose(which, code, key))
    return;
  if (unbound) {
    edit->SetText(code);
    return;
  }
  TField* keyField = field->DataSet()->FieldByName(QLatin1String(wpeKeyName(int(which))));
  // Editing starts only after a choice was made, so cancelling the dialog does not leave the row
  // in edit state.
  wpeEditing(field->DataSet());
  keyField->SetAsInteger(key);
}

// Only an emptied name counts, and it clears the key. The busy check matters here: a joined name
// that is filled in as empty during a lookup would otherwise wipe the key just entered.
void TWDataPatDD_DM::nameValidate(Chooser which, TField* Sender) {
  if (LookupBusy || !Sender->AsString().isEmpty())
    return;
  TDataSet* ds = Sender->DataSet();
  wpeEditing(ds);
  ds->FieldByName(QLatin1String(wpeKeyName(int(which))))->Clear();
}

void TWDataPatDD_DM::nameEditBtnClick(Chooser which, TObject* Sender) {
  TZfdDBEdit* edit = nullptr;
  TField* field = wpeControlField(Sender, edit);
  if (!field)
    return;
  // The "//" start asks for a search by name, and the present name is not passed on. A control
  // without a field was turned away above, as there is no record to take the key.
  QString code = QStringLiteral("//");
  int key = 0;
  if (!choose(which, code, key))
    return;
  wpeEditing(field->DataSet());
  field->DataSet()->FieldByName(QLatin1String(wpeKeyName(int(which))))->SetAsInteger(key);
}

// Event handlers are registered by name and have fixed signatures, so each column kind gets a thin
// method that adds its Chooser value. The detail ones are also called from the lambdas set on the
// personnel pattern.
void TWDataPatDD_DM::det_CodeSetText(TField* Sender, const QString& Text) { codeSetText(Chooser::Det, Sender, Text); }
void TWDataPatDD_DM::det_CodeEditBtnClick(TObject* Sender) { codeEditBtnClick(Chooser::Det, Sender); }
void TWDataPatDD_DM::det_NameValidate(TField* Sender) { nameValidate(Chooser::Det, Sender); }
void TWDataPatDD_DM::det_NameEditBtnClick(TObject* Sender) { nameEditBtnClick(Chooser::Det, Sender); }
void TWDataPatDD_DM::ic_CodeSetText(TField* Sender, const QString& Text) { codeSetText(Chooser::IC, Sender, Text); }
void TWDataPatDD_DM::ic_CodeEditBtnClick(TObject* Sender) { codeEditBtnClick(Chooser::IC, Sender); }
void TWDataPatDD_DM::ic_NameValidate(TField* Sender) { nameValidate(Chooser::IC, Sender); }
void TWDataPatDD_DM::ic_NameEditBtnClick(TObject* Sender) { nameEditBtnClick(Chooser::IC, Sender); }
void TWDataPatDD_DM::ou_CodeSetText(TField* Sender, const QString& Text) { codeSetText(Chooser::OU, Sender, Text); }
void TWDataPatDD_DM::ou_CodeEditBtnClick(TObject* Sender) { codeEditBtnClick(Chooser::OU, Sender); }
void TWDataPatDD_DM::ou_NameValidate(TField* Sender) { nameValidate(Chooser::OU, Sender); }
void TWDataPatDD_DM::ou_NameEditBtnClick(TObject* Sender) { nameEditBtnClick(Chooser::OU, Sender); }
