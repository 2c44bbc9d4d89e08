/*
 * Turns the client's numeric codes into Persian display text and back-end fragments: names of
 * document states, stock movements and reports, column names and captions, fiscal year dates, SQL
 * joins and conditions, and checks on user input. Most functions are pure and stand alone; names
 * come from lists in which the position is the code, so reordering a list changes what stored
 * codes mean. The SQL helpers return pieces for a caller to assemble, with an empty condition
 * meaning no restriction. The one piece of changing shared state is the definition number table,
 * which InitAccDDIds must fill before AccDDId can return a real number.
 */
#include "client/AccHU.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

#include <QFile>
#include <QStringList>
#include <algorithm>

namespace {

// The bounds check lets callers pass a code straight from data: a negative or too large one gives
// an empty string, which some callers then replace with a fallback text.
QString pick(const QStringList& names, int code) {
  return code >= 0 && code < names.size() ? names[code] : QString();
}

// Indexed by base kinds 0 to 11: the first six bring stock in, the last six take it out. The
// return kinds 12 to 35 reuse these names, so the list must keep exactly twelve entries.
const QStringList kInvKindNames = {
    QStringLiteral("خريد داخلي"),         QStringLiteral("خريد خارجي"),
    QStringLiteral("دريافت از توليد"),    QStringLiteral("دريافت از پيمانكار"),
    QStringLiteral("دريافت اماني"),       QStringLiteral("ورود متفرقه"),
    QStringLiteral("فروش"),               QStringLiteral("مصرف"),
    QStringLiteral("تحويل به توليد"),     QStringLiteral("تحويل به پيمانكار"),
    QStringLiteral("تحويل اماني"),        QStringLiteral("خروج متفرقه")};

// Sixteen names for kinds 36 to 51, stored from index 0, so kind 44 is entry 8. These kinds have
// no return counterparts.
const QStringList kInvKindNames36 = {
    QStringLiteral("موجودي انتهاي دوره"),
    QStringLiteral("موجودي ابتداي دوره"),
    QStringLiteral("كسري انبارگرداني"),
    QStringLiteral("مازاد انبارگرداني"),
    QStringLiteral("اصلاح بهاي وارده"),
    QStringLiteral("اصلاح بهاي موجودي ابتداي دوره"),
    QStringLiteral("تبديل بهاي برآوردي به واقعي"),
    QStringLiteral("تاثير اصلاح بها بر ساير رخدادها"),
    QStringLiteral("نقل و انتقال بدون تغيير بها"),
    QStringLiteral("نقل و انتقال با تغيير بها"),
    QStringLiteral("طرف نقل و انتقال بدون تغيير بها"),
    QStringLiteral("طرف نقل و انتقال با تغيير بها"),
    QStringLiteral("تاثير برگشت دوره جاري بر ساير رخدادها"),
    QStringLiteral("تعديل ورود"),
    QStringLiteral("تعديل خروج"),
    QStringLiteral("تاثير تعديل بر ساير رخدادها")};

}  // namespace

// Codes 0 to 3 are also the bit positions in the mask ArtStateCond takes, so a new state here
// would change what its "all" mask of 15 covers.
QString ArtStateName(int s) {
  return pick({QStringLiteral("پيش نويس"), QStringLiteral("عملياتي"), QStringLiteral("تاييد شده"),
               QStringLiteral("نهايي شده")},
              s);
}

QString ArtKindName(int k) {
  return pick({QStringLiteral("عادي"), QStringLiteral("افتتاحيه"), QStringLiteral("اختتاميه"),
               QStringLiteral("سود و زيان")},
              k);
}

QString BalanceReportKindName(int k) {
  return pick({QStringLiteral("تراز حسابهاي كل"), QStringLiteral("تراز حسابهاي عملياتي (سطح آخر)"),
               QStringLiteral("تراز حسابهاي يك سطح خاص"), QStringLiteral("گزارش دلخواه (آماري - تلفيقي)"),
               QStringLiteral("گزارش از يك مجموعه حساب"),
               QStringLiteral("گزارش سرجمع از يك مجموعه الگوي كد حساب"), QStringLiteral("درخت حسابها"),
               QStringLiteral("چاپ تراز طبقهبندي شده دوسطحي"), QStringLiteral("چاپ تراز طبقهبندي شده سه سطحي"),
               QStringLiteral("چاپ تراز طبقه بندي شده از دو سطح دلخواه"), QStringLiteral("سند خلاصه عمليات"),
               QStringLiteral("تراز حسابهاي هم گروه"),
               QStringLiteral("خلاصه حساب کل دريافتي، پرداختي و موجودي")},
              k);
}

// Shares its code numbers with BalanceReportKindName. The empty entries hold places so that later
// codes keep their positions; code 12 lies past the end of the list and comes out empty through
// the range check.
QString DetBalanceReportKindName(int k) {
  // Codes 0, 10 and 12 have no detail form; 4 and 5 end in a zero-width non-joiner.
  return pick({QString(), QStringLiteral("تراز تفصيليهاي عملياتي (سطح آخر)"),
               QStringLiteral("تراز تفصيليهاي يك سطح خاص"), QStringLiteral("گزارش دلخواه (آماري - تلفيقي)"),
               QStringLiteral("گزارش از يك مجموعه تفصيلي") + QChar(0x200C),
               QStringLiteral("گزارش سرجمع از يك مجموعه الگوي كد تفصيلي") + QChar(0x200C),
               QStringLiteral("درخت تفصيليها"), QStringLiteral("چاپ تراز طبقهبندي شده دوسطحي"),
               QStringLiteral("چاپ تراز طبقهبندي شده سه سطحي"),
               QStringLiteral("چاپ تراز طبقه بندي شده از دو سطح دلخواه"), QString(),
               QStringLiteral("تراز تفصيليهاي هم گروه")},
              k);
}

QString BalanceColumnsName(int c) { return pick({QStringLiteral("چهار ستوني"), QStringLiteral("هشت ستوني")}, c); }

QString DetClassName(int c) {
  QString s = pick({QStringLiteral("تفصيليهاي متفرقه"), QStringLiteral("اشخاص حقيقي"),
                    QStringLiteral("اشخاص حقوقي (شرکتها)"), QStringLiteral("مراکز هزينه"), QStringLiteral("پروژهها"),
                    QStringLiteral("قراردادها"), QStringLiteral("حساب جاريهاي بانکي"), QStringLiteral("کالاها")},
                   c);
  // An unknown class still shows a readable text rather than a blank.
  return s.isEmpty() ? QStringLiteral("کلاس ناشناخته") : s;
}

// Entry 0 is deliberately empty: code 0 and codes outside 1 to 10 both end in the "not performed"
// text below.
QString TransCheckKindName(int k) {
  QString s = pick({QString(), QStringLiteral("تطابق حساب با تفصيلي"),
                    QStringLiteral("وجود تفصيلي مورد نياز براي حساب"), QStringLiteral("پذيرش عمليات ارزي و نوع ارز"),
                    QStringLiteral("پذيرش مقدار يا تعداد و واحد مربوط"),
                    QStringLiteral("پذيرش عمليات بدهكار و بستانكار توسط حساب"),
                    QStringLiteral("پذيرش عمليات بدهكار و بستانكار توسط تفصيلي"), QStringLiteral("حسابهاي مسدود"),
                    QStringLiteral("تفصيليهاي مسدود"),
                    QStringLiteral("تفصيليهاي اجباري (مطابق الگوي عمليات حساب)"),
                    QStringLiteral("برچسبهاي اجباري (مطابق الگوي عمليات حساب)")},
                   k);
  return s.isEmpty() ? QStringLiteral("انجام نشود") : s;
}

QString SalesArtClassName(int c) {
  return pick({QStringLiteral("پيشفاكتور"), QStringLiteral("قرارداد"), QStringLiteral("فاكتور فروش"),
               QStringLiteral("صورت حساب برگشت از فروش"), QStringLiteral("برگه تعديل تخفيف و پورسانت")},
              c);
}

QString SalesPayKindName(bool credit) {
  return credit ? QStringLiteral("غيرنقدي (اعتباري)") : QStringLiteral("نقدي");
}

QString ServiceArtKindName(int k) {
  return pick({QStringLiteral("فروش خدمات"), QStringLiteral("ارائه خدمات جنبي (رايگان)"),
               QStringLiteral("برگشت فروش خدمات")},
              k);
}

// Kinds fall into four blocks: 0 to 11 base, 12 to 23 returns in the current period, 24 to 35
// returns from the previous period, 36 to 51 special. Anything else gives an empty string. Kind 27
// has (27 - 12) % 12 = 3, so it reads as the return of a receipt from a contractor, with the
// previous-period note if asked for.
QString InvArtKindName(int kind, bool withPeriod) {
  if (kind >= 0 && kind <= 11)
    return kInvKindNames[kind];
  if (kind >= 12 && kind <= 35) {
    QString s = QStringLiteral("برگشت ") + kInvKindNames[(kind - 12) % 12];
    // Without the period note, the two return blocks share their texts: kinds 15 and 27 read the
    // same.
    if (withPeriod)
      s += kind < 24 ? QStringLiteral(" (دوره جاري)") : QStringLiteral(" (دوره قبل)");
    return s;
  }
  if (kind >= 36 && kind <= 51)
    return kInvKindNames36[kind - 36];
  return QString();
}

// True for kinds that take stock out: base issues 6 to 11, returns of receipts (12 to 17 and 24 to
// 29), closing stock 36, stocktaking shortage 38, and the giving side of transfers 44 and 45.
// Returns of issues, such as 18, bring stock back and are false.
bool IsExtTransKind(int k) {
  return (k >= 6 && k <= 17) || (k >= 24 && k <= 29) || k == 36 || k == 38 || k == 44 || k == 45;
}

// Maps both return blocks to their base kind, so 15 and 27 both give 3. Base and special kinds
// come back unchanged.
int BaseTransKind(int k) { return (k >= 12 && k <= 35) ? (k - 12) % 12 : k; }
// The four mappings from here on shift by whole blocks of twelve: base 3 becomes 15 as a
// current-period return and 27 as a previous-period one. A kind outside the expected source block
// is returned as it is, so applying the same mapping twice does no further shift.
int CurRetTransKind(int k) { return (k >= 0 && k <= 11) ? k + 12 : k; }
int PrevRetTransKind(int k) { return (k >= 0 && k <= 11) ? k + 24 : k; }
int PrevToCurRetTransKind(int k) { return (k >= 24 && k <= 35) ? k - 12 : k; }
int CurToPrevRetTransKind(int k) { return (k >= 12 && k <= 23) ? k + 12 : k; }

// Packs kinds into a bit mask, bit k for kind k, and drops kinds out of range. The set {0, 36}
// gives 1 + 2^36 = 68719476737.
uint64_t InvKindSetToMask(const std::set<int>& kinds) {
  uint64_t m = 0;
  // The one is widened to 64 bits before shifting; a plain int shifted by kind 36 would be
  // undefined. MaxInvTransKind must therefore stay below 64.
  for (int k : kinds)
    if (k >= 0 && k <= MaxInvTransKind)
      m |= uint64_t(1) << k;
  return m;
}

// The 69 numbers from 642 to 710 are 23 groups of three report forms: operations, breakdown,
// summary. For 679 the offset is 37, so 37 / 3 = 12 picks the price rule group under deductions
// and additions, and 37 % 3 = 1 picks the breakdown form.
QString SalesTransRepTitle(int dd) {
  if (dd < 642 || dd > 710)
    return QString();
  struct Group {
    const char16_t* subject;
    const char16_t* qualifier;
  };
  // The order follows the report numbers. Adding or removing a group shifts the titles after it
  // and must go with the 642 to 710 bounds above, or the index can run off the table.
  static const Group groups[] = {
      {u"كالا يا خدمت", u"سطرهاي اصلي و جنبي"},    {u"مشتري", u"سطرهاي اصلي و جنبي"},
      {u"نماينده فروش", u"سطرهاي اصلي و جنبي"},   {u"بازارياب", u"سطرهاي اصلي و جنبي"},
      {u"طرف بدهكار", u"سطرهاي اصلي و جنبي"},     {u"انجام دهنده خدمات", u"سطرهاي اصلي و جنبي"},
      {u"مركز فروش", u"سطرهاي اصلي و جنبي"},      {u"محل جغرافيايي", u"سطرهاي اصلي و جنبي"},
      {u"مشتري", u"كسور و اضافات"},               {u"نماينده فروش", u"كسور و اضافات"},
      {u"بازارياب", u"كسور و اضافات"},            {u"طرف بدهكار", u"كسور و اضافات"},
      {u"قانون مكمل بها", u"كسور و اضافات"},      {u"مركز فروش", u"كسور و اضافات"},
      {u"محل جغرافيايي", u"كسور و اضافات"},       {u"مشتري", u"پورسانتها"},
      {u"نماينده فروش", u"پورسانتها"},            {u"بازارياب", u"پورسانتها"},
      {u"طرف بدهكار", u"پورسانتها"},              {u"دريافت كننده پورسانت", u"پورسانتها"},
      {u"قانون مكمل بها", u"پورسانتها"},          {u"مركز فروش", u"پورسانتها"},
      {u"محل جغرافيايي", u"پورسانتها"}};
  const Group& g = groups[(dd - 642) / 3];
  const QString subject = QString::fromUtf16(g.subject);
  // Titles about a price rule leave out the word for sales, hence the second prefix set.
  const bool rule = subject == QStringLiteral("قانون مكمل بها");
  static const char16_t* salesPrefixes[] = {u"عمليات فروش يك", u"تفكيك عمليات فروش يك", u"خلاصه عمليات فروش يك"};
  static const char16_t* rulePrefixes[] = {u"عمليات يك", u"تفكيك عمليات يك", u"خلاصه عمليات يك"};
  const int which = (dd - 642) % 3;
  return QStringLiteral("%1 %2 (%3)")
      .arg(QString::fromUtf16(rule ? rulePrefixes[which] : salesPrefixes[which]), subject,
           QString::fromUtf16(g.qualifier));
}

// Titles for report numbers 713 to 741 and 779; other numbers give an empty string.
QString SalesBalRepTitle(int dd) {
  static const char16_t* lines[] = {u"سطرهاي اصلي و جنبي", u"كسور و اضافات", u"پورسانتها",
                                    u"جمع مبالغ برگههاي فروش"};
  QString subject, qualifier;
  // Tries one run of consecutive numbers beginning at first. On a hit it fills subject and
  // qualifier and returns true; on a miss it leaves both alone, so the next run can be tried.
  auto take = [&](int first, std::initializer_list<const char16_t*> subjects, int q) {
    int i = dd - first;
    if (i < 0 || i >= int(subjects.size()))
      return false;
    subject = QString::fromUtf16(subjects.begin()[i]);
    qualifier = QString::fromUtf16(lines[q]);
    return true;
  };
  bool ok = false;
  if (dd == 713) {
    subject = QStringLiteral("كالاها و خدمات");
    qualifier = QString::fromUtf16(lines[0]);
    ok = true;
  } else if (dd == 779) {
    subject = QStringLiteral("كالاها و خدمات يك مجموعه");
    qualifier = QString::fromUtf16(lines[0]);
    ok = true;
  } else {
    // The runs cover 714 to 720, 721 to 727, 728 to 735 and 736 to 741 without overlap, so their
    // order does not affect the result. Lengthening a list makes it claim the first number of the
    // next run.
    ok = take(714, {u"مشتريان", u"نمايندگان فروش", u"بازاريابها", u"طرفهاي بدهكار", u"انجام دهندگان خدمات",
                    u"مراكز فروش", u"محلهاي جغرافيايي"},
              0) ||
         take(721, {u"مشتريان", u"نمايندگان فروش", u"بازاريابها", u"طرفهاي بدهكار", u"قوانين مكمل بها",
                    u"مراكز فروش", u"محلهاي جغرافيايي"},
              1) ||
         take(728, {u"مشتريان", u"نمايندگان فروش", u"بازاريابها", u"طرفهاي بدهكار", u"دريافت كنندگان پورسانت",
                    u"قوانين مكمل بها", u"مراكز فروش", u"محلهاي جغرافيايي"},
              2) ||
         take(736, {u"مشتريان", u"نمايندگان فروش", u"بازاريابها", u"طرفهاي بدهكار", u"مراكز فروش",
                    u"محلهاي جغرافيايي"},
              3);
  }
  if (!ok)
    return QString();
  // 725 and 733 are the price rule entries (721 + 4 and 728 + 5), which again go without the word
  // for sales.
  const QString prefix = (dd == 725 || dd == 733) ? QStringLiteral("گردش") : QStringLiteral("گردش فروش");
  return prefix + QLatin1Char(' ') + QStringLiteral("%1 (%2)").arg(subject, qualifier);
}

// Accepts the braced form alone: 38 characters, hex digits in groups of 8-4-4-4-12, either letter
// case.
bool IsGuidString(const QString& t) {
  // The length is tested first so that the index 37 is valid.
  if (t.size() != 38 || t[0] != QLatin1Char('{') || t[37] != QLatin1Char('}'))
    return false;
  for (int i = 1; i < 37; ++i) {
    const QChar c = t[i];
    if (i == 9 || i == 14 || i == 19 || i == 24) {
      if (c != QLatin1Char('-'))
        return false;
    } else if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ||
                 (c >= QLatin1Char('a') && c <= QLatin1Char('f')))) {
      return false;
    }
  }
  return true;
}

// Reads the single character after the first "Det", so "tr_Det3Num" gives 3. The match is
// case-sensitive, and a name without "Det", or ending in it, hands StrToInt an empty string.
int DetNumOfFieldName(const QString& fieldName) {
  const int p = fieldName.indexOf(QLatin1String("Det"));
  const QString digit = p >= 0 ? fieldName.mid(p + 3, 1) : QString();
  const int n = StrToInt(digit);
  if (n < 1 || n > 5)
    throw Exception(QStringLiteral("Invalid Det Num"));
  return n;
}

// The file is a run of fixed-size records with the header as the first. On failure the caller
// still gets a full-size header of zero bytes and a count of 0.
bool ReadEARFileHeader(const QString& fileName, QByteArray& header, int& count) {
  count = 0;
  header = QByteArray(EARRecordSize, '\0');
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly))
    return false;
  const qint64 size = f.size();
  // An empty file, or one cut off inside a record, is refused as a whole.
  if (size < EARRecordSize || size % EARRecordSize != 0)
    return false;
  // Read into a separate buffer so that a short read leaves the zeroed header untouched.
  QByteArray buf = f.read(EARRecordSize);
  if (buf.size() != EARRecordSize)
    return false;
  header = buf;
  // The header record is not counted: a file of four records gives 3, a file with just the header
  // gives 0.
  count = int(size / EARRecordSize - 1);
  return true;
}

namespace {

// Prefix numbers p start at 1, so entry p - 1 belongs to p. kWGroupCodes runs parallel to this
// table. No prefix is the beginning of another, which lets ParseWFieldColName take the first
// match.
const char* const kWPrefixes[] = {"fi_FI", "fi_WR", "mi_MA", "mi_DM", "mi_OM", "mi_RM", "wtr_TR", "bpi_MA", "bpwri_MA", "var_VAR"};
// Prefixes 4, 6 and 10 have no group code; WFieldLookupJoin has to resolve the alias clashes this
// causes.
const char* const kWGroupCodes[] = {"FI", "WR", "MA", "", "OM", "", "TR", "BP", "BW", ""};
// Indexed directly by s, in step with kWCaptions; entry 0 is the bare column without a suffix.
const char* const kWSuffixes[] = {"",        "Code",    "Name_",    "NameLU",  "CodeName", "OName_",  "Abbrev",
                                  "AccCode", "AccName", "AccOName", "DetCode", "DetName",  "DetOName"};
const char16_t* const kWCaptions[] = {u"%1",
                                      u"کد %1",
                                      u"نام %1",
                                      u"نام %1 (قابل انتخاب)",
                                      u"کد و نام %1",
                                      u"نام ديگر (لاتين) %1",
                                      u"علامت اختصاري %1",
                                      u"کد حساب %1",
                                      u"نام حساب %1",
                                      u"نام ديگر (لاتين) حساب %1",
                                      u"کد تفصيلي %1",
                                      u"نام تفصيلي %1",
                                      u"نام ديگر (لاتين) تفصيلي %1"};

}  // namespace

// Joins prefix, number and suffix: p = 2, n = 12, s = 7 gives "fi_WR12AccCode". A p or s out of
// range adds nothing to the name and raises no error.
QString WFieldColName(int p, int n, int s) {
  const QString prefix = (p >= 1 && p <= 10) ? QLatin1String(kWPrefixes[p - 1]) : QString();
  const QString suffix = (s >= 0 && s <= 12) ? QLatin1String(kWSuffixes[s]) : QString();
  return prefix + QString::number(n) + suffix;
}

// Reverses WFieldColName. For "fi_WR12AccCode" the prefix is 2, both "Code" and "AccCode" fit the
// end, the longer one gives suffix 7, and "12" remains as the number. A name with an unknown
// prefix leaves p, n and s at 0.
void ParseWFieldColName(const QString& name, int& p, int& n, int& s) {
  p = n = s = 0;
  int prefix = 0;
  for (int i = 1; i <= 10 && !prefix; ++i)
    if (name.startsWith(QLatin1String(kWPrefixes[i - 1])))
      prefix = i;
  if (!prefix)
    return;
  QString rest = name.mid(int(strlen(kWPrefixes[prefix - 1])));
  // The longest matching suffix wins, so "AccCode" is not cut at "Code" and
  // "OName_" not at "Name_".
  int suffix = 0;
  for (int i = 1; i <= 12; ++i) {
    const QLatin1String sfx(kWSuffixes[i]);
    if (rest.endsWith(sfx) && (!suffix || sfx.size() > qsizetype(strlen(kWSuffixes[suffix]))))
      suffix = i;
  }
  if (suffix)
    rest.chop(qsizetype(strlen(kWSuffixes[suffix])));
  // Converted before the outputs are set, so if the conversion throws, the caller sees three zeros
  // and not a half-parsed name.
  const int num = StrToInt(rest);
  p = prefix;
  n = num;
  s = suffix;
}

// Suffix 0 and unknown suffixes return the caption unchanged.
QString WFieldColCaption(int s, const QString& caption) {
  if (s >= 1 && s <= 12)
    return QString::fromUtf16(kWCaptions[s]).arg(caption);
  return caption;
}

// Prefix 10 is left out of the range without loss, as its table entry is empty too.
QString WFieldGroupCode(int p) {
  return (p >= 1 && p <= 9) ? QLatin1String(kWGroupCodes[p - 1]) : QString();
}

// Gives the SQL expression for a coded column's code and adds the join it needs to joins. Kinds 6,
// 7 and 8 are the determinant, currency and unit kinds of WFieldValueKindName; for others code is
// empty and joins is untouched. With n = 3, p = 1, kind 7, code becomes "CUFI3.cu_Code" and the
// join links CUFI3.cu_Num to fi_FI3. Pass the same joins string for all columns of one query,
// since clashes are found by searching it.
void WFieldLookupJoin(int n, int p, int kind, QString& code, QString& joins) {
  code.clear();
  const char* aliasPrefix;
  const char* table;
  const char* codeCol;
  const char* keyCol;
  switch (kind) {
    case 6:
      aliasPrefix = "EN", table = "_WEnums", codeCol = ".en_Code", keyCol = ".en_Key";
      break;
    case 7:
      aliasPrefix = "CU", table = "_CurrUnits", codeCol = ".cu_Code", keyCol = ".cu_Num";
      break;
    case 8:
      aliasPrefix = "UT", table = "_Units", codeCol = ".ut_Code", keyCol = ".ut_Num";
      break;
    default:
      return;
  }
  const QString column = WFieldColName(p, n, 0);
  QString alias = QLatin1String(aliasPrefix) + WFieldGroupCode(p) + QString::number(n);
  auto joinText = [&](const QString& a) {
    return QStringLiteral(" left outer join %1 %2 on %2%3 = %4").arg(QLatin1String(table), a, QLatin1String(keyCol), column);
  };
  // Prefixes without a group code would give two columns of one query the
  // same alias: the same join is reused, a different column gets its own alias.
  if (joins.contains(joinText(alias))) {
    code = alias + QLatin1String(codeCol);
    return;
  }
  // The space before and " on " after make the whole alias match, so CU2 is not found inside CU22.
  // With mi_DM2 joined as CU2, mi_RM2 becomes CU2_6.
  if (joins.contains(QLatin1Char(' ') + alias + QStringLiteral(" on ")))
    alias += QLatin1Char('_') + QString::number(p);
  code = alias + QLatin1String(codeCol);
  joins += joinText(alias);
}

QString WFieldValueKindName(int k) {
  return pick({QStringLiteral("مبلغ (بر حسب واحد پول اصلي سيستم)"), QStringLiteral("مبلغ (بر حسب واحد پول دلخواه)"),
               QStringLiteral("مقدار (بر حسب واحد دلخواه)"), QStringLiteral("مبلغ آزاد (بدون واحد - تا 2 رقم اعشار)"),
               QStringLiteral("عدد اعشاري"), QStringLiteral("عدد صحيح"), QStringLiteral("معين کننده"),
               QStringLiteral("واحد پول (ارز)"), QStringLiteral("واحد مقدار"), QStringLiteral("حرفي"),
               QStringLiteral("تاريخ"), QStringLiteral("زمان"), QStringLiteral("تاريخ و زمان"), QStringLiteral("مدت")},
              k);
}

QString WFixFieldKindName(int k) {
  return pick({QStringLiteral("مشخصات"), QStringLiteral("حکم"), QStringLiteral("تجمعي")}, k);
}

QString WMainFieldKindName(int k) {
  return pick({QStringLiteral("ساير"), QStringLiteral("مزايا"), QStringLiteral("کسور")}, k);
}

QString WMainFieldRefKindName(int k) {
  return pick({QStringLiteral("فاقد ارجاع"), QStringLiteral("ارجاع از مشخصات پايه پرسنلي"),
               QStringLiteral("ارجاع از اطلاعات متغير ماهانه")},
              k);
}

namespace {

// The position is the slot that callers pass to AccDDId. The numbers are not in ascending order,
// so sorting them would hand callers the wrong definitions.
const int kAccDDIdNumbers[AccDDIdCount] = {
    121, 122, 104, 105, 106, 124, 125, 126, 931, 127, 150, 152, 154, 190, 201, 202, 203, 204, 221, 222, 229,
    230, 231, 232, 240, 241, 242, 243, 244, 245, 246, 247, 236, 252, 233, 239, 253, 254, 300, 301, 306, 307,
    308, 309, 371, 372, 373, 374, 627, 628, 629, 630, 788, 789, 790, 791, 318, 319, 340, 341, 342, 343, 344,
    353, 354, 355, 358, 359, 360, 361, 362, 363, 364, 365, 366, 367, 368, 369, 370, 383, 384, 385, 436, 437,
    438, 421, 422, 423, 537, 565, 569, 604, 610, 614, 616, 619, 605, 611, 615, 617, 620, 606, 618, 621, 849,
    851, 852, 920, 924, 854, 860, 910, 911, 915, 916, 917, 918, 927, 928, 929, 930, 936, 942, 912, 913};

// The macros expand to 5 x 25 = 125 entries of -1, marking numbers not yet set. If AccDDIdCount
// grows, extend them as well: C++ fills the remaining entries with 0, not -1.
int gAccDDIds[AccDDIdCount] = {
#define M1 -1, -1, -1, -1, -1
#define M5 M1, M1, M1, M1, M1
    M5, M5, M5, M5, M5
#undef M5
#undef M1
};

}  // namespace

// Run by start-up before anything reads the numbers; running it again writes the same values.
void InitAccDDIds() {
  for (int i = 0; i < AccDDIdCount; ++i)
    gAccDDIds[i] = kAccDDIdNumbers[i];
}

// Before InitAccDDIds has run, a valid slot yields -1 without an error; an invalid slot throws.
int AccDDId(int slot) {
  if (slot < 0 || slot >= AccDDIdCount)
    throw ERangeError(QStringLiteral("Sys Error: AccDDId - slot %1 out of range").arg(slot));
  return gAccDDIds[slot];
}

#include "core/SolarDate.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/db/DbDialect.h"

// A year beginning on the first day of the first month is titled by its number alone; another
// start spans two years and adds the last two digits of the next. A Gregorian start of 1 July 2023
// gives "2023-24".
QString FiscalYearTitle(bool solar, TDateTime start) {
  int y, m, d;
  if (solar)
    DecodeSolarDate(DateTimeToSolar(start), y, m, d);
  else
    DecodeDate(start, y, m, d);
  QString title = QString::number(y);
  // Padding to four digits before cutting keeps the leading zero: 1999 is followed by "-00".
  if (m != 1 || d != 1)
    title += QLatin1Char('-') + QStringLiteral("%1").arg(y + 1, 4, 10, QLatin1Char('0')).mid(2, 2);
  // A left-to-right mark, so that "2023-24" keeps its order inside right-to-left text.
  if (!solar)
    title.prepend(QChar(0x200E));
  return title;
}

TDateTime NextFiscalYearStart(bool solar, TDateTime start) {
  if (solar)
    return SolarToDateTime(IncSolarYear(1, DateTimeToSolar(start)));
  int y, m, d;
  DecodeDate(start, y, m, d);
  // 29 February has no counterpart in the following common year: a start on 29 February 2024 moves
  // to 28 February 2025.
  const int day = std::min(d, DaysInAMonth(y + 1, m));
  // In a negative TDateTime the fraction still counts forward from midnight by its size (-2.25 is
  // 06:00 on day -2), so the time is subtracted there.
  return EncodeDate(y + 1, m, day) + (start >= 0 ? TimeOf(start) : -TimeOf(start));
}

// Walks forward from booksStart one year at a time and returns the last start not after date. With
// books from 1 July 2021, 10 March 2023 gives 1 July 2022. A date before booksStart returns
// booksStart itself.
TDateTime FiscalYearStartOf(bool solar, TDateTime booksStart, TDateTime date) {
  const TDateTime day = DateOf(date);
  TDateTime s = booksStart;
  // Comparing next - 1 with the whole day makes a date on the starting day belong to the new year,
  // even when the start carries a time of day.
  for (TDateTime next = NextFiscalYearStart(solar, s); next - 1 < day; next = NextFiscalYearStart(solar, s))
    s = next;
  return s;
}

// Both ends are inclusive.
QString ArtDateRangeCond(const DbDialect& dialect, TDateTime from, TDateTime to) {
  return QStringLiteral("(art_Date >= %1) and (art_Date <= %2)")
      .arg(dialect.dateTimeLiteral(from), dialect.dateTimeLiteral(to));
}

// The mask 15 has the bits of all four kinds set, so no condition is needed; AppendAndCond skips
// the empty string.
QString ArtKindCond(const DbDialect& dialect, int mask) {
  if (mask == 15)
    return QString();
  return dialect.bitTest(QStringLiteral("art_Kind"), QString::number(mask)) + QStringLiteral(" <> 0");
}

QString ArtStateCond(const DbDialect& dialect, int mask) {
  if (mask == 15)
    return QString();
  // 14 is 2 + 4 + 8, states 1 to 3, which a plain comparison with 0 expresses without a bit test.
  if (mask == 14)
    return QStringLiteral("art_State <> %1").arg(0);
  return dialect.bitTest(QStringLiteral("art_State"), QString::number(mask)) + QStringLiteral(" <> 0");
}

// Adds cond in its own parentheses, so an OR inside it cannot regroup with its neighbours. Text
// already in where is not wrapped: a caller starting with its own OR must parenthesise it.
void AppendAndCond(QString& where, const QString& cond) {
  if (cond.isEmpty())
    return;
  if (!where.isEmpty())
    where += QStringLiteral(" AND ");
  where += QLatin1Char('(') + cond + QLatin1Char(')');
}

// Returns the message for the first problem found, or an empty string if the codes can stand
// together. A code overlaps another when it equals it or begins with it. The list is taken by
// value, so sorting leaves the caller's order alone.
QString AutoArtSetFault(QStringList codes, const QString& setName, bool details, const char* purpose) {
  if (codes.isEmpty())
    return FormatV(QString::fromUtf8(SAutoArtSetEmpty), setName);
  // In the program's order whatever the database's collation: a code comes
  // straight before its sub-codes.
  std::sort(codes.begin(), codes.end());
  // Checking neighbours is enough: in sorted order, whatever lies between a code and one of its
  // sub-codes also begins with that code. The codes 12, 3, 1205 sort to 12, 1205, 3, and 1205 is
  // caught beside 12.
  for (qsizetype i = 1; i < codes.size(); ++i) {
    if (!codes[i].startsWith(codes[i - 1]))
      continue;
    const QString which = codes[i] == codes[i - 1] ? FormatV(QString::fromUtf8(SAutoArtSetSameCode), codes[i])
                                                   : FormatV(QString::fromUtf8(SAutoArtSetParentCode), codes[i - 1], codes[i]);
    return FormatV(QString::fromUtf8(SAutoArtSetOverlap), setName, QString::fromUtf8(details ? SAutoArtSetDets : SAutoArtSetAccs),
                   QString::fromUtf8(purpose), which);
  }
  return QString();
}

// Bits 7 to 14 of flags choose the joins, and other bits are ignored. Flags 4224 (bits 12 and 7)
// gives the inserter's join, then the department's, since output follows bit order. The trailing
// space in each fragment keeps the pieces apart, and the aliases let _Users be joined several
// times.
QString ArtJoinsSQL(int flags) {
  static const char* const joins[] = {
      "left outer join _Users ui on art_InserterNum = ui.u_Num ",
      "left outer join _Users uv on art_VerifierNum = uv.u_Num ",
      "left outer join _Users up on art_PosterNum = up.u_Num ",
      "left outer join _Users um on art_ModifierNum = um.u_Num ",
      "left outer join _Users uc on art_CheckerNum = uc.u_Num ",
      "inner join _Depts on art_Dept = dpt_Num ",
      "left outer join _CurrUnits on tr_Curr = cu_Num ",
      "left outer join _Units on tr_Unit = ut_Num ",
  };
  QString sql;
  for (int bit = 7; bit <= 14; ++bit)
    if (flags & (1 << bit))
      sql += QLatin1String(joins[bit - 7]);
  return sql;
}

// Throws on the first range whose start code exceeds its end code; equal codes pass. A null data
// set or a field that is not there counts as an open end, so that range is not checked.
void CheckSalesCodeRanges(TDataSet* params, const QString& prefix) {
  auto text = [&](const char* name) {
    TField* f = params ? params->FindField(prefix + QLatin1String(name)) : nullptr;
    return f ? f->AsString() : QString();
  };
  auto integer = [&](const char* name) {
    TField* f = params ? params->FindField(prefix + QLatin1String(name)) : nullptr;
    return f && !f->IsNull() ? f->AsInteger() : 0;
  };
  auto fail = [](const char* what) {
    throw Exception(QStringLiteral("در تعيين \"%1\"، كد شروع محدوده بايد كوچكتر يا مساوي كد خاتمه باشد.")
                        .arg(QString::fromUtf8(what)));
  };
  const struct {
    const char* st;
    const char* end;
    const char* caption;
  } texts[] = {{"MatStCode", "MatEndCode", "محدوده كد كالا"}, {"CustStCode", "CustEndCode", "محدوده كد مشتري"}};
  for (const auto& r : texts) {
    // Being text, codes compare character by character: a start of "9" with an end of "10" is
    // refused.
    const QString a = text(r.st), b = text(r.end);
    // Ordinal comparison of code units, as codes are compared in the database.
    if (!a.isEmpty() && !b.isEmpty() && QString::compare(a, b, Qt::CaseSensitive) > 0)
      fail(r.caption);
  }
  const struct {
    const char* st;
    const char* end;
    const char* caption;
  } ints[] = {{"SalesCenterStCode", "SalesCenterEndCode", "محدوده كد مركز فروش"},
              {"ComboMatStCode", "ComboMatEndCode", "محدوده كد كالاي مركب"}};
  for (const auto& r : ints) {
    const int a = integer(r.st), b = integer(r.end);
    // Here 0 stands for a code not given, which leaves that side of the range open.
    if (a != 0 && b != 0 && b < a)
      fail(r.caption);
  }
}
