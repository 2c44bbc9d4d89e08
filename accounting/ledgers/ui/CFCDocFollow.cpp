/*
 * Turns a stored follow-up definition into an open totals report. A new definition starts with
 * every instrument type and kind selected and with the user's default treatments; loading a stored
 * one comes after that. RunCFCDocFollow then has ResolveCodes translate the stored codes into keys
 * and opens the report for the definition's kind, the entity kind going through a runner handed
 * over by another module. Codes that cannot be resolved do not stop the run: they leave a key of 0
 * and make the report open with its dialog.
 */
#include "accounting/ledgers/ui/CFCDocFollow.h"

#include "accounting/ledgers/ui/CFCDocAnalysisDD_DM.h"
#include "accounting/ledgers/ui/DocAnalysisReps.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"

// A new stored choice needs an entry here as well as its member in the class. MasterKey and
// LimitAccKey have none because ResolveCodes works them out on each run.
VIVUR_DEFINE_CLASS(TCFCDocFollow, TOrvaInstance, CreatableFactory<TCFCDocFollow>(),
                   [](TClassBuilder<TCFCDocFollow>& b) {
                     b.Field("Kind", TPropKind::Integer, &TCFCDocFollow::Kind).Def(0);
                     b.Field("MasterCode", TPropKind::WideString, &TCFCDocFollow::MasterCode);
                     b.Field("SingleAccCode", TPropKind::WideString, &TCFCDocFollow::SingleAccCode);
                     b.Field("StDateKind", TPropKind::Integer, &TCFCDocFollow::StDateKind).Def(0);
                     b.Field("StDate", TPropKind::DateTime, &TCFCDocFollow::StDate);
                     b.Field("StDayCount", TPropKind::Integer, &TCFCDocFollow::StDayCount).Def(0);
                     b.Field("EndDateKind", TPropKind::Integer, &TCFCDocFollow::EndDateKind).Def(0);
                     b.Field("EndDate", TPropKind::DateTime, &TCFCDocFollow::EndDate);
                     b.Field("EndDayCount", TPropKind::Integer, &TCFCDocFollow::EndDayCount).Def(0);
                     b.Field("ShowDlg", TPropKind::Boolean, &TCFCDocFollow::ShowDlg);
                     b.Field("ShowFloat", TPropKind::Boolean, &TCFCDocFollow::ShowFloat);
                     b.Field("DocsKinds", TPropKind::Integer, &TCFCDocFollow::DocsKinds);
                     b.Field("DocsTypes", TPropKind::Integer, &TCFCDocFollow::DocsTypes);
                     b.Field("HideNoDocs", TPropKind::Boolean, &TCFCDocFollow::HideNoDocs);
                     b.Field("NoRemState", TPropKind::Integer, &TCFCDocFollow::NoRemState);
                     b.Field("NoDueState", TPropKind::Integer, &TCFCDocFollow::NoDueState);
                     b.Field("OldDueState", TPropKind::Integer, &TCFCDocFollow::OldDueState);
                     b.Field("WillDueState", TPropKind::Integer, &TCFCDocFollow::WillDueState);
                     b.Field("IncludeWaitDays", TPropKind::Boolean, &TCFCDocFollow::IncludeWaitDays);
                   })

namespace {

// 2^n - 1 for the n items of the field's pick list; `fallback` without the
// definitions.
int allOf(const char* field, int fallback) {
  // The definition module may not have been made yet, so this tests the pointer instead of calling
  // the accessor that raises.
  if (!CFCDocAnalysisDD_DM || !CFCDocAnalysisDD_DM->dsd_Docs)
    return fallback;
  const TDDField* f = CFCDocAnalysisDD_DM->dsd_Docs->FindField(QString::fromLatin1(field));
  if (!f || !f->PickList() || f->PickList()->Count() == 0)
    return fallback;
  // One bit per item: a list of 3 gives (1 << 3) - 1 = 7, bits 0 to 2. An empty list has already
  // gone to the fallback, since it would give 0 and select nothing. The count must stay below 31
  // to fit an int.
  return (1 << f->PickList()->Count()) - 1;
}

void warn(const char* format, const QString& code) {
  ShowMessageDlg(u(format).replace(QStringLiteral("%s"), code), mtWarning, MsgBtn(mbOK));
}

}  // namespace

TCFCDocFollow::TCFCDocFollow(TComponent* owner) : TOrvaInstance(owner) {
  DocsTypes = allOf("cfcd_Type", DocsTypesAll);
  DocsKinds = allOf("cfcd_Kind", DocsKindsAll);
  TAccCltApp* a = AccCltApp();
  // Without the application object or its settings, the treatments and flags keep the initial
  // values from the class.
  if (const TSettings* s = a ? a->GetSettings() : nullptr)
    TakeDocAnalysisDefaults(*s, *this);
}

void TCFCDocFollow::ResolveCodes() {
  // Both keys are cleared first, so a second run on the same object cannot keep a key from an
  // earlier code. ShowDlg, in contrast, is only ever raised here, never lowered.
  MasterKey = 0;
  LimitAccKey = 0;
  if (MasterCode.isEmpty()) {
    ShowDlg = true;
    return;
  }
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the follow-up needs the application object"));
  bool warned = false;
  // The key is taken by reference on purpose: each call fills it inside the first argument, and it
  // is read only in this body, after that look-up has finished. A key of 0 or below counts as not
  // found even when the look-up answers true.
  auto lookUp = [&](bool found, int& key, const char* message, const QString& code) {
    if (!found || key <= 0) {
      key = 0;
      warn(message, code);
      warned = true;
    }
  };
  switch (Kind) {
    case dfkAcc: {
      int key = 0;
      lookUp(a->GetAccKeyByCode(MasterCode, key), key, SFollowAccNotFound, MasterCode);
      MasterKey = key;
      break;
    }
    case dfkDet: {
      int key = 0;
      lookUp(a->GetDetKeyByCode(MasterCode, key), key, SFollowDetNotFound, MasterCode);
      MasterKey = key;
      // The limiting account is looked up even when the detail was not found, so one run can give
      // two warnings. An empty code means no limit and gives none.
      if (!SingleAccCode.isEmpty()) {
        int acc = 0;
        lookUp(a->GetAccKeyByCode(SingleAccCode, acc), acc, SFollowLimitAccNotFound, SingleAccCode);
        LimitAccKey = acc;
      }
      break;
    }
    case dfkAccPack: {
      int key = 0;
      lookUp(a->GetCFCAccPackKeyByCode(MasterCode, key), key, SFollowEntityNotFound, MasterCode);
      MasterKey = key;
      break;
    }
    default: break;
  }
  if (warned)
    ShowDlg = true;
}

namespace {

// A function-local static is made on first use, so a runner can be set at any point of start-up.
// It begins empty.
TEntityFollowRunner& entityFollowRunner() {
  static TEntityFollowRunner runner;
  return runner;
}

}  // namespace

void SetEntityFollowRunner(TEntityFollowRunner runner) { entityFollowRunner() = std::move(runner); }

TDocAnalysisCDSFrame* RunCFCDocFollow(TCFCDocFollow& follow) {
  // Checked before the codes are resolved, so the user does not get warnings about a report that
  // cannot open.
  if (follow.Kind == dfkAccPack && !entityFollowRunner())
    throw Exception(QStringLiteral("Sys Error: the receipts and payments module runs no entity follow-up"));
  follow.ResolveCodes();
  if (follow.Kind == dfkAccPack)
    return entityFollowRunner()(follow);
  if (follow.Kind == dfkDet)
    return TDetDocCDSFrame::OpenFromFollow(&follow);
  // Takes every kind other than detail and entity, including a stored value outside the enum, for
  // which ResolveCodes leaves the master key at 0.
  return TAccDocCDSFrame::OpenFromFollow(&follow);
}
