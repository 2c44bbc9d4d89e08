// What the address-book list and its print show: the parameter object their
// dialogs fill, which turns the choice into the WHERE and ORDER BY clauses
// of the list's run-time dataset definition, the values bound to that WHERE
// text, and the captions of report variables 300 to 303.
//
//   TAddrBookParams p(false);
//   p.SurnameFirmSrchStr = "علي";
//   p.RelStDate = date;
//   p.Apply(dsd, cds->Params());   // clauses, join and bound values
//
// Every value the user typed (names, business field, location code, dates)
// is a bound parameter of the WHERE text, its LIKE wildcards escaped so
// that "%" and "_" match only themselves. Key lists and bit sets are
// integers.
#pragma once

#include "platform/data/DataPacket.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/TreePrnIndent.h"

#include <QList>
#include <QVariant>

#include <array>
#include <vector>

class TComponent;
class TDataSetDef;
class TFilterDef;
class TParams;
class TSortDef;

// The group of the list's conditions in the filter definitions.
inline constexpr int AddrBookFilterKind = 1001;

inline constexpr char SABRelatedTo[] = "سطرهاي مرتبط با \"%s\"";
inline constexpr char SABRelatedToMany[] = "سطرهاي مرتبط با چند سطر انتخاب شده";

// A WHERE text with the values of its "?" markers, in order.
struct TAddrBookWhere {
  QString Text;
  std::vector<TPackedValue> Values;
};

class TAddrBookParams : public TReportParams, public IPrnReportVars {
 public:
  explicit TAddrBookParams(bool addrMode);
  ~TAddrBookParams() override;

  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  bool AddrMode = false;
  int DlgZfdNum = 0;
  int IsFirm = 0;  // 0 both, 1 natural persons, 2 legal persons
  QString SurnameFirmSrchStr;
  bool SurnameFirmSrchStartOnly = false;
  QString GeoLoc;
  QString BusinessFieldSrchStr;
  int AllFirmKinds = 31;
  int FirmKinds = 31;
  TDateTime RelStDate = 0, RelEndDate = 0, LastCallStDate = 0, LastCallEndDate = 0;
  bool UseRelList = false;
  QList<int> RelKeyList;
  QString RelSubjectName;
  QList<int> KeyList;
  std::array<QString, 4> Captions;

  // Everything but the captions.
  void Assign(const TAddrBookParams& s);
  // Related-only holds: the flag set and keys listed.
  bool RelListInForce() const { return UseRelList && !RelKeyList.isEmpty(); }
  // `سطرهاي مرتبط با "name"`, or the text for several entries.
  QString RelListCaption() const;

  TAddrBookWhere Where(TDataSetDef* dsd) const;
  // The join, the clauses, the captions, and the values the dataset binds.
  void Apply(TDataSetDef* dsd, TParams& params);
  void BuildCaptions(TDataSetDef* dsd);
  void GetReportVariable(int id, QVariant& value) const override;

 private:
  TComponent* holder_ = nullptr;
};

// Keys as the comma-separated list of an "in (...)" (integers only).
QString AddrBookKeyList(const QList<int>& keys);
