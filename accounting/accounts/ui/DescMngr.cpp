/*
 * Expands numbered placeholders such as ((12)) in a description into formatted values. A parser
 * cuts the supported placeholders out of the text, and Expand then inserts each value's text at
 * the recorded position. A value that was not assigned is loaded when its text is first asked for,
 * and one query fills the other values of the same row too. The inventory manager adds the ids,
 * captions, queries and formats of its line and sheet modes. Its keys must be set before values
 * are read, and all queries share one dataset, so each is closed before the next.
 */
#include "accounting/accounts/ui/DescMngr.h"

#include "client/AccHU.h"
#include "client/AmountArith.h"
#include "client/BaseParser.h"
#include "core/SolarDate.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Literal.h"

namespace {

// The placeholder matcher of one expansion: "((", one or two digits of an
// id the manager supports, "))"; a match is deleted from the text.
class TParser : public TBaseParser {
 public:
  explicit TParser(TBaseDescMngr* mngr) : mngr_(mngr) {}
  // Positions count from 1. In "abcd((12))" a match at pos 5 ends with p at 11, so len is 6 and
  // the removal starts at index 4. The id goes out as the kind.
  bool MatchAt(int pos, int& len, int& kind) override {
    int p = pos, d1 = 0, d2 = 0;
    QChar c;
    if (!NextCharIn(p, c, QStringLiteral("(")) || !NextCharIn(p, c, QStringLiteral("(")) || !NextDigit(p, d1))
      return false;
    int id = d1;
    // The second digit is optional: ((7)) gives 7 and ((12)) gives 10 * 1 + 2 = 12. A third digit
    // fails the test for the closing bracket.
    if (NextDigit(p, d2))
      id = 10 * d1 + d2;
    // A placeholder with an unsupported id is no match and stays in the text as typed.
    if (!mngr_->IsValueSupported(id))
      return false;
    if (!NextCharIn(p, c, QStringLiteral(")")) || !NextCharIn(p, c, QStringLiteral(")")))
      return false;
    len = p - pos;
    kind = id;
    Text.remove(pos - 1, len);
    return true;
  }

 private:
  TBaseDescMngr* mngr_;
};

}  // namespace

// ---- values ----

void TBaseDescValue::SetValue(const QVariant& value) {
  value_ = value;
  // A null counts as assigned too, so a column that is null in the database is not queried again.
  assigned_ = true;
}

void TBaseDescValue::Clear() {
  value_ = QVariant();
  assigned_ = tried_ = false;
}

QString TBaseDescValue::GetText() {
  if (!assigned_ && !tried_) {
    // Set before the load, so that a value whose row is not found gives an empty text and is not
    // looked up again until Clear.
    tried_ = true;
    mngr_->LoadValue(id_);
  }
  return assigned_ ? mngr_->FormatValue(this) : QString();
}

// Takes the value by its stored type; whatever is not a currency, floating number or string is
// read as a whole number, and an invalid variant gives zero.
Currency DescValueCurrency(const QVariant& value) {
  if (value.metaType() == QMetaType::fromType<Currency>())
    return value.value<Currency>();
  if (value.metaType().id() == QMetaType::Double || value.metaType().id() == QMetaType::Float)
    return Currency::fromDouble(value.toDouble());
  if (value.metaType().id() == QMetaType::QString)
    return Currency::fromString(value.toString());
  return Currency::fromInt64(value.toLongLong());
}

// Zero is not empty: it is still formatted and shown.
bool DescValueIsEmpty(const QVariant& value) {
  return value.isNull() || (value.metaType().id() == QMetaType::QString && value.toString().isEmpty());
}

QString DescSolarDateText(const QVariant& value) { return SolarDateToStr(DateTimeToSolar(value.toDouble())); }

// ---- the engine ----

TBaseDescMngr::~TBaseDescMngr() = default;

TBaseDescValue* TBaseDescMngr::AddValue(int id) {
  // Each value is held by its own pointer, so the returned address stays valid when the vector
  // grows.
  values_.push_back(std::make_unique<TBaseDescValue>(this, id));
  return values_.back().get();
}

TBaseDescValue* TBaseDescMngr::FindValue(int id) {
  for (const auto& v : values_)
    if (v->Id() == id)
      return v.get();
  return nullptr;
}

void TBaseDescMngr::ClearValues() {
  for (const auto& v : values_)
    v->Clear();
}

// Values go in after parsing has ended, so a placeholder inside a value's own text is not
// expanded. If the cut text is "ab" with items at 2 and 3, the one at 3 is inserted first and
// position 2 still holds.
void TBaseDescMngr::Expand(QString& text) {
  TParser parser(this);
  parser.Parse(text);
  // From the last item back, so that the earlier positions stay valid.
  for (int i = parser.Count() - 1; i >= 0; --i) {
    const TParserItem* item = parser.Items(i);
    TBaseDescValue* v = FindValue(item->Kind);
    text.insert(item->Pos - 1, v ? v->GetText() : QStringLiteral("ID%1").arg(item->Kind));
  }
}

// Without shift 1234.5 becomes 1,234/5 (with a comma as the thousand separator); with shift the
// point moves two places right and the result is 123,450. Negative amounts are put in brackets
// instead of carrying a minus sign.
QString TBaseDescMngr::FormatAmount(Currency amount, bool shift) {
  QString s = amount.toFixed(4, QLatin1Char('.'));
  if (s == QLatin1String("0.0000"))
    return QStringLiteral("0");
  const bool negative = s.startsWith(QLatin1Char('-'));
  if (negative)
    s.remove(0, 1);
  if (shift) {
    const int dot = s.indexOf(QLatin1Char('.'));
    s.remove(dot, 1);
    // 0.05 is "0.0500" here; without its point it is "00500", and with the new one "005.00".
    s.insert(dot + 2, QLatin1Char('.'));
  }
  // Drops the zeros the shift leaves in front, "005.00" to "5.00", but keeps the one before the
  // point, as in "0.50".
  while (s.size() > 1 && s[0] == QLatin1Char('0') && s[1] != QLatin1Char('.'))
    s.remove(0, 1);
  if (s.contains(QLatin1Char('.'))) {
    while (s.endsWith(QLatin1Char('0')))
      s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
      s.chop(1);
  }
  int dot = s.indexOf(QLatin1Char('.'));
  if (dot < 0)
    dot = s.size();
  // Works from the point to the left, so the places still to be visited do not move; stopping
  // above 0 keeps 123456 from getting a separator in front.
  for (int i = dot - 3; i > 0; i -= 3)
    s.insert(i, QLatin1Char(','));
  // One pass replaces both signs, so a thousand separator that is itself a point is not turned
  // into a slash.
  for (QChar& c : s)
    if (c == QLatin1Char('.'))
      c = QLatin1Char('/');
    else if (c == QLatin1Char(','))
      c = FormatSettings().ThousandSeparator;
  return negative ? QLatin1Char('(') + s + QLatin1Char(')') : s;
}

void TBaseDescMngr::OpenQuery(const QString& sql, const QVariantList& params) {
  TClientDataSet* q = GetQuery();
  q->Close();
  SetQueryText(sql);
  for (int i = 0; i < params.size(); ++i) {
    const QVariant& p = params[i];
    // Only qlonglong and QString get types of their own; everything else goes as a plain integer,
    // so a 64-bit value must be passed as qlonglong.
    const TFieldType type = p.metaType().id() == QMetaType::LongLong  ? TFieldType::ftLargeint
                            : p.metaType().id() == QMetaType::QString ? TFieldType::ftWideString
                                                                      : TFieldType::ftInteger;
    q->Params().CreateParam(type, QStringLiteral("P%1").arg(i + 1)).Value = p;
  }
  q->Open();
}

// The ids stand in the order of the selected columns and must be changed together with the SQL. A
// key below 1 means there is no row, and no query is sent.
bool TBaseDescMngr::LoadRow(const QString& sql, int key, std::initializer_list<int> ids) {
  if (key < 1)
    return false;
  OpenQuery(sql, {key});
  TClientDataSet* q = GetQuery();
  // Closes the shared dataset on each way out, including an exception.
  struct Close {
    TClientDataSet* q;
    ~Close() { q->Close(); }
  } close{q};
  if (q->IsEmpty())
    return false;
  q->First();
  int column = 0;
  for (int id : ids) {
    // The column advances even when an id has no value object, which keeps the later ids on their
    // own columns.
    TField* f = q->Fields()[column++];
    if (TBaseDescValue* v = FindValue(id))
      v->SetValue(f->IsNull() ? QVariant() : f->Value());
  }
  return true;
}

// ---- inventory ----

namespace {

// Indexed by id - 1, so the order is part of the meaning of the ids.
const char* const kInvLineCaptions[34] = {
    "نوع رخداد",
    "كد انبار",
    "نام انبار",
    "كد مركز",
    "نام مركز",
    "كد بچ",
    "نام بچ",
    "كد كالا",
    "نام كالا",
    "شماره فني كالا",
    "شرح كالا",
    "واحد",
    "مقدار",
    "بهاي رخداد",
    "بهاي واحد",
    "نوع رخداد مرجع",
    "سري برگه مرجع",
    "شماره برگه مرجع",
    "تاريخ برگه مرجع",
    "شماره سند مرجع در تمام بخشها",
    "شماره سند مرجع در بخش مربوط",
    "شماره مبناي سند مرجع",
    "مقدار رخداد مرجع",
    "بهاي رخداد مرجع",
    "بهاي واحد رخداد مرجع",
    "شرح رخداد مرجع",
    "شرح رخداد برگشت، تعديل يا اصلاح مبداء تاثير",
    "شرح رخداد يا طرف حساب مورد تاثير",
    "كد ميلهاي كالا",
    "شماره برگه",
    "سري برگه",
    "تاريخ برگه",
    "مشخصات کالا",
    "شماره سريال",
};

const char* const kInvSheetCaptions[9] = {
    "كد انبار برگه", "نام انبار برگه", "كد مركز برگه", "نام مركز برگه", "كد نوع برگه",
    "نام نوع برگه",  "شماره برگه",     "سري برگه",     "تاريخ برگه",
};

const QString kStockSQL = QStringLiteral("st_Code, st_Name from _Stocks where st_Key = ?");
const QString kCenterSQL = QStringLiteral("ic_Code, ic_Name from _InvCenters where ic_Key = ?");

QString numberOrZeroMark(const QVariant& v) {
  const int n = v.toInt();
  return n > 0 ? QString::number(n) : QStringLiteral("<<0>>");
}

}  // namespace

TBaseInvDescMngr::TBaseInvDescMngr(TInvDescMode mode) : mode_(mode) {
  for (int id = 1; id <= IdCount(mode); ++id)
    AddValue(id);
}

QString TBaseInvDescMngr::GetValueCaption(TInvDescMode mode, int id) {
  if (id < 1 || id > IdCount(mode))
    return QString();
  return u(mode == TInvDescMode::Sheet ? kInvSheetCaptions[id - 1] : kInvLineCaptions[id - 1]);
}

bool TBaseInvDescMngr::IsValueSupported(int id) { return id >= 1 && id <= IdCount(mode_); }

TBaseDescValue* TBaseInvDescMngr::FindValue(int id) {
  // The value returned for 28 is the one with id 26, so it is also loaded and formatted as 26,
  // from the reference line.
  if (RemapId28 && mode_ == TInvDescMode::Line && id == 28)
    id = 26;
  return TBaseDescMngr::FindValue(id);
}

void TBaseInvDescMngr::ClearValues() {
  TBaseDescMngr::ClearValues();
  // The keys and the remapping are dropped as well, so set them after this call, not before.
  RemapId28 = false;
  StockKey = CenterKey = SheetKindKey = BatchKey = MatKey = RefLineKey = 0;
}

void TBaseInvDescMngr::LoadValue(int id) {
  if (mode_ == TInvDescMode::Sheet)
    LoadSheetValue(id);
  else
    LoadLineValue(id);
}

// Ids 7 to 9 have no query here and stay empty unless they are assigned.
void TBaseInvDescMngr::LoadSheetValue(int id) {
  if (id == 1 || id == 2)
    LoadRow(kStockSQL, StockKey, {1, 2});
  else if (id == 3 || id == 4)
    LoadRow(kCenterSQL, CenterKey, {3, 4});
  else if (id == 5 || id == 6)
    LoadRow(QStringLiteral("iak_Code, iak_Name from _InvArtKinds where iak_Key = ?"), SheetKindKey, {5, 6});
}

// Ids outside these ranges, such as 1, 13 to 15 and 30, have no query and must be assigned with
// SetValue.
void TBaseInvDescMngr::LoadLineValue(int id) {
  if (id == 2 || id == 3)
    LoadRow(kStockSQL, StockKey, {2, 3});
  else if (id == 4 || id == 5)
    LoadRow(kCenterSQL, CenterKey, {4, 5});
  else if (id == 6 || id == 7)
    LoadRow(QStringLiteral("ib_Code, ib_Name from _InvBatches where ib_Key = ?"), BatchKey, {6, 7});
  else if ((id >= 8 && id <= 12) || id == 29)
    LoadRow(
        QStringLiteral("mat_Code, mat_Name, mat_PartNum, mat_Desc, ut_Name, mat_BarCode from _Mats inner join _Units "
                       "on mat_Unit = ut_Num where mat_Key = ?"),
        MatKey, {8, 9, 10, 11, 12, 29});
  else if (id >= 16 && id <= 26)
    loadRefLine();
}

// The reference line; its unit price (25) is the line's value over its
// amount, worked out here where the amounts are exact.
void TBaseInvDescMngr::loadRefLine() {
  if (!LoadRow(QStringLiteral("itr_TransKind, iart_Series, iart_Num, art_Date, art_Num, art_NumInDept, itr_ArtKey, "
                              "itr_Amount, itr_Price, tr_Desc from _InvTranses inner join _Arts on itr_ArtKey = "
                              "art_Key inner join _InvArts on itr_ArtKey = iart_ArtKey inner join _Transes on "
                              "itr_TransKey = tr_Key where itr_Key = ?"),
               RefLineKey, {16, 17, 18, 19, 20, 21, 22, 23, 24, 26}))
    return;
  // Signs are dropped from both, and a null counts as zero.
  const Currency amount = DescValueCurrency(FindValue(23)->Value()).abs(),
                 price = DescValueCurrency(FindValue(24)->Value()).abs();
  // A value of 300 over an amount of -4 gives 75; a zero amount gives a unit price of zero instead
  // of a division.
  FindValue(25)->SetValue(QVariant::fromValue(amount.isZero() ? Currency() : price / amount));
}

QString TBaseInvDescMngr::FormatValue(TBaseDescValue* value) {
  const QVariant& v = value->Value();
  // Comes before the formats, so that a missing number or date gives an empty text, not a 0, a
  // <<0>> or a date made from zero.
  if (DescValueIsEmpty(v))
    return QString();
  const int id = value->Id();
  if (mode_ == TInvDescMode::Sheet) {
    switch (id) {
      case 1:
      case 5:
      case 8: return QString::number(v.toInt());
      case 7: return numberOrZeroMark(v);
      case 9: return DescSolarDateText(v);
      default: return v.toString();
    }
  }
  switch (id) {
    case 1:
    case 16: return InvArtKindName(v.toInt(), true);
    case 2:
    case 6:
    case 17:
    case 18:
    case 20:
    case 21:
    case 31: return QString::number(v.toInt());
    case 13:
    case 23: return FormatAmount(DescValueCurrency(v), false);
    // Prices and values are shown with the point moved two places, the amounts above without: a
    // stored 75 reads 7,500 here and 75 there.
    case 14:
    case 15:
    case 24:
    case 25: return FormatAmount(DescValueCurrency(v), true);
    case 19:
    case 32: return DescSolarDateText(v);
    case 22: return QString::number(ArtKeyToBaseNum(v.toInt()));
    case 30: return numberOrZeroMark(v);
    default: return v.toString();
  }
}

// Kind 3 gives the mask 8, which matches a rule whose kinds are 8 or 12. Kinds stop at 62 because
// bit 63 is the sign of the 64-bit number.
bool TBaseInvDescMngr::FindTransDescRule(int transKind, QString& desc) {
  // The kind's bit goes in as a number rather than a power computed in SQL.
  if (transKind < 0 || transKind > 62)
    return false;
  OpenQuery(QStringLiteral("itdr_TransDesc from _InvTransDescRules where (itdr_TransKinds & ?) <> 0 "
                           "order by itdr_Code limit 1"),
            {QVariant(qlonglong(1) << transKind)});
  TClientDataSet* q = GetQuery();
  q->First();
  // Only the first matching rule by code counts: if its text is null the result is false, later
  // rules are not tried, and desc stays as it was.
  const bool found = !q->IsEmpty() && !q->Fields()[0]->IsNull();
  if (found)
    desc = q->Fields()[0]->AsString();
  q->Close();
  return found;
}
