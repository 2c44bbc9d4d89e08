// What the screens of the inventory base information share: the
// application object, the texts of their definition modules and forms.
#pragma once

#include "platform/ui/Forms.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

class TAccCltApp;
class TClassInfo;

// The accounting application object; raises when there is none.
TAccCltApp& RequireInvApp();
// Registers the module's class and the definition classes once, and the
// module's resources.
void PrepareInvBaseModule(const TClassInfo& moduleClass);
// The text of a definition module (dd/) or form (forms/) by class name.
QString InvBaseModuleText(const char* className);
QString InvBaseFormText(const char* className);
void InitInvBaseForms();

class TDataSet;
class TField;
class TObject;

// The field behind the control whose ellipsis was pressed (a grid column or
// a data edit); null for a control of its own.
TField* ControlField(TObject* sender);
// The control whose ellipsis was pressed: a bare code or number edit of a
// search form, or the field of a grid column or data edit.
class TEllipsisTarget {
 public:
  explicit TEllipsisTarget(TObject* sender);
  TField* Field() const { return field_; }
  bool IsBareEdit() const { return code_ || num_; }
  // A code edit's code, a number edit's number, a field's text.
  QString Text() const;
  // The chosen value back into a bare edit, or into an editable field.
  void SetText(const QString& text);

 private:
  TField* field_ = nullptr;
  class TZfdCodeEdit* code_ = nullptr;
  class TZfdNumEdit* num_ = nullptr;
};
// The digits of a typed text as a number, 0 for none.
int TypedNumber(const QString& text);
// Whether a code of the sorted list begins with `code` (the first code not
// below it does): the trees keep a group only on the path to the parents
// of the items that pass their filter.
bool SortedCodesHoldPrefix(const QStringList& sortedCodes, const QString& code);

// A free statement on a client dataset of the request provider with its
// parameters in order (integers as integers, the rest as texts); `read`
// sees the open dataset, which is closed afterwards in every case.
class TOrvaCDS;
void RunInvQuery(TOrvaCDS& ds, const QString& sql, const QVariantList& params,
                 const std::function<void(TOrvaCDS&)>& read);
// The same on the application's request dataset.
void RunInvQuery(const QString& sql, const QVariantList& params, const std::function<void(TOrvaCDS&)>& read);

// The handlers of a detail account linked by a key field of the row: a
// typed code resolved to an operational detail (an unknown one through the
// detail picker; a pick aborts silently after setting the key, so that the
// re-read joined fields show it), the picker at the typed code or by name
// ("//"), an emptied name unlinking it.
void ValidateDetCode(TField* codeField, const char* keyField);
void PickDetByCode(TObject* sender, const char* keyField);
void PickDetByName(TObject* sender, const char* keyField);
void ClearKeyOnEmpty(TField* field, const char* keyField);
// The row's key field set (the dataset put in edit) or cleared.
void SetRowKey(TDataSet* ds, const char* keyField, int key);
void ClearRowKey(TDataSet* ds, const char* keyField);

// A print's own definition of `design` in its dataset; `design` itself for
// the designers' template, which has no dataset.
class TDataSetDef;
class TDynamicCDS;
TDataSetDef* PrintedDataSetDef(TDynamicCDS* cds, TDataSetDef* design);

// The conditions ("شرايط") and order ("ترتيب") pages of a list's print
// dialog, placed before its print setup page; `first` (may be null) is the
// page that shows first, else the conditions.
class TFilterCDSFrame;
class TFilterDef;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TZpdPrintDlg;
struct TInvPrnPages {
  TTabSheet* ts_Filter = nullptr;
  TTabSheet* ts_SortOrder = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;
};
TInvPrnPages AddInvPrnPages(TZpdPrintDlg* dlg, TTabSheet* first);
// The print's conditions and order into the pages, over `dsd`.
void LoadInvPrnPages(const TInvPrnPages& pages, TDataSetDef* dsd, TFilterDef* filter, TSortDef* sort);

// The dataset into edit unless it is editing or inserting already.
void EnsureEditing(TDataSet* ds);
// The description template dialog in the mode over the text of the field
// whose ellipsis was pressed; OK writes the text (the row put in edit).
enum class TInvDescMode;
void EditFieldDescTemplate(TObject* sender, TInvDescMode mode);
// Whether exactly the modifier `state` (ssCtrl, ssShift, ssAlt; -1: none)
// is held.
bool OnlyModifier(unsigned shift, int state);

// The lists' entry points. A maintenance list runs floating, on the key
// when above 0, freed on any failure; a picker runs modally at the nearest
// code and gives the current row's key and code on OK.
template <class Frame>
Frame* ShowListFrame(Frame* list, const char* keyField, int key) {
  try {
    list->RunReport(false, true);
    if (key > 0)
      list->DynCDS->Locate(QString::fromLatin1(keyField), key);
  } catch (...) {
    list->Free();
    throw;
  }
  return list;
}

template <class Frame>
bool PickFromList(Frame* list, const char* keyField, const char* codeField, int& key, int& code) {
  struct Free {
    Frame* f;
    ~Free() { f->Free(); }
  } free{list};
  if (!list->PrepareReport(false))
    return false;
  list->LocateNearestCode(code);
  if (list->ShowModalFrame() != mrOk || list->DynCDS->IsEmpty())
    return false;
  key = list->DynCDS->GetFieldInt(QString::fromLatin1(keyField));
  code = list->DynCDS->GetFieldInt(QString::fromLatin1(codeField));
  return true;
}
