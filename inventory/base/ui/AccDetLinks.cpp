/*
 * Keeps a row's key, code and name fields in step by working out the key field from the name of
 * the code or name field. A typed code, an emptied text or a picked row changes the key, and the
 * key's validation then refreshes the joined columns. That refresh can touch the very fields whose
 * validators live here, so both key validators raise a shared counter and the code and name
 * validators stand aside while it is above zero.
 */
#include "inventory/base/ui/AccDetLinks.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "client/TextFilters.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"

namespace {

struct TAdlRaised {
  int& n;
  // Tied to a scope so that the count falls again even when the join update throws; a count, not a
  // flag, lets one key's validation run inside another's.
  explicit TAdlRaised(int& counter) : n(counter) { ++n; }
  ~TAdlRaised() { --n; }
};

}  // namespace

int TAccDetLinks::LevelOf(const TField* f) {
  // Takes what follows the first underscore: mfpor_Det3Code leaves Det3Code, whose character at
  // index 3 gives 3, while mfpor_AccCode gives 0. One digit is read, no more.
  const QString rest = f->FieldName.section(QLatin1Char('_'), 1);
  return rest.startsWith(QLatin1String("Det")) && rest.size() > 3 && rest.at(3).isDigit() ? rest.at(3).digitValue() : 0;
}

TField* TAccDetLinks::KeyFieldOf(const TField* f) {
  const QString prefix = f->FieldName.section(QLatin1Char('_'), 0, 0);
  const int level = LevelOf(f);
  const QString key =
      level > 0 ? QStringLiteral("%1_Det%2Key").arg(prefix).arg(level) : QStringLiteral("%1_AccKey").arg(prefix);
  return f->DataSet()->FieldByName(key);
}

void TAccDetLinks::AccKeyValidate(TField* key) {
  TAdlRaised raised(inKey_);
  if (!RequireInvApp().UpdateJoinTableFields(QStringLiteral("_Accs ac"), QStringLiteral("acc_Key"), QString(), key))
    throw Exception(u(SLinkAccNotFound));
}

void TAccDetLinks::DetKeyValidate(TField* key) {
  TAdlRaised raised(inKey_);
  if (!RequireInvApp().UpdateJoinTableFields(QStringLiteral("_Dets d%1").arg(LevelOf(key)), QStringLiteral("det_Key"),
                                             QString(), key))
    throw Exception(u(SLinkDetNotFound));
}

void TAccDetLinks::CodeValidate(TField* code, bool detail) {
  if (inKey_ > 0)
    return;
  TField* key = KeyFieldOf(code);
  QString text = code->AsString().trimmed();
  if (text.isEmpty()) {
    key->Clear();
    return;
  }
  const QString typed = text;
  int k = -1, level = 0;
  // A last-level account, an operational detail.
  if (detail)
    TSelectDetByTreeDlg::ResolveDetCode(1, k, text, level);
  else
    TSelectAccByTreeDlg::ResolveAccCode(2, k, text, level);
  key->SetAsInteger(k);
  // The key is already set at this point; only the typed text is given up, because the resolver
  // put another code in its place.
  if (text != typed)
    Abort();
}

void TAccDetLinks::NameValidate(TField* name) {
  if (inKey_ == 0 && name->AsString().trimmed().isEmpty())
    KeyFieldOf(name)->Clear();
}

void TAccDetLinks::Pick(TObject* sender, bool detail, bool byName, int mode) {
  TField* field = ControlField(sender);
  auto* codeEdit = dynamic_cast<TZfdCodeEdit*>(sender);
  QString code = byName ? QStringLiteral("//")
                        : KeepCodeChars(field      ? field->AsString()
                                        : codeEdit ? codeEdit->GetCode()
                                                   : QString(),
                                        false);
  int key = 0;
  if (!(detail ? SelectDet(mode, -1, code, key) : SelectAcc(mode, -1, code, key)))
    return;
  // A bare edit has no key field behind it, so it receives just the code and the chosen key is
  // dropped.
  if (!field) {
    if (codeEdit)
      codeEdit->SetCode(code);
    return;
  }
  // Only the key is written; the code and name columns follow from its validation.
  EnsureEditing(field->DataSet());
  KeyFieldOf(field)->SetAsInteger(key);
}
