// The client's writers of payroll value streams and its operations on the
// values of a record. A manager's fields stand in consecutive dataset
// columns in the manager's order from a first column on; a writer leaves
// out text fields and, with an event kind key above 0, the event fields of
// other kinds, without consuming a column, so the dataset holds exactly
// the columns a writer visits. Values are written under the record element
// as attributes of one child per type (_CURRs, _INTs, _DTs, _DBLs, _NULLs),
// each child made the first time it is needed, in the text of WValueText.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/xml/DOMDocument.h"

#include <QString>
#include <functional>

class TDataSet;
class TField;
class TWFieldDef;
class TWFieldMngr;

class TXMLStreamer {
 public:
  TXMLStreamer(int group, const TWFieldMngr& mngr, TDataSet& ds, int firstColumn, const TDOMNode& record,
               int transKindKey);
  virtual ~TXMLStreamer() = default;

  // The current record's non-null, non-zero values.
  void WriteAllValues();
  // The values that differ from the record's old values (compared as
  // numbers, null as 0); a value that became null goes into _NULLs as 1.
  void WriteChangedValues();

 protected:
  // The attribute name of the current column.
  virtual QString GetFieldName() const;
  // The current value in its child; texts go into texts when given.
  void WriteFieldValues(TDOMNode* texts = nullptr);
  TDOMNode child(TDOMNode& slot, const char* name);
  // Sets the current field's attribute on its child: appended without a
  // look for the name where the writer made every child itself (a field's
  // name comes once in a record), set as setAttribute sets it otherwise.
  void put(TDOMNode& slot, const char* childName, const QString& value);
  // The same with the value as zero-terminated UTF-8.
  void put(TDOMNode& slot, const char* childName, const char* value);
  // The current cell read as the dataset keeps it: its whole number (an
  // integer, an amount's raw units) without a variant where it can.
  bool curNull() const;
  Currency curCurr() const;
  int64_t curInt() const;
  // Calls visit(def, field) for each definition the writer visits.
  template <typename Visit>
  void visitFields(Visit&& visit);

  int Group;
  const TWFieldMngr& Mngr;
  TDataSet& DS;
  int FirstColumn;
  TDOMNode Record;
  int TransKindKey;
  TDOMNode INTs, DBLs, CURRs, DTs, NULLs;
  TField* CurField = nullptr;
  const TWFieldDef* CurDef = nullptr;
  // False once the writer adds to children the record had before it.
  bool OwnChildren = true;
};

// The writer of the exchange files: every value the file carries, each
// attribute named after the group and the field number (_FI12, _WR3, _TR5,
// _MA12), texts in a sixth child _STRs. Before a value it tells its owner
// (what 0: the field of the group, by key) so that the owner exports the
// field's definition too, and for a coded value outside group 8 the record
// it names (what 1 a determinant member, 2 a currency, 3 a unit; group 0).
using TWExportCallback = std::function<void(void* owner, int what, int group, int value)>;

class TXMLStreamer_Exp : public TXMLStreamer {
 public:
  TXMLStreamer_Exp(int group, const TWFieldMngr& mngr, TDataSet& ds, int firstColumn, const TDOMNode& record,
                   int transKindKey, TWExportCallback callback, void* owner);
  void ExportValues();

 protected:
  QString GetFieldName() const override;

 private:
  TDOMNode STRs;
  TWExportCallback callback_;
  void* owner_;
};

namespace WCltValues {

// Brings the dataset to browse state, then writes the current record only
// when its update status is modified: all its values with allValues, else
// the changed ones.
void WriteChangesXML(const TWFieldMngr& mngr, int group, bool allValues, int transKindKey, const TDOMNode& record,
                     int firstColumn, TDataSet& ds);
// The current record's values as back-pay main values (group 8: dates as
// day counts), without an event filter.
void WriteAllValuesXML(const TWFieldMngr& mngr, TDataSet& ds, int firstColumn, const TDOMNode& record);
// For every field i: a non-null value of column from + i is copied to
// column to + i (the record put into edit state when browsing).
void CopyValues(const TWFieldMngr& mngr, TDataSet& ds, int from, int to);
// Clears the column of every main field that does not remain in back pay.
void ClearNonRemainFields(const TWFieldMngr& mngr, TDataSet& ds, int first);
// The to-columns become the differences from minus to; equal values (for
// doubles: within a precision relative to their size) clear them; texts
// stay as they are.
void SubtractValues(const TWFieldMngr& mngr, TDataSet& ds, int from, int to);
// The current record for the exchange file (TXMLStreamer_Exp); mngr is the
// manager of the group (personnel for 1, monthly variables for 2, events
// for 7, the main manager for the others).
void ExportValuesXML(const TWFieldMngr& mngr, int group, TDataSet& ds, const TWExportCallback& callback, void* owner,
                     int transKindKey, const TDOMNode& record, int firstColumn);

}  // namespace WCltValues
