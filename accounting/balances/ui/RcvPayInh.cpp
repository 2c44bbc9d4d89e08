/*
 * Fills one report table with up to three account lists standing side by side, each side in its
 * own columns chosen by a name prefix, then closes it with total rows. FillReport drives the run:
 * for each side it loads an account set into a client-side working list, and a calculator writes
 * balance amounts into that list and copies it into the report from the first row down. The signed
 * totals go back from the calculator to the parameters object, which builds the summary rows from
 * them. The sides share the working list and the report cursor, so they must run one after
 * another.
 */
#include "accounting/balances/ui/RcvPayInh.h"

#include "accounting/accounts/RepAmnt.h"
#include "accounting/balances/ui/Bal4BaseDD_DM.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/XMLUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/WaitForm.h"

namespace {

// The account list's columns, in the order of its statement; the six
// amounts the calculator writes follow them.
const char* const kListColumns[] = {"acc_Key",   "acc_Code",       "acc_Name",   "acc_OCode",
                                    "acc_OtherName", "acc_Dept",   "acc_DeptFree", "asl_Order",
                                    "acc_GovCode",   "acc_GovDesc", "acc_Shaba",  "acc_GovAccCode"};
// CopyToReport reads these by position, 0 for acc_Deb1 up to 5 for acc_Cre4, so the order here
// must stay in step with it.
const char* const kListAmounts[] = {"acc_Deb1", "acc_Cre1", "acc_Deb2", "acc_Cre2", "acc_Deb4", "acc_Cre4"};

// The single placeholder takes the set key bound by openAccountList. Column names must equal the
// field names made in prepareAccountList, because the copy pairs the two by name.
QString accountListStatement() {
  QString s = QStringLiteral(
      "acc_Key, acc_Code, acc_Name, acc_OCode, acc_OtherName, acc_Dept, acc_DeptFree, asl_Order, acc_GovCode, "
      "acc_GovDesc, acc_Shaba, acc_GovAccCode");
  for (int n = 1; n <= 30; ++n)
    s += QStringLiteral(", acc_Tag%1").arg(n);
  return s + QStringLiteral(" from _AccSetLines inner join _Accs on asl_AccKey = acc_Key where asl_SetKey = ? "
                            "order by acc_Code");
}

// XMLFieldKind to the stem of the amount a pattern field stands for.
const char* const kPatternStems[] = {"_Deb", "_Cre", "_RemDeb", "_RemCre", "_RemDebPositive", "_RemCrePositive"};

// The target field's type decides the conversion. A null source clears the target instead of
// becoming 0 or an empty text, which matters when a report row is being edited rather than added.
void copyValue(TField* from, TField* to) {
  if (from->IsNull()) {
    to->Clear();
    return;
  }
  switch (to->DataType()) {
    // The flag is read as a number, so 0 gives false and any other value true.
    case TFieldType::ftBoolean: to->SetAsBoolean(from->AsInteger() != 0); break;
    case TFieldType::ftInteger: to->SetAsInteger(from->AsInteger()); break;
    default: to->SetAsString(from->AsString()); break;
  }
}

}  // namespace

// Turns a missing application object into an exception, so callers can use the reference without a
// null check.
TAccCltApp& RcvPayInhApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the receipts and payments summary needs the application object"));
  return *a;
}

// Any value other than RcvSide and PaySide falls through to "inh"; a new side would need its own
// case or it would write into that side's columns.
QString RcvPayInhPrefix(int side) {
  switch (side) {
    case RcvSide: return QStringLiteral("rcv");
    case PaySide: return QStringLiteral("pay");
    default: return QStringLiteral("inh");
  }
}

// ---- the parameters ----

TRcvPayInhParams::TRcvPayInhParams(TBalCenterFrame* window)
    : TReportParams(Bal8BaseDD().dd_RcvPayInh, RcvPayInhFormKind, 26, true, nullptr), window_(window) {
  // The working list must exist before the first calculation: openAccountList clears its index and
  // rows without checking the pointer.
  prepareAccountList();
}

TRcvPayInhParams::~TRcvPayInhParams() = default;

// Copies the user's choice alone. The window, the set names and the computed totals of the target
// stay as they were.
TRcvPayInhParams& TRcvPayInhParams::AssignParams(const TRcvPayInhParams& source) {
  Choice = source.Choice;
  return *this;
}

// An explicitly held source wins over the window. With neither, a default source is returned, and
// calculateSide stops if its Balance is null.
TRcvPayInhSource TRcvPayInhParams::Source() const {
  if (source_)
    return *source_;
  TRcvPayInhSource s;
  if (!window_)
    return s;
  const TArtParams& p = window_->ArtParams();
  s.Balance = window_->BalCDS();
  s.AllDepts = p.AllDepts;
  // With all departments the number is forced to -1, so a department left over in the window's
  // parameters is not passed on.
  s.Dept = p.AllDepts ? -1 : p.Dept;
  s.OpeningApart = p.OpeningSpecial;
  return s;
}

void TRcvPayInhParams::prepareAccountList() {
  accounts_ = std::make_unique<TClientDataSet>();
  TFieldDefs& defs = accounts_->FieldDefs();
  defs.Add(QStringLiteral("acc_Key"), TFieldType::ftInteger);
  defs.Add(QStringLiteral("acc_Code"), TFieldType::ftString, 255);
  defs.Add(QStringLiteral("acc_Name"), TFieldType::ftWideString, 255);
  defs.Add(QStringLiteral("acc_OCode"), TFieldType::ftString, 255);
  defs.Add(QStringLiteral("acc_OtherName"), TFieldType::ftWideString, 255);
  defs.Add(QStringLiteral("acc_Dept"), TFieldType::ftInteger);
  defs.Add(QStringLiteral("acc_DeptFree"), TFieldType::ftBoolean);
  defs.Add(QStringLiteral("asl_Order"), TFieldType::ftInteger);
  defs.Add(QStringLiteral("acc_GovCode"), TFieldType::ftString, 50);
  defs.Add(QStringLiteral("acc_GovDesc"), TFieldType::ftWideString, 255);
  defs.Add(QStringLiteral("acc_Shaba"), TFieldType::ftString, 26);
  defs.Add(QStringLiteral("acc_GovAccCode"), TFieldType::ftString, 50);
  for (int n = 1; n <= 30; ++n)
    defs.Add(QStringLiteral("acc_Tag%1").arg(n), TFieldType::ftInteger);
  for (const char* name : kListAmounts) {
    TFieldDef& d = defs.Add(QString::fromLatin1(name), TFieldType::ftBCD);
    d.Precision = 19;
    // For a BCD field Size is the number of decimals, so the amounts keep four places.
    d.Size = 4;
  }
  accounts_->CreateDataSet();
}

// Replaces the working list with the accounts of one set. The calculator's amounts are not part of
// the statement, so they find no pair below and start out null.
void TRcvPayInhParams::openAccountList(int setKey) {
  accounts_->SetIndexFieldNames(QString());
  accounts_->EmptyDataSet();
  TOrvaCDS* req = RcvPayInhApp().ReqCDS();
  req->Close();
  req->CommandText = accountListStatement();
  req->Params().Clear();
  req->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = setKey;
  req->Open();
  // The request dataset belongs to the application object, so it is closed on every way out,
  // including an exception while rows are copied.
  struct Close {
    TOrvaCDS* ds;
    ~Close() { ds->Close(); }
  } close{req};
  std::vector<std::pair<TField*, TField*>> pairs;
  for (int i = 0; i < accounts_->Fields().Count(); ++i) {
    TField* to = accounts_->Fields()[i];
    if (TField* from = req->FindField(to->FieldName))
      pairs.emplace_back(from, to);
  }
  const bool logged = accounts_->LogChanges();
  accounts_->SetLogChanges(false);
  for (req->First(); !req->Eof(); req->Next()) {
    accounts_->Append();
    for (const auto& [from, to] : pairs)
      copyValue(from, to);
    accounts_->Post();
  }
  accounts_->SetLogChanges(logged);
  // The calculator walks the accounts in step with the balance rows, both
  // in the client's ordinal code order, whatever collation the server
  // sorted by.
  accounts_->SetIndexFieldNames(QStringLiteral("acc_Code"));
  accounts_->First();
}

void TRcvPayInhParams::FillReport(TDataSet* report, TWaitForm* wait, TReportCDSFrame* frame) {
  report_ = report;
  wait_ = wait;
  frame_ = frame;
  // FindField gives null for a column the report lacks, and later writes test for that.
  // acc_LineKind is fetched with FieldByName, which raises, because every summary row must carry
  // its kind.
  fRcv4_ = report->FindField(QStringLiteral("%1_RemCrePositive4").arg(RcvPayInhPrefix(RcvSide)));
  fRcv2_ = report->FindField(QStringLiteral("%1_RemCrePositive2").arg(RcvPayInhPrefix(RcvSide)));
  fRcv6_ = report->FindField(QStringLiteral("rcv_RemCrePositive6"));
  fRcvName_ = report->FindField(QStringLiteral("%1_AccName").arg(RcvPayInhPrefix(RcvSide)));
  fLineKind_ = report->FieldByName(QStringLiteral("acc_LineKind"));
  // A side without a balance returns early and leaves its totals untouched, so figures from an
  // earlier run would reach the summary rows without this reset.
  RcvDuring = RcvBefore = RcvTotal = RcvOpening = PayDuring = PayBefore = PayTotal = Currency();

  auto* cds = dynamic_cast<TClientDataSet*>(report);
  const bool logged = cds && cds->LogChanges();
  const bool readOnly = report->ReadOnly;
  report->DisableControls();
  report->ReadOnly = false;
  if (cds)
    cds->SetLogChanges(false);
  // Runs on success and on failure alike. The change log is merged before logging is switched
  // back, so the computed rows count as original data and not as pending edits.
  auto restore = [&] {
    report->ReadOnly = readOnly;
    report->EnableControls();
    if (cds) {
      cds->MergeChangeLog();
      cds->SetLogChanges(logged);
    }
  };
  try {
    // The summary rows must come after all the sides: they are appended at the end, and a later,
    // longer side would otherwise write its accounts over them.
    for (int side : {RcvSide, PaySide, InhSide})
      calculateSide(side);
    appendSummaryRows();
  } catch (...) {
    restore();
    throw;
  }
  restore();
  report->First();
}

void TRcvPayInhParams::calculateSide(int side) {
  if (!window_ && !source_)
    return;
  const TRcvPayInhSource src = Source();
  if (!src.Balance)
    return;
  const int showMode = Choice.ShowModes[side];
  report_->First();
  // Declared before the calculator, so it is destroyed after it: the list is emptied once the
  // calculator that holds its fields is gone, even when the calculation throws.
  struct Empty {
    TClientDataSet* ds;
    ~Empty() { ds->EmptyDataSet(); }
  } empty{accounts_.get()};
  openAccountList(Choice.SetKeys[side]);
  if (frame_)
    frame_->RestoreCursor();
  TRcvPayInhCalcer calcer(accounts_.get(), src.Balance, showMode, RcvPayInhReportKind, src.AllDepts,
                          src.AllDepts ? -1 : src.Dept, nullptr, false, side, report_);
  TBalGridHold hold(frame_ ? frame_->GetMstGrid() : nullptr);
  if (wait_)
    calcer.SetWaitForm(wait_);
  calcer.Calculate();
  // These totals are credit minus debit. Receipts keep the opening apart from the total, while
  // payments change sign and take the opening into the earlier amount: o = -10, b = -20, d = -5
  // give PayBefore 30, PayDuring 5 and PayTotal 35. The third side's totals are not kept.
  const Currency o = calcer.OpeningTotal, b = calcer.BeforeTotal, d = calcer.DuringTotal;
  if (side == RcvSide) {
    RcvDuring = d;
    RcvBefore = b;
    RcvTotal = d + b;
    RcvOpening = o;
  } else if (side == PaySide) {
    PayDuring = -d;
    PayBefore = -(o + b);
    PayTotal = -(o + b + d);
  }
}

// Does nothing when the report has none of the three receipts amount columns, since the rows would
// carry no figures.
void TRcvPayInhParams::appendSummaryRows() {
  if ((!window_ && !source_) || (!fRcv4_ && !fRcv2_ && !fRcv6_))
    return;
  const bool option = Source().OpeningApart;
  const Currency rp = RcvDuring, rb = RcvBefore, rt = RcvTotal, ro = RcvOpening;
  const Currency pp = PayDuring, pb = PayBefore, pt = PayTotal;
  // The hidden row makes each receipts column sum, over all rows, to the
  // receipts of its range with the opening less the payments.
  report_->Append();
  fLineKind_->SetAsInteger(RcvPayInhHiddenRow);
  // The receipts count twice when the option adds its own receipts total row. For the period
  // column with receipts 100 and payments 30, the accounts show 100, this row -260 and the
  // captions 100, 100 and 30, leaving 70. Without the option it is 100 - 160 + 100 + 30, again 70.
  const Currency rcvTwice = option ? rp + rp : rp, befTwice = option ? rb + rb : rb, totTwice = option ? rt + rt : rt;
  if (fRcv4_)
    fRcv4_->SetAsCurrency(-(pp + pp + rcvTwice));
  if (fRcv2_)
    fRcv2_->SetAsCurrency(-(pb + pb + befTwice + ro));
  if (fRcv6_)
    fRcv6_->SetAsCurrency(-(pt + pt + totTwice + ro));
  report_->Post();
  if (option) {
    appendCaptionRow(u(SRcvMonthTotal), rp, rb, rt);
    appendCaptionRow(u(SRcvCarriedOver), std::nullopt, ro, ro);
  }
  // The opening enters the earlier and total columns here but not the period, which it precedes.
  appendCaptionRow(u(SRcvGrandTotal), rp, rb + ro, rt + ro);
  appendCaptionRow(u(SPayMonth), pp, pb, pt);
}

// The caption stands in the receipts side's account name column. A report without that column
// still gets the row with its amounts.
void TRcvPayInhParams::appendCaptionRow(const QString& caption, std::optional<Currency> period, Currency before,
                                        Currency total) {
  report_->Append();
  if (fRcvName_)
    fRcvName_->SetAsString(caption);
  fLineKind_->SetAsInteger(RcvPayInhCaptionRow);
  // Only the carried-over row leaves its period empty: an amount of any
  // value, -1 included, is written.
  if (fRcv4_ && period)
    fRcv4_->SetAsCurrency(*period);
  if (fRcv2_)
    fRcv2_->SetAsCurrency(before);
  if (fRcv6_)
    fRcv6_->SetAsCurrency(total);
  report_->Post();
}

// Turns a pattern field into a real column name using the XML kept in its designer text: rcv_Pat
// with kind 3 and type 1 becomes rcv_RemCre2. On empty text, unreadable XML or another field name,
// both fieldName and changed are left alone.
void TRcvPayInhParams::ResolvePatternField(QString& fieldName, const QString& designerText, bool& changed) {
  if (designerText.isEmpty())
    return;
  QString prefix;
  for (int side : {RcvSide, PaySide, InhSide})
    if (fieldName.compare(RcvPayInhPrefix(side) + QStringLiteral("_Pat"), Qt::CaseInsensitive) == 0)
      prefix = RcvPayInhPrefix(side);
  if (prefix.isEmpty())
    return;
  TDOMDocument doc;
  if (!doc.loadXML(designerText))
    return;
  const TDOMNode root = doc.documentElement();
  if (root.isNull())
    return;
  const int kind = GetXMLAttrInt(root, QStringLiteral("XMLFieldKind"));
  const int group = GetXMLAttrInt(root, QStringLiteral("XMLFieldType"));
  // Kinds and groups outside the designer's lists name no field.
  if (kind < 0 || kind > 5 || group < 0 || group > 4)
    return;
  fieldName = prefix + QLatin1String(kPatternStems[kind]) + QString::number(group + 1);
  changed = true;
}

void TRcvPayInhParams::GetVirtualValue(int contentId, QVariant& value) const {
  // The set names are answered before the window is tested, so they work without one. The offset
  // from 160 is used directly as the side's index.
  if (contentId >= 160 && contentId <= 162) {
    value = SetNames[contentId - 160];
    return;
  }
  if (!window_)
    return;
  if (contentId == 106) {
    value = window_->ShownTexts().CalcTime;
    return;
  }
  QVariant shared;
  // The value is replaced only when the shared lookup reports success; for other ids the caller's
  // value survives.
  if (GetBalanceWindowValue(window_, true, contentId, shared))
    value = shared;
}

void TRcvPayInhParams::ReadSetNames() {
  TAccCltApp& a = RcvPayInhApp();
  for (int side : {RcvSide, PaySide, InhSide}) {
    QString name;
    int order = 0;
    // A set that cannot be looked up keeps the name read earlier.
    if (a.GetAccSetInf(Choice.SetKeys[side], name, order))
      SetNames[side] = name;
  }
}

// ---- the calculator ----

TRcvPayInhCalcer::TRcvPayInhCalcer(TDataSet* accounts, TDataSet* balance, int showMode, int, bool allDepts, int dept,
                                   TFilterDef*, bool, int side, TDataSet* report)
    : TRep8Calcer(accounts, balance, showMode, RcvPayInhReportKind, allDepts, dept, nullptr, false),
      side_(side),
      prefix_(RcvPayInhPrefix(side)),
      summary_(report) {
  // The base binds during its construction, before this class exists.
  bindListFields();
  // Needs prefix_ and summary_, which the initializer list sets only after the base is
  // constructed.
  BindReportFields();
}

QString TRcvPayInhCalcer::reportName(const char* stem) const { return prefix_ + QLatin1String(stem); }

// Report is the base's dataset, here the working account list; the table shown to the user is
// summary_. FieldByName raises on a missing name, so these names must all exist in
// prepareAccountList.
void TRcvPayInhCalcer::bindListFields() {
  TDataSet* l = Report;
  lName_ = l->FieldByName(QStringLiteral("acc_Name"));
  lOCode_ = l->FieldByName(QStringLiteral("acc_OCode"));
  lOtherName_ = l->FieldByName(QStringLiteral("acc_OtherName"));
  lGovCode_ = l->FieldByName(QStringLiteral("acc_GovCode"));
  lGovDesc_ = l->FieldByName(QStringLiteral("acc_GovDesc"));
  lShaba_ = l->FieldByName(QStringLiteral("acc_Shaba"));
  lGovAccCode_ = l->FieldByName(QStringLiteral("acc_GovAccCode"));
  for (int n = 0; n < 30; ++n)
    lTags_[n] = l->FieldByName(QStringLiteral("acc_Tag%1").arg(n + 1));
  for (int k = 0; k < 6; ++k)
    lAmnt_[k] = l->FieldByName(QString::fromLatin1(kListAmounts[k]));
}

// Keeps this class's list fields in step whenever the base binds its own again.
void TRcvPayInhCalcer::BindFields() {
  TRep8Calcer::BindFields();
  bindListFields();
}

// Apart from the line kind, each column is optional: a missing one stays null and is skipped when
// rows are written.
void TRcvPayInhCalcer::BindReportFields() {
  TDataSet* r = summary_;
  rLineKind_ = r->FieldByName(QStringLiteral("acc_LineKind"));
  rOrder_ = r->FindField(reportName("_Order"));
  rKey_ = r->FindField(reportName("_AccKey"));
  rCode_ = r->FindField(reportName("_AccCode"));
  rName_ = r->FindField(reportName("_AccName"));
  rOCode_ = r->FindField(reportName("_AccOCode"));
  rOtherName_ = r->FindField(reportName("_AccOtherName"));
  rGovCode_ = r->FindField(reportName("_AccGovCode"));
  rGovDesc_ = r->FindField(reportName("_AccGovDesc"));
  rShaba_ = r->FindField(reportName("_AccShaba"));
  rGovAccCode_ = r->FindField(reportName("_AccGovAccCode"));
  for (int n = 0; n < 30; ++n) {
    rTags_[n] = r->FindField(prefix_ + QStringLiteral("_AccTag%1").arg(n + 1));
    rTagsPL_[n] = r->FindField(prefix_ + QStringLiteral("_AccTagPL%1").arg(n + 1));
  }
  for (int g = 0; g < 5; ++g)
    BindRepAmntFields(rAmnt_[g], r, prefix_ + QLatin1Char('_'), QString::number(g + 1), false);
  rRcv6_ = r->FindField(QStringLiteral("rcv_RemCrePositive6"));
}

// The base pass fills the amounts while the list is in code order. The list is then reordered by
// asl_Order, so the report shows the accounts in the set's own order; changing the index earlier
// would break the walk in step with the balance.
void TRcvPayInhCalcer::ProcessAllRows() {
  OpeningTotal = BeforeTotal = DuringTotal = Currency();
  TRep8Calcer::ProcessAllRows();
  auto* list = dynamic_cast<TClientDataSet*>(Report);
  if (list)
    list->SetIndexFieldNames(QStringLiteral("asl_Order"));
  // Drops the order index even when the copy throws, so the list is not left sorted for the next
  // load.
  struct Unindex {
    TClientDataSet* l;
    ~Unindex() {
      if (l)
        l->SetIndexFieldNames(QString());
    }
  } unindex{list};
  CopyToReport();
}

// Writes this side beside the others by reusing existing rows and appending when they run out. On
// an empty report, sides of 5, 3 and 7 accounts add 5 rows, edit 3, then edit 5 and add 2, giving
// 7 rows.
void TRcvPayInhCalcer::CopyToReport() {
  TDataSet* r = summary_;
  TDataSet* l = Report;
  r->First();
  l->First();
  auto put = [](TField* f, TField* from) {
    if (f)
      copyValue(from, f);
  };
  for (int k = 1; !l->Eof(); ++k) {
    if (r->Eof())
      r->Append();
    else
      r->Edit();
    try {
      TRep8Amnt a;
      a.Deb1 = lAmnt_[0]->AsCurrency();
      a.Cre1 = lAmnt_[1]->AsCurrency();
      a.Deb2 = lAmnt_[2]->AsCurrency();
      a.Cre2 = lAmnt_[3]->AsCurrency();
      a.Deb4 = lAmnt_[4]->AsCurrency();
      a.Cre4 = lAmnt_[5]->AsCurrency();
      // Credit minus debit, so a debit of 30 against a credit of 100 adds 70. calculateSide turns
      // the sign round for payments.
      OpeningTotal += a.Cre1 - a.Deb1;
      BeforeTotal += a.Cre2 - a.Deb2;
      DuringTotal += a.Cre4 - a.Deb4;
      if (rOrder_)
        rOrder_->SetAsInteger(k);
      put(rKey_, fKey);
      put(rCode_, fCode);
      put(rName_, lName_);
      put(rOCode_, lOCode_);
      put(rOtherName_, lOtherName_);
      put(rGovCode_, lGovCode_);
      put(rGovDesc_, lGovDesc_);
      put(rShaba_, lShaba_);
      put(rGovAccCode_, lGovAccCode_);
      for (int n = 0; n < 30; ++n) {
        put(rTags_[n], lTags_[n]);
        // The second set of tag columns gets the same key as the first.
        put(rTagsPL_[n], lTags_[n]);
      }
      // The list stores groups 1, 2 and 4; TRep8Amnt supplies groups 3 and 5 from those six
      // amounts.
      for (int g = 0; g < 5; ++g)
        WriteRepAmntFields(rAmnt_[g], a.Deb(g + 1), a.Cre(g + 1));
      // This column exists for the receipts side alone and adds the signed balances of groups 2
      // and 4.
      if (side_ == RcvSide && rRcv6_)
        rRcv6_->SetAsCurrency(a.SignedRemCre(2) + a.SignedRemCre(4));
      r->Post();
    } catch (...) {
      // Cancel drops the half-written row, so the report is not left in edit or insert state when
      // the error travels on.
      r->Cancel();
      throw;
    }
    // Moving on from the last row sets Eof, which makes the next account append a row instead of
    // overwriting this one.
    r->Next();
    l->Next();
  }
}
