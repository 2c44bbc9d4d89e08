#include "accounting/vouchers/VouchersServer.h"

#include "accounting/vouchers/ArtApplyCheck.h"
#include "accounting/vouchers/ArtTransRule.h"
#include "accounting/vouchers/ArtsBatchModifier.h"
#include "accounting/vouchers/EARCompleter.h"
#include "accounting/vouchers/VoucherShippedForms.h"
#include "core/DynamicDSP.h"
#include "core/XMLUtils.h"
#include "platform/data/Provider.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/DefinitionProviders.h"
#include "server/ModuleSeam.h"
#include "server/VivURSrvDM.h"

#include <memory>
#include <mutex>

namespace {

// The voucher editor's edit lock (request 17 to 20, kind 1).
constexpr int kArtEditLock = 1;

// An apply of a voucher definition re-checks the remaining-balance control
// and the mandatory details in its own transaction, with the confirmations
// the client's check gathered and the user's facilities.
void hookApplyCheck(TVivURSrvDM& dm) {
  auto* dsp = dynamic_cast<TDynamicDSP*>(dm.FindProvider(QString::fromLatin1(TheDSPName)));
  if (!dsp)
    return;
  // The check of the apply being served, if it writes vouchers; one per
  // server module, which serves one call at a time.
  auto artCheck = std::make_shared<std::unique_ptr<TArtApplyCheck>>();
  TVivURSrvDM* m = &dm;
  // Other modules' hooks of the apply stay in the chain.
  auto earlier = dsp->OnOrvaBeforeApplyUpdates;
  dsp->OnOrvaBeforeApplyUpdates = [m, artCheck, earlier](TCustomOrvaDSP* sender, TDOMDocument& req, TDOMDocument& rep) {
    if (earlier)
      earlier(sender, req, rep);
    artCheck->reset();
    auto* s = dynamic_cast<TDynamicDSP*>(sender);
    const int sw = s ? TArtApplyCheck::SubsystemOf(s->DDId) : -1;
    if (sw < 0)
      return;
    TArtConfirmations answers;
    const TDOMNodeList confirm = req.documentElement().selectNodes(QString::fromLatin1(SArtConfirmElement));
    if (!confirm.empty()) {
      answers.Rem = GetXMLAttrInt(confirm.front(), QStringLiteral("Rem")) != 0;
      answers.ManDets = GetXMLAttrInt(confirm.front(), QStringLiteral("ManDets")) != 0;
    }
    TArtWriter writer = m->callerWriter();
    *artCheck = std::make_unique<TArtApplyCheck>(
        sw, answers, m->RequestEval().HasFacility(TArtApplyCheck::RemConfirmFacility(sw)),
        m->RequestEval().HasFacility(TArtApplyCheck::ManDetsConfirmFacility(sw)), std::move(writer));
  };
  dsp->OnUpdateData = [m, artCheck](TDataSetProvider*, TDelta& delta) {
    if (*artCheck)
      (*artCheck)->Prepare(m->Connection(), delta);
  };
  TAfterUpdateRecordEvent after = dsp->AfterUpdateRecord;
  dsp->AfterUpdateRecord = [artCheck, after](TDataSetProvider* sender, TProviderDataSet* source, TDeltaRecord& rec,
                                             TUpdateKind kind) {
    if (after)
      after(sender, source, rec, kind);
    TArtApplyCheck* check = artCheck->get();
    if (!check || !source)
      return;
    const bool lines = source->FindField(QStringLiteral("tr_AccKey")) != nullptr;
    if (!lines && source->FindField(QStringLiteral("art_Key"))) {
      if (kind == TUpdateKind::ukInsert) {
        const QVariant art = rec.CurValue(QStringLiteral("art_Key"));
        if (!art.isNull())
          check->HeadInserted(art.toInt());
      } else if (kind == TUpdateKind::ukModify) {
        const QVariant art = rec.StoredValue(QStringLiteral("art_Key"));
        if (!art.isNull())
          check->ArtWritten(art.toInt());
      }
      return;
    }
    if (!lines)
      return;
    if (kind == TUpdateKind::ukDelete) {
      const QVariant art = rec.StoredValue(QStringLiteral("tr_ArtKey"));
      if (!art.isNull())
        check->ArtWritten(art.toInt());
      return;
    }
    const QVariant key = rec.CurValue(QStringLiteral("tr_Key"));
    if (!key.isNull())
      check->LineWritten(key.toInt());
  };
  auto earlierAfter = dsp->OrvaAfterApplyUpdates;
  dsp->OrvaAfterApplyUpdates = [m, artCheck, earlierAfter](TCustomOrvaDSP* sender, int maxErrors, int errors) {
    if (earlierAfter)
      earlierAfter(sender, maxErrors, errors);
    std::unique_ptr<TArtApplyCheck> check = std::move(*artCheck);
    if (check)
      check->Finish(m->Connection());
  };
}

// The exchange file's completion, on every server module: the caller must
// be allowed to read the accounts and the details.
void attachGeneral(TModuleSeam& seam) {
  TOrvaVQSrvDM* m = &seam.Module();
  seam.Request(EARCompletionReqNo, 0, [m](int, TDOMDocument& req, TDOMDocument& rep) {
    if (!m->RequestEval().CanGetRecords(EARAccountsDDId) || !m->RequestEval().CanGetRecords(EARDetailsDDId))
      throw Exception(QString::fromUtf8(SAccessLevelError));
    TEARCompleter(m->Connection()).Complete(req, rep);
  });
}

void attach(TModuleSeam& seam) {
  TVivURSrvDM& dm = seam.Accounting();
  ArtTransRule::AddRules(seam.RowRules());
  dm.ArtDateRights = [](DbConnection& conn, TDateTime date, const TArtWriter& writer) {
    TArtApplyCheck(0, {}, false, false, writer).CheckDateRights(conn, date);
  };
  dm.ArtStoredRules = [](DbConnection& conn, int state, TDateTime date, bool anyYear, const TArtWriter& writer) {
    TArtApplyCheck(0, {}, false, false, writer).CheckStoredArt(conn, state, date, anyYear);
  };
  // Batch modification of vouchers: an independent user with the facility;
  // the modifier asks for the rights of each voucher it changes.
  seam.Request(ArtsBatchModifyReqNo, ArtsBatchModifyFacility, [&dm](int, TDOMDocument& req, TDOMDocument& rep) {
    dm.needIndependentUser();
    TArtsBatchCaller caller;
    caller.UserNum = dm.RequestEval().UserInf().Num;
    caller.Need = [&dm](int facility) { dm.need(facility); };
    caller.DeptAllowed = [&dm](int dept) { return dm.IsDeptAllowed(dept); };
    caller.LockedByOther = [&dm](int artKey, QString& holder) {
      return dm.otherHoldsLock(kArtEditLock, artKey, holder);
    };
    caller.FYStart = dm.RequestEval().SessionFYStart;
    caller.FYEnd = dm.RequestEval().SessionFYEnd;
    TArtsBatchModifier modifier(dm.Connection(), dm.ReadOnlyConnection(), std::move(caller), req.documentElement());
    rep.documentElement().setAttribute(QStringLiteral("Cnt"), modifier.CountOnly() ? modifier.Count() : modifier.Run());
  });
  hookApplyCheck(dm);
}

}  // namespace

// The print templates and column sets of shipped/prints/. Outside any
// namespace: the resource's initializer is a global function.
static void initVouchersprintsResources() { Q_INIT_RESOURCE(vouchersprints); }

TShippedDefinitions VoucherShippedPrints() {
  static std::once_flag once;
  std::call_once(once, initVouchersprintsResources);
  return ShippedPrints(QStringLiteral(":/vouchersprints"));
}

void RegisterVouchersServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("vouchers");
  d.Shipped = [] {
    TShippedDefinitions shipped = VoucherShippedForms();
    AppendShippedDefinitions(shipped, VoucherShippedPrints());
    return shipped;
  };
  d.Answers = {EARCompletionReqNo};
  d.General = attachGeneral;
  d.Accounting = attach;
  AddServerModule(std::move(d));
}
