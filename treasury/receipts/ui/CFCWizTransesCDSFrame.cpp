/*
 * Keeps the lines of one wizard run in a client-side dataset and supplies the form that edits a
 * single line. A run starts with one row of each kind; the user then fills or adds main rows, and
 * their sums, account and document are carried over to the sub and auxiliary rows. Nearly all line
 * methods act on the dataset's current row, so the caller first moves to the right kind, with list
 * mode off when that kind is not main. The totals and conflict flags come from the summing pass
 * and stay valid until the main rows change. Setters often leave the row in edit state, and
 * moving, summing or validating posts it.
 */
#include "treasury/receipts/ui/CFCWizTransesCDSFrame.h"

#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/BaseSettings.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdFieldGrid.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/ForcedField.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "treasury/receipts/ui/CFCDocValidators.h"
#include "treasury/receipts/ui/CFCWizard.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so this helper stays outside the anonymous
// one below.
static void initWizTransFormResources() { Q_INIT_RESOURCE(receiptsforms); }

namespace {

QString wtText(const char* s) { return QString::fromUtf8(s); }
QString wtField(const char* s) { return QString::fromLatin1(s); }
// Level 2 with stem "Code" gives "tr_Det2Code".
QString wtDetField(int level, const char* stem) { return QStringLiteral("tr_Det%1%2").arg(level).arg(wtField(stem)); }

TAccCltApp& wtApp() { return ReceiptsApp(); }

// Called from the constructors' initializer lists, so it relies on the application alone; without
// settings the form number is 0.
int wtFormNum(int kind) {
  TAccCltApp& a = wtApp();
  return a.Settings ? a.Settings->GetFormDefNum(kind) : 0;
}

// The voucher module's rule that a line's account and details have no
// children, off for the scope (also on failure).
struct TAcceptNonLeaf {
  // The member initializer saves the flag before the constructor body sets it, so nested scopes
  // each put back what they found.
  bool old = TArtMD_DD_DM::AcceptNonLeaf;
  TAcceptNonLeaf() { TArtMD_DD_DM::AcceptNonLeaf = true; }
  ~TAcceptNonLeaf() { TArtMD_DD_DM::AcceptNonLeaf = old; }
};

// "(code) name" of an account or a detail; empty when it is gone.
QString wtAccCodeName(int key, bool detail) {
  QString code, name;
  int level = 0, digits = 0, dept = 0;
  bool free = false;
  const bool found = detail ? wtApp().GetDetInf(key, code, level, digits, dept, name, free)
                            : wtApp().GetAccInf(key, code, level, digits, dept, name, free);
  return found ? QStringLiteral("(%1) %2").arg(code, name) : QString();
}

}  // namespace

VIVUR_DEFINE_CLASS(TCFCWizTransesCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TCFCWizTransesCDSFrame>&) {})

TCFCWizTransesCDSFrame::TCFCWizTransesCDSFrame(TComponent* runDlg, TCFCWizard* wizard)
    : TMasterCDSFrame(runDlg, ArtMD_DD_DM->dd_CFCWizardTranses, static_cast<IAppServer*>(wtApp().DCOMConn()),
                      wtApp().SingleZfdCDS(), wtFormNum(CFCWizTransesFormKind), nullptr, nullptr, 0, -1, -1, -1,
                      nullptr, true, false),
      Wizard(wizard) {
  initWizTransFormResources();
  // The lines live here only: nothing is read from or applied to a server.
  DynCDS->ProviderName.clear();
  DynCDS->AutoApply = false;
  // Runs for each row inserted through Append or Insert. It reads dept_ at that moment, not at
  // construction, so the department has to be known before the first line is added.
  DynCDS->AfterInsert = [this](TDataSet* ds) {
    ForceFieldValue(ds->FieldByName(QStringLiteral("art_Dept")), dept_);
    ForceFieldValue(ds->FieldByName(QStringLiteral("tr_CFCDocRel")), 0);
  };
}

TCFCWizTransesCDSFrame::~TCFCWizTransesCDSFrame() = default;

QStringList TCFCWizTransesCDSFrame::DfmResources() const {
  return TMasterCDSFrame::DfmResources() << DfmResourceText(
             QStringLiteral(":/receiptsforms/TCFCWizTransesCDSFrame.dfm"));
}

void TCFCWizTransesCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  buildListBar();
}

void TCFCWizTransesCDSFrame::OpenData() {
  if (!DesignInstance && !DynCDS->Active())
    DynCDS->OpenOrCreate();
}

TDataSet* TCFCWizTransesCDSFrame::Lines() const { return DynCDS.get(); }

// A missing field and a null both read as 0, which the code here treats as "no key". On an empty
// dataset the result is therefore also 0.
int TCFCWizTransesCDSFrame::lineInt(const char* name) const {
  const TField* f = DynCDS->FindField(wtField(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// Puts the row in edit state when needed and leaves it there; posting is up to the caller.
void TCFCWizTransesCDSFrame::force(const char* name, const QVariant& value) {
  EnsureEditing(*DynCDS);
  ForceFieldValue(DynCDS->FieldByName(wtField(name)), value);
}

// ---- the lines ----

void TCFCWizTransesCDSFrame::SetupLines(int dept, TDateTime artDate) {
  // Both values are stored before any row is added: the insert handler copies dept_ into the new
  // rows, and SetLineDoc later passes artDate_ to the document selection.
  dept_ = dept;
  artDate_ = artDate;
  OpenData();
  SetListMode(false);
  // The main line is appended last so that it is the current row on return.
  for (int kind : {wlkSub, wlkFinAux, wlkUnfinAux, wlkMain})
    AppendLine(kind);
}

// Fills the current row according to its kind. The main and sub lines get opposite tr_IsCreCalc
// flags, and so do the two auxiliary lines. With IsCre true and a main side that is not wfcFin,
// the flags are main true, sub false, wlkFinAux true and wlkUnfinAux false; with wfcFin the two
// auxiliary flags swap.
void TCFCWizTransesCDSFrame::InitLine(int kind) {
  const TCFCWizard& w = *Wizard;
  force("tr_WizardLineKind", kind);
  bool cre = w.IsCre;
  const bool finMain = w.AccPackDef1()->Fin_UnfinCtrl != wfcFin;
  switch (kind) {
    case wlkSub: cre = !w.IsCre; break;
    case wlkFinAux: cre = finMain ? w.IsCre : !w.IsCre; break;
    case wlkUnfinAux: cre = finMain ? !w.IsCre : w.IsCre; break;
    default: break;
  }
  force("tr_IsCreCalc", cre);
  switch (kind) {
    case wlkMain:
      // A default pack is written here only when the user may not change it; otherwise the line
      // starts without one.
      if (w.AccPackDef1()->DefaultCanNotBeChanged)
        SetLineAccPack(w.AccPackDef1()->DefaultKey);
      break;
    case wlkSub:
      if (w.Kind2 == wskAnyAccPack && w.AccPackDef2()->DefaultCanNotBeChanged)
        SetLineAccPack(w.AccPackDef2()->DefaultKey);
      else if (w.Kind2 == wskAnyAcc)
        ApplyAccDefaults(*w.AccDefaults2());
      break;
    case wlkFinAux:
      if (w.HasAux)
        ApplyAccDefaults(*w.FinAuxAccDefaults());
      break;
    case wlkUnfinAux:
      if (w.HasAux)
        ApplyAccDefaults(*w.UnfinAuxAccDefaults());
      break;
    default: break;
  }
}

// Either a complete row is posted or none: a failure while filling it cancels the insert and
// passes the exception on.
void TCFCWizTransesCDSFrame::AppendLine(int kind) {
  DynCDS->Append();
  try {
    InitLine(kind);
    DynCDS->Post();
  } catch (...) {
    DynCDS->Cancel();
    throw;
  }
}

// The account is cleared and written before the details. A zero account leaves the field null, and
// a zero detail key writes nothing at its level. detKeys[0] belongs to level 1.
void TCFCWizTransesCDSFrame::SetLineAccDets(int accKey, const std::array<int, 5>& detKeys) {
  EnsureEditing(*DynCDS);
  TField* acc = DynCDS->FieldByName(QStringLiteral("tr_AccKey"));
  acc->Clear();
  if (accKey != 0)
    acc->SetAsInteger(accKey);
  for (int level = 1; level <= 5; ++level)
    if (detKeys[level - 1] != 0)
      DynCDS->FieldByName(QStringLiteral("tr_Det%1Key").arg(level))->SetAsInteger(detKeys[level - 1]);
}

void TCFCWizTransesCDSFrame::ApplyAccDefaults(const TAccDefaults& defaults) {
  // Defaults may name an account or detail that still has children, which the user narrows down
  // later. ValidateLine refuses the line if that has not been done.
  TAcceptNonLeaf nonLeaf;
  SetLineAccDets(defaults.AccKey,
                 {defaults.DetKey[0], defaults.DetKey[1], defaults.DetKey[2], defaults.DetKey[3], defaults.DetKey[4]});
}

void TCFCWizTransesCDSFrame::SetLineAccPack(int accPackKey) {
  TAcceptNonLeaf nonLeaf;
  // A dataset of its own: the application's request dataset may be in use
  // by the caller.
  TOrvaCDS pack;
  TOrvaCDS* req = wtApp().ReqCDS();
  pack.ProviderName = req->ProviderName;
  pack.AppServer = req->AppServer;
  pack.Host = req->Host;
  QString sql = QStringLiteral("cfcap_Code, cfcap_CenterKey, cfcap_AccKey");
  for (int level = 1; level <= 5; ++level)
    sql += QStringLiteral(", cfcap_Det%1Key").arg(level);
  pack.CommandText = sql + QStringLiteral(" from _CFCAccPacks where cfcap_Key = ?");
  pack.Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = accPackKey;
  pack.Open();
  // An unknown pack changes nothing, and neither does the pack the line already has, so an account
  // the user chose within that pack survives a repeated call. Key 0 on a line without a pack also
  // ends here, since both sides read 0.
  if (pack.IsEmpty() || lineInt("tr_CFCAccPackKey") == accPackKey)
    return;
  // Turns a null key into 0, the value SetLineAccDets takes as "not given".
  auto keyOf = [&pack](const QString& name) {
    const TField* f = pack.FieldByName(name);
    return f->IsNull() ? 0 : f->AsInteger();
  };
  force("tr_CFCAccPackKey", accPackKey);
  force("tr_CFCAccPackCode", pack.FieldByName(QStringLiteral("cfcap_Code"))->AsString());
  force("tr_CFCAccPackOpCenterKey", keyOf(QStringLiteral("cfcap_CenterKey")));
  std::array<int, 5> dets{};
  for (int level = 1; level <= 5; ++level)
    dets[level - 1] = keyOf(QStringLiteral("cfcap_Det%1Key").arg(level));
  SetLineAccDets(keyOf(QStringLiteral("cfcap_AccKey")), dets);
}

void TCFCWizTransesCDSFrame::AddMainLine() {
  // Read before Append, because afterwards the current row is the new, empty one. The new line
  // takes over the pack of the line the user was on and is left unposted.
  const int pack = lineInt("tr_CFCAccPackKey");
  DynCDS->Append();
  InitLine(wlkMain);
  SetLineAccPack(pack);
}

void TCFCWizTransesCDSFrame::SetLineDoc(int docKey, int side) {
  const TDocDef& def = side == wsMain ? *Wizard->DocDef1() : *Wizard->DocDef2();
  const int k = def.Kind;
  // The test relies on the supported kinds having consecutive values from wdkSameAsMain to
  // wdkHeld. It comes before any write, so a refused kind leaves the line as it was.
  if (k < wdkSameAsMain || k > wdkHeld)
    throw Exception(QString::fromLatin1(SCFCWizUnsupportedDocKind));
  EnsureEditing(*DynCDS);
  // Relation 2 is the one for which ValidateLine demands a due date wherever that date can be
  // edited.
  force("tr_CFCDocRel", k == wdkSameAsMain || k == wdkNewDue || k == wdkHeld ? 2 : 1);
  TField* key = DynCDS->FieldByName(QStringLiteral("tr_CFCDocKey"));
  // These two kinds refer to a document the main line already holds, so the key is written without
  // opening a document selection and the amount and due fields stay as they are.
  if (k == wdkSameAsMain || k == wdkMainCashed) {
    key->SetAsInteger(docKey);
  } else {
    // The old amount and due data go before the key is written; clearing them afterwards would
    // also wipe anything the key's change handlers fill in.
    DynCDS->FieldByName(QStringLiteral("tr_Amount"))->SetAsCurrency(Currency());
    DynCDS->FieldByName(QStringLiteral("tr_DueNum"))->Clear();
    DynCDS->FieldByName(QStringLiteral("tr_DueDate"))->Clear();
    if (k == wdkHeld)
      DynCDS->FieldByName(QStringLiteral("tr_AccKey"))->Clear();
    const int mode = k == wdkNewDue ? CFCModeNewDue : k == wdkNewCash ? CFCModeNewCash : CFCModeHeld;
    TArtMD_DD_DM::BeginCFCDocSelection(mode, k == wdkNewCash, artDate_, QVariant());
    // Ends the selection mode even when writing the key throws; otherwise the static mode would
    // stay on for later edits.
    Finally end{[] { TArtMD_DD_DM::EndCFCDocSelection(); }};
    key->SetAsInteger(docKey);
  }
  const bool useDet = side == wsMain ? Wizard->UseDocDet1In1 : Wizard->UseDocDet2In2;
  const int level = side == wsMain ? Wizard->DocDet1In1Num : Wizard->DocDet2In2Num;
  // Read after the key has been written, so that it belongs to the new document.
  const int det = GetLineDocDet();
  // CheckDocDetForAcc comes last because it shows a message: nothing is reported when the option
  // is off, the document has no detail or the level is outside 1 to 5. Level 3 writes tr_Det3Key.
  if (useDet && det > 0 && level >= 1 && level <= 5 && CheckDocDetForAcc(lineInt("tr_AccKey"), det, level))
    DynCDS->FieldByName(QStringLiteral("tr_Det%1Key").arg(level))->SetAsInteger(det);
}

// GetLineValues reports a sub or auxiliary line as written only when this flag is set; main lines
// count as written without it.
void TCFCWizTransesCDSFrame::MarkActive() { force("tr_IsActive", true); }

void TCFCWizTransesCDSFrame::MarkInactive() { force("tr_IsActive", false); }

void TCFCWizTransesCDSFrame::SelectLineKind(int kind) {
  // The emptiness test is needed because lineInt gives 0 on an empty dataset, which would pass for
  // a main line. When the kind already matches, a pending edit stays open.
  if (lineInt("tr_WizardLineKind") == kind && !DynCDS->IsEmpty())
    return;
  if (DynCDS->State() == TDataSetState::dsEdit || DynCDS->State() == TDataSetState::dsInsert)
    DynCDS->Post();
  // Locate stops at the first match, so with several main lines wlkMain leads to the first of
  // them.
  DynCDS->Locate(QStringLiteral("tr_WizardLineKind"), kind);
}

bool TCFCWizTransesCDSFrame::IsListMode() const { return DynCDS->Filtered(); }

void TCFCWizTransesCDSFrame::SetListMode(bool on) {
  if (on == IsListMode())
    return;
  if (DynCDS->State() == TDataSetState::dsEdit || DynCDS->State() == TDataSetState::dsInsert)
    DynCDS->Post();
  // The 0 must stay equal to wlkMain: rows added from the list get that kind and would otherwise
  // vanish from it.
  DynCDS->SetFilter(QStringLiteral("tr_WizardLineKind = 0"));
  DynCDS->SetFiltered(on);
}

// ---- the main side carried on ----

void TCFCWizTransesCDSFrame::SumMainLines() {
  // Every result is reset first, so the pass can be repeated after lines change. It skips other
  // kinds itself and so works with or without the list filter, but it leaves the cursor at the
  // end; callers must select a line again.
  TotalAmount = TotalCurrAmount = Currency();
  TotalCurr = DocDetKey = 0;
  DocDetConflict = CurrConflict = false;
  if (DynCDS->State() == TDataSetState::dsEdit || DynCDS->State() == TDataSetState::dsInsert)
    DynCDS->Post();
  bool first = true;
  for (DynCDS->First(); !DynCDS->Eof(); DynCDS->Next()) {
    if (lineInt("tr_WizardLineKind") != wlkMain)
      continue;
    const int det = GetLineDocDet();
    // The first main line sets the reference, even when its detail is 0. Details 7, 7, 0 keep
    // DocDetKey at 7 and raise the conflict, and so do 0, 7.
    if (first)
      DocDetKey = det;
    else if (det != DocDetKey)
      DocDetConflict = true;
    first = false;
    TotalAmount += DynCDS->FieldByName(QStringLiteral("tr_Amount"))->AsCurrency();
    const int curr = lineInt("tr_Curr");
    const Currency currAmount = DynCDS->FieldByName(QStringLiteral("tr_CurrAmount"))->AsCurrency();
    // A currency without an amount, or an amount without a currency, takes no part in the currency
    // total.
    if (curr > 0 && currAmount > Currency()) {
      // Currencies 2 and then 3 raise the flag and leave TotalCurr at 3, so PrepareSubLines looks
      // at the flag before filling a totalized sub line.
      if (TotalCurr > 0 && curr != TotalCurr)
        CurrConflict = true;
      TotalCurr = curr;
      TotalCurrAmount += currAmount;
    }
  }
  // The sign carries the side: amounts 100 and 250 give 350 when IsCre is true and -350 when it is
  // false. The lines themselves receive the absolute value.
  if (!Wizard->IsCre)
    TotalAmount = -TotalAmount;
}

void TCFCWizTransesCDSFrame::putTotals() {
  EnsureEditing(*DynCDS);
  DynCDS->FieldByName(QStringLiteral("tr_Amount"))->SetAsCurrency(TotalAmount.abs());
  TField* curr = DynCDS->FieldByName(QStringLiteral("tr_Curr"));
  TField* currAmount = DynCDS->FieldByName(QStringLiteral("tr_CurrAmount"));
  // Without a currency both fields are cleared, so values from an earlier pass do not linger.
  if (TotalCurr > 0) {
    curr->SetAsInteger(TotalCurr);
    currAmount->SetAsCurrency(TotalCurrAmount);
  } else {
    curr->Clear();
    currAmount->Clear();
  }
}

void TCFCWizTransesCDSFrame::PrepareSubLines() {
  const TCFCWizard& w = *Wizard;
  // The list filter hides the sub and auxiliary rows, so it is lifted for the work below and put
  // back at the end.
  const bool wasList = IsListMode();
  SetListMode(false);
  SumMainLines();
  for (int kind : {wlkFinAux, wlkUnfinAux}) {
    SelectLineKind(kind);
    putTotals();
    DynCDS->Post();
  }
  // Everything needed from the main line is copied into locals here, because lineInt reads the
  // current row and the cursor soon moves to the sub line. With several main lines the first one
  // serves as the model.
  SelectLineKind(wlkMain);
  const int mainPack = lineInt("tr_CFCAccPackKey");
  const int mainAcc = lineInt("tr_AccKey");
  std::array<int, 5> mainDets{};
  // The temporary byte array behind constData() lives until the end of the full expression, which
  // covers the lineInt call; the pointer must not be kept longer.
  for (int level = 1; level <= 5; ++level)
    mainDets[level - 1] = lineInt(QStringLiteral("tr_Det%1Key").arg(level).toLatin1().constData());
  const int subDocKind = w.DocDef2()->Kind;
  // A document is carried over only when there is a single main line, since several lines may each
  // have their own.
  const bool carryDoc = !w.MultipleTranses && (subDocKind == wdkSameAsMain || subDocKind == wdkMainCashed);
  const int mainDoc = lineInt("tr_CFCDocKey");
  const int mainDueNum = lineInt("tr_DueNum");
  const TField* due = DynCDS->FieldByName(QStringLiteral("tr_DueDate"));
  const TDateTime mainDueDate = due->IsNull() ? 0 : due->AsDateTime();

  SelectLineKind(wlkSub);
  // Other values of Kind2 keep the account that InitLine or the user put on the sub line.
  if (w.Kind2 == wskSameAccPack)
    SetLineAccPack(mainPack);
  else if (w.Kind2 == wskSameAccPackAndAcc)
    SetLineAccDets(mainAcc, mainDets);
  // Comes after the account is set, because SetLineDoc checks the document's detail against the
  // sub line's tr_AccKey.
  if (carryDoc) {
    SetLineDoc(mainDoc, wsSub);
    TField* num = DynCDS->FieldByName(QStringLiteral("tr_DueNum"));
    if (mainDueNum >= 1)
      num->SetAsInteger(mainDueNum);
    else
      num->Clear();
    TField* date = DynCDS->FieldByName(QStringLiteral("tr_DueDate"));
    // Only wdkSameAsMain takes over the due date; with wdkMainCashed the sub line's date is
    // emptied.
    if (subDocKind == wdkSameAsMain && mainDueDate > 0)
      date->SetAsDateTime(mainDueDate);
    else
      date->Clear();
  }
  // Needed because the steps above may have written nothing, for instance when the pack was
  // already the same.
  EnsureEditing(*DynCDS);
  if (CurrConflict && w.MultipleTranses && w.Side2IsTotalized) {
    ShowMessageDlg(wtText(SCFCWizCurrConflict), mtWarning, MsgBtn(mbOK));
    // One line cannot hold amounts in different currencies, so after the warning the sub line gets
    // just the sum of tr_Amount and no currency.
    DynCDS->FieldByName(QStringLiteral("tr_Amount"))->SetAsCurrency(TotalAmount.abs());
    DynCDS->FieldByName(QStringLiteral("tr_Curr"))->Clear();
    DynCDS->FieldByName(QStringLiteral("tr_CurrAmount"))->Clear();
  } else {
    putTotals();
  }
  DynCDS->Post();
  if (wasList)
    SetListMode(true);
}

void TCFCWizTransesCDSFrame::SetSubLineDocDet() {
  const TCFCWizard& w = *Wizard;
  // Writes to the current row, which has to be the sub line, and uses DocDetKey from the last
  // SumMainLines. When each main line has its own sub line, a single common detail does not apply.
  if (!w.UseDocDet1In2 || (w.MultipleTranses && !w.Side2IsTotalized))
    return;
  const int level = w.DocDet1In2Num;
  if (level < 1 || level > 5)
    return;
  // With differing details there is no one value to carry over, so the user is told and the sub
  // line keeps its own.
  if (w.MultipleTranses && DocDetConflict) {
    ShowMessageDlg(wtText(SCFCWizDocDetConflict), mtWarning, MsgBtn(mbOK));
    return;
  }
  if (DocDetKey > 0 && CheckDocDetForAcc(lineInt("tr_AccKey"), DocDetKey, level)) {
    EnsureEditing(*DynCDS);
    DynCDS->FieldByName(QStringLiteral("tr_Det%1Key").arg(level))->SetAsInteger(DocDetKey);
  }
}

bool TCFCWizTransesCDSFrame::CheckDocDetForAcc(int accKey, int detKey, int level) {
  // Without an account there is nothing to check against, so the detail is accepted. A refusal
  // only warns and returns false; callers then leave the detail out and go on.
  if (accKey == 0 || TArtMD_DD_DM::IsDetAllowedForAcc(accKey, detKey, level))
    return true;
  ShowMessageDlg(
      FormatV(wtText(SCFCWizDocDetNotForAcc), level, wtAccCodeName(detKey, true), wtAccCodeName(accKey, false)),
      mtWarning, MsgBtn(mbOK));
  return false;
}

// DisabledFields and ValidateLine both use this rule, so a due date is never demanded where the
// form keeps the field disabled. A change here affects both.
bool TCFCWizTransesCDSFrame::DueDateEditable(int kind) const {
  const TCFCWizard& w = *Wizard;
  switch (kind) {
    case wlkMain: return w.DocDef1()->Kind == wdkNone || w.DocDef1()->Kind == wdkNewDue;
    case wlkSub: {
      if (w.MultipleTranses && !w.Side2IsTotalized)
        return false;
      const int k = w.DocDef2()->Kind;
      return k == wdkNone || k == wdkSameAsMain || k == wdkNewDue;
    }
    default: return true;
  }
}

// Posts first, so the checks see the stored values, then throws at the first rule broken. A line
// that fails stays posted and can be edited again.
void TCFCWizTransesCDSFrame::ValidateLine() {
  if (DynCDS->State() == TDataSetState::dsEdit || DynCDS->State() == TDataSetState::dsInsert)
    DynCDS->Post();
  const int kind = lineInt("tr_WizardLineKind");
  if (kind == wlkMain) {
    if (DynCDS->FieldByName(QStringLiteral("tr_Amount"))->AsCurrency() <= Currency())
      throw Exception(wtText(SCFCWizNoAmount));
    const bool hasCurr = lineInt("tr_Curr") > 0;
    const bool hasCurrAmount = !DynCDS->FieldByName(QStringLiteral("tr_CurrAmount"))->AsCurrency().isZero();
    // Currency and currency amount go together: both present or both absent.
    if (hasCurr != hasCurrAmount)
      throw Exception(wtText(SCFCWizNoCurr));
  }
  // A sub line that takes the main line's account is skipped, since PrepareSubLines overwrites
  // that account anyway.
  if (!(kind == wlkSub && Wizard->Kind2 == wskSameAccPackAndAcc)) {
    const int acc = lineInt("tr_AccKey");
    if (acc == 0)
      throw Exception(wtText(SCFCWizNoAcc));
    QString code, name;
    int level = 0, digits = 0, dept = 0;
    bool free = false;
    if (!wtApp().GetAccInf(acc, code, level, digits, dept, name, free))
      throw Exception(wtText(SCFCWizAccGone));
    // A nonzero digits value means the account still has a level below it, so it cannot be posted
    // to. The same test is applied to each detail.
    if (digits != 0)
      throw Exception(wtText(SCFCWizAccNotLeaf) + FormatV(wtText(SCFCWizCodeLine), code));
    for (int n = 1; n <= 5; ++n) {
      const int det = lineInt(QStringLiteral("tr_Det%1Key").arg(n).toLatin1().constData());
      if (det == 0)
        continue;
      if (!wtApp().GetDetInf(det, code, level, digits, dept, name, free))
        throw Exception(wtText(SCFCWizDetGone));
      if (digits != 0)
        throw Exception(wtText(SCFCWizDetNotLeaf) + FormatV(wtText(SCFCWizCodeLine), code));
    }
  }
  if (DueDateEditable(kind) && lineInt("tr_CFCDocRel") == 2 &&
      DynCDS->FieldByName(QStringLiteral("tr_DueDate"))->IsNull())
    throw Exception(wtText(SCFCWizNoDueDate));
}

void TCFCWizTransesCDSFrame::ListOtherDocs(QList<int>& list) {
  const int own = lineInt("tr_CFCDocKey");
  TClientDataSet all;
  // Walking a clone leaves the frame's own cursor, filter and pending edit alone. The clone is
  // unfiltered, so documents of the sub and auxiliary lines count even in list mode.
  all.CloneCursor(DynCDS.get(), true);
  all.SetFiltered(false);
  for (all.First(); !all.Eof(); all.Next()) {
    const TField* f = all.FieldByName(QStringLiteral("tr_CFCDocKey"));
    const int key = f->IsNull() ? 0 : f->AsInteger();
    // Documents 11, 12, 12 and none, with 11 on the current line, add just 12. Keys already in the
    // caller's list are not repeated.
    if (key != 0 && key != own && !list.contains(key))
      list << key;
  }
}

QString TCFCWizTransesCDSFrame::LineAccText(int accKey, const std::array<int, 5>& detKeys) {
  QString code, name;
  int level = 0, digits = 0, dept = 0;
  bool free = false;
  wtApp().GetAccInf(accKey, code, level, digits, dept, name, free);
  QString text = FormatV(wtText(SCFCWizLineText), code, name);
  for (int n = 1; n <= 5; ++n) {
    if (detKeys[n - 1] == 0)
      continue;
    // Cleared before each lookup, so a detail that is not found does not show the code and name of
    // the one before it.
    code.clear();
    name.clear();
    wtApp().GetDetInf(detKeys[n - 1], code, level, digits, dept, name, free);
    text += QLatin1Char('\r') + FormatV(wtText(SCFCWizLineDetText), n, code, name);
  }
  return text;
}

TCFCWizLineValues TCFCWizTransesCDSFrame::GetLineValues() {
  TCFCWizLineValues v;
  const int kind = lineInt("tr_WizardLineKind");
  const TField* active = DynCDS->FieldByName(QStringLiteral("tr_IsActive"));
  // A null tr_IsActive counts as not written, which is the state of a sub or auxiliary line that
  // was never marked.
  v.Written = kind == wlkMain || (!active->IsNull() && active->AsBoolean());
  v.AccKey = lineInt("tr_AccKey");
  for (int n = 1; n <= 5; ++n)
    v.DetKeys[n - 1] = lineInt(QStringLiteral("tr_Det%1Key").arg(n).toLatin1().constData());
  v.Text = LineAccText(v.AccKey, v.DetKeys);
  v.Amount = DynCDS->FieldByName(QStringLiteral("tr_Amount"))->AsCurrency();
  const TField* cre = DynCDS->FieldByName(QStringLiteral("tr_IsCreCalc"));
  v.IsCre = !cre->IsNull() && cre->AsBoolean();
  v.DocKey = lineInt("tr_CFCDocKey");
  v.DocRel = lineInt("tr_CFCDocRel");
  v.DueNum = lineInt("tr_DueNum");
  const TField* due = DynCDS->FieldByName(QStringLiteral("tr_DueDate"));
  v.DueDate = due->IsNull() ? 0 : due->AsDateTime();
  v.Curr = lineInt("tr_Curr");
  v.CurrAmount = DynCDS->FieldByName(QStringLiteral("tr_CurrAmount"))->AsCurrency();
  return v;
}

int TCFCWizTransesCDSFrame::GetLineDocDet() { return lineInt("cfcd_DetKey"); }

// ---- the list page ----

void TCFCWizTransesCDSFrame::buildListBar() {
  // Delete, add and edit only: the run itself saves nothing and moves
  // between its lines.
  for (TToolButton* b : {btn_Last,      btn_Next,  btn_Prev,    btn_First,         btn_Jump,         btn_ClearField,
                         btn_GridEdit,  btn_View,  btn_Refresh, btn_CancelUpdates, btn_ApplyUpdates, btn_SaveAndNew,
                         btn_Print,     btn_Excel, btn_Options, btn_LastPage,      btn_NextPage,     btn_PrevPage,
                         btn_FirstPage, sep_Jump,  sep_RecNav,  sep_Edit,          sep_Options,      sep_Page})
    if (b)
      b->SetVisible(false);
  if (pnl_PageNum)
    pnl_PageNum->SetVisible(false);
  if (btn_Delete) {
    btn_Delete->SetHint(wtText(SCFCWizDeleteHint));
    btn_Delete->OnClick = [this](TObject*) { DeleteLine(); };
  }
  AddMenu = Create<TPopupMenu>(this);
  AddMenu->SetName(QStringLiteral("AddMenu"));
  auto item = [this](const char* name, const char* caption, TShortCut shortCut, bool atCursor) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(wtField(name));
    mi->SetCaption(wtText(caption));
    mi->SetShortCut(shortCut);
    // atCursor is captured by value because the click comes long after this helper has returned.
    mi->OnClick = [this, atCursor](TObject*) { AddLine(atCursor); };
    AddMenu->Items()->Add(mi);
    return mi;
  };
  mi_AddAtEnd = item("mi_AddAtEnd", SCFCWizAddAtEnd, MakeShortCut(45, false, false, false), false);
  mi_AddAtCursor = item("mi_AddAtCursor", SCFCWizAddAtCursor, MakeShortCut(45, true, false, false), true);
  if (btn_Insert) {
    btn_Insert->SetHint(wtText(SCFCWizAddHint));
    btn_Insert->SetStyle(tbsDropDown);
    btn_Insert->SetDropdownMenu(AddMenu);
    // The button itself adds at the end; its drop-down menu offers both positions.
    btn_Insert->OnClick = [this](TObject*) { AddLine(false); };
  }
  if (btn_EditByDlg) {
    btn_EditByDlg->SetHint(wtText(SCFCWizEditHint));
    btn_EditByDlg->OnClick = [this](TObject*) { EditLine(); };
  }
}

// Insert puts the new row before the current one. The row is left unposted for the form that
// OnListEdit opens, where true means a new line and false, from EditLine, an existing one.
void TCFCWizTransesCDSFrame::AddLine(bool atCursor) {
  if (atCursor && !DynCDS->IsEmpty())
    DynCDS->Insert();
  else
    DynCDS->Append();
  InitLine(wlkMain);
  if (OnListEdit)
    OnListEdit(true);
}

void TCFCWizTransesCDSFrame::EditLine() {
  if (DynCDS->IsEmpty())
    return;
  DynCDS->Edit();
  if (OnListEdit)
    OnListEdit(false);
}

void TCFCWizTransesCDSFrame::DeleteLine() {
  if (DynCDS->IsEmpty())
    return;
  // The run deletes lines of its own without asking.
  if (!DynCDS->ControlsDisabled() &&
      ShowMessageDlg(wtText(SCFCWizConfirmDelete), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // Reached without a question when the dataset's controls are disabled, which is how the run's
  // own deletes are told from the user's.
  DynCDS->Delete();
}

// Setting key to 0 marks the stroke as handled, and the return keeps it from the base frame.
// Combinations not listed, such as Ctrl+Shift+Del, go on to the base class.
void TCFCWizTransesCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  const bool ctrl = shift & (1u << ssCtrl), shiftKey = shift & (1u << ssShift), alt = shift & (1u << ssAlt);
  if (key == 46 && ctrl && !shiftKey && !alt) {  // Ctrl+Del
    key = 0;
    DeleteLine();
    return;
  }
  if (key == 45 && !ctrl && !alt) {  // Ins, Shift+Ins
    key = 0;
    AddLine(shiftKey);
    return;
  }
  if (key == 13 && shiftKey && !ctrl && !alt) {  // Shift+Enter
    key = 0;
    EditLine();
    return;
  }
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

// ---- one line's form ----

VIVUR_DEFINE_CLASS(TCFCWizTransSlvFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TCFCWizTransSlvFrame>&) {})

TCFCWizTransSlvFrame::TCFCWizTransSlvFrame(int kind, TCFCWizTransesCDSFrame* list)
    : TMstDlgFrame(list, list->ZfdCDS, wtFormNum(CFCWizTransFormKind), nullptr, nullptr, -1), Kind(kind) {
  initWizTransFormResources();
}

QStringList TCFCWizTransSlvFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << DfmResourceText(QStringLiteral(":/receiptsforms/TCFCWizTransSlvFrame.dfm"));
}

QStringList TCFCWizTransSlvFrame::DisabledFields() const {
  const TCFCWizard& w = *List()->Wizard;
  QStringList out;
  auto add = [&out](const QString& f) { out << f.toLower(); };
  // These fields are filled from the main line, so typing in them would be lost at the next
  // PrepareSubLines.
  if (Kind == wlkSub && w.Kind2 == wskSameAccPackAndAcc) {
    add(QStringLiteral("tr_AccCode"));
    add(QStringLiteral("tr_AccName"));
    for (int n = 1; n <= 5; ++n) {
      add(wtDetField(n, "Code"));
      add(wtDetField(n, "Name"));
    }
  }
  // Amounts can be typed only on a main line without a document; elsewhere they come from the
  // document or from the totals.
  if (Kind != wlkMain || w.DocDef1()->Kind != wdkNone)
    for (const char* f : {"tr_Amount", "tr_CurrName", "tr_CurrAmount"})
      add(wtField(f));
  if (Kind == wlkSub && w.MultipleTranses && !w.Side2IsTotalized)
    add(QStringLiteral("tr_DueNum"));
  if (!List()->DueDateEditable(Kind))
    add(QStringLiteral("tr_DueDate"));
  return out;
}

void TCFCWizTransSlvFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance || MadeInDesigner)
    return;
  // The run moves between the lines itself.
  if (tb_Master)
    tb_Master->SetVisible(false);
  // The base DoCreate has to run first, since the search below goes through components that
  // already exist.
  for (const QString& f : DisabledFields())
    disableField(f);
}

namespace {

// Disables each control, grid column and field-grid row of the frame bound
// to the field (by the name compared without case).
void wtDisableFieldCtrls(TComponent* owner, const QString& field) {
  auto same = [&field](const QString& n) { return n.compare(field, Qt::CaseInsensitive) == 0; };
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    TComponent* c = owner->Components(i);
    // The two grid kinds are tested before the single control, so a grid has just its matching
    // columns or rows disabled and stays usable as a whole.
    if (auto* grid = dynamic_cast<IZfdDefGrid*>(c)) {
      for (int k = 0; k < grid->DefColumnCount(); ++k)
        if (same(grid->DefColumn(k)->DesignFieldName()))
          grid->DefColumn(k)->SetDefEnabled(false);
    } else if (auto* fg = dynamic_cast<IZfdDefFieldGrid*>(c)) {
      for (int k = 0; k < fg->RowCount(); ++k)
        if (same(fg->Row(k)->DefFieldName()))
          fg->Row(k)->SetDefEnabled(false);
    } else if (auto* def = dynamic_cast<IZfdDefCtrl*>(c)) {
      if (same(def->DefFieldName()))
        if (auto* control = dynamic_cast<TControl*>(c))
          control->SetEnabled(false);
    }
    // Goes down into owned components at any depth, so controls inside nested frames are found
    // too.
    wtDisableFieldCtrls(c, field);
  }
}

}  // namespace

void TCFCWizTransSlvFrame::disableField(const QString& field) { wtDisableFieldCtrls(this, field); }
