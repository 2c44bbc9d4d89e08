/*
 * Serves the definitions of inventory centres: it links rows to detail accounts and sales
 * calculation groups, looks up captions, and names the files and e-mails of a report split by
 * centre. When a key changes, its validator re-reads the joined fields; when a code is typed, its
 * validator finds the key, and a shared flag keeps the first from setting off the second. Virtual
 * field requests are passed on to whichever frame or template implements IInvCenterVDataSource.
 * The naming part works in two stages: fields are bound and checked first, then read for each row.
 * Set-up needs the common inventory definition module to be made already.
 */
#include "inventory/base/ui/InvCentersDD_DM.h"

#include "inventory/base/ui/InvCenterListCDSFrame.h"
#include "inventory/base/ui/InvCenterTreePrn.h"

#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "controls/OrvaFormatter.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/InvPickers.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Component.h"

// Points to the first module constructed; a later instance does not replace it, and only the
// registered one clears it when destroyed.
TInvCentersDD_DM* InvCentersDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TInvCentersDD_DM, TDataModule, CreatableFactory<TInvCentersDD_DM>(),
                   [](TClassBuilder<TInvCentersDD_DM>& b) {
                     using M = TInvCentersDD_DM;
                     b.MemberField("dd_InvCenters", &M::dd_InvCenters);
                     b.MemberField("dsd_InvCenters", &M::dsd_InvCenters);
                     b.MemberField("dd_InvCenterList", &M::dd_InvCenterList);
                     b.MemberField("dsd_InvCenterList", &M::dsd_InvCenterList);
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                     b.Method("det_KeyValidate", &M::det_KeyValidate);
                     b.Method("det_CodeValidate", &M::det_CodeValidate);
                     b.Method("det_CodeEditBtnClick", &M::det_CodeEditBtnClick);
                     b.Method("det_NameEditBtnClick", &M::det_NameEditBtnClick);
                     b.Method("det_NameValidate", &M::det_NameValidate);
                     b.Method("scg_KeyValidate", &M::scg_KeyValidate);
                     b.Method("scg_CodeValidate", &M::scg_CodeValidate);
                     b.Method("scg_CodeEditBtnClick", &M::scg_CodeEditBtnClick);
                     b.Method("dd_InvCentersGetVDataInFrame", &M::dd_InvCentersGetVDataInFrame);
                     b.Method("dd_InvCentersGetVDataInTmpl", &M::dd_InvCentersGetVDataInTmpl);
                     b.Method("dd_InvCenterListGetVDataInFrame", &M::dd_InvCenterListGetVDataInFrame);
                     b.Method("dd_InvCenterListGetVDataInTmpl", &M::dd_InvCenterListGetVDataInTmpl);
                   })

namespace {

// Raises the flag for one scope and lowers it even when the validator throws, so a failed key does
// not leave the code validators switched off. It does not nest: the end of an inner guard would
// lower the flag for the outer one too.
struct TGuard {
  bool& flag;
  explicit TGuard(bool& f) : flag(f) { flag = true; }
  ~TGuard() { flag = false; }
};

// Both ends of a range count as inside.
bool within(int kind, std::initializer_list<std::pair<int, int>> ranges) {
  for (const auto& [lo, hi] : ranges)
    if (kind >= lo && kind <= hi)
      return true;
  return false;
}

}  // namespace

TInvCentersDD_DM::TInvCentersDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareInvBaseModule(StaticClassInfo());
  if (!InvCentersDD_DM)
    InvCentersDD_DM = this;
}

TInvCentersDD_DM::~TInvCentersDD_DM() {
  if (InvCentersDD_DM == this)
    InvCentersDD_DM = nullptr;
}

QStringList TInvCentersDD_DM::DfmResources() const { return {InvBaseModuleText("TInvCentersDD_DM")}; }

TInvCentersDD_DM& RequireInvCentersDD() {
  if (!InvCentersDD_DM)
    throw Exception(QStringLiteral("Sys Error: TInvCentersDD_DM is not made"));
  return *InvCentersDD_DM;
}

void TInvCentersDD_DM::DataModuleCreate(TObject*) {
  // The complete centre group is taken after the common module has added the address book fields
  // to it, so the list gets those as well.
  dsd_InvCenterList->MergeGroup(RequireInvCommonDD().dsd_InvCenterComplete, true);
  TInvCenterListParams::DeclarePrintVars(dd_InvCenterList);
  TInvCenterPrnParams::DeclarePrintVars(dd_InvCenters);
}

// ---- look-ups ----

int TInvCentersDD_DM::GetCenterDetKey(int key) {
  int det = 0;
  RunInvQuery(QStringLiteral("ic_DetKey from _InvCenters where ic_Key = ?"), {key}, [&](TOrvaCDS& ds) {
    if (!ds.Eof() && !ds.Fields()[0]->IsNull())
      det = ds.Fields()[0]->AsInteger();
  });
  return det;
}

QString TInvCentersDD_DM::GetCenterCaption(int key) {
  // Preset to the not-found text; the callback replaces it only when a row came back.
  QString caption = QString::fromLatin1(SCenterKeyNotFound);
  RunInvQuery(QStringLiteral("ic_Code, ic_Name from _InvCenters where ic_Key = ?"), {key}, [&](TOrvaCDS& ds) {
    if (!ds.Eof())
      caption = FormatV(QStringLiteral("(%s) %s"), ds.Fields()[0]->AsString(), ds.Fields()[1]->AsString());
  });
  return caption;
}

// Null when the definition or its field is missing; both caption methods test for that and return
// an empty text.
const TDDField* TInvCentersDD_DM::RolesField() const {
  return dsd_InvCenters ? dsd_InvCenters->FindField(QStringLiteral("ic_Roles")) : nullptr;
}

QString TInvCentersDD_DM::GetRolesCaption(int roles) const {
  QString text;
  // The unsigned cast keeps the bit pattern, so bit 31 counts as a role bit and not as a sign.
  if (const TDDField* f = RolesField())
    BitSetToPickText(f, text, quint32(roles));
  return text;
}

QString TInvCentersDD_DM::GetRoleCaption(int bit) const {
  const TDDField* f = RolesField();
  if (!f || bit < 0 || bit > 31)
    return QString();
  // Takes a bit number, not a mask: the role with mask 4 is asked for as bit 2. The value list
  // holds bit numbers as text, and the position found there is the caption's position in the pick
  // list; the count test covers a pick list that is shorter.
  const int at = f->ValueList()->IndexOf(QString::number(bit));
  return at >= 0 && at < f->PickList()->Count() ? f->PickList()->Strings(at) : QString();
}

// The kinds run in blocks of six that alternate between the two sides, up to 35. Kind 14 falls in
// 12-17 and gives 1, kind 20 falls in 18-23 and gives 0, kind 40 is in no block and gives -1.
int TInvCentersDD_DM::GetTransKindSide(int kind) {
  if (within(kind, {{0, 5}, {12, 17}, {24, 29}}))
    return 1;
  if (within(kind, {{6, 11}, {18, 23}, {30, 35}}))
    return 0;
  return -1;
}

// These are the consumer blocks of GetTransKindSide without the first kind of each, so 6, 18 and
// 30 have side 0 but answer false here.
bool TInvCentersDD_DM::IsNonSalesIssueKind(int kind) { return within(kind, {{7, 11}, {19, 23}, {31, 35}}); }

// ---- handlers ----

void TInvCentersDD_DM::det_KeyValidate(TField* Sender) {
  // Re-reading the joined account fields would otherwise run the code and name validators as if
  // someone had typed in them, and they would change the key being validated.
  TGuard guard(validating_);
  if (!RequireInvApp().UpdateJoinTableFields(QStringLiteral("_Dets"), QStringLiteral("det_Key"), QString(), Sender))
    throw Exception(u(SCenterDetNotFound));
}

// Acts only on a code that was entered, not on one written by the key validation.
void TInvCentersDD_DM::det_CodeValidate(TField* Sender) {
  if (!validating_)
    ValidateDetCode(Sender, "ic_DetKey");
}

void TInvCentersDD_DM::det_CodeEditBtnClick(TObject* Sender) { PickDetByCode(Sender, "ic_DetKey"); }

void TInvCentersDD_DM::det_NameEditBtnClick(TObject* Sender) { PickDetByName(Sender, "ic_DetKey"); }

void TInvCentersDD_DM::det_NameValidate(TField* Sender) {
  if (!validating_)
    ClearKeyOnEmpty(Sender, "ic_DetKey");
}

void TInvCentersDD_DM::scg_KeyValidate(TField* Sender) {
  // Uses the same flag as the detail account, so the validators of both links are quiet during
  // either key's validation.
  TGuard guard(validating_);
  if (!RequireInvApp().UpdateJoinTableFields(QStringLiteral("_SalesCalcGroups"), QStringLiteral("scg_Key"), QString(),
                                             Sender))
    throw Exception(u(SCenterCalcGroupNotFound));
}

// Turns a typed group code into the row's key. A null field or a number of 0 or less clears the
// key, a known code sets it, and an unknown code opens the chooser; if nothing is picked there,
// the code is refused with an exception.
void TInvCentersDD_DM::scg_CodeValidate(TField* Sender) {
  if (validating_)
    return;
  TDataSet* ds = Sender->DataSet();
  const int code = Sender->IsNull() ? 0 : TypedNumber(Sender->AsString());
  if (code <= 0) {
    ClearRowKey(ds, "ic_SalesCalcGroupKey");
    return;
  }
  // Stays 0 when the query finds no row, so only a positive key counts as found.
  int key = 0;
  RunInvQuery(QStringLiteral("scg_Key from _SalesCalcGroups where scg_Code = ?"), {code}, [&](TOrvaCDS& q) {
    if (!q.Eof())
      key = q.Fields()[0]->AsInteger();
  });
  if (key > 0) {
    SetRowKey(ds, "ic_SalesCalcGroupKey", key);
    return;
  }
  // An unknown code: the groups' chooser when there is one.
  QString text = QString::number(code);
  if (!InvPickers::Pick(InvPickers::TKind::SalesCalcGroup, 0, text, key))
    throw Exception(u(SCenterCalcGroupNotFound));
  SetRowKey(ds, "ic_SalesCalcGroupKey", key);
  // Ends the validation silently by an exception, so the unknown code that was typed is not
  // accepted after another group has been picked.
  Abort();
}

void TInvCentersDD_DM::scg_CodeEditBtnClick(TObject* Sender) {
  TEllipsisTarget target(Sender);
  QString text = QString::number(TypedNumber(target.Text()));
  int key = 0;
  if (!InvPickers::Pick(InvPickers::TKind::SalesCalcGroup, 0, text, key))
    return;
  // On a data field the key is set on the row; on a plain edit there is no row, so only the code
  // text is written. Cancelling the chooser changes neither.
  if (target.Field())
    SetRowKey(target.Field()->DataSet(), "ic_SalesCalcGroupKey", key);
  else
    target.SetText(text);
}

namespace {

// The component asked about, else the sender or the first of its owners
// that answers (a print's cells are owned by its report, the report by
// the template).
void answerVData(const TDataDef* dd, TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  if (auto* source = dynamic_cast<IInvCenterVDataSource*>(AComp)) {
    source->GetInvCenterVData(dd, VField->ContentId, VData);
    return;
  }
  // Tested apart from the loop below because a sender that implements the interface need not be a
  // component.
  if (auto* sender = dynamic_cast<IInvCenterVDataSource*>(ASender)) {
    sender->GetInvCenterVData(dd, VField->ContentId, VData);
    return;
  }
  // Climbs from the sender through its owners and stops at the first that answers. If none does,
  // VData keeps the value it came with.
  for (auto* c = dynamic_cast<TComponent*>(ASender); c; c = c->Owner())
    if (auto* owner = dynamic_cast<IInvCenterVDataSource*>(c)) {
      owner->GetInvCenterVData(dd, VField->ContentId, VData);
      return;
    }
}

}  // namespace

// The frame and template handlers share one search; the definition passed along tells the source
// which of the two definitions is asking.
void TInvCentersDD_DM::dd_InvCentersGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                                    QVariant& VData) {
  answerVData(dd_InvCenters, ASender, AComp, VField, VData);
}

void TInvCentersDD_DM::dd_InvCentersGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                                   QVariant& VData) {
  answerVData(dd_InvCenters, ASender, AComp, VField, VData);
}

void TInvCentersDD_DM::dd_InvCenterListGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                                       QVariant& VData) {
  answerVData(dd_InvCenterList, ASender, AComp, VField, VData);
}

void TInvCentersDD_DM::dd_InvCenterListGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                                      QVariant& VData) {
  answerVData(dd_InvCenterList, ASender, AComp, VField, VData);
}

// ---- the naming of a report split by centre ----

namespace {

// Used as indexes into kNamingFields and into the binder's arrays, so both lists must keep the
// same order, with nfCount last as the size.
enum TNamingField { nfCode, nfName, nfDetCode, nfDetName, nfEmail, nfCount };
const char* const kNamingFields[nfCount] = {"ic_Code", "ic_Name", "ic_DetCode", "ic_DetName", "ab_MainEmail"};

// The bound field definitions, each forgotten when its dataset definition
// is freed, so that no later call reads a field that is gone.
class TCenterNamingFields : public TComponent {
 public:
  TCenterNamingFields() : TComponent(nullptr) {}
  // Moves the given slots to dsd and leaves the others alone. A null dsd unbinds them, and a field
  // that dsd lacks is kept as null, which require later reports.
  void Bind(TDataSetDef* dsd, std::initializer_list<TNamingField> which) {
    for (TNamingField n : which) {
      TDataSetDef*& owner = owners_[n];
      // The old definition is still watched while another slot depends on it. If all five slots
      // belong to A and the three e-mail slots move to B, the detail code and name still come from
      // A, so A's notification must stay.
      if (owner && owner != dsd && !ownsAnother(owner, n))
        owner->RemoveFreeNotification(this);
      owner = dsd;
      fields_[n] = dsd ? dsd->FindField(QLatin1String(kNamingFields[n])) : nullptr;
      if (dsd)
        dsd->FreeNotification(this);
    }
  }
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    if (op != TOperation::opRemove)
      return;
    // One definition can own several slots, so the scan does not stop at the first match.
    for (int n = 0; n < nfCount; ++n)
      if (owners_[n] == c) {
        owners_[n] = nullptr;
        fields_[n] = nullptr;
      }
  }
  const TDDField* Field(TNamingField n) const { return fields_[n]; }

 private:
  bool ownsAnother(const TDataSetDef* dsd, TNamingField except) const {
    for (int n = 0; n < nfCount; ++n)
      if (n != except && owners_[n] == dsd)
        return true;
    return false;
  }
  TDataSetDef* owners_[nfCount] = {};
  TDDField* fields_[nfCount] = {};
};

TCenterNamingFields& namingFields() {
  static TCenterNamingFields* f = Create<TCenterNamingFields>();  // lives as long as the process
  return *f;
}

// Held by the print data: the template's definition has the field and the
// generated query selects it.
void require(TNamingField n, const char* message) {
  // Looks at the latest binding, so Bind has to come before it.
  const TDDField* f = namingFields().Field(n);
  if (!f || !f->Used())
    throw Exception(FormatV(QString::fromUtf8(message), QString::fromLatin1(kNamingFields[n])));
}

// Reads the current row; an unbound field gives an empty text and not an error.
QString valueOf(TNamingField n) {
  const TDDField* f = namingFields().Field(n);
  const TField* field = f ? f->BoundField() : nullptr;
  return field ? field->AsString() : QString();
}

}  // namespace

void TICHTMLFileMngr::GetNamingList(TDataSetDef* dsd, QStringList& list) {
  // The order is that of the naming modes: index 2, code and name, is nmCodeName. A new entry
  // needs the same place in the enum, in kNeeds and a case in GetFileName.
  list = {QStringLiteral("شماره رديف"),      QStringLiteral("کد مرکز"),
          QStringLiteral("کد و نام مرکز"),   QStringLiteral("کد تفصيلي"),
          QStringLiteral("کد و نام تفصيلي"), QStringLiteral("نشاني الکترونيکي - Email Address")};
  namingFields().Bind(dsd, {nfCode, nfName, nfDetCode, nfDetName, nfEmail});
}

void TICHTMLFileMngr::Prepare(int mode) {
  // Indexed by mode. Mode 0, the row number, needs no field; mode 4 needs the detail code and the
  // detail name.
  static const std::vector<TNamingField> kNeeds[] = {
      {}, {nfCode}, {nfCode, nfName}, {nfDetCode}, {nfDetCode, nfDetName}, {nfEmail}};
  // Keeps the index inside the table; other modes have nothing to check.
  if (mode < 0 || mode > nmEmail)
    return;
  for (TNamingField n : kNeeds[mode])
    require(n, SFileNameFieldMissing);
}

// With fileName "Report", mode nmCodeName, code 12 and name Main, the result is "Report - 12 -
// Main". An empty text leaves fileName alone and sets finalized to false, while a mode without a
// case returns before touching either.
void TICHTMLFileMngr::GetFileName(QString& fileName, bool& finalized, int mode) {
  QString text;
  switch (mode) {
    case nmCode: text = valueOf(nfCode); break;
    case nmCodeName: text = valueOf(nfCode) + QStringLiteral(" - ") + valueOf(nfName); break;
    case nmDetCode: text = valueOf(nfDetCode); break;
    case nmDetCodeName: text = valueOf(nfDetCode) + QStringLiteral(" - ") + valueOf(nfDetName); break;
    case nmEmail: text = valueOf(nfEmail); break;
    default: return;
  }
  // Both halves empty is no name either.
  if (text == QLatin1String(" - "))
    text.clear();
  text = CleanFileNamePart(text);
  // Tested after the clean-up, which may itself leave nothing of the text.
  if (!text.isEmpty())
    fileName += QStringLiteral(" - ") + text;
  finalized = !text.isEmpty();
}

void TICHTMLFileMngr::GetEmail(TDataSetDef* dsd, bool validate, QString& name, QString& address) {
  // Called in two ways: once with validate to bind and check, which leaves name and address
  // untouched, then without it for each row to read the values.
  if (validate) {
    namingFields().Bind(dsd, {nfCode, nfName, nfEmail});
    require(nfEmail, SEmailFieldMissing);
    require(nfName, SEmailFieldMissing);
    require(nfCode, SEmailFieldMissing);
    return;
  }
  name.clear();
  address.clear();
  address = valueOf(nfEmail);
  name = valueOf(nfCode) + QStringLiteral(" - ") + valueOf(nfName);
}
