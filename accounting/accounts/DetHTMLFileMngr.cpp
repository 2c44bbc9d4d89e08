/*
 * Answers a report's questions about naming and addressing the output of each master row, from
 * three field definitions held in one process-wide object. ListNamingKinds and a validating
 * MailInfo bind the fields; the other calls read whatever was bound last. A caller therefore binds
 * first, and a second report that binds takes the fields over from the first.
 */
#include "accounting/accounts/DetHTMLFileMngr.h"

#include "client/AccHU.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Component.h"

namespace {

const char kCodeField[] = "det_Code";
const char kNameField[] = "det_Name";
const char kEmailField[] = "ab_MainEmail";

// Keeps the bound field definitions and forgets them when their dataset
// definition is freed, so that no later call reads a field that is gone.
class TNamingFields : public TComponent {
 public:
  TNamingFields() : TComponent(nullptr) {}
  void Bind(TDataSetDef* dsd) {
    // The old definition is told to stop notifying only when another one, or null, takes its
    // place. A null dsd leaves all three fields unbound.
    if (dsd_ && dsd_ != dsd)
      dsd_->RemoveFreeNotification(this);
    dsd_ = dsd;
    code_ = dsd ? dsd->FindField(QLatin1String(kCodeField)) : nullptr;
    name_ = dsd ? dsd->FindField(QLatin1String(kNameField)) : nullptr;
    email_ = dsd ? dsd->FindField(QLatin1String(kEmailField)) : nullptr;
    if (dsd)
      dsd->FreeNotification(this);
  }
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    // The comparison matters: the removal of some other component must not drop the current
    // binding.
    if (op == TOperation::opRemove && c == dsd_) {
      dsd_ = nullptr;
      code_ = name_ = email_ = nullptr;
    }
  }
  TDDField* Code() const { return code_; }
  TDDField* Name() const { return name_; }
  TDDField* Email() const { return email_; }

 private:
  TDataSetDef* dsd_ = nullptr;
  TDDField *code_ = nullptr, *name_ = nullptr, *email_ = nullptr;
};

TNamingFields& fields() {
  static TNamingFields* f = Create<TNamingFields>();  // lives as long as the process
  return *f;
}

// Held by the print dataset: the template's definition has the field and
// the generated query selects it.
bool held(const TDDField* f) { return f && f->Used(); }

// The field's own description is preferred for the message; the column name stands in when the
// field is not defined or has no description.
QString captionOf(const TDDField* f, const char* name) {
  return f && !f->Desc.isEmpty() ? f->Desc : QString::fromLatin1(name);
}

void require(const TDDField* f, const char* name, const char* message) {
  if (!held(f))
    throw Exception(FormatV(QString::fromUtf8(message), captionOf(f, name)));
}

QString valueOf(const TDDField* f) {
  // A field that is not defined, or not bound to a dataset field, gives an empty text instead of
  // an error.
  const TField* field = f ? f->BoundField() : nullptr;
  return field ? field->AsString() : QString();
}

}  // namespace

void TDetHTMLFileMngr::ListNamingKinds(TDataSetDef* dsd, QStringList& list) {
  list = {QStringLiteral("شماره رديف"), QStringLiteral("کد تفصيلي"), QStringLiteral("کد و نام تفصيلي"),
          QStringLiteral("نشاني الکترونيکي - Email Address")};
  fields().Bind(dsd);
}

void TDetHTMLFileMngr::UseNamingFields(int mode) {
  const TNamingFields& f = fields();
  // The row number needs no field, so that mode passes without a check, as does a mode outside the
  // enum.
  if (mode == nkCode || mode == nkCodeName)
    require(f.Code(), kCodeField, SFileNameFieldMissing);
  if (mode == nkCodeName)
    require(f.Name(), kNameField, SFileNameFieldMissing);
  if (mode == nkEmail)
    require(f.Email(), kEmailField, SFileNameFieldMissing);
}

void TDetHTMLFileMngr::AppendFileName(QString& fileName, bool& finalized, int mode) {
  const TNamingFields& f = fields();
  QString text;
  switch (mode) {
    case nkCode:
      text = valueOf(f.Code());
      break;
    case nkCodeName:
      text = valueOf(f.Code()) + QStringLiteral(" - ") + valueOf(f.Name());
      break;
    case nkEmail:
      text = valueOf(f.Email());
      break;
    default:
      return;
  }
  text = CleanFileNamePart(text);
  if (!text.isEmpty())
    fileName += QStringLiteral(" - ") + text;
  // An empty text adds nothing to the name and sets finalized to false, even if it came in true.
  finalized = !text.isEmpty();
}

void TDetHTMLFileMngr::MailInfo(TDataSetDef* dsd, bool validate, QString& identification, QString& address) {
  TNamingFields& f = fields();
  if (validate) {
    f.Bind(dsd);
    require(f.Email(), kEmailField, SEmailFieldMissing);
    require(f.Name(), kNameField, SEmailFieldMissing);
    require(f.Code(), kCodeField, SEmailFieldMissing);
    // The validating call only binds and checks; identification and address stay as the caller
    // passed them.
    return;
  }
  address = valueOf(f.Email());
  identification = valueOf(f.Code()) + QStringLiteral(" - ") + valueOf(f.Name());
}
