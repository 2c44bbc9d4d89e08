// What the condition pages of the inventory reports' designed columns
// share: check lists as bit sets, code edits with their pickers, and the
// attribute readers and writers of the stored conditions.
#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class TCheckBox;
class TCheckListBox;
class TLabel;
class TRadioGroup;
class TComboBox;
class TComponent;
class TDOMNode;
class TRadioButton;
class TWinControl;
class TZfdCodeEdit;
class TZfdDateEdit;

QString CondAttrName(const char* name);
// Bit i for each checked item i.
int CondCheckedMask(const TCheckListBox* list);
// A stored set ticks its items; none or 0 ticks `whenMissing`.
void TickCondList(TCheckListBox* list, const TDOMNode& root, const char* attr, int whenMissing);
TCheckListBox* PlaceCondList(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
                             int height, std::initializer_list<const char*> items);
// A code edit whose ellipsis button runs `pick` (none: no button).
TZfdCodeEdit* PlaceCondCode(TComponent* owner, TWinControl* parent, const char* name, int left, int top, bool pattern,
                            std::function<void(TZfdCodeEdit*)> pick);
void PickCondMatCode(TZfdCodeEdit* e);
void PickCondCenterCode(TZfdCodeEdit* e);
// The batch list in every state.
void PickCondBatchCode(TZfdCodeEdit* e);
// Texts are written escaped, as the readers unescape them; empty is not written.
void SetCondText(TDOMNode& root, const QString& name, const QString& text);
QString CondText(const TDOMNode& root, const QString& name);
// The item whose key is `key`; none when no item has it.
void SelectCondComboKey(TComboBox* combo, int key);
// A batch code edit's number, 0 for none or a text that is no number.
int CondBatchCode(const TZfdCodeEdit* e);

// The date range (edt_StDate, edt_EndDate) on a row at `top`; a date above
// 0 is stored as its day number.
void PlaceCondDates(TComponent* owner, TWinControl* parent, int top, TZfdDateEdit*& st, TZfdDateEdit*& end);
void LoadCondDates(const TDOMNode& root, TZfdDateEdit* st, TZfdDateEdit* end);
void SaveCondDates(TDOMNode& root, const TZfdDateEdit* st, const TZfdDateEdit* end);
bool CondDatesReversed(const TZfdDateEdit* st, const TZfdDateEdit* end);

// All, or one item of a combo (a department, a warehouse), on a row at
// `top`; stored as a flag and the item's key when one is chosen.
struct TCondChoiceNames {
  const char *allName, *allCaption, *oneName, *oneCaption, *comboName;
};
void PlaceCondChoice(TComponent* owner, TWinControl* parent, int top, const TCondChoiceNames& names, TRadioButton*& all,
                     TRadioButton*& one, TComboBox*& combo, const std::function<void()>& onClick);
void LoadCondChoice(const TDOMNode& root, const char* flagAttr, const char* keyAttr, TRadioButton* all,
                    TRadioButton* one, TComboBox* combo);
void SaveCondChoice(TDOMNode& root, const char* flagAttr, const char* keyAttr, const TRadioButton* one,
                    const TComboBox* combo);

// A list of kinds by key: stored as the checked keys when not all are;
// loading checks the stored integer keys (all without a list) and answers
// how many it checked.
int LoadCondKinds(TCheckListBox* list, const TDOMNode& root, const char* attr);
void SaveCondKinds(TDOMNode& root, const char* attr, const TCheckListBox* list);
bool AnyCondChecked(const TCheckListBox* list);

// Code edits by attribute.
using TCondCodes = std::vector<std::pair<const char*, TZfdCodeEdit*>>;
void LoadCondCodes(const TDOMNode& root, const TCondCodes& codes);
void SaveCondCodes(TDOMNode& root, const TCondCodes& codes);
// The goods and centre code rows (range and pattern each) at `top`, their
// ranges opening the goods and the centre pickers; in attribute order.
TCondCodes PlaceMatICCondCodes(TComponent* owner, TWinControl* parent, int top, TZfdCodeEdit*& matSt,
                               TZfdCodeEdit*& matEnd, TZfdCodeEdit*& matPat, TZfdCodeEdit*& icSt, TZfdCodeEdit*& icEnd,
                               TZfdCodeEdit*& icPat);
// Both set and the start after the end, as texts.
bool CondCodesReversed(const TZfdCodeEdit* st, const TZfdCodeEdit* end);

// The balances' period category ("نوع (محدوده)", end, during, start of the
// period) and the box that makes the column one of the parts by the
// conditions; both stored always while the page is active.
void PlaceCondCategory(TComponent* owner, TWinControl* parent, TLabel*& label, TRadioGroup*& category,
                       TCheckBox*& condsActive);
void LoadCondCategory(const TDOMNode& root, TRadioGroup* category, TCheckBox* condsActive);
void SaveCondCategory(TDOMNode& root, const TRadioGroup* category, const TCheckBox* condsActive);
