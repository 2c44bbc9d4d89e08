/*
 * Picks accounts and builds description texts for inventory sheets and their lines from rule
 * tables queried on the server. A run first clears the numbered description values, then sets keys
 * and values from the sheet header or the current line, and then lets Expand turn a rule's
 * template into text. Rules stay open in their own data set while the user chooses, and one shared
 * query serves the short look-ups, so a result must be copied out of it before the next one is
 * opened. The chosen account, detail keys and text go into the general counterparty line directly,
 * or through the editor's SetDedOppAccounts for a single line.
 */
#include "inventory/documents/ui/CltInvDescMngr.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/InvKindMaps.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/XferInvArtCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"

namespace {

// A missing column and a null field both come back as an invalid QVariant, so callers need no
// separate test for either.
QVariant cidValue(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return f && !f->IsNull() ? f->Value() : QVariant();
}

// The rules of a sheet class that cover its kind code, warehouse code and
// centre code; a bound of 0 or none leaves its side open, an empty pattern
// any centre.
constexpr char kGenOppRulesSQL[] =
    "iadr_AccKey, iadr_Det1Key, iadr_Det2Key, iadr_Det3Key, iadr_Det4Key, iadr_Det5Key, iadr_TransDesc, iadr_Code, "
    "iadr_Name, acc_Code, acc_Name from _InvArtDescRules left outer join _Accs on iadr_AccKey = acc_Key where "
    "(iadr_InvArtClass = ?) and ((coalesce(iadr_StInvArtKindCode, 0) = 0) or (iadr_StInvArtKindCode <= ?)) and "
    "((coalesce(iadr_EndInvArtKindCode, 0) = 0) or (iadr_EndInvArtKindCode >= ?)) and "
    "((coalesce(iadr_StStockCode, 0) = 0) or (iadr_StStockCode <= ?)) and "
    "((coalesce(iadr_EndStockCode, 0) = 0) or (iadr_EndStockCode >= ?)) and "
    "((coalesce(iadr_CenterCodePat, '') = '') or (? like iadr_CenterCodePat)) order by iadr_Code";

}  // namespace

// A new data set over the connection of the application's request data set. Opening or closing it
// leaves ReqCDS itself alone, and the caller owns it.
std::unique_ptr<TOrvaCDS> SheetRequestDataSet() {
  TOrvaCDS* req = OrvaCltApp()->ReqCDS();
  auto q = std::make_unique<TOrvaCDS>();
  q->ProviderName = req->ProviderName;
  q->AppServer = req->AppServer;
  q->Host = req->Host;
  return q;
}

// Binds the values to the question marks by position, as P1, P2 and so on, so a value tested
// against two bounds has to be passed twice. The data set is closed first because callers reuse it
// with other texts.
void SheetOpenQuery(TClientDataSet* ds, const QString& sql, const TQueryParams& params) {
  ds->Close();
  ds->CommandText = sql;
  ds->Params().Clear();
  for (size_t i = 0; i < params.size(); ++i)
    ds->Params().CreateParam(params[i].Type, QStringLiteral("P%1").arg(i + 1)).Value = params[i].Value;
  ds->Open();
}

// The result is returned already open and belongs to the caller, so it does not disturb the
// managers' shared queries.
std::unique_ptr<TOrvaCDS> SheetRequestQuery(const QString& sql, const TQueryParams& params,
                                            const QStringList& amountColumns) {
  auto q = SheetRequestDataSet();
  q->AmountColumns = amountColumns;
  SheetOpenQuery(q.get(), sql, params);
  return q;
}

// ---- TBaseCltInvDescMngr ----

TBaseCltInvDescMngr::TBaseCltInvDescMngr(TInvDescMode mode) : TBaseInvDescMngr(mode) {}
TBaseCltInvDescMngr::~TBaseCltInvDescMngr() = default;

// Made on first use and then reused by this manager. Opening another text on it discards the
// previous result, so callers copy fields to locals and close it before going on.
TClientDataSet* TBaseCltInvDescMngr::GetQuery() {
  if (!query_)
    query_ = SheetRequestDataSet();
  return query_.get();
}

// Replaces the text and drops the old parameters without closing the data set. Close it before
// this call and create the new parameters after it.
void TBaseCltInvDescMngr::SetQueryText(const QString& text) {
  TClientDataSet* q = GetQuery();
  q->CommandText = text;
  q->Params().Clear();
}

// ---- TCltInvDescMngr ----

TCltInvDescMngr::TCltInvDescMngr(TInvDescMode mode, TBaseInvArtCDSFrame* editor)
    : TBaseCltInvDescMngr(mode), editor_(editor) {}
TCltInvDescMngr::~TCltInvDescMngr() = default;

// Kept apart from GetQuery() so that a loop over the rules keeps its position when a look-up opens
// the shared query in between.
TClientDataSet* TCltInvDescMngr::Rules() {
  if (!rules_)
    rules_ = SheetRequestDataSet();
  return rules_.get();
}

// The three header values have consecutive ids starting at numId: number, series, date. Id 31 with
// numId 30 gives index 1 and so iart_Series; an id outside the three is ignored.
void TCltInvDescMngr::loadHeaderValue(int id, int numId) {
  static const char* const kFields[] = {"iart_Num", "iart_Series", "art_Date"};
  const int i = id - numId;
  if (i < 0 || i > 2)
    return;
  if (TBaseDescValue* v = FindValue(id))
    v->SetValue(cidValue(editor_->DynCDS.get(), kFields[i]));
}

// Ids 7 to 9 come from the editor's header. Higher ids also go to loadHeaderValue, which ignores
// them, and lower ones are left to the base class.
void TCltInvDescMngr::LoadSheetValue(int id) {
  if (id >= 7)
    loadHeaderValue(id, 7);
  else
    TBaseCltInvDescMngr::LoadSheetValue(id);
}

// On a line the same three header values have the ids 30 to 32, so the two ranges must stay in
// step with the order of kFields.
void TCltInvDescMngr::LoadLineValue(int id) {
  if (id >= 30 && id <= 32)
    loadHeaderValue(id, 30);
  else
    TBaseCltInvDescMngr::LoadLineValue(id);
}

// Leaves Rules() open on the matching rules, in code order, and the caller must close it. The
// values for Expand are prepared here as well, so templates may be expanded as soon as this
// returns. Raises when the sheet kind cannot be found.
void TCltInvDescMngr::PrepareGenOppRules() {
  // A pending edit of the header is settled first, so that the rules are matched against what the
  // user last entered.
  TDataSet* header = editor_->DynCDS.get();
  header->CheckBrowseMode();
  ClearValues();
  const TBaseInvArtParams& p = editor_->InvArtParams();
  StockKey = SheetFieldInt(header, "iart_StockKey");
  CenterKey = SheetFieldInt(header, "iart_InvCenterKey");
  SheetKindKey = p.KindKey;
  int kindCode = 0;
  if (SheetField(header, "iart_InvArtKindCode")) {
    kindCode = SheetFieldInt(header, "iart_InvArtKindCode");
  } else {
    // Needed when the header has no kind code column. A kind that is not found raises instead of
    // going on with 0, because code 0 would still match rules whose lower bound is open.
    OpenQuery(QStringLiteral("iak_Code from _InvArtKinds where iak_Key = ?"), {SheetKindKey});
    TClientDataSet* q = GetQuery();
    const bool found = !q->IsEmpty();
    kindCode = found ? q->Fields()[0]->AsInteger() : 0;
    q->Close();
    if (!found)
      throw Exception(u8(SInvDescKindNotFound));
  }
  // What the header shows wins over a look-up by key.
  const std::pair<int, const char*> shown[] = {{1, "iart_StockCode"},      {2, "iart_StockName"},
                                               {3, "iart_InvCenterCode"},  {4, "iart_InvCenterName"},
                                               {5, "iart_InvArtKindCode"}, {6, "iart_InvArtKindName"}};
  for (const auto& [id, name] : shown)
    if (SheetField(header, name))
      FindValue(id)->SetValue(cidValue(header, name));
  // Without the column the loop above skipped value 5, so it takes the code that was looked up.
  if (!SheetField(header, "iart_InvArtKindCode"))
    FindValue(5)->SetValue(kindCode);
  // If the header has the column, its text is used even when blank. A blank code still matches
  // rules with an empty pattern or with one such as "%".
  QString centerCode = cidValue(header, "iart_InvCenterCode").toString();
  if (!SheetField(header, "iart_InvCenterCode") && CenterKey > 0)
    if (TAccCltApp* app = AccCltApp())
      app->GetInvCenterCode(CenterKey, centerCode);
  const int stockCode = SheetFieldInt(header, "iart_StockCode");
  // Kind and warehouse codes are passed twice, once for each bound. Warehouse 12 passes a rule
  // from 10 to 20 and one from 10 with end 0, but not one from 13 to 20.
  SheetOpenQuery(
      Rules(), QString::fromLatin1(kGenOppRulesSQL),
      {qpInt(p.Class), qpInt(kindCode), qpInt(kindCode), qpInt(stockCode), qpInt(stockCode), qpText(centerCode)});
}

// Adds one text per matching rule, in code order, and skips a template that expands to nothing. No
// rule at all leaves the list unchanged, whereas GenerateGenOpp raises in that case.
void TCltInvDescMngr::GetGenOppDescs(TStringList& list) {
  PrepareGenOppRules();
  for (rules_->First(); !rules_->Eof(); rules_->Next()) {
    QString desc = rules_->FieldByName(QStringLiteral("iadr_TransDesc"))->AsString();
    Expand(desc);
    if (!desc.isEmpty())
      list.Add(desc);
  }
  rules_->Close();
}

// Writes the account, details and text of one rule into the general counterparty line. Does
// nothing when that data set is absent or read-only, and raises when no rule matches. A single
// rule is taken without asking; with several the user picks one.
void TCltInvDescMngr::GenerateGenOpp() {
  TClientDataSet* gen = editor_->GenOppTransCDS();
  if (!gen || gen->ReadOnly)
    return;
  PrepareGenOppRules();
  TClientDataSet* r = rules_.get();
  if (r->IsEmpty())
    throw Exception(u8(SInvGenOppNoRule));
  if (r->RecordCount() > 1) {
    TSimpleSelDlg* dlg = Create<TSimpleSelDlg>(nullptr);
    // Frees the dialog on every way out of the block, including the return on cancel and an
    // exception.
    struct Free {
      TSimpleSelDlg* d;
      ~Free() { d->Free(); }
    } free{dlg};
    dlg->SetCaption(u8(SInvGenOppSelCaption));
    dlg->SetTitle(u8(SInvGenOppSelTitle));
    dlg->ClearItems();
    // Each item carries its record number as its value, which is how the choice finds its way back
    // to the rule through SetRecNo below.
    for (r->First(); !r->Eof(); r->Next())
      dlg->AddItem(FormatV(u8(SInvGenOppSelItem), r->FieldByName(QStringLiteral("iadr_Code"))->AsInteger(),
                           r->FieldByName(QStringLiteral("iadr_Name"))->AsString(),
                           r->FieldByName(QStringLiteral("acc_Code"))->AsString(),
                           r->FieldByName(QStringLiteral("acc_Name"))->AsString()),
                   r->RecNo());
    dlg->FitListWidth();
    // Record numbers start at 1, so the rule with the lowest code is preselected.
    dlg->SelectValue(1);
    if (dlg->ShowModal() != mrOk)
      return;
    r->SetRecNo(dlg->GetSelectedValue());
  } else {
    r->First();
  }
  // The rule is copied to locals and its text expanded before the rules are closed, since the
  // fields cannot be read afterwards.
  const int accKey = r->FieldByName(QStringLiteral("iadr_AccKey"))->AsInteger();
  int dets[5];
  for (int i = 0; i < 5; ++i)
    dets[i] = r->FieldByName(QStringLiteral("iadr_Det%1Key").arg(i + 1))->AsInteger();
  QString desc = r->FieldByName(QStringLiteral("iadr_TransDesc"))->AsString();
  Expand(desc);
  r->Close();
  // An existing line is overwritten only after a yes. Refusing calls Abort(), which also stops the
  // caller, while cancelling the rule dialog above simply returns.
  if (!gen->IsEmpty()) {
    if (ShowMessageDlg(u8(SInvGenOppOverwrite), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      Abort();
    gen->First();
    gen->Edit();
  } else {
    gen->Insert();
  }
  // A key of 0 in the rule means "not set" and leaves the line's own value. A rule with account 0
  // and first detail 7 changes tr_Det1Key and keeps the account already there; the description is
  // replaced even by an empty one.
  if (accKey > 0)
    gen->FieldByName(QStringLiteral("tr_AccKey"))->SetAsInteger(accKey);
  for (int i = 0; i < 5; ++i)
    if (dets[i] > 0)
      if (TField* f = SheetField(gen, QStringLiteral("tr_Det%1Key").arg(i + 1).toLatin1()))
        f->SetAsInteger(dets[i]);
  if (TField* f = SheetField(gen, "tr_Desc"))
    f->SetAsString(desc);
  gen->Post();
}

// ---- dedicated counterparties ----

VIVUR_DEFINE_CLASS(TDedOppSelDlg, TSimpleSelDlg, CreatableFactory<TDedOppSelDlg>(),
                   [](TClassBuilder<TDedOppSelDlg>& b) {
                     b.MemberField("cb_ReuseDedOpp", &TDedOppSelDlg::cb_ReuseDedOpp);
                   })

QStringList TDedOppSelDlg::DfmResources() const {
  return TSimpleSelDlg::DfmResources() << InvArtFormText("TDedOppSelDlg");
}

namespace {

// These ranges are groups 3 and 5 of KindGroup, so kind 20 qualifies and kind 25 does not. Texts
// made from a rule for such a line get the return prefix.
bool cidReturnOfIssue(int kind) { return (kind >= 18 && kind <= 23) || (kind >= 30 && kind <= 35); }

// The account's "(code) name", empty for none.
QString cidAccCaption(TBaseDescMngr* m, int accKey) {
  QString text;
  if (accKey <= 0)
    return text;
  // This takes over the manager's shared query, so a caller must not still be reading from it.
  // ApplyDedOppRule can call it while listing candidates because those are in Rules().
  TClientDataSet* q = m->GetQuery();
  q->Close();
  m->SetQueryText(QStringLiteral("acc_Code, acc_Name from _Accs where acc_Key = ?"));
  q->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = accKey;
  q->Open();
  if (!q->IsEmpty())
    text = QStringLiteral("(%1) %2").arg(q->Fields()[0]->AsString(), q->Fields()[1]->AsString());
  q->Close();
  return text;
}

}  // namespace

// Prepares the values for expanding a line's template. It has to run before openDedOppRules and
// readRule, which rely on the keys set here.
void TInvTransDescMngr::FillFromLine(TDataSet* lines) {
  ClearValues();
  StockKey = SheetFieldInt(lines, "itr_StockKey");
  CenterKey = SheetFieldInt(lines, "itr_InvCenterKey");
  BatchKey = SheetFieldInt(lines, "itr_InvBatchKey");
  MatKey = SheetFieldInt(lines, "itr_MatKey");
  // The difference reference comes first; the price reference is used when that is 0 or missing.
  RefLineKey = SheetFieldInt(lines, "itr_DiffRefKey");
  if (RefLineKey < 1)
    RefLineKey = SheetFieldInt(lines, "itr_PriceRefKey");
  FindValue(1)->SetValue(cidValue(lines, "itr_TransKind"));
  // Signs are dropped, so a line that reduces stock reads like one that adds to it. Amount -4 with
  // price 100 gives 4, 100 and a unit price of 25; a zero amount gives unit price 0 instead of a
  // division.
  const Currency amount = DescValueCurrency(cidValue(lines, "itr_Amount")).abs(),
                 price = DescValueCurrency(cidValue(lines, "itr_Price")).abs();
  FindValue(13)->SetValue(QVariant::fromValue(amount));
  FindValue(14)->SetValue(QVariant::fromValue(price));
  FindValue(15)->SetValue(QVariant::fromValue(amount.isZero() ? Currency() : price / amount));
  const std::pair<int, const char*> texts[] = {
      {2, "itr_StockCode"},    {3, "itr_StockName"},    {4, "itr_InvCenterCode"}, {5, "itr_InvCenterName"},
      {6, "itr_InvBatchCode"}, {7, "itr_InvBatchName"}, {8, "itr_MatCode"},       {9, "itr_MatName"},
      {10, "itr_MatPartNum"},  {11, "itr_MatDesc"},     {12, "itr_MatUnitName"},  {29, "itr_MatBarCode"},
      {33, "itr_MatSpec"},     {34, "itr_SerialNum"}};
  // Missing or null columns are skipped, which leaves those values as ClearValues made them.
  for (const auto& [id, name] : texts)
    if (TField* f = SheetField(lines, name); f && !f->IsNull())
      FindValue(id)->SetValue(f->Value());
}

// The counterparty of the line a return or adjustment refers to.
bool TInvTransDescMngr::refOpp(TOpp& opp) {
  // Applies to kinds 12 to 23 and to the adjustments 49 and 50, and only when the line has a price
  // reference. Kind 14 with reference 0 gives false, and opp is then left as it was.
  TDataSet* lines = Editor()->InHandTransesCDS();
  const int kind = SheetFieldInt(lines, "itr_TransKind");
  const int ref = SheetFieldInt(lines, "itr_PriceRefKey");
  const bool adjustment = kind == 49 || kind == 50;
  if (ref <= 0 || !((kind >= 12 && kind <= 23) || adjustment))
    return false;
  return refMngr_.GetRefOppForLine(ref, adjustment, opp.AccKey, opp.DetKeys, opp.Desc);
}

// ---- the reference line's counterparty ----

TRefDedOppMngr::TRefDedOppMngr(TBaseInvArtCDSFrame* editor) : editor_(editor) {}
TRefDedOppMngr::~TRefDedOppMngr() = default;

// One-shot form: the look-up also keeps its result in the manager's fields, and applyToLine reads
// it from there, so the local copies are not used further.
void TRefDedOppMngr::Run(TBaseInvArtCDSFrame* editor, int refLineKey, bool adjustment) {
  TRefDedOppMngr m(editor);
  int acc = 0, dets[5] = {};
  QString desc;
  if (m.GetRefOppForLine(refLineKey, adjustment, acc, dets, desc))
    m.applyToLine();
}

// For a caller that already has the reference line's counterparty kind and keys, which saves the
// first of the two queries.
void TRefDedOppMngr::SetRefLine(int oppKind, int transKey, bool adjustment, int artKey) {
  if (readOpp(oppKind, transKey, artKey, adjustment))
    applyToLine();
}

// Works in two steps: the reference line tells where its counterparty is kept, then readOpp
// fetches it. The output arguments are written only on success.
bool TRefDedOppMngr::GetRefOppForLine(int refLineKey, bool adjustment, int& accKey, int (&detKeys)[5], QString& desc) {
  if (!query_)
    query_ = SheetRequestDataSet();
  TOrvaCDS* q = query_.get();
  q->Close();
  q->CommandText = QStringLiteral("itr_OppKind, itr_TransKey, itr_ArtKey from _InvTranses where itr_Key = ?");
  q->Params().Clear();
  q->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = refLineKey;
  q->Open();
  const bool found = !q->IsEmpty();
  // Copied out before closing, because readOpp reuses this same query for its own text.
  const int oppKind = found ? q->Fields()[0]->AsInteger() : 0, transKey = found ? q->Fields()[1]->AsInteger() : 0,
            artKey = found ? q->Fields()[2]->AsInteger() : 0;
  q->Close();
  if (!found || !readOpp(oppKind, transKey, artKey, adjustment))
    return false;
  accKey = accKey_;
  for (int i = 0; i < 5; ++i)
    detKeys[i] = detKeys_[i];
  desc = desc_;
  return true;
}

// Kind 1 finds the entry by the sheet's key and kind 2 by the line's own entry key; other kinds
// have no entry to read. With kind 1, sheet key 500 and entry key 70, the search is for
// tr_OrgArtKey = 500. The result stays in the fields for applyToLine.
bool TRefDedOppMngr::readOpp(int oppKind, int transKey, int artKey, bool adjustment) {
  if (oppKind != 1 && oppKind != 2)
    return false;
  if (!query_)
    query_ = SheetRequestDataSet();
  TOrvaCDS* q = query_.get();
  q->Close();
  q->CommandText =
      QStringLiteral(
          "tr_AccKey, tr_Det1Key, tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key, tr_Desc from _Transes where ") +
      (oppKind == 1 ? QStringLiteral("(tr_InvKind = 0) and (tr_OrgArtKey = ?)")
                    : QStringLiteral("(tr_InvKind = 2) and (tr_OppTransKey = ?)"));
  q->Params().Clear();
  q->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = oppKind == 1 ? artKey : transKey;
  q->Open();
  const bool has = !q->IsEmpty();
  if (has) {
    q->First();
    accKey_ = q->Fields()[0]->AsInteger();
    for (int i = 0; i < 5; ++i)
      detKeys_[i] = q->Fields()[1 + i]->AsInteger();
    desc_ = q->Fields()[6]->AsString();
    // An empty description stays empty, so no text consists of the prefix alone.
    if (!desc_.isEmpty())
      desc_.prepend(u8(adjustment ? "تعديل " : "برگشت "));
  }
  q->Close();
  return has;
}

// Call it only after readOpp has succeeded, since it writes the fields filled there. A line that
// already has a dedicated account asks before replacing it, a dedicated line without an account is
// filled without asking, and any other line asks before it becomes dedicated.
void TRefDedOppMngr::applyToLine() {
  TDataSet* lines = editor_->InHandTransesCDS();
  if (!lines)
    return;
  if (SheetFieldInt(lines, "itr_OppKind") == 2) {
    TClientDataSet* ded = editor_->DedOppTransCDS();
    if (ded && !ded->IsEmpty() && SheetFieldInt(ded, "tr_AccKey") > 0 &&
        ShowMessageDlg(u8(SRefDedOppReplace), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      return;
  } else if (ShowMessageDlg(u8(SRefDedOppMakeDedicated), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes) {
    return;
  }
  editor_->SetDedOppAccounts(accKey_, detKeys_, false, desc_);
}

// Works on the current record of r. The accounts are settled in layers: the rule's own, then those
// of the last similar line if the rule says so, then the centre's detail at one level. The
// description comes from the rule in each case.
void TInvTransDescMngr::readRule(TClientDataSet* r, TOpp& opp) {
  TDataSet* lines = Editor()->InHandTransesCDS();
  const int kind = SheetFieldInt(lines, "itr_TransKind");
  opp.AccKey = r->FieldByName(QStringLiteral("mfpor_AccKey"))->AsInteger();
  for (int i = 0; i < 5; ++i)
    opp.DetKeys[i] = r->FieldByName(QStringLiteral("mfpor_Det%1Key").arg(i + 1))->AsInteger();
  opp.Desc = r->FieldByName(QStringLiteral("mfpor_TransDesc"))->AsString();
  Expand(opp.Desc);
  if (!opp.Desc.isEmpty() && cidReturnOfIssue(kind))
    opp.Desc.prepend(u8("برگشت "));
  const bool useCenterDet = r->FieldByName(QStringLiteral("mfpor_UseCenterDet"))->AsBoolean();
  const int level = r->FieldByName(QStringLiteral("mfpor_CenterDetNum"))->AsInteger();
  const bool errorOnNone = r->FieldByName(QStringLiteral("mfpor_ErrorOnNoCenterDet"))->AsBoolean();
  // Takes the accounts from the newest other line, by date, number and order, with the same goods,
  // warehouse, kind and price state.
  if (r->FieldByName(QStringLiteral("mfpor_UseLastTrans"))->AsBoolean()) {
    QString sql = QStringLiteral(
        "tr_AccKey, tr_Det1Key, tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key from _InvTranses inner join _Transes "
        "on (itr_TransKey = tr_OppTransKey) and (tr_InvKind = 2) inner join _Arts on itr_ArtKey = art_Key where "
        "(itr_Key <> ?) and (itr_MatKey = ?) and (itr_StockKey = ?) and (itr_TransKind = ?) and "
        "(itr_EstimatedPrice = ?) ");
    QVariantList params{SheetFieldInt(lines, "itr_Key"), MatKey, StockKey, kind,
                        SheetFieldInt(lines, "itr_EstimatedPrice")};
    // The centre must match as well unless its detail is put in afterwards, because otherwise the
    // accounts of another centre would be carried over. The condition and its value are both
    // appended last, which keeps the question marks and parameters in step.
    if (!useCenterDet) {
      sql += QStringLiteral("and (itr_InvCenterKey = ?) ");
      params << CenterKey;
    }
    sql += QStringLiteral("order by art_Date desc, art_Num desc, itr_Order desc limit 1");
    OpenQuery(sql, params);
    TClientDataSet* q = GetQuery();
    const bool found = !q->IsEmpty();
    if (found) {
      q->First();
      opp.AccKey = q->Fields()[0]->AsInteger();
      for (int i = 0; i < 5; ++i)
        opp.DetKeys[i] = q->Fields()[1 + i]->AsInteger();
    }
    q->Close();
    if (!found)
      throw Exception(u8(SInvDedOppNoLastLine));
  }
  // Levels count from 1, so level 3 replaces DetKeys[2]. A line without a centre skips this step,
  // even when the rule demands a detail; the error is for a centre that has none.
  if (useCenterDet && CenterKey > 0 && level >= 1 && level <= 5) {
    TInvCentersDD_DM& centers = RequireInvCentersDD();
    const int det = centers.GetCenterDetKey(CenterKey);
    if (det > 0)
      opp.DetKeys[level - 1] = det;
    else if (errorOnNone)
      throw Exception(FormatV(u8(SInvDedOppNoCenterDet), centers.GetCenterCaption(CenterKey)));
  }
}

// Needs FillFromLine first, for CenterKey, and leaves Rules() open for the caller to close.
void TInvTransDescMngr::openDedOppRules() {
  TClientDataSet* lines = Editor()->InHandTransesCDS();
  const int kind = SheetFieldInt(lines, "itr_TransKind");
  const int bit = InvKindMaps::TransKindRuleBit(kind);
  QString stockCode = cidValue(lines, "itr_StockCode").toString(), centerCode;
  if (TField* f = SheetField(lines, "itr_InvCenterCode"))
    centerCode = f->AsString();
  else if (CenterKey > 0 && AccCltApp())
    AccCltApp()->GetInvCenterCode(CenterKey, centerCode);
  TClientDataSet* r = Rules();
  // A kind without a bit gives mask 0, which matches no rule; bit 3 gives mask 8. A warehouse code
  // that is not a number becomes 0. The line's estimated flag is -1 for true, while the rules
  // store 1.
  SheetOpenQuery(
      r,
      QStringLiteral(
          "mfpor_UseLastTrans, mfpor_AccKey, mfpor_Det1Key, mfpor_Det2Key, mfpor_Det3Key, mfpor_Det4Key, "
          "mfpor_Det5Key, "
          "mfpor_UseCenterDet, mfpor_CenterDetNum, mfpor_ErrorOnNoCenterDet, mfpor_TransDesc, acc_Code, acc_Name from "
          "_MatFinPatOppRules left outer join _Accs on mfpor_AccKey = acc_Key where (mfpor_MatFinPatKey = ?) and "
          "((mfpor_TransKinds & ?) <> 0) and ((coalesce(mfpor_StStockCode, 0) = 0) or (mfpor_StStockCode <= ?)) and "
          "((coalesce(mfpor_EndStockCode, 0) = 0) or (mfpor_EndStockCode >= ?)) and "
          "((coalesce(mfpor_CenterCodePat, '') = '') or (? like mfpor_CenterCodePat)) and (mfpor_Estimated = ?) "
          "order by mfpor_Order"),
      {qpInt(SheetFieldInt(lines, "itr_MatFinPatKey")), qpInt(bit < 0 ? 0 : (1 << bit)), qpInt(stockCode.toInt()),
       qpInt(stockCode.toInt()), qpText(centerCode), qpInt(SheetFieldInt(lines, "itr_EstimatedPrice") == -1 ? 1 : 0)});
}

// Gives the current line its dedicated counterparty, from the referenced line or from one of the
// matching rules. Returns false when the user cancels the choice and raises when there is no
// candidate. In bulk use a remembered choice can answer for later lines.
bool TInvTransDescMngr::ApplyDedOppRule(bool bulk) {
  TClientDataSet* lines = Editor()->InHandTransesCDS();
  FillFromLine(lines);
  TOpp ref;
  const bool hasRef = refOpp(ref);
  openDedOppRules();
  TClientDataSet* r = Rules();
  Finally close{[r] { r->Close(); }};
  const int rules = r->RecordCount();
  const int candidates = rules + (hasRef ? 1 : 0);
  if (candidates == 0)
    throw Exception(u8(SInvDedOppNoRule));
  // Candidate 0 is the reference when there is one; rule i is at RecNo i.
  const auto ruleChoice = [r] {
    // A choice is remembered by account key, with 0 for "as the last line", and not by record
    // number, since the next line may match a different set of rules.
    return r->FieldByName(QStringLiteral("mfpor_UseLastTrans"))->AsBoolean()
               ? 0
               : r->FieldByName(QStringLiteral("mfpor_AccKey"))->AsInteger();
  };
  // With a single candidate this default stands and nothing is asked: 0 for the reference,
  // otherwise record 1.
  int chosenRule = hasRef ? 0 : 1;  // 0: the reference
  bool ask = candidates > 1;
  if (candidates > 1 && remember_) {
    ask = false;
    // -2 stands for the reference. If this line has none, the remembered answer does not fit and
    // the user is asked again.
    if (choice_ == -2) {
      ask = !hasRef;
      chosenRule = 0;
    } else {
      // The first rule in order with the remembered account is taken. If none has it, chosenRule
      // stays -1 and the dialog opens.
      chosenRule = -1;
      for (r->First(); !r->Eof(); r->Next())
        if (ruleChoice() == choice_) {
          chosenRule = r->RecNo();
          break;
        }
      ask = chosenRule < 0;
    }
  }
  if (ask) {
    TDedOppSelDlg* dlg = Create<TDedOppSelDlg>(nullptr);
    Finally freeDlg{[dlg] { dlg->Free(); }};
    dlg->SetCaption(u8(SInvDedOppSelCaption));
    dlg->SetTitle(u8(SInvDedOppSelTitle));
    dlg->ClearItems();
    if (hasRef)
      dlg->AddItem(FormatV(u8(SInvDedOppSelRef), cidAccCaption(this, ref.AccKey)), 0);
    for (r->First(); !r->Eof(); r->Next())
      dlg->AddItem(r->FieldByName(QStringLiteral("mfpor_UseLastTrans"))->AsBoolean()
                       ? u8(SInvDedOppSelLast)
                       : FormatV(u8(SInvDedOppSelRule), r->FieldByName(QStringLiteral("acc_Code"))->AsString(),
                                 r->FieldByName(QStringLiteral("acc_Name"))->AsString()),
                   r->RecNo());
    dlg->FitListWidth();
    dlg->SelectValue(hasRef ? 0 : 1);
    // Remembering makes sense only across several lines, so the box is disabled outside bulk use,
    // and an answer given there also clears the flag.
    dlg->cb_ReuseDedOpp->SetEnabled(bulk);
    dlg->cb_ReuseDedOpp->SetChecked(remember_);
    if (dlg->ShowModal() != mrOk)
      return false;
    chosenRule = dlg->GetSelectedValue();
    remember_ = bulk && dlg->cb_ReuseDedOpp->Checked();
  }
  TOpp opp;
  if (chosenRule == 0) {
    opp = ref;
    choice_ = -2;
  } else {
    // Moving to the record must come first, as both ruleChoice and readRule read the current one.
    r->SetRecNo(chosenRule);
    choice_ = ruleChoice();
    readRule(r, opp);
  }
  Editor()->SetDedOppAccounts(opp.AccKey, opp.DetKeys, !bulk, opp.Desc);
  lines->CheckBrowseMode();
  return true;
}

// The group number is the bit position in a text rule's kind mask: kind 20 is in group 3, so mask
// 8. Kinds outside the ranges, such as 36, give -1, and callers then offer no texts.
int TInvTransDescMngr::KindGroup(int kind) {
  static const std::pair<std::pair<int, int>, int> groups[] = {
      {{0, 5}, 0},   {{6, 11}, 1},  {{12, 17}, 2},  {{18, 23}, 3},  {{24, 29}, 4},  {{30, 35}, 5},  {{44, 45}, 6},
      {{40, 41}, 8}, {{42, 42}, 9}, {{43, 43}, 10}, {{48, 48}, 11}, {{49, 49}, 12}, {{50, 50}, 13}, {{51, 51}, 14}};
  for (const auto& [range, group] : groups)
    if (kind >= range.first && kind <= range.second)
      return group;
  return -1;
}

void TInvTransDescMngr::GetKindGroupDescs(TStringList& list) {
  TField* kind = SheetField(Editor()->InHandTransesCDS(), "itr_TransKind");
  const int group = kind && !kind->IsNull() ? KindGroup(kind->AsInteger()) : -1;
  if (group >= 0)
    GetGroupDescs(group, list, false);
}

// With counterSide the lines come from the other side of a transfer; an editor of another type has
// none and adds nothing. The group stops at 30 because shifting 1 further would leave the positive
// range of an int.
void TInvTransDescMngr::GetGroupDescs(int group, TStringList& list, bool counterSide) {
  TDataSet* lines = Editor()->InHandTransesCDS();
  if (counterSide) {
    auto* xfer = dynamic_cast<TXferInvArtCDSFrame*>(Editor());
    lines = xfer ? xfer->XOTransesCDS() : nullptr;
  }
  if (!lines || group < 0 || group > 30)
    return;
  OpenQuery(
      QStringLiteral("itdr_TransDesc from _InvTransDescRules where (itdr_TransKinds & ?) <> 0 order by itdr_Code"),
      {1 << group});
  TClientDataSet* q = GetQuery();
  // The templates are copied out first, so that the shared query is free for look-ups while they
  // are expanded.
  QStringList templates;
  for (q->First(); !q->Eof(); q->Next())
    templates << q->Fields()[0]->AsString();
  q->Close();
  if (templates.isEmpty())
    return;
  FillFromLine(lines);
  for (QString desc : templates) {
    Expand(desc);
    if (!desc.isEmpty())
      list.Add(desc);
  }
}

// Offers texts without touching the line: the reference's description first, then one per matching
// rule. The reference text already has its prefix from readOpp, so only the rule texts get one
// here.
void TInvTransDescMngr::GetDedOppDescs(TStringList& list) {
  TDataSet* lines = Editor()->InHandTransesCDS();
  FillFromLine(lines);
  TOpp ref;
  if (refOpp(ref) && !ref.Desc.isEmpty())
    list.Add(ref.Desc);
  FillFromLine(lines);
  openDedOppRules();
  TClientDataSet* r = Rules();
  const bool returnOfIssue = cidReturnOfIssue(SheetFieldInt(lines, "itr_TransKind"));
  for (r->First(); !r->Eof(); r->Next()) {
    QString desc = r->FieldByName(QStringLiteral("mfpor_TransDesc"))->AsString();
    Expand(desc);
    if (desc.isEmpty())
      continue;
    if (returnOfIssue)
      desc.prepend(u8("برگشت "));
    list.Add(desc);
  }
  r->Close();
}

// ---- the sales documents' inventory lines ----

void TSRevInvDescMngr::ClearValues() {
  // Resets this class's own series and date too, which is why GetTransDesc sets them after the
  // call.
  TBaseCltInvDescMngr::ClearValues();
  series_ = 0;
  date_ = 0;
}

// There is no sheet editor to read from here, so the header ids 30 to 32 are answered from what
// GetTransDesc was given, with 0 as the number.
void TSRevInvDescMngr::LoadLineValue(int id) {
  TBaseDescValue* v = FindValue(id);
  if (id == 30 && v)
    v->SetValue(0);
  else if (id == 31 && v)
    v->SetValue(series_);
  else if (id == 32 && v)
    v->SetValue(double(date_));
  else
    TBaseCltInvDescMngr::LoadLineValue(id);
}

// Returns the text of the first rule, by code, whose mask has bit 1 (value 2), whatever transKind
// is. Without such a rule, or with an empty template, the result is empty and the values are not
// touched.
QString TSRevInvDescMngr::GetTransDesc(int series, int transKind, const QString& serialNum, const QString& matSpec,
                                       Currency amount, int refLineKey, int matKey, int batchKey, int centerKey,
                                       int stockKey, TDateTime date) {
  // The issues' group (1) of the line rules.
  OpenQuery(
      QStringLiteral("itdr_TransDesc from _InvTransDescRules where (itdr_TransKinds & ?) <> 0 order by itdr_Code"),
      {1 << 1});
  TClientDataSet* q = GetQuery();
  q->First();
  QString desc = q->IsEmpty() ? QString() : q->Fields()[0]->AsString();
  q->Close();
  if (desc.isEmpty())
    return desc;
  ClearValues();
  series_ = series;
  date_ = date;
  StockKey = stockKey;
  CenterKey = centerKey;
  BatchKey = batchKey;
  MatKey = matKey;
  RefLineKey = refLineKey;
  FindValue(1)->SetValue(transKind);
  FindValue(13)->SetValue(QVariant::fromValue(amount));
  // No price is passed in, so total and unit price are given as zero.
  FindValue(14)->SetValue(QVariant::fromValue(Currency()));
  FindValue(15)->SetValue(QVariant::fromValue(Currency()));
  FindValue(33)->SetValue(matSpec);
  FindValue(34)->SetValue(serialNum);
  Expand(desc);
  return desc;
}
