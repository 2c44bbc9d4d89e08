// One pass over the source: a token reader over the lines, a statement
// reader that writes each instruction as soon as its operands are known, an
// operator-precedence reader for the right side of assignments, and the
// jump addresses filled at the end.
#include "payroll/language/WCompiler.h"

#include "payroll/language/WCPUEnv.h"
#include "payroll/language/WCode.h"
#include "payroll/language/WConsts.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WFieldMngr.h"
#include "payroll/language/WFieldValues.h"
#include "platform/data/DataSet.h"

#include <QLocale>
#include <QtEndian>
#include <cmath>
#include <cstring>

using namespace WCode;

namespace {

// The position gives the number: entry n - 1 is the text of error n. The numbers are written out
// where the errors are raised, so a new text goes at the end. EWCompileError puts its argument in
// the place of %s.
const char* const kErrorTexts[] = {
    "1) شماره مقدار ثابت نادرست است - نمونه صحيح: TC12 - انتخاب: Ctrl+T",
    "2) مقدار ثابت با شماره %s تعريف نشده است - انتخاب: Ctrl+T",
    "3) شماره فيلد اطلاعات اصلي نادرست است - نمونه صحيح: MA23 - انتخاب: Ctrl+M",
    "4) فيلد اطلاعات اصلي با شماره %s تعريف نشده است - انتخاب: Ctrl+M",
    "5) شماره فيلد مشخصات پايه نادرست است - نمونه صحيح: FI12 - انتخاب: Ctrl+F",
    "6) فيلد مشخصات پايه با شماره %s تعريف نشده است - انتخاب: Ctrl+F",
    "7) شماره فيلد اطلاعات متغير نادرست است - نمونه صحيح: WR10 - انتخاب: Ctrl+W",
    "8) فيلد اطلاعات متغير با شماره %s تعريف نشده است - انتخاب: Ctrl+W",
    "9) شماره فيلد اطلاعات اصلي نادرست است - نمونه صحيح: OM23",
    "10) فيلد اطلاعات اصلي با شماره %s تعريف نشده است.",
    "11) شماره فيلد اطلاعات اصلي نادرست است - نمونه صحيح: DM23",
    "12) فيلد اطلاعات اصلي با شماره %s تعريف نشده است.",
    "13) شماره فيلد اطلاعات اصلي نادرست است - نمونه صحيح: NM23",
    "14) فيلد اطلاعات اصلي با شماره %s تعريف نشده است.",
    "15) كلمه then در دستور شرط درج نشده - نمونه صحيح: if MA56 > 5 then 10",
    "16) نماد مقايسه در دستور شرط درج نشده - نمونه صحيح: if MA56 > 5 then 10",
    "17) يكي از متغيرهاي \"قابل نوشتن\" در اينجا مورد نياز ميباشد.",
    "18) پارامتر انواع دستور Round بايد يك متغير \"قابل نوشتن\" باشد.",
    "19) پارامتر دستور Trunc بايد يك متغير \"قابل نوشتن\" باشد.",
    "20) علامت (=) درج نشده است.",
    "21) شماره سطر تكراري است.",
    "22) شماره سطر نادرست است.",
    "23) علامت \")\" درج نشده است.",
    "24) علامت \"(\" درج نشده است.",
    "25) سطر برنامه با شماره %s يافت نشد.",
    "26) شماره سطر درج نشده است.",
    "27) تعداد متغيرهايي كه جمع ميشوند درج نشده يا نادرست است.",
    "28) علامت \",\" درج نشده است.",
    "29) عبارت محاسباتي نادرست است.",
    "30) علامت \";\" درج نشده است.",
    "31) اين فيلد داراي ارجاع است و قابل تغيير نميباشد.",
    "32) يكي از متغيرهاي برنامه بايد در اين محل درج شود.",
    "33) علامت \"]\" درج نشده است.",
    "34) علامت \"[\" درج نشده است.",
    "35) اين عدد بايد در محدوده 1 و 255 باشد.",
    "36) اين عدد بايد در محدوده 1 و يک ميليارد باشد.",
    "37) استفاده از فيلدهاي \"حرفي\" مجاز نيست.",
    "38) طول اين سطر بيش از حد مجاز (255 حرف) ميباشد.",
    "39) برنامه خالي است. هيچ دستوري در آن درج نشده است.",
    "40) تعداد سطرهاي اين پرونده بيش از حد مجاز (10000 سطر) ميباشد.",
    "41) حافظه كامپيوتر براي تفسير اين پرونده گنجايش ندارد.",
    "42) كد حاصل از تفسير اين پرونده بيش از گنجايش سيستم است (برنامه بزرگ است).",
    "43) پارامتر دستور MDays بايد يك متغير \"قابل نوشتن\" باشد.",
    "44) پارامتر دستور XCount بايد يك متغير \"قابل نوشتن\" باشد.",
    "45) پارامتر دستور YCount بايد يك متغير \"قابل نوشتن\" باشد.",
    "46) شماره فيلد رخداد نادرست است - نمونه صحيح: TR23 - انتخاب: Ctrl+R",
    "47) فيلد رخداد با شماره %s تعريف نشده است - انتخاب: Ctrl+R",
    "48) پارامتر اين دستور بايد يکي از فيلدهاي رخدادها باشد - نمونه صحيح: TR23",
    "49) کد نوع رخداد نادرست است.",
    "50) نوع رخداد با کد %s تعريف نشده است.",
    "51) استفاده از فيلدهاي OM در پردازههاي اضافي مجاز نميباشد.",
    "52) مقدار فيلدهاي اصلي حقوق و تفاوت ناشي از معوقه در پردازههاي اضافي قابل تغيير نيست.",
    "53) مقدار فيلدهاي سيستم در برنامههاي نوشته شده براي اخذ گزارش يا تشکيل سند دستمزد قابل تغيير نيست.",
    "54) استفاده از اين نوع رخداد براي کاربر مجاز نيست.",
};

// Fits a 4-byte signed integer, so a number that passes this bound can be cast to int and written
// by emitInt() without loss.
constexpr qint64 kMaxNumber = 1000000000;

// Relations between the class on top of the pending elements (row) and the
// class of the next element (column): 0 a fault, 1 a new handle starts, 2 the
// handle goes on, 3 the handle on top is reduced.
constexpr unsigned char kRelation[14][14] = {
    {0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
    {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, {0, 0, 0, 0, 2, 0, 0, 1, 0, 0, 1, 1, 1, 0},
    {3, 0, 0, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 3}, {0, 0, 0, 0, 2, 0, 0, 1, 0, 0, 1, 1, 1, 0},
    {0, 0, 0, 0, 2, 0, 0, 1, 0, 0, 1, 1, 1, 0}, {3, 0, 0, 0, 0, 3, 3, 0, 2, 2, 0, 0, 0, 3},
    {0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 1, 1, 1, 0}, {0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 1, 1, 1, 0},
    {3, 0, 0, 0, 0, 3, 3, 0, 3, 3, 0, 0, 0, 3}, {3, 0, 0, 0, 0, 3, 3, 0, 3, 3, 0, 0, 0, 3},
    {0, 2, 1, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0}, {3, 0, 0, 0, 0, 3, 3, 0, 3, 3, 0, 0, 0, 3},
};

// Element classes of an expression.
enum : int {
  // The values from 0 up are row and column indexes of kRelation, so they can't be renumbered
  // apart from the table. The two negative ones must be caught before the lookup, as expression()
  // does.
  clsEnd = 0,  // ";"
  clsExpr = 1,
  clsSum = 2,
  clsTerm = 4,
  clsPlus = 5,
  clsMinus = 6,
  clsFactor = 7,
  clsTimes = 8,
  clsDivide = 9,
  clsOperand = 10,
  clsNumber = 11,
  clsOpen = 12,
  clsClose = 13,
  clsNone = -1,
  clsSourceEnd = -2,
};

struct TCommandWord {
  const char* Word;
  int Opcode;
  int Extra;  // operands after the target; -1: no parentheses at all
  int TargetError;
};

// DATE with 3 extras reads a target and three operands: DATE(A0, 1, 2, 3) becomes the opcode, 3
// bytes for A0 and 9 for each literal, 31 in all. Extra must match the operands listed for the
// opcode, since nothing in the code marks where an instruction ends.
const TCommandWord kCommands[] = {
    {"NOP", OpNop, -1, 0},         {"ROUND", OpRound, 0, 18},   {"TRUNC", OpTrunc, 0, 19},
    {"REF", OpRef, -1, 0},         {"DATE", OpDate, 3, 17},     {"DATESUB", OpDateSub, 2, 17},
    {"DAY", OpDay, 1, 17},         {"MONTH", OpMonth, 1, 17},   {"YEAR", OpYear, 1, 17},
    {"XSUM", OpXSum, 3, 17},       {"YSUM", OpYSum, 3, 17},     {"CLEAR", OpClear, -1, 0},
    {"MDAYS", OpMDays, 0, 43},     {"XCOUNT", OpXCount, 3, 44}, {"YCOUNT", OpYCount, 3, 45},
    {"SAVETR", OpSaveTR, -1, 0},   {"FDATE", OpFDate, 3, 17},   {"FDAY", OpFDay, 1, 17},
    {"FMONTH", OpFMonth, 1, 17},   {"FYEAR", OpFYear, 1, 17},   {"LDATE", OpLDate, 3, 17},
    {"LDAY", OpLDay, 1, 17},       {"LMONTH", OpLMonth, 1, 17}, {"LYEAR", OpLYear, 1, 17},
    {"TIME", OpTime, 3, 17},       {"HOUR", OpHour, 1, 17},     {"DHOUR", OpDHour, 1, 17},
    {"MINUTE", OpMinute, 1, 17},   {"SECOND", OpSecond, 1, 17}, {"ROUNDTO", OpRoundTo, 1, 18},
    {"ROUNDMC", OpRoundMC, 0, 18},
};

const struct {
  const char* Word;
  int Opcode;
} kMultiWords[] = {
    {"XXSUM", OpXXSum},
    {"YYSUM", OpYYSum},
    {"TRINDATE", OpTRInDate},
    {"TRDATEAVG", OpTRDateAvg},
    {"TRSUM", OpTRSum},
    {"TRCOUNT", OpTRCount},
    {"TRAVG", OpTRAvg},
    {"TRMIN", OpTRMin},
    {"TRMAX", OpTRMax},
    {"TRFIRST", OpTRFirst},
    {"TRLAST", OpTRLast},
    {"TRINDATECR", OpTRInDateCR},
    {"TRDATEAVGCR", OpTRDateAvgCR},
    {"TRSUMCR", OpTRSumCR},
    {"TRCOUNTCR", OpTRCountCR},
    {"TRAVGCR", OpTRAvgCR},
    {"TRMINCR", OpTRMinCR},
    {"TRMAXCR", OpTRMaxCR},
    {"TRFIRSTCR", OpTRFirstCR},
    {"TRLASTCR", OpTRLastCR},
};

// readOperand() accepts these words and writableOperand() doesn't, so they can be read but not
// assigned. TRDATE isn't taken for a TR field because nextToken() reads the whole run of letters
// before it looks for a prefix.
const struct {
  const char* Word;
  int Type;
} kSystemWords[] = {
    {"MO", OpdMO},
    {"PN", OpdPN},
    {"CN", OpdCN},
    {"YE", OpdYE},
    {"RMO", OpdRMO},
    {"RYE", OpdRYE},
    {"LMO", OpdLMO},
    {"RLMO", OpdRLMO},
    {"LYE", OpdLYE},
    {"RLYE", OpdRLYE},
    {"RN", OpdRN},
    {"TRDATE", OpdTRDate},
    {"TRADDDATE", OpdTRAddDate},
    {"TRMODDATE", OpdTRModDate},
    {"TRCONFIRMED", OpdTRConfirmed},
    {"TRNUM", OpdTRNum},
    {"TRSERIES", OpdTRSeries},
    {"STDATE", OpdSTDate},
    {"ENDDATE", OpdEndDate},
    {"DEPT", OpdDept},
};

// The record fields a program names by two letters and the field number.
struct TFieldForm {
  const char* Prefix;
  int Type;
  // Section of the symbol table; fieldOperand() also uses it to pick the field manager and the
  // rules for writing.
  int Tag;
  // FormError is for a rest that isn't digits only, MissingError for a number without a
  // definition: MA2.5 gives 3, an undefined MA23 gives 4.
  int FormError;
  int MissingError;
};
const TFieldForm kFieldForms[] = {
    {"MA", OpdMA, wstMain, 3, 4},       {"FI", OpdFI, wstFix, 5, 6},        {"WR", OpdWR, wstWR, 7, 8},
    {"OM", OpdOM, wstMainOther, 9, 10}, {"DM", OpdDM, wstMainDiff, 11, 12}, {"NM", OpdNM, wstMainNM, 13, 14},
    {"TR", OpdTR, wstTrans, 46, 47},
};

const TFieldForm* fieldForm(const QString& prefix) {
  for (const TFieldForm& f : kFieldForms)
    if (prefix == QLatin1String(f.Prefix))
      return &f;
  return nullptr;
}

int systemWordType(const QString& word) {
  for (const auto& w : kSystemWords)
    if (word == QLatin1String(w.Word))
      return w.Type;
  return -1;
}

int wcArrayType(const QString& word) {
  static const char* const arrays[] = {"LA", "LB", "LC", "LD"};
  for (int i = 0; i < 4; ++i)
    if (word == QLatin1String(arrays[i]))
      return OpdLA + i;
  return -1;
}

bool isAsciiLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// An integer text: digits only (no sign, no "x", no separators).
bool isIntegerText(const QString& t) {
  if (t.isEmpty())
    return false;
  for (QChar c : t)
    if (!isDigit(c))
      return false;
  return true;
}

// The value of an integer text; any text too long for an int counts as
// above the largest number the language allows.
qint64 integerValue(const QString& t) {
  // Leading zeros are dropped, but the last digit stays so that 000 still reads as 0.
  // 0000000000012 gives 12, while a number of eleven significant digits gives 1000000001, which
  // the callers' bound checks refuse.
  int i = 0;
  while (i < t.size() - 1 && t[i] == u'0')
    ++i;
  const QString digits = t.mid(i);
  return digits.size() > 10 ? kMaxNumber + 1 : digits.toLongLong();
}

// Words that take the next character and the digits after it into their
// token (MA23, TC5, A0).
bool takesNumber(const QString& word) {
  static const char* const prefixes[] = {"TC", "MA", "FI", "WR", "OM", "DM", "NM", "TR"};
  if (word.size() == 1 && isAsciiLetter(word[0]))
    return true;
  for (const char* p : prefixes)
    if (word == QLatin1String(p))
      return true;
  return false;
}

TNumIdSpec tempSpec(int t) {
  TNumIdSpec s;
  s.Type = t;
  return s;
}

}  // namespace

// ---- errors ----

QString GetWCompileErrorText(int n) {
  // A number outside the table gives an empty text instead of reading past its ends.
  if (n < 1 || n > int(std::size(kErrorTexts)))
    return QString();
  return QString::fromUtf8(kErrorTexts[n - 1]);
}

EWCompileError::EWCompileError(int errNo, int line, int column, const QString& arg)
    : Exception(GetWCompileErrorText(errNo).replace(QLatin1String("%s"), arg)),
      ErrNo(errNo),
      Line(line),
      Column(column) {}

// ---- the compiler ----

struct TWCompiler::TToken {
  enum TKind { End, Punct, Number, Word, Other };
  TKind Kind = End;
  QString Text;    // words in upper case
  QString Prefix;  // a word that took a number: MA of MA23, A of A0
  int Line = 0;
  int Column = 0;
  bool is(const char* punct) const { return Kind == Punct && Text == QLatin1String(punct); }
  bool isWord(const char* word) const { return Kind == Word && Text == QLatin1String(word); }
};

// One pending element of an expression. Temp is 0 while Spec holds the operand; otherwise it is
// the type byte, 35 to 200, of the temporary that holds the value. Rel is the relation to the
// element below, and 1 marks where reduce() finds the start of its handle.
struct TWCompiler::TItem {
  TNumIdSpec Spec;
  int Cls = 0;
  int Temp = 0;
  int Rel = 0;
};

enum class TWCompiler::TRole { Read, Target };

TWCompiler::TWCompiler(const QString& source, int month, int kind, const TWCompileDefs& defs)
    : kind_(kind), month_(month), defs_(defs) {
  QString text = source;
  // CR LF pairs go first, or each would count as two line ends. A tab becomes a single space,
  // which keeps the columns of errors equal to those in the source.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n').replace(u'\t', u' ');
  // One final line end closes the last line and doesn't open another. split() gives at least one
  // line even for an empty source, which the uses of lines_.last() rely on.
  if (text.endsWith(u'\n'))
    text.chop(1);
  lines_ = text.split(u'\n');
  // With trailing blanks gone, atSourceEnd() can tell the end from the length of the last line.
  for (QString& l : lines_) {
    int n = int(l.size());
    while (n > 0 && l[n - 1] == u' ')
      --n;
    l.truncate(n);
  }
}

TWCompiler::~TWCompiler() = default;

// Writes code while it reads and leaves jump addresses at 0 until the labels are known. State from
// an earlier call is cleared first, noLineMarks_ included, because an error thrown inside a
// statement leaves it set. The constant manager, once created, is kept.
void TWCompiler::Compile() {
  code_.clear();
  symbols_.Clear();
  labels_.clear();
  labelAddress_.clear();
  jumps_.clear();
  jumpTexts_.clear();
  pendingDesc_.clear();
  ended_ = false;
  noLineMarks_ = false;
  try {
    lineNo_ = 0;
    // Blank lines ahead of the program are read here, so that a source of nothing but blank lines
    // ends in error 39 and not in an empty program.
    do
      nextLine();
    while (!ended_ && lines_[lineNo_ - 1].isEmpty());
    if (ended_)
      throw EWCompileError(39, 1, 1);
    while (!atSourceEnd()) {
      if (code_.size() >= CodeLimit)
        throw EWCompileError(42, lineNo_, pos_ + 1);
      const TToken t = nextToken();
      // Blank lines behind the last statement get past atSourceEnd(), so the token can still turn
      // out to be the end.
      if (t.Kind == TToken::End)
        break;
      if (t.isWord("REM")) {
        skipRestOfLine();
      } else if (t.isWord("DESC")) {
        // The text waits for the next variable that writableOperand() meets and is dropped after
        // that. A DESC without text leaves an earlier one waiting.
        const QString desc = lines_[lineNo_ - 1].mid(pos_).trimmed();
        if (!desc.isEmpty())
          pendingDesc_ = desc;
        skipRestOfLine();
      } else {
        statement(t);
      }
    }
    // Stops a program that runs on past its last statement.
    emitByte(OpExit);
    resolveJumps();
    // Statements are bounded and none starts past CodeLimit, so this
    // holds for every program; the machine refuses anything larger.
    if (code_.size() > MaxCodeSize)
      throw EWCompileError(42, lineNo_, pos_ + 1);
  } catch (...) {
    // A failed run leaves neither partial code nor partial symbols behind, and the exception goes
    // on unchanged.
    code_.clear();
    symbols_.Clear();
    throw;
  }
}

// ---- reading ----

void TWCompiler::nextLine() {
  pos_ = 0;
  if (lineNo_ >= int(lines_.size())) {
    ended_ = true;
    return;
  }
  ++lineNo_;
  // Marks are held back while an instruction is being written: a statement may run over several
  // lines, and the 5 bytes of a mark would land between its operands. Lines reached that way get
  // no mark.
  if (!noLineMarks_) {
    emitByte(OpLine);
    emitInt(lineNo_);
  }
}

bool TWCompiler::atSourceEnd() const {
  return ended_ || (lineNo_ == int(lines_.size()) && pos_ >= lines_.last().size());
}

void TWCompiler::skipRestOfLine() {
  if (!ended_)
    nextLine();
}

TWCompiler::TToken TWCompiler::nextToken() {
  TToken t;
  for (;;) {
    // The end token stands one column past the text of the last line, and further calls return it
    // again.
    if (ended_) {
      t.Line = int(lines_.size());
      t.Column = int(lines_.last().size()) + 1;
      return t;
    }
    const QString& l = lines_[lineNo_ - 1];
    if (pos_ >= l.size())
      nextLine();
    else if (l[pos_] == u' ')
      ++pos_;
    else
      break;
  }
  const QString& l = lines_[lineNo_ - 1];
  const int n = int(l.size());
  const int start = pos_;
  t.Line = lineNo_;
  t.Column = start + 1;
  const QChar c = l[pos_];
  if (QStringView(u"()*+,-/;=[]").contains(c)) {
    t.Kind = TToken::Punct;
    ++pos_;
  } else if (c == u'<' || c == u'>') {
    // A second '=' or '>' is taken after either sign, so '>>' is one token too, which
    // ifStatement() refuses with error 16.
    t.Kind = TToken::Punct;
    ++pos_;
    if (pos_ < n && (l[pos_] == u'=' || l[pos_] == u'>'))
      ++pos_;
  } else if (isDigit(c) || c == u'.') {
    // Dots are taken freely: 1.2.3 is one token, and the callers decide whether the text is an
    // integer, a decimal or an error. A minus sign isn't part of a number.
    t.Kind = TToken::Number;
    while (pos_ < n && (isDigit(l[pos_]) || l[pos_] == u'.'))
      ++pos_;
  } else if (isAsciiLetter(c) || c == u'_') {
    t.Kind = TToken::Word;
    while (pos_ < n && (isAsciiLetter(l[pos_]) || l[pos_] == u'_'))
      ++pos_;
    const QString word = l.mid(start, pos_ - start).toUpper();
    if (takesNumber(word)) {
      t.Prefix = word;
      if (pos_ < n) {
        // The character after the prefix is taken whatever it is, which keeps a malformed name in
        // one token: 'MA 23' becomes a single word whose rest isn't an integer and gives error 3
        // at its start.
        ++pos_;
        while (pos_ < n && (isDigit(l[pos_]) || l[pos_] == u'.'))
          ++pos_;
      }
    }
  } else {
    t.Kind = TToken::Other;
    ++pos_;
  }
  t.Text = l.mid(start, pos_ - start);
  if (t.Kind == TToken::Word)
    t.Text = t.Text.toUpper();
  return t;
}

// Throws in every case. Callers rely on this and go on as if their check had passed; reduce()
// would otherwise use a class it hasn't set.
void TWCompiler::fail(int errNo, const TToken& at, const QString& arg) const {
  throw EWCompileError(errNo, at.Line, at.Column, arg);
}

void TWCompiler::expect(const char* punct, int errNo) {
  const TToken t = nextToken();
  if (!t.is(punct))
    fail(errNo, t);
}

// The count goes into the code as one byte, hence the upper bound. 1.5 gives error 27, while 0 and
// 256 give error 35.
int TWCompiler::readCount() {
  const TToken t = nextToken();
  if (t.Kind != TToken::Number || !isIntegerText(t.Text))
    fail(27, t);
  const qint64 n = integerValue(t.Text);
  if (n < 1 || n > MaxCount)
    fail(35, t);
  return int(n);
}

// ---- statements ----

void TWCompiler::statement(TToken t) {
  // A ';' by itself is an empty statement. Commands and jumps don't read one, so it may follow
  // them or be left out; an assignment needs it as the end of its expression.
  if (t.is(";"))
    return;
  // An integer at the start is a label, stored with the address of the code that follows. On the
  // first line that address is 5, behind the line's mark. Leading zeros don't count, so 007
  // repeats 7 and gives error 21. A statement must come next; REM and DESC can't, as Compile()
  // looks for them only where a statement starts.
  if (t.Kind == TToken::Number && isIntegerText(t.Text)) {
    const qint64 label = integerValue(t.Text);
    if (label > kMaxNumber)
      fail(36, t);
    if (labelAddress_.contains(int(label)))
      fail(21, t);
    labels_.push_back({int(label), int(code_.size())});
    labelAddress_.insert(int(label), int(code_.size()));
    t = nextToken();
  }
  if (t.Kind == TToken::Word) {
    // Whole words are compared, so the order of the tables doesn't matter. A word found in none of
    // them is tried as the target of an assignment and fails there with error 17 unless it can be
    // written to.
    for (const TCommandWord& c : kCommands)
      if (t.Text == QLatin1String(c.Word))
        return command(t, c.Opcode, c.Extra, c.TargetError);
    for (const auto& m : kMultiWords)
      if (t.Text == QLatin1String(m.Word))
        return multiResult(m.Opcode);
    const struct {
      const char* Word;
      int Opcode;
    } jumps[] = {{"GOTO", OpGoto}, {"GOSUB", OpGosub}};
    for (const auto& j : jumps)
      if (t.Text == QLatin1String(j.Word)) {
        noLineMarks_ = true;
        emitByte(j.Opcode);
        jumpPlaceholder();
        noLineMarks_ = false;
        return;
      }
    if (t.isWord("RETURN"))
      return emitByte(OpReturn);
    if (t.isWord("EXIT"))
      return emitByte(OpExit);
    if (t.isWord("IF"))
      return ifStatement();
    if (t.isWord("SUM"))
      return sumStatement();
    if (t.isWord("FOREACHTR_GOSUB"))
      return eventLoop();
  }
  assignment(t);
}

void TWCompiler::command(const TToken& t, int opcode, int extra, int targetError) {
  emitByte(opcode);
  if (extra < 0) {
    if (t.isWord("REF"))
      symbols_.Ref = true;
    return;
  }
  noLineMarks_ = true;
  expect("(", 23);
  emitOperand(target(nextToken(), targetError));
  for (int i = 0; i < extra; ++i) {
    expect(",", 28);
    emitOperand(singleOperand(nextToken()));
  }
  expect(")", 24);
  noLineMarks_ = false;
}

// Writes the opcode, the count byte, the pairs and then the operands they share: m1 and m2 for
// XXSUM and YYSUM, one for TRINDATE and TRINDATECR, none for the rest. TRSUM(2, A0, TR5, A1, TR6)
// takes 2 bytes plus 7 for each pair, 16 in all.
void TWCompiler::multiResult(int opcode) {
  noLineMarks_ = true;
  emitByte(opcode);
  expect("(", 23);
  const int count = readCount();
  emitByte(count);
  expect(",", 28);
  const bool monthSum = opcode == OpXXSum || opcode == OpYYSum;
  for (int i = 0; i < count; ++i) {
    if (i > 0)
      expect(",", 28);
    emitOperand(target(nextToken(), 17));
    expect(",", 28);
    const TToken src = nextToken();
    if (monthSum) {
      emitOperand(singleOperand(src));
    } else {
      // Only the field's number is written: the functions read the field
      // of every event themselves.
      if (src.Kind != TToken::Word || src.Prefix != QLatin1String("TR"))
        fail(48, src);
      TNumIdSpec field;
      // The call still checks the field and the user's right to it and enters it among the
      // symbols, though only the number is used.
      fieldOperand(src, wstTrans, TRole::Read, field);
      emitInt(field.Num);
    }
  }
  if (monthSum) {
    for (int i = 0; i < 2; ++i) {
      expect(",", 28);
      emitOperand(singleOperand(nextToken()));
    }
  } else if (opcode == OpTRInDate || opcode == OpTRInDateCR) {
    expect(",", 28);
    emitOperand(singleOperand(nextToken()));
  }
  expect(")", 24);
  noLineMarks_ = false;
}

// The source has the condition between the operands and the code has it behind them, so cond waits
// until the second one is written. IF A0 > 5 THEN 10 gives the opcode, 3 bytes for A0, 9 for the
// 5, condition byte 2 and a 4-byte address, 18 in all. Both sides are single operands, not
// expressions.
void TWCompiler::ifStatement() {
  noLineMarks_ = true;
  emitByte(OpIf);
  emitOperand(singleOperand(nextToken()));
  const TToken op = nextToken();
  const struct {
    const char* Text;
    int Cond;
  } conds[] = {{"<", CondLess},       {">", CondGreater},       {"<>", CondNotEqual},
               {"<=", CondLessEqual}, {">=", CondGreaterEqual}, {"=", CondEqual}};
  int cond = 0;
  for (const auto& c : conds)
    if (op.is(c.Text))
      cond = c.Cond;
  if (cond == 0)
    fail(16, op);
  emitOperand(singleOperand(nextToken()));
  emitByte(cond);
  const TToken then = nextToken();
  if (!then.isWord("THEN"))
    fail(15, then);
  jumpPlaceholder();
  noLineMarks_ = false;
}

// Adds through the first temporary and stores the total after each term. The target is overwritten
// before the terms are read at run time, so its old value is lost and a term naming it sees the
// running total: SUM(2, A0, 5, A0) stores 5, then 5 + 5 = 10.
void TWCompiler::sumStatement() {
  noLineMarks_ = true;
  nextTemp_ = OpdFirstTemp;
  expect("(", 23);
  const int count = readCount();
  expect(",", 28);
  const TNumIdSpec sum = target(nextToken(), 17);
  // Only the type is set here, so the total starts right only while TNumIdSpec begins with a Value
  // of 0.
  TNumIdSpec zero;
  zero.Type = OpdNumber;
  emitOp2(OpMov, sum, zero);
  const TNumIdSpec t = tempSpec(OpdFirstTemp);
  for (int i = 0; i < count; ++i) {
    expect(",", 28);
    const TNumIdSpec a = singleOperand(nextToken());
    emitOp2(OpMov, t, sum);
    emitOp2(OpAdd, t, a);
    emitOp2(OpMov, sum, t);
  }
  expect(")", 24);
  noLineMarks_ = false;
}

// The loop has a fixed length of 22 bytes, so its own addresses are known at once and only the
// subroutine's label waits for resolveJumps(). With p = 100 the test lies at 105, the GOSUB at
// 110, the step at 115, the jump back to 105 at 116 and the close at 121. A line mark in between
// would shift these and break the offsets.
void TWCompiler::eventLoop() {
  noLineMarks_ = true;
  const int p = int(code_.size());
  emitByte(OpLoopOpen);
  expect("(", 23);
  const TToken kind = nextToken();
  if (kind.Kind != TToken::Number || !isIntegerText(kind.Text))
    fail(49, kind);
  const qint64 code = integerValue(kind.Text);
  if (code > kMaxNumber)
    fail(36, kind);
  if (!eventKindExists(int(code)))
    fail(50, kind, kind.Text);
  emitInt(qint32(code));
  emitByte(OpLoopTest);
  emitInt(p + EventLoopCloseOffset);
  expect(",", 28);
  emitByte(OpGosub);
  jumpPlaceholder();
  expect(")", 24);
  emitByte(OpLoopNext);
  emitByte(OpGoto);
  emitInt(p + EventLoopTestOffset);
  emitByte(OpLoopClose);
  noLineMarks_ = false;
}

// The target is parsed first but written last, behind the code of the right side: A0 = B0 + 1;
// becomes MOV t B0, ADD t 1, MOV A0 t, which is 5 + 11 + 5 = 21 bytes. Line marks can stay on,
// because tokens are read here only between whole instructions.
void TWCompiler::assignment(const TToken& t) {
  const TNumIdSpec d = target(t, 17);
  const TToken eq = nextToken();
  if (!eq.is("="))
    fail(20, eq);
  // Temporaries live for one statement, so their numbering starts again.
  nextTemp_ = OpdFirstTemp;
  const TNumIdSpec result = expression();
  emitOp2(OpMov, d, result);
}

void TWCompiler::jumpPlaceholder() {
  const TToken t = nextToken();
  if (t.Kind != TToken::Number || !isDigit(t.Text[0]))
    fail(26, t);
  if (!isIntegerText(t.Text))
    fail(22, t);
  const qint64 label = integerValue(t.Text);
  if (label > kMaxNumber)
    fail(36, t);
  jumps_.push_back({t.Line, int(label), int(code_.size())});
  jumpTexts_.push_back(t.Text);
  emitInt(0);
}

// Overwrites the 4 placeholder bytes, so the length of the code and the recorded positions don't
// change. A label without a definition is reported with the line of its jump, at column 1, and
// with the number as it was typed.
void TWCompiler::resolveJumps() {
  for (size_t i = 0; i < jumps_.size(); ++i) {
    const TUnsolvedJump& j = jumps_[i];
    const auto it = labelAddress_.constFind(j.Label);
    if (it == labelAddress_.constEnd())
      throw EWCompileError(25, j.Line, 1, jumpTexts_[i]);
    qToLittleEndian<qint32>(*it, reinterpret_cast<uchar*>(code_.data()) + j.Position);
  }
}

// ---- operands ----

bool TWCompiler::writableOperand(const TToken& t, TRole role, TNumIdSpec& out, int depth) {
  if (t.Kind != TToken::Word)
    return false;
  if (t.Prefix.size() == 1) {
    if (t.Text.size() != 2 || !isDigit(t.Text[1]))
      return false;
    out.Type = OpdVar;
    out.Letter = char(t.Text[0].unicode());
    out.Digit = char(t.Text[1].unicode() - u'0');
    // The symbols number the variables from 0 to 259: B3 is 1 * 10 + 3 = 13.
    symbols_.Add(wstVar, (out.Letter - 'A') * 10 + out.Digit, role == TRole::Target, pendingDesc_);
    pendingDesc_.clear();
    return true;
  }
  if (const TFieldForm* f = fieldForm(t.Prefix)) {
    fieldOperand(t, f->Tag, role, out);
    return true;
  }
  const int array = wcArrayType(t.Text);
  if (array < 0)
    return false;
  out.Type = array;
  expect("[", 33);
  // Each index is read by a call of its own: the depth bound keeps a
  // hostile source from exhausting the stack.
  if (depth >= MaxIndexDepth)
    fail(41, t);
  // The index is a single operand and is read even when the element is a target. LA[A0 + 1] fails
  // with error 34 at the plus, because ']' must follow A0.
  out.Index = std::make_unique<TNumIdSpec>(singleOperand(nextToken(), depth + 1));
  expect("]", 34);
  return true;
}

// The checks go from form to size, definition, data type, the user's rights and the kind of
// program, and the first to fail sets the error. The field enters the symbols only after passing
// them all.
void TWCompiler::fieldOperand(const TToken& t, int tag, TRole role, TNumIdSpec& out) {
  const TFieldForm* f = fieldForm(t.Prefix);
  const QString rest = t.Text.mid(2);
  if (!isIntegerText(rest))
    fail(f->FormError, t);
  const qint64 num = integerValue(rest);
  if (num > kMaxNumber)
    fail(36, t);
  // OM, DM and NM take their definitions from the main fields. Without a manager the field counts
  // as undefined.
  TWFieldMngr* mngr = tag == wstFix ? defs_.Fix : tag == wstWR ? defs_.WR : tag == wstTrans ? defs_.Trans : defs_.Main;
  const TWFieldDef* def = mngr ? mngr->FindByNum(int(num)) : nullptr;
  if (!def)
    fail(f->MissingError, t, rest);
  if (def->DataType == wdtText)
    fail(37, t);
  if (tag == wstTrans) {
    const auto* trans = dynamic_cast<const TWTransFieldDef*>(def);
    if (trans && trans->Restricted &&
        !WTransKindGranted(defs_.Env ? defs_.Env->GetUserRights() : nullptr, trans->TransKindKey))
      fail(54, t);
  }
  if (tag == wstMainOther && kind_ == wpkProcess)
    fail(51, t);
  const bool isTarget = role == TRole::Target;
  if (isTarget) {
    if (kind_ == wpkProcess && (tag == wstMain || tag == wstMainDiff))
      fail(52, t);
    // Depends on the order of the kinds: programs from wpkSalaryVoucher to wpkOther may read
    // fields but not write them. Variables and arrays don't come through here and stay writable.
    if (kind_ >= wpkSalaryVoucher && kind_ <= wpkOther)
      fail(53, t);
    if (kind_ == wpkPost && tag == wstMain) {
      const auto* main = dynamic_cast<const TWMainFieldDef*>(def);
      if (main && main->IsRefField())
        fail(31, t);
    }
  }
  symbols_.Add(tag, int(num), isTarget, def->Name);
  out.Type = f->Type;
  out.Num = int(num);
}

// Takes what can be read but not written: literals, constants and system words. False means that
// the form is unknown, and the caller raises the error.
bool TWCompiler::readOperand(const TToken& t, TNumIdSpec& out) {
  if (t.Kind == TToken::Number) {
    // Always with ".", whatever the user's number format: "/" as the
    // separator would read 0.5 as two tokens' worth of nonsense.
    bool ok = t.Text.count(u'.') <= 1 && t.Text != QLatin1String(".");
    const double v = ok ? QLocale::c().toDouble(t.Text, &ok) : 0;
    if (!ok || !std::isfinite(v))
      fail(32, t);
    out.Type = OpdNumber;
    out.Value = v;
    return true;
  }
  if (t.Kind != TToken::Word)
    return false;
  if (t.Prefix == QLatin1String("TC")) {
    const QString rest = t.Text.mid(2);
    if (!isIntegerText(rest))
      fail(1, t);
    const qint64 num = integerValue(rest);
    if (num > kMaxNumber)
      fail(36, t);
    // Created at the first constant and reused for the rest, so a program without constants
    // doesn't need an environment for them.
    if (!constMngr_) {
      if (!defs_.Env)
        throw Exception(QStringLiteral("Sys Error: no environment for the constants of the compiler"));
      constMngr_ = defs_.Env->CreateConstMngr(month_);
    }
    if (!constMngr_->HasConst(int(num)))
      fail(2, t, rest);
    QString name;
    constMngr_->GetConstName(int(num), name);
    symbols_.Add(wstConst, int(num), false, name);
    out.Type = OpdConst;
    out.Num = int(num);
    return true;
  }
  const int type = systemWordType(t.Text);
  if (type < 0)
    return false;
  out.Type = type;
  return true;
}

// The two readers accept different forms, so a token fits at most one of them; error 32 is for a
// token that fits neither.
TNumIdSpec TWCompiler::singleOperand(const TToken& t, int depth) {
  TNumIdSpec out;
  if (!writableOperand(t, TRole::Read, out, depth) && !readOperand(t, out))
    fail(32, t);
  return out;
}

// Literals, constants and system words end in errNo, which lets a command report its own parameter
// instead of a general fault.
TNumIdSpec TWCompiler::target(const TToken& t, int errNo) {
  TNumIdSpec out;
  if (!writableOperand(t, TRole::Target, out))
    fail(errNo, t);
  return out;
}

// Runs a query for each loop statement. Without an environment it throws a plain Exception with no
// line or column, since the source isn't at fault.
bool TWCompiler::eventKindExists(int code) {
  if (!defs_.Env)
    throw Exception(QStringLiteral("Sys Error: no environment for the event kinds of the compiler"));
  std::unique_ptr<TDataSet> ds =
      defs_.Env->OpenQuery(QStringLiteral("trk_Key from _WTransKinds where trk_Code = ?"), {code});
  ds->Open();
  return !ds->Eof();
}

// ---- expressions ----

int TWCompiler::classOf(const TToken& t) const {
  switch (t.Kind) {
    case TToken::End: return clsSourceEnd;
    case TToken::Number: return clsNumber;
    case TToken::Punct: {
      const struct {
        const char* Text;
        int Cls;
      } puncts[] = {{";", clsEnd},    {"+", clsPlus}, {"-", clsMinus}, {"*", clsTimes},
                    {"/", clsDivide}, {"(", clsOpen}, {")", clsClose}};
      for (const auto& p : puncts)
        if (t.is(p.Text))
          return p.Cls;
      return clsNone;
    }
    case TToken::Word: {
      // By its form only: what it names is checked once it is taken.
      const bool variable = t.Prefix.size() == 1 && t.Text.size() == 2 && isDigit(t.Text[1]);
      // These tests mirror the forms known to writableOperand() and readOperand(). A form added
      // there must be added here too, or expressions refuse it with error 32.
      if (variable || fieldForm(t.Prefix) || t.Prefix == QLatin1String("TC") || wcArrayType(t.Text) >= 0 ||
          systemWordType(t.Text) >= 0)
        return clsOperand;
      return clsNone;
    }
    case TToken::Other: break;
  }
  return clsNone;
}

// Relation 1 or 2 pushes the token and reads the next; 3 calls reduce() and looks at the same
// token again. In A0 + 2 * B0; the factor 2 goes on with '*', while '+' would have reduced it, so
// the product comes first: MOV t1 2, MUL t1 B0, MOV t2 A0, ADD t2 t1, and t2 is returned.
TNumIdSpec TWCompiler::expression() {
  items_.clear();
  TToken t = nextToken();
  for (;;) {
    const int cls = classOf(t);
    if (cls == clsNone)
      fail(32, t);
    const int prev = items_.empty() ? clsEnd : items_.back().Cls;
    // With nothing pending, prev is clsEnd, whose row lets no operator start: -5 gives error 29
    // and has to be written 0 - 5. The end of the source has no column in the table and counts as
    // a fault.
    const int rel = cls == clsSourceEnd ? 0 : kRelation[prev][cls];
    if (rel == 0) {
      // Behind a complete operand the fault is reported as a missing ';' (30), elsewhere as a
      // malformed expression (29).
      const bool afterOperand =
          prev == clsTerm || prev == clsFactor || prev == clsOperand || prev == clsNumber || prev == clsClose;
      fail(afterOperand && !items_.empty() ? 30 : 29, t);
    }
    if (rel == 3) {
      reduce(t);
      // One finished expression is left, and only ';' may follow it. A ')' without its '(' gets
      // this far and fails here.
      if (items_.size() == 1 && items_.front().Cls == clsExpr) {
        if (!t.is(";"))
          fail(29, t);
        break;
      }
      continue;
    }
    if (int(items_.size()) >= MaxPendingItems)
      fail(41, t);
    TItem item;
    item.Cls = cls;
    item.Rel = rel;
    if (cls == clsOperand || cls == clsNumber)
      item.Spec = singleOperand(t);
    items_.push_back(std::move(item));
    t = nextToken();
  }
  TItem& result = items_.front();
  // Without operators there is no temporary: for A0 = (B0); this returns B0 itself, and a single
  // MOV is enough.
  return result.Temp ? tempSpec(result.Temp) : std::move(result.Spec);
}

// Replaces the handle on top by one element of the next class: operand to factor, factor to term,
// term to sum, sum to expression. The search goes down past elements with relation 2 to the
// nearest 1. Outside parentheses, a handle of one element only changes its class and writes no
// code.
void TWCompiler::reduce(const TToken& at) {
  int s = int(items_.size()) - 1;
  while (s >= 0 && items_[size_t(s)].Rel != 1)
    --s;
  if (s < 0)
    fail(29, at);
  const int n = int(items_.size()) - s;
  TItem& first = items_[size_t(s)];
  int cls;
  switch (first.Cls) {
    case clsOperand:
    case clsNumber:
    case clsOpen: cls = clsFactor; break;
    case clsFactor: cls = clsTerm; break;
    case clsTerm: cls = clsSum; break;
    case clsSum: cls = clsExpr; break;
    default: fail(29, at);
  }
  if (first.Cls == clsOpen) {
    // ( E ): E's temporary, or its operand when it has none.
    if (n != 3 || items_[size_t(s) + 2].Cls != clsClose)
      fail(29, at);
    TItem& inner = items_[size_t(s) + 1];
    first.Spec = std::move(inner.Spec);
    first.Temp = inner.Temp;
  } else if (n > 1) {
    // Values and operators alternate, so a complete chain has an odd length.
    if (n % 2 == 0)
      fail(29, at);
    const int t = newTemp(at);
    const TNumIdSpec temp = tempSpec(t);
    auto emitItem = [this](const TItem& i) { i.Temp ? emitOperand(tempSpec(i.Temp)) : emitOperand(i.Spec); };
    emitByte(OpMov);
    emitOperand(temp);
    emitItem(first);
    // Working from left to right on one temporary makes the operators left-associative: 10 - 4 - 3
    // becomes MOV t 10, SUB t 4, SUB t 3, which leaves 3.
    for (size_t k = size_t(s) + 1; k + 1 < items_.size(); k += 2) {
      const int op = items_[k].Cls;
      emitByte(op == clsPlus ? OpAdd : op == clsMinus ? OpSub : op == clsTimes ? OpMul : OpDiv);
      emitOperand(temp);
      emitItem(items_[k + 1]);
    }
    first.Spec = TNumIdSpec();
    first.Temp = t;
  }
  items_.resize(size_t(s) + 1);
  first.Cls = cls;
  // The new element needs a relation to the one below it, or to clsEnd at the bottom. 0 is
  // accepted only for clsExpr, because a finished expression at the bottom has no relation and
  // ends the loop in expression().
  const int below = s == 0 ? clsEnd : items_[size_t(s) - 1].Cls;
  const int rel = kRelation[below][cls];
  if (rel == 3 || (rel == 0 && cls != clsExpr))
    fail(29, at);
  first.Rel = rel;
}

// Numbers aren't given back within a statement, so each chain of operators uses up one of the 166.
// Going past 200 would produce type bytes that read as 0, hence error 41.
int TWCompiler::newTemp(const TToken& at) {
  if (nextTemp_ > OpdLastTemp)
    fail(41, at);
  return nextTemp_++;
}

// ---- emission ----

void TWCompiler::emitByte(int b) { code_.append(char(quint8(b))); }

// The byte order is fixed, so the code doesn't depend on the processor that compiled it.
void TWCompiler::emitInt(qint32 v) {
  char b[IntSize];
  qToLittleEndian<qint32>(v, b);
  code_.append(b, IntSize);
}

// Copies the bits of the double, so the literal reaches the code without rounding.
void TWCompiler::emitDouble(double v) {
  quint64 bits;
  std::memcpy(&bits, &v, sizeof bits);
  char b[DoubleSize];
  qToLittleEndian<quint64>(bits, b);
  code_.append(b, DoubleSize);
}

// An array writes its type byte and then its index by recursion: LA[LB[A0]] gives 21, 22, 3, 'A',
// 0, five bytes. Index must be set for array types, as writableOperand() does.
void TWCompiler::emitOperand(const TNumIdSpec& o) {
  emitByte(o.Type);
  if (CarriesNumber(o.Type))
    emitInt(o.Num);
  else if (o.Type == OpdNumber)
    emitDouble(o.Value);
  else if (o.Type == OpdVar) {
    emitByte(o.Letter);
    emitByte(o.Digit);
  } else if (IsArrayOperand(o.Type))
    emitOperand(*o.Index);
}

void TWCompiler::emitOp2(int opcode, const TNumIdSpec& d, const TNumIdSpec& s) {
  emitByte(opcode);
  emitOperand(d);
  emitOperand(s);
}
