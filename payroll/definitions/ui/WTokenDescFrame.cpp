/*
 * Holds the built-in help for the payroll program language and the two windows that show it.
 * Static tables keyed by token number supply the texts: numbers below 35 are operand kinds, larger
 * ones are statements. DetectToken turns a word of program text into a token and an operand
 * number, and the description pane turns that pair into text, looking up constants and field
 * definitions when the kind needs them. The operation list offers the same tokens for picking and
 * returns the text to insert. Both windows clear the pane before describing a new token.
 */
#include "payroll/definitions/ui/WTokenDescFrame.h"

#include "client/AccHU.h"
#include "client/RequestEval.h"
#include "client/ui/AccCltApp.h"
#include "payroll/definitions/ui/WTCSelDlg.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WFieldMngr.h"
#include "payroll/runtime/ui/WCltCPUEnv.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WFieldDefDD_DM.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "platform/ui/ValEdit.h"
#include "ui/framework/DialogBuild.h"

// The builder lambdas add nothing: each of the three classes makes its child controls in
// AfterConstruction, so no control pointer may be used before that has run.
VIVUR_DEFINE_CLASS(TWTokenDescFrame, TFrame, nullptr, [](TClassBuilder<TWTokenDescFrame>&) {})
VIVUR_DEFINE_CLASS(TWDetectTokenDlg, TForm, nullptr, [](TClassBuilder<TWDetectTokenDlg>&) {})
VIVUR_DEFINE_CLASS(TWPrgOperationListDlg, TForm, nullptr, [](TClassBuilder<TWPrgOperationListDlg>&) {})

namespace {

// The literals here are Persian text in UTF-8, so they must be decoded as UTF-8; fromLatin1 would
// garble them and is used only for the Latin operation names.
QString wtd(const char* s) { return QString::fromUtf8(s); }

// The help of the operand kinds; "\n" is a line break of the text.
const char* const kKindHelp[35] = {
    "",
    "مقدار ثابت (يکي از سطرهاي جدول مقادير ثابت).",
    "",
    "",
    "اطلاعات اصلي حقوق",
    "مشخصات پايه پرسنلي",
    "اطلاعات متغير ماهانه",
    "MO حاوي شماره ماه اجراي برنامه است. اين شماره براي نخستين ماه سيستم مساوي يک است و به ترتيب افزايش "
    "مييابد.\nمثلا در سيستمي که از فروردين 1392 آغاز شده باشد،MO  در خرداد 92 مساوي 3 و در مرداد 93 مساوي 17 خواهد "
    "بود. در سيستمي که از مرداد 1391 آغاز شده باشد، MO در مهر 93 مساوي 27 خواهد بود.",
    "PN حاوي شماره پرسنلي شخصي است که برنامه براي آن اجرا ميشود. براي اعمال شرط برروي يک يا چند رکورد بخصوص، به "
    "همراه دستور if قابل استفاده است.",
    "CN حاوي شماره کارت حضور و غياب شخصي است که برنامه براي آن اجرا ميشود. براي اعمال شرط برروي يک يا چند رکورد "
    "بخصوص، به همراه دستور if قابل استفاده است.",
    "YE حاوي شماره سال اجراي برنامه است. مقدار آن براي همه ماههاي نخستين سال اجراي سيستم دستمزد مساوي يک است و به "
    "ترتيب افزايش مييابد.\nمثلا در سيستمي که از فروردين 1392 شروع شده باشد، YE براي تمام ماههاي سال 92 مساوي يک و "
    "براي تمام ماههاي سال 94 مساوي 3 خواهد بود. در سيستمي که از مرداد 1391 شروع شده باشد، YE از مرداد 91 تا تير 92 "
    "مساوي يک و از مرداد 93 تا تير 94 مساوي 3  خواهد بود.",
    "RMO حاوي شماره ماه واقعي (Real) اجراي برنامه است و مقدار آن براي فروردين تا اسفند همواره بين يک و 12 ميباشد.",
    "RYE حاوي سال واقعي (Real) اجراي برنامه است. مثلا در صورت اجراي يک برنامه در يکي از ماههاي سال 93، RYE مساوي "
    "1393 خواهد بود.",
    "LMO حاوي شماره ماه مربوط به آخرين حقوق ثبت شده در سيستم است.\nمثلا در سيستمي که از فروردين 92 شروع شده و آخرين "
    "حقوق ثبت شده در آن مربوط به مرداد 93 باشد، LMO مساوي 17 خواهد بود.",
    "RLMO حاوي شماره ماه واقعي (Real) مربوط به آخرين حقوق ثبت شده در سيستم است و مقدار آن همواره بين يک و 12 "
    "است.\nمثلا اگر آخرين حقوق ثبت شده مربوط به شهريور ماه باشد (مستقل از سال)، RLMO مساوي 6 خواهد بود.",
    "LYE حاوي شماره سال مربوط به آخرين حقوق ثبت شده در سيستم است. مقدار آن براي همه ماههاي نخستين سال اجراي سيستم "
    "دستمزد مساوي يک است و به ترتيب افزايش مييابد.\nمثلا در سيستمي که از فروردين 92 شروع شده و آخرين حقوق ثبت شده در "
    "آن مربوط به مرداد 93 باشد، LYE مساوي 2 است.",
    "RLYE حاوي سال واقعي (Real) مربوط به آخرين حقوق ثبت شده در سيستم است. مثلا اگر آخرين حقوق ثبت شده مربوط به "
    "تيرماه 93 باشد، RLYE مساوي 1393 خواهد بود.",
    // The machine passes 6 to other programs (report and export runs), not
    // 5: the last line names the number the program really sees.
    "RN حاوي شماره اجراي برنامه است. مقدار اين متغير بستگي به اين دارد که برنامه به چه منظوري اجرا ميشود. کاربرد "
    "آن در برنامه ثبت حقوق و براي تشخيص اجراي معوقه است.\n\n      0 – ثبت و حذف حقوق\n      1 – محاسبه معوقه\n      "
    "2 – تشکيل سند دستمزد از اطلاعات اصلي\n      3 – پردازه اضافي\n      4 – تشکيل سند دستمزد از رخدادها\n      6 – "
    "اجراي يکي از ساير برنامهها (گزارش و صدور اطلاعات)",
    "اطلاعات اصلي حقوق (پيش از معوقه)",
    "اطلاعات اصلي (اختلاف ناشي از معوقه)",
    "اطلاعات اصلي (آخرين وضعيت)",
    "",
    "",
    "",
    "",
    "رخدادها",
    "TRDATE (در حين اجراي برنامه براي رخدادها) حاوي تاريخ رخداد جاري است.",
    "TRADDDATE (در حين اجراي برنامه براي رخدادها) حاوي تاريخ و زمان ايجاد رخداد جاري است.",
    "TRMODDATE (در حين اجراي برنامه براي رخدادها) حاوي تاريخ و زمان آخرين اصلاح رخداد جاري است.",
    "TRCONFIRMED (در حين اجراي برنامه براي رخدادها) مشخص ميکند که آيا رخداد جاري تاييد شده است يا خير. مقدار آن براي "
    "رخدادهاي تاييد نشده مساوي صفر و براي رخدادهاي تاييد شده مساوي يک است.",
    "TRNUM (در حين اجراي برنامه براي رخدادها) حاوي شماره رخداد جاري است.",
    "TRSERIES (در حين اجراي برنامه براي رخدادها) حاوي سري رخداد جاري است.",
    "STDATE حاوي تاريخ شروع ماه اجراي برنامه است. مثلا در برنامهاي که براي دادههاي خرداد 92 اجرا ميشود، STDATE حاوي "
    "1392/3/1 خواهد بود.",
    "ENDDATE حاوي تاريخ خاتمه ماه اجراي برنامه است. مثلا در برنامهاي که براي دادههاي خرداد 92 اجرا ميشود، ENDDATE "
    "حاوي 1392/3/31 خواهد بود.",
    "DEPT حاوي کد بخش شخصي است که برنامه براي وي اجرا ميشود.",
};

// The closing sentence of the event functions' help (tokens 285 to 293).
constexpr char kWtdConfirmedRelax[] =
    " شکل ساده دستور تنها رخدادهاي تاييد شده را ميخواند و شکل CR آن (Confirmed Relax) رخدادهاي تاييد شده و تاييد "
    "نشده را.";

// One row per token, not per written form: Day, FDay and LDay all lead to the row of token 272, so
// a help text has to cover every form that shares its token.
struct TStatementHelp {
  int Token;
  // For tokens 285 to 293 this is not the whole text: WStatementHelpText appends the sentence
  // about the CR forms.
  const char* Help;
  // Program text shown left to right under the help; an empty string hides the sample panel.
  const char* Sample;
};

// clang-format off
const TStatementHelp kStatementHelp[] = {
    {256, "دستور Nop هيچ کاري انجام نميدهد.", ""},
    {257, "دستور Rem براي نوشتن توضيحات (Remark) در برنامه است و در يک سطر جداگانه يا پس از يک دستور ميآيد. پس از Rem هر متني ميتواند بيايد.", ""},
    {258, "دستور Sum شکل قديمي محاسبه جمع است که براي سازگاري با نگارشهاي پيشين حفظ شده است: نخست تعداد، سپس حاصل و پس از آن عملوندها. شکل جديد، يک انتساب با علامت \"+\" است.", "Sum(5, A1, MA45, MA46, MA47, MA48, MA49);"},
    {259, "دستور Desc يک متغير برنامه را نامگذاري ميکند: متن پس از Desc در سطر پيش از انتساب يک متغير، شرح آن متغير در فهرستهاي انتخاب خواهد بود. مثلا Desc ماليات حقوق در سطر پيش از A1 = ... نام A1 را تعيين ميکند.", ""},
    {262, "دستور Goto اجراي برنامه را به شماره سطر داده شده منتقل ميکند.", "Goto 300"},
    {263, "دستور if دو فيلد يا متغير را با هم مقايسه ميکند و در صورت برقرار بودن شرط، ادامه برنامه را به يک سطر ديگر منتقل ميکند.\nشماره سطر then پارامتر 2 [علامت مقايسه] پارامتر 1 if\nعلامتهاي مقايسه: =  <>  <  >", "if MA45 > TC12 then 120"},
    {264, "دستور Round فيلد يا متغير داده شده را گرد ميکند.", "Round(MA45);"},
    {265, "دستور Trunc بخش اعشاري فيلد يا متغير داده شده را حذف ميکند.", "Trunc(MA45);"},
    {266, "دستور Exit اجراي برنامه را پايان ميدهد. اين دستور پارامتري ندارد.", ""},
    {267, "دستور Ref فيلدهاي ارجاعي اطلاعات اصلي حقوق را پر ميکند: هنگام ثبت حقوق از فيلدهاي مشخصات پايه پرسنلي و اطلاعات متغير ماهانه، و در اجراي معوقه از ستونهاي کاربرگ معوقه.", ""},
    {268, "دستور Return از زيربرنامه (سابروتين) به سطر دستور GoSub باز ميگردد. اين دستور پارامتري ندارد.", ""},
    {269, "دستور GoSub زيربرنامهاي (سابروتين) را که از سطر داده شده آغاز ميشود اجرا ميکند؛ دستور Return به سطر پس از آن باز ميگردد.", "GoSub 1000"},
    {270, "دستورهاي Date، FDate و LDate از سال، ماه و روز داده شده يک تاريخ ميسازند و در حاصل قرار ميدهند: Date در تقويم بانک اطلاعاتي، FDate همواره شمسي و LDate همواره ميلادي.", "Date(MA45, 1392, 5, 25);"},
    {271, "دستور DateSub شکل قديمي محاسبه فاصله دو تاريخ بر حسب روز است که براي برنامههاي تبديل شده از سيستم DOS حفظ شده است. تفريق دو تاريخ از يکديگر همين کار را انجام ميدهد.", ""},
    {272, "دستورهاي Day، FDay و LDay بخش روز يک تاريخ را استخراج ميکنند (در تقويم بانک اطلاعاتي، شمسي و ميلادي).", ""},
    {273, "دستورهاي Month، FMonth و LMonth بخش ماه يک تاريخ را استخراج ميکنند (در تقويم بانک اطلاعاتي، شمسي و ميلادي).", ""},
    {274, "دستورهاي Year، FYear و LYear بخش سال يک تاريخ را استخراج ميکنند (در تقويم بانک اطلاعاتي، شمسي و ميلادي).", ""},
    {275, "دستور XSum جمع يک فيلد اطلاعات اصلي را در يک محدوده ماه (شماره ماههاي کل دوره اجراي سيستم) محاسبه ميکند. دستور XXSum چند فيلد را يکجا جمع ميزند و براي پنج فيلد پنج برابر سريعتر است.", "XSum(A1, MA45, 14, 37);"},
    {276, "دستور YSum جمع يک فيلد اطلاعات اصلي را در ماههاي 1 تا 12 سال جاري دستمزد محاسبه ميکند.", "YSum(A1, MA45, 1, 12);"},
    {277, "دستور Clear همه فيلدهاي اطلاعات اصلي را صفر ميکند؛ معمولا در آغاز برنامه ثبت حقوق براي شخصي که در خدمت نيست و پيش از Exit بکار ميرود.", ""},
    {279, "دستور MDays تعداد روزهاي ماه اجراي برنامه را در حاصل قرار ميدهد (در دستمزد با تقويم ميلادي، ماه ميلادي).", "MDays(A1);"},
    {280, "دستور XXSum نخست تعداد، سپس زوجهاي حاصل و فيلد و در پايان ماه شروع و ماه خاتمه (شماره ماههاي کل دوره اجراي سيستم) را ميگيرد و جمع هر فيلد را در حاصل آن قرار ميدهد.", "XXSum(3, A1, MA21, A2, MA22, A3, MA23, 5, 24);"},
    {281, "دستور YYSum مانند XXSum است، با ماههاي 1 تا 12 سال جاري دستمزد.", "YYSum(3, A1, MA21, A2, MA22, A3, MA23, 5, 10);"},
    {282, "دستور XCount تعداد ماههايي از يک محدوده ماه (کل دوره اجراي سيستم) را که يک فيلد اطلاعات اصلي در آنها صفر نبوده است محاسبه ميکند.", "XCount(A1, MA45, 14, 37);"},
    {283, "دستور YCount همين تعداد را در محدوده ماههاي سال جاري دستمزد محاسبه ميکند.", "YCount(A1, MA45, 1, 7);"},
    {284, "دستور SaveTR تغييرات رخداد جاري را ذخيره ميکند و در زيربرنامه دستور ForEachTR_GoSub بکار ميرود. اين دستور پارامتري ندارد.", ""},
    {285, "دستور TRInDate مقدار فيلدهاي رخداد را در يک تاريخ دلخواه ميدهد: از رخدادهاي همان تاريخ و در نبود آنها از آخرين رخداد پيش از آن. نخست تعداد، سپس زوجهاي حاصل و فيلد و در پايان تاريخ.", "TRInDate(3, A1, TR21, A2, TR22, A3, TR23, StDate);"},
    {286, "دستور TRDateAvg ميانگين موثر (وزن داده شده با تعداد روز) فيلدهاي رخداد را در ماه جاري محاسبه ميکند؛ مثلا حقوق 3000 که پس از 10 روز به 6000 تغيير کند ميانگين (3000 × 10 + 6000 × 20) / 30 = 5000 دارد.", "TRDateAvg(3, A1, TR21, A2, TR22, A3, TR23);"},
    {287, "دستور TRSum جمع مقدار فيلدهاي رخداد را در ماه جاري محاسبه ميکند.", "TRSum(3, A1, TR21, A2, TR22, A3, TR23);"},
    {288, "دستور TRCount تعداد رخدادهاي ماه جاري را که فيلد در آنها داراي مقدار است (مقدار صفر هم) محاسبه ميکند.", "TRCount(3, A1, TR21, A2, TR22, A3, TR23);"},
    {289, "دستور TRAvg جمع مقدار فيلدهاي رخداد در ماه جاري را بر تعداد آنها تقسيم ميکند.", "TRAvg(3, A1, TR21, A2, TR22, A3, TR23);"},
    {290, "دستور TRMin حداقل مقدار فيلدهاي رخداد را در ماه جاري ميدهد.", "TRMin(3, A1, TR21, A2, TR22, A3, TR23);"},
    {291, "دستور TRMax حداکثر مقدار فيلدهاي رخداد را در ماه جاري ميدهد.", "TRMax(3, A1, TR21, A2, TR22, A3, TR23);"},
    {292, "دستور TRFirst مقدار فيلدها را در اولين رخداد ماه جاري ميدهد.", "TRFirst(3, A1, TR21, A2, TR22, A3, TR23);"},
    {293, "دستور TRLast مقدار فيلدها را در آخرين رخداد ماه جاري ميدهد.", "TRLast(3, A1, TR21, A2, TR22, A3, TR23);"},
    {303, "دستور ForEachTR_GoSub براي هر يک از رخدادهاي يک نوع رخداد در ماه اجراي برنامه براي شخص جاري، زيربرنامهاي را اجرا ميکند: پارامتر نخست کد نوع رخداد و پارامتر دوم شماره سطر شروع زيربرنامه است.\n;(شماره سطر شروع زيربرنامه ,کد نوع رخداد)ForEachTR_GoSub", ""},
    {315, "دستور Time از ساعت، دقيقه و ثانيه داده شده يک \"زمان\" يا \"مدت\" ميسازد و در حاصل قرار ميدهد.", "Time(MA45, 13, 5, 0);"},
    {316, "دستور Hour بخش ساعت يک زمان يا يک تاريخ و زمان را استخراج ميکند (نه يک مدت).", ""},
    {317, "دستور DHour بخش ساعت يک مدت را استخراج ميکند.", ""},
    {318, "دستور Minute بخش دقيقه يک زمان، يک تاريخ و زمان يا يک مدت را استخراج ميکند.", ""},
    {319, "دستور Second بخش ثانيه يک زمان، يک تاريخ و زمان يا يک مدت را استخراج ميکند.", ""},
    {320, "دستور RoundTo فيلد يا متغير داده شده را تا تعداد دلخواهي رقم اعشار گرد ميکند؛ مثلا 56/678 با دو رقم اعشار 56/68 ميشود.", "RoundTo(MA45, 2);"},
    {321, "دستور RoundMC فيلد يا متغير داده شده را تا تعداد ارقام اعشار واحد پول اصلي سيستم گرد ميکند.", "RoundMC(MA45);"},
};
// clang-format on

const TStatementHelp* statementHelp(int token) {
  // A linear search, so the order of the rows does not matter, but with a duplicate token only the
  // first row would ever be found.
  for (const TStatementHelp& h : kStatementHelp)
    if (h.Token == token)
      return &h;
  // Token numbers have gaps, 278 for example, so callers must be ready for a null result.
  return nullptr;
}

// The written forms in the order they are tried: the longer of two forms
// that share a beginning comes first.
struct TWrittenForm {
  // Must be in upper case, because DetectToken compares it with the upper-cased word; a lower-case
  // letter here would never match.
  const char* Form;
  // Several forms may share a token: DATE, FDATE and LDATE all give 270. Numbers below 35 are
  // operand kinds and index kKindHelp.
  int Token;
};
// clang-format off
const TWrittenForm kForms[] = {
    {"FOREACHTR_GOSUB", 303}, {"TRCONFIRMED", 29}, {"TRDATEAVGCR", 286}, {"TRINDATECR", 285}, {"TRADDDATE", 27},
    {"TRMODDATE", 28}, {"TRDATEAVG", 286}, {"TRCOUNTCR", 288}, {"TRFIRSTCR", 292}, {"TRSERIES", 31},
    {"TRLASTCR", 293}, {"TRINDATE", 285}, {"ENDDATE", 33}, {"TRCOUNT", 288}, {"TRSUMCR", 287}, {"TRAVGCR", 289},
    {"TRMINCR", 290}, {"TRMAXCR", 291}, {"TRFIRST", 292}, {"DATESUB", 271}, {"ROUNDTO", 320}, {"ROUNDMC", 321},
    {"TRDATE", 26}, {"STDATE", 32}, {"RETURN", 268}, {"XCOUNT", 282}, {"YCOUNT", 283}, {"FMONTH", 273},
    {"LMONTH", 273}, {"MINUTE", 318}, {"SECOND", 319}, {"SAVETR", 284}, {"TRLAST", 293}, {"TRNUM", 30},
    {"CLEAR", 277}, {"ROUND", 264}, {"TRUNC", 265}, {"GOSUB", 269}, {"MDAYS", 279}, {"XXSUM", 280},
    {"YYSUM", 281}, {"FYEAR", 274}, {"LYEAR", 274}, {"FDATE", 270}, {"LDATE", 270}, {"DHOUR", 317},
    {"TRAVG", 289}, {"TRMIN", 290}, {"TRMAX", 291}, {"TRSUM", 287}, {"MONTH", 273}, {"RLMO", 14}, {"RLYE", 16},
    {"DEPT", 34}, {"YEAR", 274}, {"DATE", 270}, {"XSUM", 275}, {"YSUM", 276}, {"GOTO", 262}, {"EXIT", 266},
    {"DESC", 259}, {"FDAY", 272}, {"LDAY", 272}, {"TIME", 315}, {"HOUR", 316}, {"RMO", 11}, {"RYE", 12},
    {"LMO", 13}, {"LYE", 15}, {"REF", 267}, {"NOP", 256}, {"DAY", 272}, {"SUM", 258}, {"REM", 257}, {"MA", 4},
    {"FI", 5}, {"WR", 6}, {"OM", 18}, {"DM", 19}, {"NM", 20}, {"TR", 25}, {"TC", 1}, {"MO", 7}, {"PN", 8},
    {"CN", 9}, {"YE", 10}, {"RN", 17}, {"IF", 263},
};

// The rows appear in the list in this order. Every token here is below 35 and none of them is a
// constant or a numbered field, which lets the operation list describe them without a number or a
// month.
const TWPrgOperation kVariables[] = {
    {"PN", 8, "شماره پرسنلي جاري"}, {"CN", 9, "شماره کارت حضور و غياب جاري"}, {"MO", 7, "شماره ماه جاري"},
    {"YE", 10, "شماره سال جاري"}, {"StDate", 32, "تاريخ شروع ماه جاري"}, {"EndDate", 33, "تاريخ خاتمه ماه جاري"},
    {"RMO", 11, "شماره ماه واقعي اجراي برنامه"}, {"RYE", 12, "سال واقعي اجراي برنامه"},
    {"LMO", 13, "شماره ماه آخرين حقوق ثبت شده در سيستم"}, {"LYE", 15, "شماره سال آخرين حقوق ثبت شده در سيستم"},
    {"RLMO", 14, "شماره ماه واقعي آخرين حقوق ثبت شده در سيستم"}, {"RLYE", 16, "سال واقعي آخرين حقوق ثبت شده در سيستم"},
    {"TRDate", 26, "تاريخ رخداد جاري"}, {"TRAddDate", 27, "تاريخ و زمان ايجاد رخداد جاري"},
    {"TRModDate", 28, "تاريخ و زمان آخرين اصلاح رخداد جاري"}, {"TRConfirmed", 29, "رخداد جاري تاييد شده است"},
    {"TRNum", 30, "شماره رخداد جاري"}, {"TRSeries", 31, "سري رخداد جاري"}, {"Dept", 34, "کد بخش پرسنل جاري"},
    {"RN", 17, "شماره اجراي برنامه"},
};

// One row per written form, so TRSum and TRSumCR are separate rows with the same token and the
// same caption. Nop, Sum and DateSub are recognised by DetectToken and have help, but are not
// offered here.
const TWPrgOperation kStatements[] = {
    {"Goto", 262, "پرش به يک شماره سطر"}, {"GoSub", 269, "اجراي يک زيربرنامه (سابروتين)"},
    {"Return", 268, "بازگشت از زيربرنامه (سابروتين)"}, {"Exit", 266, "خروج از برنامه"}, {"if", 263, "عبارت شرطي"},
    {"Rem", 257, "توضيحات (Remark)"}, {"Desc", 259, "تعيين نام يا شرح يک متغير برنامه"},
    {"Ref", 267, "پر کردن فيلدهاي ارجاعي اطلاعات اصلي حقوق"}, {"Clear", 277, "پاک کردن کليه فيلدهاي اطلاعات اصلي"},
    {"Round", 264, "گرد کردن يک متغير يا فيلد اعشاري"}, {"RoundTo", 320, "گرد کردن تا تعداد دلخواهي رقم اعشار"},
    {"RoundMC", 321, "گرد کردن تا تعداد ارقام اعشار واحد پول اصلي سيستم"},
    {"Trunc", 265, "حذف بخش اعشاري از يک متغير يا فيلد"}, {"MDays", 279, "تعداد روزهاي ماه جاري"},
    {"Date", 270, "تبديل ترکيب روز، ماه، سال به \"تاريخ\""},
    {"FDate", 270, "تبديل ترکيب روز، ماه، سال به \"تاريخ شمسي\""},
    {"LDate", 270, "تبديل ترکيب روز، ماه، سال به \"تاريخ ميلادي\""},
    {"Day", 272, "استخراج بخش \"روز\" از يک تاريخ"}, {"Month", 273, "استخراج بخش \"ماه\" از يک تاريخ"},
    {"Year", 274, "استخراج بخش \"سال\" از يک تاريخ"}, {"FDay", 272, "استخراج بخش \"روز\" از يک تاريخ شمسي"},
    {"FMonth", 273, "استخراج بخش \"ماه\" از يک تاريخ شمسي"}, {"FYear", 274, "استخراج بخش \"سال\" از يک تاريخ شمسي"},
    {"LDay", 272, "استخراج بخش \"روز\" از يک تاريخ ميلادي"}, {"LMonth", 273, "استخراج بخش \"ماه\" از يک تاريخ ميلادي"},
    {"LYear", 274, "استخراج بخش \"سال\" از يک تاريخ ميلادي"},
    {"Time", 315, "تبديل ترکيب ثانيه، دقيقه، ساعت به \"زمان\" يا \"مدت\""},
    {"Hour", 316, "استخراج بخش \"ساعت\" از يک \"زمان\""}, {"DHour", 317, "استخراج بخش \"ساعت\" از يک \"مدت\""},
    {"Minute", 318, "استخراج بخش \"دقيقه\" از يک \"زمان\" يا \"مدت\""},
    {"Second", 319, "استخراج بخش \"ثانيه\" از يک \"زمان\" يا \"مدت\""},
    {"XSum", 275, "محاسبه جمع يک فيلد در يک محدوده ماه (کلي)"}, {"YSum", 276, "محاسبه جمع يک فيلد در يک محدوده ماه (سال جاري)"},
    {"XCount", 282, "محاسبه تعداد يک فيلد در يک محدوده ماه (کلي)"},
    {"YCount", 283, "محاسبه تعداد يک فيلد در يک محدوده ماه (سال جاري)"},
    {"XXSum", 280, "محاسبه جمع چند فيلد در يک محدوده ماه (کلي)"},
    {"YYSum", 281, "محاسبه جمع چند فيلد در يک محدوده ماه (سال جاري)"},
    {"ForEachTR_GoSub", 303, "اجراي زيربرنامه به ازاي هر يک از رخدادها"}, {"SaveTR", 284, "ذخيره رخداد جاري"},
    {"TRInDate", 285, "مقدار فيلدهاي رخداد در يک تاريخ دلخواه"}, {"TRDateAvg", 286, "ميانگين موثر فيلدهاي رخداد در ماه جاري"},
    {"TRSum", 287, "جمع مقدار فيلدهاي رخداد در ماه جاري"}, {"TRCount", 288, "تعداد فيلدهاي رخداد در ماه جاري"},
    {"TRAvg", 289, "ميانگين مقدار فيلدهاي رخداد در ماه جاري"}, {"TRMin", 290, "حداقل مقدار فيلدهاي رخداد در ماه جاري"},
    {"TRMax", 291, "حداکثر مقدار فيلدهاي رخداد در ماه جاري"}, {"TRFirst", 292, "مقدار فيلدها در اولين رخداد ماه جاري"},
    {"TRLast", 293, "مقدار فيلدها در آخرين رخداد ماه جاري"},
    {"TRInDateCR", 285, "مقدار فيلدهاي رخداد در يک تاريخ دلخواه"},
    {"TRDateAvgCR", 286, "ميانگين موثر فيلدهاي رخداد در ماه جاري"}, {"TRSumCR", 287, "جمع مقدار فيلدهاي رخداد در ماه جاري"},
    {"TRCountCR", 288, "تعداد فيلدهاي رخداد در ماه جاري"}, {"TRAvgCR", 289, "ميانگين مقدار فيلدهاي رخداد در ماه جاري"},
    {"TRMinCR", 290, "حداقل مقدار فيلدهاي رخداد در ماه جاري"}, {"TRMaxCR", 291, "حداکثر مقدار فيلدهاي رخداد در ماه جاري"},
};
// clang-format on

// Statements inserted without parentheses: those that take no argument
// list in parentheses.
bool wtdBare(int token) {
  // GoSub (269) is in this set because its argument is a plain line number, while ForEachTR_GoSub
  // (303) is not and gets parentheses. A new statement without an argument list has to be added
  // here.
  static const int bare[] = {256, 257, 259, 262, 263, 266, 267, 268, 269, 277, 284};
  // Operand kinds all pass the first test, so variables such as MO or StDate never get
  // parentheses.
  return token <= 35 || std::find(std::begin(bare), std::end(bare), token) != std::end(bare);
}

// Maps an operand kind to the manager that holds its field definitions. The result points into the
// shared WCltFieldMngrs object, so the caller must not delete it.
TWFieldMngr* wtdFieldMngr(int kind) {
  TWCltFieldMngrs& m = WCltFieldMngrs();
  // Kinds 4, 18, 19 and 20 are views of the same main fields (current, before arrears, arrears
  // difference, latest state), so a field number means the same definition in all four.
  switch (kind) {
    case 4:
    case 18:
    case 19:
    case 20: return &m.Main;
    case 5: return &m.Fix;
    case 6: return &m.WR;
    case 25: return &m.Trans;
    default: return nullptr;
  }
}

// Pick-list entries as the help lists them: "{n}" renumbers an entry.
void wtdPickListLines(const QString& pickList, QStringList& lines) {
  // Numbering starts at 1 and goes on from the last explicit number: the entries "A", "{5}B", "C"
  // become "1 - A", "5 - B", "6 - C".
  TStrings entries;
  entries.SetText(pickList);
  int n = 1;
  for (int i = 0; i < entries.Count(); ++i) {
    QString e = entries.Strings(i);
    const qsizetype open = e.indexOf(QLatin1Char('{')), close = e.indexOf(QLatin1Char('}'));
    // Both braces are needed; an entry with only one of them is kept whole and takes the next
    // running number.
    if (open >= 0 && close >= 0) {
      bool ok = false;
      // Braces in the wrong order or without an integer between them leave ok false, so the
      // running number is kept.
      const int v = open < close ? e.mid(open + 1, close - open - 1).trimmed().toInt(&ok) : 0;
      if (ok)
        n = v;
      // Everything up to the closing brace is dropped, even when the number was not usable, and so
      // is any text in front of the opening brace.
      e = e.mid(close + 1);
    }
    lines << QStringLiteral("%1 - %2").arg(n).arg(e.trimmed());
    ++n;
  }
}

}  // namespace

// The range test guards the array of 35 texts, so a statement token or a negative number gives an
// empty string instead of reading outside it.
QString WKindHelpText(int kind) { return kind >= 0 && kind <= 34 ? wtd(kKindHelp[kind]) : QString(); }

// Token 287 gives the TRSum text followed by the common sentence on confirmed and unconfirmed
// events; token 264 gives its row unchanged; a token without a row gives an empty string.
QString WStatementHelpText(int token) {
  const TStatementHelp* h = statementHelp(token);
  if (!h)
    return QString();
  return token >= 285 && token <= 293 ? wtd(h->Help) + wtd(kWtdConfirmedRelax) : wtd(h->Help);
}

// The sample belongs to the token, so FDate and LDate show the sample written with Date.
QString WStatementSample(int token) {
  const TStatementHelp* h = statementHelp(token);
  return h ? wtd(h->Sample) : QString();
}

// The vector is built on the first call and never changed afterwards. The operation list keeps
// pointers to its elements, so it must stay static and must not be resized.
const std::vector<TWPrgOperation>& WPrgVariables() {
  static const std::vector<TWPrgOperation> v(std::begin(kVariables), std::end(kVariables));
  return v;
}

// The same rule holds as for WPrgVariables: pointers to these elements are kept by the operation
// list.
const std::vector<TWPrgOperation>& WPrgStatements() {
  static const std::vector<TWPrgOperation> v(std::begin(kStatements), std::end(kStatements));
  return v;
}

// Goto is inserted as "Goto" and Round as "Round()". The names are plain ASCII, so fromLatin1 is
// enough.
QString WPrgOperationInsertText(const TWPrgOperation& op) {
  const QString text = QString::fromLatin1(op.Text);
  return wtdBare(op.Token) ? text : text + QStringLiteral("()");
}

// ---- the description pane ----

TWTokenDescFrame::TWTokenDescFrame(TComponent* owner) : TFrame(owner) {}
// consts_ is a unique_ptr, and destroying it needs the complete type of the constants manager,
// which is known here.
TWTokenDescFrame::~TWTokenDescFrame() = default;

// Builds the pane: a sample strip at the bottom, hidden until there is a sample, and a read-only
// memo filling the rest.
void TWTokenDescFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  pnl_Sample = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Sample"));
  pnl_Sample->SetAlign(alBottom);
  pnl_Sample->SetHeight(30);
  pnl_Sample->SetCaption(QString());
  pnl_Sample->SetVisible(false);
  lbl_Sample = PlaceCaptioned<TLabel>(this, pnl_Sample, "lbl_Sample", "مثال: ", 0, 6, 50);
  lbl_Sample->SetAlign(alRight);
  lbl_SampleDesc = MakeControl<TLabel>(this, pnl_Sample, QStringLiteral("lbl_SampleDesc"));
  lbl_SampleDesc->SetAlign(alClient);
  // Samples are Latin program text; in the right-to-left windows their parentheses and semicolons
  // would otherwise be displayed in the wrong places.
  lbl_SampleDesc->SetBiDiMode(bdLeftToRight);
  // A transparent label does not paint its own background, so the light green set next would not
  // show.
  lbl_SampleDesc->SetTransparent(false);
  lbl_SampleDesc->SetColor(TColor(0xC0FFC0));
  mem_Desc = MakeControl<TMemo>(this, this, QStringLiteral("mem_Desc"));
  mem_Desc->SetAlign(alClient);
  mem_Desc->SetReadOnly(true);
  mem_Desc->SetScrollBars(ssVertical);
}

// Empties both parts of the pane, so that nothing of the previous token is left when the next one
// has no text.
void TWTokenDescFrame::Clear() {
  mem_Desc->setPlainText(QString());
  pnl_Sample->SetVisible(false);
  lbl_SampleDesc->SetCaption(QString());
}

QString TWTokenDescFrame::DescText() const { return mem_Desc->toPlainText(); }

// The strip is visible only while it has something to show, which leaves the room to the memo for
// tokens without a sample.
void TWTokenDescFrame::showSample(const QString& sample) {
  lbl_SampleDesc->SetCaption(sample);
  pnl_Sample->SetVisible(!sample.isEmpty());
}

// A token without help gives an empty memo and a hidden sample rather than an error, since both
// lookups return empty strings for it.
void TWTokenDescFrame::ShowStatementDesc(int token) {
  mem_Desc->setPlainText(WStatementHelpText(token));
  showSample(WStatementSample(token));
}

// Appends either the number, name, type and value of a constant as it stands in the given month,
// or a single message line when there is none to show.
void TWTokenDescFrame::describeConstant(QStringList& lines, int num, int month) {
  // DetectToken gives 0 when no digits follow the form, so "TC" alone ends here with the
  // bad-number message.
  if (num <= 0) {
    lines << wtd(SWBadConstNum);
    return;
  }
  const TWConst* c = nullptr;
  try {
    // The manager is made for the first constant asked for and kept between calls; later calls
    // only move it to the wanted month.
    if (!consts_) {
      consts_ = std::make_unique<TWCltConstMngr>(month);
      consts_->Start();
    } else {
      consts_->SetMonth(month);
    }
    // Done inside the try, so a failure in the lookup is handled in the same way as a failure to
    // load the month.
    c = consts_->Consts.FindByNum(num);
  } catch (const Exception&) {
    // No table for the month (or none readable): the number names nothing.
    consts_.reset();
    lines << wtd(SWBadConstNum);
    return;
  }
  // The table was read but has no such number, which is reported with the number, unlike the
  // bad-number case above.
  if (!c) {
    lines << wtd(SWConstNotDefined).replace(QStringLiteral("%d"), QString::number(num));
    return;
  }
  // The templates use printf-style marks, but they are filled by replace. Each line is completed
  // on its own, so a "%s" inside a name cannot take the value of a later line.
  lines << wtd("شماره: %d").replace(QStringLiteral("%d"), QString::number(c->Num))
        << wtd("نام: %s").replace(QStringLiteral("%s"), c->Name)
        << wtd("نوع داده: %s").replace(QStringLiteral("%s"), WFieldValueKindName(c->Type))
        << wtd("مقدار: %s").replace(QStringLiteral("%s"), WTCValueText(*c));
}

// Appends the lines for one numbered field. The common part comes first, then what only event,
// main or base fields have, chosen by the dynamic type of the definition, and last the pick list.
void TWTokenDescFrame::describeField(QStringList& lines, int kind, int num) {
  if (num <= 0) {
    lines << wtd(SWBadFieldNum);
    return;
  }
  TWFieldMngr* mngr = wtdFieldMngr(kind);
  // A kind without a manager and a number without a definition end in the same not-defined
  // message.
  const TWFieldDef* d = mngr ? mngr->FindByNum(num) : nullptr;
  if (!d) {
    lines << wtd(SWFieldNotDefined).replace(QStringLiteral("%d"), QString::number(num));
    return;
  }
  if (const auto* t = dynamic_cast<const TWTransFieldDef*>(d)) {
    // An event field first needs the name and the restriction of its event kind: from the data
    // module when there is one, otherwise by a query on the key. If the query finds no row, info
    // stays as constructed.
    TWTransKindInfo info;
    if (WFieldDefDD_DM) {
      WFieldDefDD().GetTransKindInfo(t->TransKindKey, info);
    } else {
      auto q = OpenWCltQuery(QStringLiteral("trk_Name, trk_Restricted from _WTransKinds where trk_Key = ?"),
                             {t->TransKindKey});
      q->Open();
      if (!q->IsEmpty()) {
        info.Name = q->FieldByName(QStringLiteral("trk_Name"))->AsString();
        info.Restricted = q->FieldByName(QStringLiteral("trk_Restricted"))->AsInteger() != 0;
      }
    }
    lines << wtd("نوع رخداد: %s").replace(QStringLiteral("%s"), info.Name);
    TAccCltApp* a = AccCltApp();
    // A restricted kind is described only if the user has item 106 for its key. Without an
    // application object there is no user to ask, and the field counts as restricted.
    if (info.Restricted && !(a && a->GetUserInf().HasAuxItem(106, t->TransKindKey))) {
      lines << wtd(SWRestrictedTransKind);
      // Only the name of the event kind and the restriction message are shown; leaving here keeps
      // the field's number, name, type and choices out of the pane.
      return;
    }
  }
  QString type = wtd("نوع داده: %s").replace(QStringLiteral("%s"), WFieldValueKindName(d->DataType));
  // Type 9 fields are still described, with an added note that character fields may not be used in
  // a program.
  if (d->DataType == 9)
    type += QLatin1Char(' ') + wtd("[استفاده از فيلدهاي حرفي در برنامه مجاز نيست].");
  lines << wtd("شماره فيلد: %d").replace(QStringLiteral("%d"), QString::number(d->Num))
        << wtd("نام فيلد: %s").replace(QStringLiteral("%s"), d->Name) << type;
  if (const auto* m = dynamic_cast<const TWMainFieldDef*>(d)) {
    lines << wtd("نوع فيلد اطلاعات اصلي: %s").replace(QStringLiteral("%s"), WMainFieldKindName(m->Kind));
    // RefKind selects which of the two pointers counts: 1 the base field, 2 the monthly variable
    // field. The casts to the common base give the conditional expression a single type.
    const TWFieldDef* ref = m->RefKind == 1   ? static_cast<const TWFieldDef*>(m->RefFixField)
                            : m->RefKind == 2 ? static_cast<const TWFieldDef*>(m->RefWRField)
                                              : nullptr;
    // A reference kind whose field pointer is null is shown as no reference, so ref is not
    // dereferenced below.
    if (m->RefKind == 0 || !ref)
      lines << wtd("فاقد ارجاع");
    else
      lines << QStringLiteral("%1 – %2 (%3)")
                   .arg(wtd(m->RefKind == 1 ? "ارجاع از مشخصات پايه پرسنلي" : "ارجاع از اطلاعات متغير ماهانه"),
                        ref->Name)
                   .arg(ref->Num);
  }
  if (const auto* f = dynamic_cast<const TWFixFieldDef*>(d))
    lines << wtd("نوع فيلد مشخصات پايه: %s").replace(QStringLiteral("%s"), WFixFieldKindName(f->Kind));
  // GetPickList is asked only for fields of type 5 that say they have a list; the blank line sets
  // the choices apart from the properties.
  if (d->DataType == 5 && d->GetIsPickList()) {
    QString pick;
    d->GetPickList(pick);
    lines << QString() << wtd("داراي فهرست گزينههاي زير است:");
    wtdPickListLines(pick, lines);
  }
}

// Describes an operand kind. For MA45 the kind is 4 and num is 45: the first line names the group
// of fields, and describeField adds the lines for field 45. The month matters only for constants.
void TWTokenDescFrame::ShowKindDesc(int kind, int num, int month) {
  QStringList lines;
  switch (kind) {
    case 1:
      lines << WKindHelpText(1);
      describeConstant(lines, num, month);
      break;
    case 4:
    case 5:
    case 6:
    case 18:
    case 19:
    case 20:
    case 25:
      lines << wtd("يک فيلد از [%s]").replace(QStringLiteral("%s"), WKindHelpText(kind));
      describeField(lines, kind, num);
      break;
    // The remaining kinds are single variables with a fixed text, so num is ignored; a kind
    // outside 0 to 34 gives an empty line.
    default: lines << WKindHelpText(kind);
  }
  mem_Desc->setPlainText(lines.join(QLatin1Char('\n')));
  // Only PN and CN have a sample. The other kinds pass an empty string, which also hides a sample
  // left from an earlier token.
  showSample(kind == 8   ? QStringLiteral("if PN = 92089 then 10")
             : kind == 9 ? QStringLiteral("if CN = 92089 then 10")
                         : QString());
}

// ---- the detection window ----

void TWDetectTokenDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetName(QStringLiteral("WDetectTokenDlg"));
  SetText(wtd(SWTokenDescCaption));
  SetBiDiMode(bdRightToLeft);
  SetBorderStyle(bsToolWindow);
  SetFormStyle(fsStayOnTop);
  SetPosition(poMainFormCenter);
  SetClientWidth(567);
  SetClientHeight(266);
  // Lets the form see the keys before the focused control, so that Esc closes the window even
  // while the memo has the focus.
  SetKeyPreview(true);
  DescFrame = MakeControl<TWTokenDescFrame>(this, this, QStringLiteral("DescFrame"));
  DescFrame->SetAlign(alClient);
  OnKeyDown = [this](TObject* s, quint16& key, TShiftState shift) { FormKeyDown(s, key, shift); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnHide = [this](TObject* s) { FormHide(s); };
}

// Recognises a word by its beginning, in any letter case. Both results are zeroed first, so after
// a false return they hold 0 and nothing from an earlier call.
bool TWDetectTokenDlg::DetectToken(const QString& word, int& token, int& num) {
  token = 0;
  num = 0;
  const QString upper = word.toUpper();
  bool found = false;
  // The first match wins, so the table order decides: "TRDate" meets TRDATE (26) before TR (25),
  // while "TR21" fails the longer forms and ends at TR. What follows the form is not compared, so
  // "MA45" matches MA.
  for (const TWrittenForm& f : kForms) {
    const qsizetype len = qsizetype(qstrlen(f.Form));
    if (upper.size() >= len && QStringView(upper).left(len) == QLatin1String(f.Form)) {
      token = f.Token;
      found = true;
      break;
    }
  }
  if (!found)
    return false;
  // The number begins at the third character: the digits up to the first
  // other character.
  qsizetype end = 2;
  // isDigit also accepts digits of other scripts, such as Persian ones; the second test limits the
  // number to 0 to 9.
  while (end < word.size() && word.at(end).isDigit() && word.at(end).unicode() < 128)
    ++end;
  // "TC12" gives 12. "RMO" gives 0, because its third character is a letter, so only the
  // two-letter forms carry a number. A value too large for int makes toInt return 0, which is
  // later reported as a bad number.
  num = end > 2 ? QStringView(word).mid(2, end - 2).toInt() : 0;
  return true;
}

// Operand kinds end at 34 and statement tokens begin at 256, so 35 separates the two ways of
// describing. The number and month are of use only to operand kinds.
void TWDetectTokenDlg::ShowToken(int token, int num, int month) {
  DescFrame->Clear();
  if (token >= 35)
    DescFrame->ShowStatementDesc(token);
  else
    DescFrame->ShowKindDesc(token, num, month);
}

// An unknown word returns false before anything is touched, so the window keeps its state and its
// last text.
bool TWDetectTokenDlg::DetectAndShow(const QString& word, int month) {
  int token = 0, num = 0;
  if (!DetectToken(word, token, num))
    return false;
  ShowToken(token, num, month);
  // A window that is already open is reused with its new text and only gets the focus.
  if (Shown)
    SetFocus();
  else
    Show();
  return true;
}

void TWDetectTokenDlg::FormKeyDown(TObject*, quint16& key, TShiftState shift) {
  // 27 is the Esc key. It counts only without Ctrl, Shift or Alt; shift is a set of bits, so each
  // name is turned into its mask first.
  if (key == 27 && (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == 0) {
    // The window is hidden, not freed, so its pane and the loaded constants are there for the next
    // word. Setting key to 0 marks the key as handled.
    Hide();
    key = 0;
  }
}

// ---- the operation list ----

void TWPrgOperationListDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 560, height = 470;
  SetName(QStringLiteral("WPrgOperationListDlg"));
  SetDialogFrame(this, width, height);
  SetPosition(poMainFormCenter);
  SetText(wtd(SWOperationListCaption));
  clb_FilterKind = PlaceControl<TCheckListBox>(this, this, "clb_FilterKind", 10, 8, width - 20, 24);
  clb_FilterKind->SetColumns(2);
  // The order of these two items is fixed by FilterValue: item 0 must be the statements and item 1
  // the variables.
  clb_FilterKind->Items()->Add(wtd("دستورات برنامه"));
  clb_FilterKind->Items()->Add(wtd("متغيرهاي برنامه"));
  ValueList = PlaceControl<TValueListEditor>(this, this, "ValueList", 10, 38, width - 20, 250);
  // Cleared first so that the two new titles become the titles of columns 0 and 1.
  ValueList->TitleCaptions()->Clear();
  ValueList->TitleCaptions()->Add(wtd("دستور يا متغير "));
  ValueList->TitleCaptions()->Add(wtd("نام لاتين دستور يا متغير"));
  ValueList->SetColWidths(0, 250);
  ValueList->SetColWidths(1, 260);
  DescFrame = PlaceControl<TWTokenDescFrame>(this, this, "DescFrame", 10, 294, width - 20, 128);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  clb_FilterKind->OnClickCheck = [this](TObject* s) { clb_FilterKindClickCheck(s); };
  ValueList->OnClick = [this](TObject* s) { ValueListClick(s); };
  ValueList->OnDblClick = [this](TObject* s) { ValueListDblClick(s); };
}

// Builds a bit mask: 1 for statements, 2 for variables, so both ticked give 3 and none gives 0,
// for which Fill leaves the list empty.
int TWPrgOperationListDlg::FilterValue() const {
  return (clb_FilterKind->Checked(0) ? 1 : 0) | (clb_FilterKind->Checked(1) ? 2 : 0);
}

// Rebuilds the list and rows_ together, variables before statements. Entry i of rows_ must belong
// to grid row i + 1, so both may only be changed here and in the same order.
void TWPrgOperationListDlg::Fill(int filter) {
  // Changing the rows and the selection may raise click events; while the flag is set,
  // ValueListClick ignores them, as the list and rows_ may not match yet.
  filling_ = true;
  rows_.clear();
  TStrings* s = ValueList->Strings();
  s->Clear();
  auto add = [&](const std::vector<TWPrgOperation>& ops) {
    for (const TWPrgOperation& op : ops) {
      // A row is found again by its position, not by its caption, because captions repeat: TRMin
      // and TRMinCR have the same one. The pointers go into the static vectors and outlive the
      // dialog.
      rows_.push_back(&op);
      // The editor splits the line at the first "=" into its two columns, so a caption must not
      // contain that sign.
      s->Add(wtd(op.Caption) + QLatin1Char('=') + QString::fromLatin1(op.Text));
    }
  };
  if (filter == 2 || filter == 3)
    add(WPrgVariables());
  if (filter == 1 || filter == 3)
    add(WPrgStatements());
  ValueList->RefreshGrid();
  // Row 0 is the title row, so the first operation is row 1. With an empty list there is no such
  // row to select.
  if (!rows_.empty())
    ValueList->SetRow(1);
  filling_ = false;
}

// Takes the title row off the grid row. Both ends are checked, so the title row, an empty list or
// a row beyond the end gives null.
const TWPrgOperation* TWPrgOperationListDlg::CurrentOperation() const {
  const int row = ValueList->Row();
  return row >= 1 && size_t(row) <= rows_.size() ? rows_[size_t(row - 1)] : nullptr;
}

// Clears the pane before looking for a row, so it stays empty when the filter leaves nothing
// selected.
void TWPrgOperationListDlg::showCurrent() {
  DescFrame->Clear();
  const TWPrgOperation* op = CurrentOperation();
  if (!op)
    return;
  // Variables are described with number 0 and month 0, which is enough because none of the tokens
  // in kVariables looks up a constant or a field.
  if (op->Token >= 35)
    DescFrame->ShowStatementDesc(op->Token);
  else
    DescFrame->ShowKindDesc(op->Token, 0, 0);
}

// Fill keeps the click handler quiet, so the pane has to be updated here for the newly selected
// first row.
void TWPrgOperationListDlg::clb_FilterKindClickCheck(TObject*) {
  Fill(FilterValue());
  showCurrent();
}

void TWPrgOperationListDlg::ValueListClick(TObject*) {
  if (!filling_)
    showCurrent();
}

// A double click acts like the OK button: it ends ShowModal with mrOk, and SelectOperation then
// reads the current row.
void TWPrgOperationListDlg::ValueListDblClick(TObject*) { SetModalResult(mrOk); }

// Runs the dialog modally and returns the insert text of the chosen operation. On Cancel or with
// no row selected it returns false and leaves text as it was.
bool TWPrgOperationListDlg::SelectOperation(QString& text) {
  auto* d = Create<TWPrgOperationListDlg>(nullptr);
  // Frees the dialog on each way out, an exception included. The selection is read from its grid
  // after ShowModal, so it must not be freed earlier.
  struct FreeDlg {
    TWPrgOperationListDlg* d;
    ~FreeDlg() { d->Free(); }
  } guard{d};
  // Both boxes are ticked to agree with the filter 3 passed to Fill; a different start filter
  // needs both changed.
  d->clb_FilterKind->SetChecked(0, true);
  d->clb_FilterKind->SetChecked(1, true);
  d->Fill(3);
  d->showCurrent();
  if (d->ShowModal() != mrOk)
    return false;
  // Closing with OK does not prove that a row is selected: with both filter boxes cleared the list
  // is empty and this is null.
  const TWPrgOperation* op = d->CurrentOperation();
  if (!op)
    return false;
  text = WPrgOperationInsertText(*op);
  return true;
}
