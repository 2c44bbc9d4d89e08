/*
 * Looks up batches in _InvBatches and turns a typed batch code into a key under the caller's
 * conditions. ValidateBatchCode leads: it finds the key, lets matches() test the conditions by
 * query, and on a miss asks the user and may hand over to pick(), which opens the list. The
 * queries pass through RunInvQuery, whose callback reads the rows. The module enters itself in the
 * global InvBatchesDD_DM, which RequireInvBatchesDD checks before use.
 */
#include "inventory/base/ui/InvBatchesDD_DM.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/BatchParams.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"

TInvBatchesDD_DM* InvBatchesDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TInvBatchesDD_DM, TDataModule, CreatableFactory<TInvBatchesDD_DM>(),
                   [](TClassBuilder<TInvBatchesDD_DM>& b) {
                     using M = TInvBatchesDD_DM;
                     b.MemberField("dd_InvBatches", &M::dd_InvBatches);
                     b.MemberField("dsd_InvBatches", &M::dsd_InvBatches);
                   })

TInvBatchesDD_DM::TInvBatchesDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareInvBaseModule(StaticClassInfo());
  // The first instance holds the global; a later one leaves it alone.
  if (!InvBatchesDD_DM)
    InvBatchesDD_DM = this;
}

TInvBatchesDD_DM::~TInvBatchesDD_DM() {
  // Destroying another instance must not clear the pointer to the registered one.
  if (InvBatchesDD_DM == this)
    InvBatchesDD_DM = nullptr;
}

QStringList TInvBatchesDD_DM::DfmResources() const { return {InvBaseModuleText("TInvBatchesDD_DM")}; }

TInvBatchesDD_DM& RequireInvBatchesDD() {
  if (!InvBatchesDD_DM)
    throw Exception(QStringLiteral("Sys Error: TInvBatchesDD_DM is not made"));
  return *InvBatchesDD_DM;
}

// ---- look-ups ----

bool TInvBatchesDD_DM::GetBatchInfo(int key, int& code, QString& name) {
  code = 0;
  name.clear();
  bool found = false;
  RunInvQuery(QStringLiteral("ib_Code, ib_Name from _InvBatches where ib_Key = ?"), {key}, [&](TOrvaCDS& ds) {
    if (ds.Eof())
      return;
    found = true;
    code = ds.Fields()[0]->AsInteger();
    // A batch with a null name still counts as found and gives an empty name.
    name = ds.Fields()[1]->IsNull() ? QString() : ds.Fields()[1]->AsString();
  });
  return found;
}

bool TInvBatchesDD_DM::GetAdjacentBatch(bool next, int code, int& foundKey, int& foundCode) {
  // code is passed by value, so a caller may give the same variable as foundCode; this reset does
  // not reach the query.
  foundKey = 0;
  foundCode = 0;
  bool found = false;
  // The backend's own row limit: the server translates "limit".
  const QString sql =
      QStringLiteral("ib_Key, ib_Code from _InvBatches where (ib_Code ") +
      (next ? QStringLiteral("> ?) order by ib_Code limit 1") : QStringLiteral("< ?) order by ib_Code desc limit 1"));
  // The comparison is strict and code need not exist: with codes 3, 7 and 12, next from 7 or from
  // 8 gives 12, and the one before 7 is 3.
  RunInvQuery(sql, {code}, [&](TOrvaCDS& ds) {
    if (ds.Eof())
      return;
    found = true;
    foundKey = ds.Fields()[0]->AsInteger();
    foundCode = ds.Fields()[1]->AsInteger();
  });
  return found;
}

// ---- the validation of a typed code ----

bool TInvBatchesDD_DM::matches(int code, const TBatchParams& params) {
  // The outer join keeps a batch that has no row in the remainder subquery, so the state condition
  // still gets to judge it.
  QString sql = QStringLiteral("ib_Key from _InvBatches left outer join ") + params.RemSubQuery() +
                QStringLiteral(" on ib_Key = BK ");
  if (params.UseResInState)
    sql += QStringLiteral("left outer join ") + params.ResSubQuery() + QStringLiteral(" on ib_Key = BPK ");
  QString where;
  TOrvaVQParams::AddAndCondition(where, QStringLiteral("ib_Code = ?"));
  TOrvaVQParams::AddAndCondition(where, params.StateCondition());
  bool found = false;
  // One value is bound, for ib_Code, so the SQL taken from params must bring no placeholder of its
  // own.
  RunInvQuery(sql + QStringLiteral("where ") + where, {code}, [&](TOrvaCDS& ds) { found = !ds.Eof(); });
  return found;
}

QString TInvBatchesDD_DM::mismatchText(int code, const TBatchParams& params, const char* question) const {
  const QChar cr = QLatin1Char('\r');
  return FormatV(u(SBatchMismatch), code) + cr + cr + FormatV(u(SBatchMismatchState), params.StateCaption()) + cr +
         params.MatCaption() + cr + params.StockCaption() + cr + cr + u(question);
}

void TInvBatchesDD_DM::pick(int& code, int& key, const TBatchParams* params) {
  // Works on copies, since Abort leaves by exception and the caller's pair must change together or
  // not at all.
  int chosenCode = code, chosenKey = 0;
  if (!SelectBatchByDlg(params, chosenCode, chosenKey))
    Abort();
  code = chosenCode;
  key = chosenKey;
}

void TInvBatchesDD_DM::ValidateBatchCode(int& code, int& key, const TBatchParams* params) {
  if (code == 0)
    throw Exception(u(SBatchCodeNotSet));
  const TMsgDlgButtons yesNo = MsgBtn(mbYes) | MsgBtn(mbNo);
  int found = 0;
  if (!RequireInvApp().GetInvBatchKeyByCode(code, found)) {
    if (ShowMessageDlg(FormatV(u(SBatchNotFound), code), mtError, yesNo) != mrYes)
      Abort();
    pick(code, key, params);
    return;
  }
  // Without params, existence is enough.
  if (!params || matches(code, *params)) {
    key = found;
    return;
  }
  // In locked mode a refused batch cannot be used: yes leads to the list, anything else aborts.
  // Otherwise yes accepts the batch despite the conditions, and any other answer opens the list.
  if (params->LockedMode) {
    if (ShowMessageDlg(mismatchText(code, *params, SBatchChooseFromList), mtError, yesNo) != mrYes)
      Abort();
  } else if (ShowMessageDlg(mismatchText(code, *params, SBatchConfirmUse), mtWarning, yesNo) == mrYes) {
    key = found;
    return;
  }
  pick(code, key, params);
}
