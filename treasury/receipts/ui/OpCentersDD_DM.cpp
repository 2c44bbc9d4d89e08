/*
 * Turns typed centre codes into keys for other screens and names the centre kinds. One shared data
 * module does it: RequireOpCentersDD makes it on demand and its constructor publishes it in
 * OpCentersDD_DM. Both validators run through validate, which settles a code by lookup or by the
 * picker, or else leaves by exception.
 */
#include "treasury/receipts/ui/OpCentersDD_DM.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/OrvaFormatter.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "treasury/receipts/ui/OpCentersCDSFrame.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"

#include <mutex>

TOpCentersDD_DM* OpCentersDD_DM = nullptr;

// Q_INIT_RESOURCE does not work inside a namespace, so this function stays at file scope.
static void initOpCentersDDResources() { Q_INIT_RESOURCE(receiptsdd); }

VIVUR_DEFINE_CLASS(TOpCentersDD_DM, TDataModule, CreatableFactory<TOpCentersDD_DM>(),
                   [](TClassBuilder<TOpCentersDD_DM>& b) {
                     b.MemberField("dd_OpCenters", &TOpCentersDD_DM::dd_OpCenters);
                     b.MemberField("dsd_OpCenters", &TOpCentersDD_DM::dsd_OpCenters);
                   })

namespace {

TAccCltApp& ocddAccApp() { return ReceiptsApp(); }

}  // namespace

TOpCentersDD_DM::TOpCentersDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  std::call_once(once, initOpCentersDDResources);
  // The first instance is the shared one; a second leaves the pointer alone, and the destructor
  // clears it only for the instance it names.
  if (!OpCentersDD_DM)
    OpCentersDD_DM = this;
}

TOpCentersDD_DM::~TOpCentersDD_DM() {
  if (OpCentersDD_DM == this)
    OpCentersDD_DM = nullptr;
}

QStringList TOpCentersDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/receiptsdd/TOpCentersDD_DM.dfm"))};
}

TOpCentersDD_DM& RequireOpCentersDD(TComponent* owner) {
  if (!OpCentersDD_DM)
    Create<TOpCentersDD_DM>(owner);
  return *OpCentersDD_DM;
}

// -1 matches no centre kind, so the bank test and the bank messages stay off.
void TOpCentersDD_DM::ValidateOpCenterCode(QString& Code, int& Key) { validate(Code, Key, -1); }

void TOpCentersDD_DM::ValidateBankCode(QString& Code, int& Key) { validate(Code, Key, OpKindBank); }

// Key is written only after a centre has been settled, so a refusal or a cancelled picker leaves
// the caller's key as it was.
void TOpCentersDD_DM::validate(QString& code, int& key, int kind) {
  const bool bank = kind == OpKindBank;
  if (code.trimmed().isEmpty())
    throw Exception(u(bank ? SBankCodeMissing : SOpCenterCodeMissing));
  // The picker stands on the typed code; nothing chosen ends the caller's
  // validation silently.
  auto pick = [&](QString at) {
    int chosen = 0;
    if (!TOpCentersCDSFrame::SelectOpCenter(chosen, at, kind))
      Abort();
    code = at;
    key = chosen;
  };
  // "12/" opens the picker at "12" without a lookup; a lone "/" passes the empty test above and
  // opens it at an empty text.
  if (code.endsWith(QLatin1Char('/'))) {
    pick(code.left(code.size() - 1));
    return;
  }
  int found = 0, foundKind = 0;
  if (ocddAccApp().GetOpCenterByCode(code, found, foundKind)) {
    if (bank && foundKind != OpKindBank)
      throw Exception(FormatV(u(SOpCenterNotBank), code));
    key = found;
    return;
  }
  const QString question = u(bank ? SBankUnknown : SOpCenterUnknown) + QLatin1Char('\r') + u(SChooseFromSearch);
  if (ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  pick(code);
}

QString TOpCentersDD_DM::GetOpKindName(int Kind) const {
  QString text;
  // The kind becomes a one-bit set, kind 2 giving 4, so the bit-set formatter yields a single
  // caption. Kinds outside 0 to 30 give an empty text.
  if (Kind >= 0 && Kind < 31)
    BitSetToPickText(dsd_OpCenters->FindField(QStringLiteral("op_Kind")), text, qint64(1) << Kind);
  return text;
}

int TOpCentersDD_DM::AllKinds() const {
  const TDDField* f = dsd_OpCenters->FindField(QStringLiteral("op_Kind"));
  // Four pick items give (1 << 4) - 1 = 15, bits 0 to 3; a missing field falls back to the same
  // 15.
  return f ? (1 << f->PickList()->Count()) - 1 : 15;
}
