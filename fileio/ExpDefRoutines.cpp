/*
 * Supplies the method screens with content type lists, the options that apply to a line, and
 * destination columns read from dBase or Access files. A content type is a position in one of the
 * two caption tables, and the numeric tests in the functions depend on those positions. The dBase
 * pick list turns a failure into a placeholder entry, while the Access functions raise messages
 * for the user. PrepareSalesExpLine changes the line it is given before it is posted.
 */
#include "fileio/ExpDefRoutines.h"

#include "fileio/BaseDBFMngr.h"
#include "platform/access/MdbFile.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"

#include <QFileInfo>

namespace {

const char* const kNoDstField = "فاقد فيلد مقصد";
const char* const kNoFileName = "نام فايل Access تعيين نشده است.";
const char* const kNoFile = "فايل Access يافت نشد.\r%1";
// Here %1 is the file and %2 the cause. Both are filled by one arg call, so a percent sign
// followed by a digit in a file name is not taken for a placeholder.
const char* const kTablesFailed =
    "بدست آوردن فهرست جدولها از فايل Access با خطا مواجه شد.\r\rنام فايل: %1\rپيغام خطا: %2";
const char* const kColumnsFailed =
    "بدست آوردن فيلدهاي جدول مقصد از فايل Access با خطا مواجه شد.\r\rنام فايل: %1\rپيغام خطا: %2";
const char* const kNoTable = "جدول %1 يافت نشد.";
const char* const kNoTableName = "نام جدول تعيين نشده است.";

// Captions, and in which family a type is offered.
struct TContent {
  const char* Caption;
  bool Main, Event;
};
// The position in this table is the content type's number, so a row put in the middle would shift
// the types after it and break the tests for 9, 12, 17 to 22 and 23 to 25 below. New types belong
// at the end.
const TContent kWContents[] = {
    {"شماره رديف", true, true},
    {"شماره پرسنلي", true, true},
    {"شماره کارت حضور و غياب", true, true},
    {"نام پرسنل", true, true},
    {"نام خانوادگي پرسنل", true, true},
    {"کد واحد سازماني", true, true},
    {"نام واحد سازماني", true, true},
    {"کد بخش", true, true},
    {"نام بخش", true, true},
    {"تاريخ رخداد", false, true},
    {"سري رخداد", false, true},
    {"شماره رخداد", false, true},
    {"تاريخ روز", true, true},
    {"سال (دو رقمي)", true, false},
    {"سال (4 رقمي)", true, false},
    {"شماره ماه", true, false},
    {"نام ماه", true, false},
    {"يکي از فيلدهاي مشخصات پايه پرسنلي", true, true},
    {"يکي از فيلدهاي اطلاعات متغير ماهانه", true, true},
    {"آخرين مقدار يکي از فيلدهاي اصلي حقوق", true, false},
    {"مقدار يکي از فيلدهاي اصلي حقوق پيش از محاسبات معوقه", true, false},
    {"اختلاف مقدار يکي از فيلدهاي اصلي حقوق در اثر محاسبات معوقه", true, false},
    {"يکي از فيلدهاي رخداد", false, true},
    {"يکي از متغيرهاي برنامه", true, true},
    {"يکي از متغيرهاي روش صدور", true, true},
    {"خالي", true, true},
    {"کد تفصيلي (مشخصات پايه)", true, true},
    {"نام تفصيلي (مشخصات پايه)", true, true},
    {"نام خانوادگي يا نام شرکت (پايه، تلفن و نشاني)", true, true},
    {"نام (پايه، تلفن و نشاني)", true, true},
    {"نشاني (پايه، تلفن و نشاني)", true, true},
    {"کد پستي (پايه، تلفن و نشاني)", true, true},
    {"نشاني مستندات (پايه، تلفن و نشاني)", true, true},
    {"کد پستي مستندات (پايه، تلفن و نشاني)", true, true},
    {"کد اقتصادي (پايه، تلفن و نشاني)", true, true},
    {"شماره ثبت يا شماره ملي (پايه، تلفن و نشاني)", true, true},
    {"شناسه ملي (پايه، تلفن و نشاني)", true, true},
    {"شماره تلفن (پايه، تلفن و نشاني)", true, true},
    {"شماره تلفن همراه (پايه، تلفن و نشاني)", true, true},
    {"شماره نمابر (پايه، تلفن و نشاني)", true, true},
    {"کد محل جغرافيايي (پايه، تلفن و نشاني)", true, true},
    {"نام محل جغرافيايي (پايه، تلفن و نشاني)", true, true},
};

// Also numbered by position; PrepareSalesExpLine relies on 1 being the field and 11 the method's
// variable.
const char* const kSalesContents[] = {"شماره رديف",
                                      "يکي از فيلدها",
                                      "برگشت (دارايي)",
                                      "نوع خريدار (دارايي)",
                                      "کد استان (دارايي)",
                                      "کد شهر (دارايي)",
                                      "شماره فصل",
                                      "نام فصل",
                                      "سال (دو رقمي)",
                                      "سال (چهار رقمي)",
                                      "تاريخ روز",
                                      "يکي از متغيرهاي روش صدور",
                                      "خالي"};

}  // namespace

// Types 23 to 25 are held back in a second list and appended. For main methods the order is 0 to
// 8, 12 to 21, 26 to 41, then 23, 24, 25. Each entry carries its number, because its place in the
// list does not tell it.
std::vector<std::pair<int, QString>> WExpContentTypes(bool eventFamily) {
  std::vector<std::pair<int, QString>> out, last;
  for (int t = 0; t < int(std::size(kWContents)); ++t) {
    const TContent& c = kWContents[t];
    if (!(eventFamily ? c.Event : c.Main))
      continue;
    (t >= 23 && t <= 25 ? last : out).emplace_back(t, u8(c.Caption));
  }
  out.insert(out.end(), last.begin(), last.end());
  return out;
}

QString WExpContentCaption(int contentType) {
  return contentType >= 0 && contentType < int(std::size(kWContents)) ? u8(kWContents[contentType].Caption) : QString();
}

std::vector<std::pair<int, QString>> SalesExpContentTypes() {
  std::vector<std::pair<int, QString>> out;
  for (int t = 0; t < int(std::size(kSalesContents)); ++t)
    out.emplace_back(t, u8(kSalesContents[t]));
  return out;
}

TWExpLineOptions WExpLineOptions(int contentType, const TWExpFieldInfo& f) {
  TWExpLineOptions o;
  // The field counts only when one is set. DataType is 0 by default, so without this test a line
  // with no field chosen would pass for a real number and get decimal digits.
  const bool fieldContent = contentType >= 17 && contentType <= 22 && f.IsSet;
  const int t = f.DataType;
  // An integer field qualifies only with a pick list. Such a field under content 18 gets this
  // option alone, since 5 is outside both ranges below.
  o.EnumUnitCode = fieldContent && ((t >= 6 && t <= 8) || (t == 5 && f.HasPickList));
  // The two variable contents, 23 and 24, take decimal digits whatever the field says.
  o.DecDigits = contentType == 23 || contentType == 24 || (fieldContent && t < 5);
  // Contents 9 and 12 are dates in themselves and need no field.
  o.DateTimeDurFormat = contentType == 9 || contentType == 12 || (fieldContent && t >= 10 && t <= 13);
  return o;
}

// Starts from the options common to both families and adds the two of text methods. A numeric
// destination turns both off; a text one of width 10 on page 3 gets both, and with width 0 it
// loses right alignment.
TWExpLineOptions WExpTxtLineOptions(int contentType, const TWExpFieldInfo& field, int width, bool dstFieldIsNum,
                                    int codePage) {
  TWExpLineOptions o = WExpLineOptions(contentType, field);
  o.RightAlign = width > 0 && !dstFieldIsNum;
  o.InvertLatinDigits = !dstFieldIsNum && codePage >= 2 && codePage <= 4;
  return o;
}

// Only the exact one-character comma and tab have names of their own; a comma followed by a space
// is quoted as it stands by the last case.
QString ExpSeparatorDesc(const QString& separator) {
  if (separator.isEmpty())
    return u8("بدون جداکننده ");
  if (separator == QLatin1String(","))
    return u8("جدا کننده \"کاما\" ");
  if (separator == QLatin1String("\t"))
    return u8("جداکننده \"Tab\"");
  return u8("جدا کننده \"%1\"").arg(separator);
}

// The two lists run in parallel, a column's number beside its name, and whatever they held before
// is dropped.
void DBFColumnPickList(const QString& fileName, int codeStd, QVariantList& values, QStringList& names) {
  values.clear();
  names.clear();
  try {
    TBaseDBFMngr m(fileName, codeStd);
    for (int n = 1; n <= m.FieldCount(); ++n) {
      values << n;
      names << m.GetFieldName(n);
    }
  } catch (const Exception&) {
    // A failure halfway through the columns leaves some entries behind. They are dropped so that
    // the placeholder below is the only one.
    values.clear();
    names.clear();
  }
  if (values.isEmpty()) {
    values << -1;
    names << u8(kNoDstField);
  }
}

namespace {

void checkAccessFile(const QString& fileName) {
  // A name of blanks counts as none, but the existence test takes the name untrimmed.
  if (fileName.trimmed().isEmpty())
    throw Exception(u8(kNoFileName));
  if (!QFileInfo::exists(fileName))
    throw Exception(u8(kNoFile).arg(fileName));
}

}  // namespace

// Checks the table's name only for being filled in; whether the file has such a table comes out in
// AccessColumnPickList.
void CheckSalesExpDefFile(const QString& fileName, const QString& tableName) {
  checkAccessFile(fileName);
  if (tableName.trimmed().isEmpty())
    throw Exception(u8(kNoTableName));
}

QStringList AccessTableNames(const QString& fileName) {
  // Stands outside the try, so its own messages reach the user without the table list's failure
  // text around them.
  checkAccessFile(fileName);
  try {
    return TMdbFile(fileName).Tables();
  } catch (const EMdbError& e) {
    throw Exception(u8(kTablesFailed).arg(fileName, e.message()));
  }
}

QStringList AccessColumnPickList(const QString& fileName, const QString& tableName) {
  QStringList names;
  try {
    // Inside the try, unlike in AccessTableNames: a missing name or file is reported as the cause
    // within the column failure message.
    checkAccessFile(fileName);
    TMdbFile f(fileName);
    // Looked up first, ignoring case, so that an unknown table gets a message of its own. The
    // throw below is caught by this function's handler and wrapped with the file name.
    bool found = false;
    for (const QString& t : f.Tables())
      found = found || t.compare(tableName, Qt::CaseInsensitive) == 0;
    if (!found)
      throw Exception(u8(kNoTable).arg(tableName));
    for (const TMdbColumn& c : f.Columns(tableName))
      names << c.Name;
  } catch (const Exception& e) {
    throw Exception(u8(kColumnsFailed).arg(fileName, e.message()));
  }
  if (names.isEmpty())
    names << u8(kNoDstField);
  return names;
}

// Fields that do not belong to the content are cleared before the destination is checked, so a
// line refused for its destination may already have been changed.
void PrepareSalesExpLine(TSalesExpLineValues& line, const TSalesExpLineLabels& labels) {
  const int t = line.ContentType;
  // Used only in the messages. A type out of range is not refused for that alone; it loses its
  // source field and variable like other types that use neither.
  const QString caption =
      t >= 0 && t < int(std::size(kSalesContents)) ? u8(kSalesContents[t]) : QStringLiteral("Unknown Type");
  auto required = [&](const QString& label) {
    throw Exception(u8("در صورت استفاده از نوع محتواي \"%1\"، \rتعيين \"%2\" الزامي است.").arg(caption, label));
  };
  // Either the field's name or its description is enough.
  if (t == 1) {
    if (line.ContentFieldDesc.isEmpty() && line.ContentFieldName.isEmpty())
      required(labels.ContentField);
  } else {
    line.ContentFieldName.clear();
    line.ContentFieldDesc.clear();
  }
  if (t == 11) {
    // Zero is a valid variable; any negative number counts as none.
    if (line.ContentExpVar < 0)
      required(labels.ExpVar);
  } else {
    line.ContentExpVar = -1;
  }
  // Required for every content, the empty one (12) included.
  if (line.DstFieldName.trimmed().isEmpty())
    required(labels.DstField);
}
