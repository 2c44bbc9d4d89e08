/*
 * Fills numbered placeholders in a line description with the values of the voucher lines a wizard
 * produced, and offers a dialog for composing such templates. FillValues walks the line dataset
 * once and spreads the rows over value holders: a list for the main side and one holder for each
 * of the other three. Expand then parses a template, strips its placeholders and inserts the
 * values for one main line. Before FillValues has run, Expand writes bracketed captions in place
 * of values. The value numbers 1 to 39 tie everything together: captions, stored values,
 * placeholder digits and the dialog's tree use the same numbering.
 */
#include "treasury/receipts/ui/CFCWDescMngr.h"

#include "accounting/accounts/ui/DescMngr.h"
#include "accounting/ledgers/ui/TransMDRep.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/BaseParser.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/CFCWizard.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"

VIVUR_DEFINE_CLASS(TCFCWDescGenDlg, TParamedDescEdtDlg, nullptr, [](TClassBuilder<TCFCWDescGenDlg>&) {})

namespace {

QString descText(const char* s) { return QString::fromUtf8(s); }

// Position is meaning here: value n has its caption at index n - 1. Template texts hold the
// number, so inserting or reordering entries would make existing placeholders stand for other
// values; Fill, ValueFor and BuildTree also use these numbers literally.
const char* const kValueCaptions[CFCWDescValueCount] = {"نوع مدرك",
                                                        "ماهيت مدرك",
                                                        "شماره مدرك",
                                                        "تاريخ مدرك",
                                                        "مبلغ مدرك",
                                                        "مبلغ ارز مدرك",
                                                        "نوع ارز (واحد پول) مدرك",
                                                        "دسته چك",
                                                        "نام بانك چك",
                                                        "نام شعبه چك",
                                                        "شماره حسابجاري چك",
                                                        "در وجه (چك)",
                                                        "بابت (چك)",
                                                        "نحوه ارتباط با مدرك",
                                                        "نام حساب",
                                                        "نام تفصيلي 1",
                                                        "نام تفصيلي 2",
                                                        "نام تفصيلي 3",
                                                        "نام تفصيلي 4",
                                                        "نام تفصيلي 5",
                                                        "مبلغ",
                                                        "نوع مبلغ",
                                                        "شماره سررسيد",
                                                        "تاريخ سررسيد",
                                                        "نام نهاد",
                                                        "نام مركز عمليات مالي",
                                                        "كد حساب",
                                                        "كد تفصيلي 1",
                                                        "كد تفصيلي 2",
                                                        "كد تفصيلي 3",
                                                        "كد تفصيلي 4",
                                                        "كد تفصيلي 5",
                                                        "كد نهاد",
                                                        "كد مركز عمليات مالي",
                                                        "ظهرنويس (چك)",
                                                        "كد تفصيلي مدرك",
                                                        "نام تفصيلي مدرك",
                                                        "نوع ارز (واحد پول)",
                                                        "مبلغ ارز"};
const char* const kSideNames[CFCWDescSideCount] = {"طرف اصلي", "طرف فرعي", "طرف اضافي مالي", "طرف اضافي انتظامي"};

// The placeholder "((s/nn))": side 1 to 4, value 1 to 39 in one or two
// digits; a match leaves the text and records side - 1 and the value.
class TParser : public TBaseParser {
 public:
  struct Match {
    int Side, Number;
  };
  // An item's kind is an index into this list, which is how Expand gets from a parsed item back to
  // its side and value number.
  std::vector<Match> Matches;

  // With "((2/07))" side becomes 2, d1 is 0 and d2 is 7, so the number is 7, len is 8 and {1, 7}
  // is recorded. "((2/7))" gives the same match with len 7. "((5/01))", "((1/00))" and "((1/40))"
  // fail the range tests and stay in the text as typed.
  bool MatchAt(int pos, int& len, int& kind) override {
    int p = pos, side = 0, d1 = 0, d2 = 0;
    QChar c;
    if (!NextCharIn(p, c, QStringLiteral("(")) || !NextCharIn(p, c, QStringLiteral("(")) || !NextDigit(p, side))
      return false;
    if (side < 1 || side > CFCWDescSideCount || !NextCharIn(p, c, QStringLiteral("/")) || !NextDigit(p, d1))
      return false;
    int number = d1;
    if (NextDigit(p, d2))
      number = 10 * d1 + d2;
    if (number < 1 || number > CFCWDescValueCount)
      return false;
    if (!NextCharIn(p, c, QStringLiteral(")")) || !NextCharIn(p, c, QStringLiteral(")")))
      return false;
    len = p - pos;
    kind = int(Matches.size());
    Matches.push_back({side - 1, number});
    // Positions count from 1 while QString counts from 0. Removal comes last, after the whole
    // placeholder has been accepted, so a failed attempt leaves the text untouched.
    Text.remove(pos - 1, len);
    return true;
  }
};

// A missing field yields null here, and the two readers below treat it like a null value: empty
// text or 0. Line datasets lacking some of the fields can therefore still be read.
const TField* lineField(const TDataSet& ds, const char* name) { return ds.FindField(QString::fromLatin1(name)); }
QString lineText(const TDataSet& ds, const char* name) {
  const TField* f = lineField(ds, name);
  return f && !f->IsNull() ? f->AsString() : QString();
}
int lineInt(const TDataSet& ds, const char* name) {
  const TField* f = lineField(ds, name);
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

QString descMoneyText(Currency c) { return TBaseDescMngr::FormatAmount(c, false); }
// The fraction count decides the number of zeros after the point: 2 gives "#,##0.00", while 0 or
// less gives "#,##0" without a point.
QString fracText(Currency c, int frac) {
  return FormatCurr(frac > 0 ? QStringLiteral("#,##0.") + QString(frac, QLatin1Char('0')) : QStringLiteral("#,##0"), c);
}
QString descDateText(TDateTime d) { return SolarDateToStr(DateTimeToSolar(d)); }

// The caption of a line's relation to its instrument: the voucher lines'
// pick list when the definitions are made, else the list they ship.
QString relationCaption(int rel) {
  // Zero and below mean no relation, so they give empty text and the pick list's entry 0 is not
  // shown. The list is indexed by the relation itself, without an offset.
  if (rel <= 0)
    return QString();
  if (ArtMD_DD_DM && ArtMD_DD_DM->dsd_CFCTranses)
    if (const TDDField* f = ArtMD_DD_DM->dsd_CFCTranses->FindField(QStringLiteral("tr_CFCDocRel")))
      if (f->PickList() && rel < f->PickList()->Count())
        return f->PickList()->Strings(rel);
  return rel == 1 ? descText("مدرك نقدي يا نقد شده") : rel == 2 ? descText("مدرك سررسيدي") : QString();
}

// Reads the first row of a request; false (closed) when there is none.
class TDescQuery {
 public:
  // The row is held in the application's shared request dataset, not in this object. Keep each
  // instance in a scope of its own, as Fill does, so that it is closed before the next request
  // opens. Read fields only after HasRow has returned true.
  TDescQuery(const QString& sql, const QVariantList& params) : app_(ReceiptsApp()) { app_.OpenReqSQL(sql, params); }
  ~TDescQuery() { app_.ReqCDS()->Close(); }
  bool HasRow() const { return !app_.ReqCDS()->IsEmpty(); }
  const TField* F(int i) const { return app_.ReqCDS()->Fields()[i]; }
  QString Text(int i) const { return F(i)->IsNull() ? QString() : F(i)->AsString(); }
  bool Null(int i) const { return F(i)->IsNull(); }
  int Int(int i) const { return F(i)->IsNull() ? 0 : F(i)->AsInteger(); }

 private:
  TAccCltApp& app_;
};

}  // namespace

QString CFCWDescValueCaption(int number) {
  return number >= 1 && number <= CFCWDescValueCount ? descText(kValueCaptions[number - 1]) : QString();
}
QString CFCWDescSideName(int side) {
  return side >= 0 && side < CFCWDescSideCount ? descText(kSideNames[side]) : QString();
}

// ---- one line's values ----

void TCFCWDescParams::Clear() {
  for (QString& v : values_)
    v.clear();
  filled_ = false;
}

// Reads the row on which the line dataset currently stands, so the caller positions it first.
// Clearing at the start means a second call on the same holder replaces the earlier line's values
// and leaves none of them behind.
void TCFCWDescParams::Fill() {
  Clear();
  const TDataSet& ds = *mngr_->Lines();
  // Values are stored under their own number, so slot 0 stays unused, unlike the caption table,
  // which starts at 0.
  QString* v = values_;
  // 1. The instrument. The cheque book reads as the instruments' list
  // shows it: its bank, then in brackets its series and its sheets.
  if (const int doc = lineInt(ds, "tr_CFCDocKey"); doc > 0) {
    // The numeric indexes below follow this column order, so a new column belongs at the end. The
    // outer joins keep the instrument's row even when it has no currency, cheque book or detail.
    TDescQuery q(QStringLiteral("cfcd_Kind, cfcd_Type, cfcd_Num, cfcd_Date, cfcd_Amount, cfcd_CurrAmount, cu_Name, "
                                "op_Name, cfccb_Series, cfccb_StNum, cfccb_Count, cfcd_BankName, cfcd_BankBranch, "
                                "cfcd_BankAccNum, cfcd_DueTo, cfcd_About, cu_FracCount, cfcd_OtherSigner, det_Code, "
                                "det_Name, cfcd_ChequeBookKey from _CFCDocs left outer join _CurrUnits on cfcd_Curr = "
                                "cu_Num left outer join _CFCChequeBooks on cfcd_ChequeBookKey = cfccb_Key left outer "
                                "join _OpCenters on cfccb_CenterKey = op_Key left outer join _Dets on cfcd_DetKey = "
                                "det_Key where cfcd_Key = ?"),
                 {doc});
    if (q.HasRow()) {
      TCFCDocsDD_DM& docs = RequireCFCDocsDD();
      v[1] = docs.GetDocKindName(q.Int(0));
      v[2] = docs.GetDocTypeName(q.Int(1));
      v[3] = q.Null(2) ? QString() : QString::number(q.Int(2));
      v[4] = q.Null(3) ? QString() : descDateText(q.F(3)->AsDateTime());
      v[5] = q.Null(4) ? QString() : descMoneyText(ServerSumAmount(q.F(4)));
      // The fraction count comes from the joined currency unit and is null when no unit matched;
      // the currency amount and name then stay empty.
      if (!q.Null(16)) {
        v[6] = q.Null(5) ? QString() : fracText(ServerSumAmount(q.F(5)), q.Int(16));
        v[7] = q.Text(6);
      }
      if (q.Int(20) > 0) {
        const QString series = q.Text(8);
        const int first = q.Int(9), count = q.Int(10);
        // The last sheet is first + count - 1: a start of 101 with 25 sheets shows as "[101-125]",
        // and with series A as "[(A) 101-125]".
        v[8] = q.Text(7) + QStringLiteral(" [") + (series.isEmpty() ? QString() : QStringLiteral("(%1) ").arg(series)) +
               QStringLiteral("%1-%2]").arg(first).arg(first + count - 1);
      }
      v[9] = q.Text(11);
      v[10] = q.Text(12);
      v[11] = q.Text(13);
      v[12] = q.Text(14);
      v[13] = q.Text(15);
      v[35] = q.Text(17);
      v[36] = q.Text(18);
      v[37] = q.Text(19);
    }
  }
  // 2. Account and details.
  v[15] = lineText(ds, "tr_AccName");
  v[27] = lineText(ds, "tr_AccCode");
  // Level 1 fills 16 and 28, level 5 fills 20 and 32. ValueFor relies on the same offsets, 15 for
  // names and 27 for codes. The Latin-1 temporaries live until the end of their statement, long
  // enough for the call.
  for (int level = 1; level <= 5; ++level) {
    v[15 + level] = lineText(ds, QStringLiteral("tr_Det%1Name").arg(level).toLatin1().constData());
    v[27 + level] = lineText(ds, QStringLiteral("tr_Det%1Code").arg(level).toLatin1().constData());
  }
  // 3. The entity and its centre.
  if (const int pack = lineInt(ds, "tr_CFCAccPackKey"); pack > 0) {
    // The inner join returns nothing when the entity has no matching centre, and then all four
    // values stay empty.
    TDescQuery q(QStringLiteral("cfcap_Code, cfcap_Name, op_Code, op_Name from _CFCAccPacks inner join _OpCenters on "
                                "cfcap_CenterKey = op_Key where cfcap_Key = ?"),
                 {pack});
    if (q.HasRow()) {
      v[33] = q.Text(0);
      v[25] = q.Text(1);
      v[34] = q.Text(2);
      v[26] = q.Text(3);
    }
  }
  // 4. The relation.
  v[14] = relationCaption(lineInt(ds, "tr_CFCDocRel"));
  // 5. Amount and side.
  if (const TField* f = lineField(ds, "tr_Amount"); f && !f->IsNull())
    v[21] = descMoneyText(f->AsCurrency());
  // A missing or null side reads as debit, so value 22 has text after each completed Fill.
  const TField* cre = lineField(ds, "tr_IsCreCalc");
  v[22] = descText(cre && !cre->IsNull() && cre->AsBoolean() ? "بستانكار" : "بدهكار");
  // 6. The line's currency.
  if (const int curr = lineInt(ds, "tr_Curr"); curr > 0) {
    TDescQuery q(QStringLiteral("cu_Name, cu_FracCount from _CurrUnits where cu_Num = ?"), {curr});
    if (q.HasRow()) {
      v[38] = q.Text(0);
      // The amount is formatted with its unit's fraction count, so it is filled only when the
      // unit's row was found.
      if (const TField* f = lineField(ds, "tr_CurrAmount"); f && !f->IsNull())
        v[39] = fracText(f->AsCurrency(), q.Int(1));
    }
  }
  // 7. Due number and date.
  if (const int due = lineInt(ds, "tr_DueNum"); due > 0)
    v[23] = QString::number(due);
  // A stored date of zero counts as no due date.
  if (const TField* f = lineField(ds, "tr_DueDate"); f && !f->IsNull() && f->AsDateTime() > 0)
    v[24] = descDateText(f->AsDateTime());
  // Set last, so that an exception on the way leaves the holder unfilled. From here on, empty
  // values expand to nothing rather than to their captions.
  filled_ = true;
}

QString TCFCWDescParams::GetValue(int number) const {
  if (number < 1 || number > CFCWDescValueCount)
    return QString();
  // A filled holder returns its value even if empty. An unfilled one shows the caption and side
  // name in double brackets; the parser does not take that for a placeholder, since no digit
  // follows the brackets.
  if (filled_)
    return values_[number];
  return QStringLiteral("((") + CFCWDescValueCaption(number) + QStringLiteral(" - ") + CFCWDescSideName(side_) +
         QStringLiteral("))");
}

// The sub side has a single holder, yet with several main lines and no totalling its text must
// follow the main line i. The values are then worked out from that main line and the wizard's
// choices. In other cases the holder's own values apply.
QString TCFCWDescParams2::ValueFor(int n, int i) const {
  if (!filled_)
    return GetValue(n);
  const TCFCWizard& w = *mngr_->Wizard();
  const TCFCWDescParams* main = mngr_->Main(i);
  if (!w.MultipleTranses || w.Side2IsTotalized || !main)
    return GetValue(n);
  const int subDoc = w.DocDef2()->Kind;
  // The main instrument's detail stands at the sub line's chosen level.
  if (w.UseDocDet1In2 && !main->GetValue(36).isEmpty()) {
    if (n == w.DocDet1In2Num + 27)
      return main->GetValue(36);
    if (n == w.DocDet1In2Num + 15)
      return main->GetValue(37);
  }
  if (n == 14)
    return subDoc == wdkSameAsMain ? relationCaption(2) : subDoc == wdkMainCashed ? relationCaption(1) : QString();
  if ((n >= 15 && n <= 20) || (n >= 27 && n <= 32))
    return w.Kind2 == wskSameAccPackAndAcc ? main->GetValue(n) : GetValue(n);
  if (n == 21 || n == 38 || n == 39)
    return main->GetValue(n);
  // The sub line takes the side opposite to IsCre: debit when it is set, credit when not.
  if (n == 22)
    return descText(w.IsCre ? "بدهكار" : "بستانكار");
  if (n == 24)
    return subDoc == wdkSameAsMain ? main->GetValue(n) : QString();
  if (n == 25 || n == 26 || n == 33 || n == 34)
    return w.Kind2 == wskSameAccPack || w.Kind2 == wskSameAccPackAndAcc ? main->GetValue(n) : GetValue(n);
  // What remains is 1 to 13, 23 and 35 to 37, the instrument's values and the due number. They
  // come from the main line unless the sub side has no instrument.
  return subDoc != wdkNone ? main->GetValue(n) : QString();
}

// ---- the manager ----

TCFCWDescMngr::TCFCWDescMngr(TCFCWizard* wizard, TDataSet* lines)
    : wizard_(wizard), lines_(lines), sub_(this), finAux_(this, 2), unfinAux_(this, 3) {}

TCFCWDescMngr::~TCFCWDescMngr() = default;

// An index out of range gives null, which callers test for. The pointer belongs to the manager and
// dies with the next refill.
const TCFCWDescParams* TCFCWDescMngr::Main(int index) const {
  return index >= 0 && index < MainCount() ? mains_[size_t(index)].get() : nullptr;
}

// Results are kept until a call with force, so changed lines need force to show up in
// descriptions. The walk moves the dataset's cursor and ends at Eof.
void TCFCWDescMngr::FillValues(bool force) {
  if (computed_ && !force)
    return;
  mains_.clear();
  sub_.Clear();
  finAux_.Clear();
  unfinAux_.Clear();
  for (lines_->First(); !lines_->Eof(); lines_->Next()) {
    // A missing or null kind reads as 0 and counts as a main line. Main lines accumulate in
    // dataset order, which gives their index; for kinds 1 to 3 a later line replaces the earlier
    // one of its kind.
    switch (lineInt(*lines_, "tr_WizardLineKind")) {
      case 0: {
        auto main = std::make_unique<TCFCWDescParams>(this, 0);
        main->Fill();
        mains_.push_back(std::move(main));
        break;
      }
      case 1: sub_.Fill(); break;
      case 2: finAux_.Fill(); break;
      case 3: unfinAux_.Fill(); break;
    }
  }
  computed_ = true;
}

// Replaces the placeholders in place. Index 0 is accepted without main lines, so a template can be
// previewed before lines exist; other indexes without a main line raise an exception.
void TCFCWDescMngr::Expand(QString& text, int mainIndex) const {
  if (!Main(mainIndex) && mainIndex != 0)
    throw Exception(QStringLiteral("Sys Error: no main line %1").arg(mainIndex));
  TParser parser;
  parser.Parse(text);
  // Positions refer to the text with placeholders removed, so insertion runs from last to first.
  // For "A((1/21))B((1/22))" the stripped text is "AB": value 22 goes in after B, then 21 after A.
  // In forward order the first value would shift the place of the second.
  for (int i = parser.Count() - 1; i >= 0; --i) {
    const TParserItem* item = parser.Items(i);
    const TParser::Match m = parser.Matches[size_t(item->Kind)];
    QString value;
    switch (m.Side) {
      case 0:
        if (const TCFCWDescParams* main = Main(mainIndex))
          value = main->GetValue(m.Number);
        else
          value = TCFCWDescParams(const_cast<TCFCWDescMngr*>(this), 0).GetValue(m.Number);
        break;
      case 1: value = sub_.ValueFor(m.Number, mainIndex); break;
      case 2: value = finAux_.GetValue(m.Number); break;
      case 3: value = unfinAux_.GetValue(m.Number); break;
    }
    text.insert(item->Pos - 1, value);
  }
}

// ---- the template dialog ----

void TCFCWDescGenDlg::AfterConstruction() {
  TParamedDescEdtDlg::AfterConstruction();
  SetCaption(descText("تنظيم شرح در روال"));
}

bool TCFCWDescGenDlg::EditTemplate(QString& text) {
  auto* dlg = Create<TCFCWDescGenDlg>(nullptr);
  // Frees the dialog on return and also when Execute throws.
  struct Free {
    TCFCWDescGenDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  return dlg->Execute(text);
}

// Sides run from 1 here, as in the placeholder text, whereas the holders and side names count from
// 0. The first two sides offer all 39 values; the two additional sides leave out the instrument,
// entity and centre. A value added to the caption table must also be listed here to be selectable.
void TCFCWDescGenDlg::BuildTree() {
  for (int side = 1; side <= CFCWDescSideCount; ++side) {
    TDescTreeNode* root = AddGroupNode(nullptr, CFCWDescSideName(side - 1));
    const bool withDoc = side <= 2;
    if (withDoc) {
      TDescTreeNode* doc = AddGroupNode(root, descText("مدرك دريافت و پرداخت"));
      for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 35, 36, 37})
        AddParamNode(doc, side, n);
    }
    for (int n : {15, 16, 17, 18, 19, 20, 21, 22, 38, 39, 23, 24})
      AddParamNode(root, side, n);
    if (withDoc)
      for (int n : {25, 26})
        AddParamNode(root, side, n);
    TDescTreeNode* codes = AddGroupNode(root, descText("كدها"));
    for (int n = 27; n <= 32; ++n)
      AddParamNode(codes, side, n);
    if (withDoc)
      for (int n : {33, 34})
        AddParamNode(codes, side, n);
  }
}

QString TCFCWDescGenDlg::GetParamCaption(int group, int id) {
  // The right-to-left marks split the two numbers into separate runs. For id 7 and group 2 the
  // stored order is "07/" then "2", which a right-to-left layout displays as 2/07, matching the
  // order in the placeholder.
  const QChar rlm(0x200F);
  return CFCWDescValueCaption(id) + QStringLiteral(" - ") + rlm +
         QStringLiteral("%1/").arg(id, 2, 10, QLatin1Char('0')) + rlm + QString::number(group);
}

// Must stay in the form MatchAt accepts: group 2 and id 7 give "((2/07))". The group is the side
// counted from 1, and MatchAt subtracts the 1 again.
QString TCFCWDescGenDlg::GetParamCode(int group, int id) {
  return QStringLiteral("((%1/%2))").arg(group).arg(id, 2, 10, QLatin1Char('0'));
}
