// The shared accounting vocabulary: Persian names of kinds and states, the
// inventory transaction kinds and their direction, sales report titles, small
// input checks, the header check of the DOS voucher files, the naming scheme
// of payroll columns, and the definition numbers of the shared accounting
// screens. Everything here is stateless except the definition numbers, which
// start-up sets once.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/rtl/DateTime.h"
#include <set>

class DbDialect;
class TDataSet;

// A print form without the field an e-mail or a per-subject file name is
// taken from (%s: the field's caption).
inline constexpr char SEmailFieldMissing[] =
    "فيلد \"%s\" در فرم چاپي تعريف نشده است و در اختيار قرار ندارد. ارسال Email در اين شرايط ميسر نيست.";
inline constexpr char SFileNameFieldMissing[] =
    "فيلد \"%s\" در فرم چاپي تعريف نشده است و در اختيار قرار ندارد. استفاده از اين گزينه در دريچه \"نام فايل "
    "حاوي\" ميسر نيست.";

// Names of kinds and states (an unknown code gives the empty text unless a
// default is named).
QString ArtStateName(int state);
QString ArtKindName(int kind);
QString BalanceReportKindName(int kind);
QString DetBalanceReportKindName(int kind);
QString BalanceColumnsName(int code);
QString DetClassName(int cls);          // unknown: "کلاس ناشناخته"
QString TransCheckKindName(int kind);   // unknown and 0: "انجام نشود"
QString SalesArtClassName(int cls);
QString SalesPayKindName(bool credit);
QString ServiceArtKindName(int kind);
// Inventory transaction kinds 0..51; withPeriod adds " (دوره جاري)" or
// " (دوره قبل)" to the returns of the current or a previous period.
QString InvArtKindName(int kind, bool withPeriod = false);

// Fiscal years: "1393" for a year from 1 Farvardin, "1393-94" otherwise;
// Christian titles carry a left-to-right mark in front.
QString FiscalYearTitle(bool solar, TDateTime start);
TDateTime NextFiscalYearStart(bool solar, TDateTime start);
// The start of the fiscal year a date falls in, the years stepping one at a
// time from the books' start; the evening hours of a year's last day stay
// in it, and a date before the books' start gives the first year.
TDateTime FiscalYearStartOf(bool solar, TDateTime booksStart, TDateTime date);

// Voucher SQL fragments in the dialect of the connection that runs them.
QString ArtDateRangeCond(const DbDialect& dialect, TDateTime from, TDateTime to);
// Empty when the mask takes all four kinds (states).
QString ArtKindCond(const DbDialect& dialect, int mask);
QString ArtStateCond(const DbDialect& dialect, int mask);
void AppendAndCond(QString& where, const QString& cond);
// The joins of the flag bits 7 to 14 (users who inserted, verified, posted,
// modified and checked the voucher, departments, currencies, units).
QString ArtJoinsSQL(int flags);

// Automatic vouchers (closing, profit and loss): what the wizard checks on
// the client and the server checks again on the request.
inline constexpr char SAutoArtMaxTransTooSmall[] = "حداكثر تعداد سطرهاي هر سند كمتر از ميزان قابل قبول (100) ميباشد.";
inline constexpr int AutoArtMinMaxTrans = 100;
inline constexpr char SAutoArtNoDate[] = "تاريخ سند تعيين نشده است.";
inline constexpr char SAutoArtDateNotInFY[] = "تاريخ سند بايد در محدوده سال مالي جاري (%s تا %s) باشد.";
inline constexpr char SAutoArtSetEmpty[] = "مجموعه \"%s\" يافت نشد يا خالي است.";
inline constexpr char SAutoArtSetOverlap[] =
    "مجموعه \"%s\" داراي %s تكراري يا زيرگروه يكديگر است و براي %s قابل قبول نيست. \r\r%s";
inline constexpr char SAutoArtSetAccs[] = "حسابهاي";
inline constexpr char SAutoArtSetDets[] = "تفصيليهاي";
inline constexpr char SAutoArtSetTransferPurpose[] = "انتقال مانده";
inline constexpr char SAutoArtSetReconPurpose[] = "تفكيك رخدادهاي تصفيه شده و نشده";
inline constexpr char SAutoArtSetSameCode[] = "كد تكراري: %s";
inline constexpr char SAutoArtSetParentCode[] = "كد سرگروه: %s\rكد زيرگروه: %s";
// The refusal of a set's codes for an automatic voucher, empty when they
// serve: a set without codes, or one holding a code twice or a code and
// one of its sub-codes, would move a balance twice or not at all.
QString AutoArtSetFault(QStringList codes, const QString& setName, bool details, const char* purpose);

// Raises when a code range of a sales report's parameters is reversed.
void CheckSalesCodeRanges(TDataSet* params, const QString& prefix);

// Inventory transaction kinds.
constexpr int MaxInvTransKind = 51;
bool IsExtTransKind(int kind);
int BaseTransKind(int kind);
int CurRetTransKind(int kind);
int PrevRetTransKind(int kind);
int PrevToCurRetTransKind(int kind);
int CurToPrevRetTransKind(int kind);
uint64_t InvKindSetToMask(const std::set<int>& kinds);

// Titles of the sales transaction and turnover report definitions.
QString SalesTransRepTitle(int ddId);
QString SalesBalRepTitle(int ddId);

bool IsGuidString(const QString& text);
// Detail level (1..5) from a field name such as "tr_Det3Key"; raises
// "Invalid Det Num" or a conversion error.
int DetNumOfFieldName(const QString& fieldName);

// Checks a voucher file of the DOS accounting system (162-byte records):
// true with the header record and the count of line records behind it; any
// file error gives false.
constexpr int EARRecordSize = 162;
bool ReadEARFileHeader(const QString& fileName, QByteArray& header, int& count);

// Payroll column names: prefix + field number + suffix.
QString WFieldColName(int prefixIndex, int fieldNum, int suffixIndex);
// Parses a column name back; all three 0 when no prefix matches. Raises a
// conversion error when what lies between prefix and suffix is no number.
void ParseWFieldColName(const QString& name, int& prefixIndex, int& fieldNum, int& suffixIndex);
QString WFieldColCaption(int suffixIndex, const QString& caption);
QString WFieldGroupCode(int prefixIndex);
// Adds the lookup join of a coded field (determinant, currency, unit) and
// gives the expression of its code; other value kinds change nothing.
void WFieldLookupJoin(int fieldNum, int prefixIndex, int valueKind, QString& code, QString& joins);
QString WFieldValueKindName(int kind);
QString WFixFieldKindName(int kind);
QString WMainFieldKindName(int kind);
QString WMainFieldRefKindName(int kind);

// Definition numbers of the shared accounting screens: 125 process-wide
// values, -1 until start-up calls InitAccDDIds once (after the definition
// modules are registered). Slots are in the order InitAccDDIds sets them.
constexpr int AccDDIdCount = 125;
void InitAccDDIds();
int AccDDId(int slot);  // -1 before InitAccDDIds; slot out of range raises
