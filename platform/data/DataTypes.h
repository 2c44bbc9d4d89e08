// Types shared by the dataset, its fields, the data packets and the
// application-server interface: field types, states, update statuses,
// provider flags and the errors of the data layer.
#pragma once

#include "platform/rtl/Alignment.h"
#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// Ordinals travel in data packets: never renumber.
enum class TFieldType : uint8_t {
  ftUnknown = 0,
  ftString = 1,
  ftSmallint = 2,
  ftInteger = 3,
  ftWord = 4,
  ftBoolean = 5,
  ftFloat = 6,
  ftCurrency = 7,
  ftBCD = 8,
  ftDate = 9,
  ftTime = 10,
  ftDateTime = 11,
  ftBytes = 12,
  ftVarBytes = 13,
  ftAutoInc = 14,
  ftBlob = 15,
  ftMemo = 16,
  ftGraphic = 17,
  ftFmtMemo = 18,
  ftFixedChar = 19,
  ftWideString = 20,
  ftLargeint = 21,
  ftDataSet = 22,
  ftFMTBcd = 23,
  ftWideMemo = 24,
};
constexpr int FieldTypeCount = 25;

const char* FieldTypeName(TFieldType t);
bool IsStringType(TFieldType t);  // strings, fixed chars and all memos
bool IsBlobType(TFieldType t);    // blobs, memos, graphics
bool IsIntegerType(TFieldType t);
bool IsCurrencyType(TFieldType t);  // Currency, BCD and FMT BCD: exact Currency values
bool IsDateTimeType(TFieldType t);

enum class TFieldKind : uint8_t { fkData, fkCalculated, fkLookup, fkInternalCalc, fkAggregate };

enum class TDataSetState : uint8_t {
  dsInactive,
  dsBrowse,
  dsEdit,
  dsInsert,
  dsSetKey,
  dsCalcFields,
  dsFilter,
  dsNewValue,
  dsOldValue,
  dsCurValue,
  dsInternalCalc,
};

// What observers (the UI layer's data sources) are told. Info carries the
// field for deFieldChange/deFocusControl, the distance for deDataSetScroll.
enum class TDataEvent : uint8_t {
  deFieldChange,
  deRecordChange,
  deDataSetChange,
  deDataSetScroll,
  deLayoutChange,
  deUpdateRecord,  // controls must store their pending edits now
  deUpdateState,   // state changed: active, editing
  deCheckBrowseMode,
  deFocusControl,
  deDisabledStateChange,
};

// Ordinals travel in deltas.
enum class TUpdateStatus : uint8_t { usUnmodified = 0, usModified = 1, usInserted = 2, usDeleted = 3 };

struct TUpdateStatusSet {
  uint8_t bits = 0;
  TUpdateStatusSet() = default;
  TUpdateStatusSet(std::initializer_list<TUpdateStatus> l) {
    for (auto s : l) bits |= uint8_t(1u << uint8_t(s));
  }
  bool contains(TUpdateStatus s) const { return bits & (1u << uint8_t(s)); }
  bool empty() const { return bits == 0; }
  bool operator==(const TUpdateStatusSet&) const = default;
};

enum TProviderFlag : uint8_t { pfInUpdate = 1, pfInWhere = 2, pfInKey = 4, pfHidden = 8 };
using TProviderFlags = uint8_t;
constexpr TProviderFlags DefaultProviderFlags = pfInUpdate | pfInWhere;

enum class TAutoRefreshFlag : uint8_t { arNone, arAutoInc, arDefault };

enum TLocateOption : uint8_t { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = uint8_t;

enum TFilterOption : uint8_t { foCaseInsensitive = 1, foNoPartialCompare = 2 };
using TFilterOptions = uint8_t;

enum TIndexOption : uint8_t { ixPrimary = 1, ixUnique = 2, ixDescending = 4, ixCaseInsensitive = 8 };
using TIndexOptions = uint8_t;

enum class TUpdateKind : uint8_t { ukModify, ukInsert, ukDelete };
enum class TReconcileAction : uint8_t { raSkip, raAbort, raMerge, raCancel };

// Options of a get-records call.
enum TGetRecordOption : int { grMetaData = 1, grReset = 2 };


// A bookmark names one record of a dataset's storage; clones that share the
// storage share bookmarks. Empty means none.
using TBookmark = QByteArray;

VIVUR_DECLARE_EXCEPTION(EDatabaseError, Exception);
// A post refused by a field's validation or a required-field check.
VIVUR_DECLARE_EXCEPTION(EDBEditError, EDatabaseError);
// A malformed or foreign data packet, delta or file.
VIVUR_DECLARE_EXCEPTION(EPacketError, EDatabaseError);

// The error the server reported for one row of a delta.
class EReconcileError : public EDatabaseError {
 public:
  EReconcileError(const QString& message, int errorCode) : EDatabaseError(message), ErrorCode(errorCode) {}
  [[noreturn]] void raise() const override { throw *this; }
  Exception* clone() const override { return new EReconcileError(*this); }
  int ErrorCode = 0;
};

// Raises EDatabaseError; with a dataset name the message names it as
// "Name: message", as the platform does.
[[noreturn]] void DatabaseError(const QString& message, const QString& component = QString());
