// What the sheet screens of this library share: the editors' built-in
// forms (forms/invartforms.qrc) and the field an ellipsis was pressed on.
#pragma once

#include <functional>
#include <initializer_list>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class TDataSet;
class TClientDataSet;
class TOrvaCDS;
struct TQueryParam;
using TQueryParams = std::vector<TQueryParam>;
class TField;
class TMenuItem;
class TObject;
class TToolButton;
class TWinControl;
class TControl;
class TForm;
class TZfdBaseEdit;
class TBaseInvArtCDSFrame;
class TBatchParams;

// The form text of an editor class.
QString InvArtFormText(const char* className);
// The field of a grid column or a field edit whose ellipsis was pressed
// (the field itself when given one); null otherwise.
TField* SheetSenderField(TObject* sender);
// A field of the dataset by name; null without one (or without a dataset).
TField* SheetField(TDataSet* ds, const char* name);
// The field's value as an integer; a null or missing field reads 0.
int SheetFieldInt(TDataSet* ds, const char* name);
// Writes a field the user may not type (opened for the write); an invalid
// or null value clears it; no field, nothing.
void SheetWriteField(TField* f, const QVariant& value);
// Writes the named field only when the value (an integer, a Currency, a
// text; null or invalid: empty) differs from the field's, so that its
// change handlers run only for a change; no field, nothing.
void SheetSetIfDiffers(TDataSet* ds, const char* name, const QVariant& value);
// Exactly the Ctrl, Shift and Alt states named are down (TShiftState bits).
bool SheetShiftIs(unsigned shift, std::initializer_list<int> states);
// Enables or disables the buttons and menu items given (null ones skipped).
void SheetSetEnabled(std::initializer_list<TToolButton*> buttons, bool enabled);
void SheetSetEnabled(std::initializer_list<TMenuItem*> items, bool enabled);
// An editor's view/edit check button pressed or released: enter or leave
// edit mode by its state (nothing when it shows the mode editing answers);
// a step that fails puts the button back to the mode the editor is left
// in, and the failure passes.
void SheetEditButtonClick(TToolButton* button, const std::function<bool()>& editing, const std::function<void()>& enter,
                          const std::function<void()>& leave);
// Leaving edit mode: with changes pending the user chooses to save (yes),
// drop (no) or stay (cancel, which aborts); a save or drop that fails
// aborts as well.
void SheetLeaveEdit(bool nothingPending, const std::function<int()>& ask, const std::function<bool()>& save,
                    const std::function<bool()>& drop);
// The editor's edit shortcut: the visible, enabled edit button flipped and
// its click run.
void SheetToggleEdit(TToolButton* button, const std::function<void()>& click);
// A menu item of a button's drop-down clicked from the keyboard: only when
// the button, its bar and the item are visible and enabled.
bool SheetClickMenu(TToolButton* button, TMenuItem* item);
// Enables or disables every field edit of the frame bound to the field (a
// form may show one twice).
void SheetEnableFieldEdits(TWinControl* frame, const char* field, bool enabled);
// A dataset on the application's request connection: empty, or opened on
// the statement (the text after "select") with its "?" parameters.
std::unique_ptr<TOrvaCDS> SheetRequestDataSet();
// amountColumns: the columns that hold amounts, which a free statement
// answers as bare counts of ten-thousandths unless named.
std::unique_ptr<TOrvaCDS> SheetRequestQuery(const QString& sql, const TQueryParams& params,
                                            const QStringList& amountColumns = {});
void SheetOpenQuery(TClientDataSet* ds, const QString& sql, const TQueryParams& params);

// ---- what the field events of the sheets and their kin share ----
// The field's name, without regard to case.
bool SheetFieldIs(const TField* f, const char* name);
// Clears the named field when it holds a value.
void SheetClearField(TDataSet* ds, const char* name);
// Sets a flag for a validator's run, however it ends.
struct TSheetFlag {
  explicit TSheetFlag(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~TSheetFlag() { flag_ = was_; }
  TSheetFlag(const TSheetFlag&) = delete;
  TSheetFlag& operator=(const TSheetFlag&) = delete;
  bool& flag_;
  bool was_;
};
// The joined columns of the key's row through the join table (with its
// alias); the message when no row has the key. No table: a silent abort
// (a field the handler does not serve).
void SheetLookupKey(TField* key, const char* table, const char* keyColumn, const char* message);
// A line's batch by its typed code under the batch list's conditions into
// the key field (a code of 0 or less clears it; a code the resolution
// changed is written back), and the batch picker at the typed code, which
// writes the chosen code.
void SheetBatchCodeValidate(TField* code, const char* keyField, const TBatchParams& p);
void SheetBatchCodePick(TField* code, const TBatchParams& p);
// The join table (with its alias) of the first field the table names that
// `f` is; null when none.
const char* SheetJoinTableOf(const TField* f, std::initializer_list<std::pair<const char*, const char*>> table);
// The columns prefix + TransKind, Amount, Price, ArtNum, ArtNumInDept,
// Date and SeriesNum of the inventory line the key names (all empty for a
// null key), read in one statement of its own; the message when no line
// has the key.
void SheetWriteInvLineRef(TField* key, const char* prefix, const char* message);
// A changed text puts the row in edit and clears its key column.
void SheetUnlink(TField* text, const QString& keyName);
// The series/number text of a reference is chosen in its picker: one
// typed ends silently (the picker links the line itself); an emptied one
// unlinks the reference.
void SheetReference(TField* text, bool validating, const QString& keyName);
// The controls of the field in the frames that show the dataset (only
// those its value decides with decidedOnly).
void SheetEnableField(TClientDataSet* ds, const char* field, bool enabled, bool decidedOnly);
// The text under a button, reduced to the characters of a code.
QString SheetButtonCode(TField* f);
// A picked key into the row's key column, the row put in edit first.
void SheetWritePicked(TField* keyField, int key);
// A picker on the button's field whose choice goes into the row's key
// field; nothing on a field that is not an editable one of a row. pick
// answers the key picked (0: nothing picked).
void SheetPickInto(TObject* sender, const char* keyName, const std::function<int(TField*)>& pick);
// A typed centre code checked (a leaf centre of the side, -1 for any) and
// its key written; an emptied code clears the key. A centre picked in
// place of the typed code has written its own code, and the typed one is
// dropped.
void SheetCenterCodeValidate(TField* code, TField* keyField, int side);
// The centre picker under a code (or, byName, a name) field's button.
void SheetCenterPick(TField* f, TField* keyField, int side, bool byName);
// The warehouse picker under a code field's button.
void SheetStockPick(TField* f, TField* keyField);

// A sheet's lines handed to the cost module: the user's facility (and an
// independent user for it), the question when the sheet's centre has no
// detail account (false when anything but Yes), then the keys of the lines
// whose kind `takes`, in line order; the current line stays.
bool SheetCostLineKeys(TBaseInvArtCDSFrame* editor, int facility, const char* centreQuestion, bool (*takes)(int kind),
                       std::vector<int>& keys, int& detKey);

// ---- what the class editors of the later sheet classes share ----
class TBaseInvArtParams;
class TDataDef;
class TDataSetDef;
// A class editor's sheet context over its module's definitions: its
// screen kind, sheet-dialog and line-dialog kinds (in quantity-only mode
// the `nf` ones) with the settings' form and column-set numbers.
struct TSheetScreenKinds {
  int Form, ArtDlg, TransDlg;
};
std::unique_ptr<TBaseInvArtParams> MakeClassSheetParams(TDataDef* dd, TDataSetDef* lines, TSheetScreenKinds full,
                                                        TSheetScreenKinds nf);
// A line that corrects another takes its goods, warehouse, centre and
// batch from it: their controls in the editor are disabled (the module's
// line definition `lines`).
void DisableRefTakenLineCtrls(TBaseInvArtCDSFrame* editor, TDataSetDef* lines);
// The warehouse of a sheet with lines cannot change (the header's field).
void SheetRefuseStockChangeWithLines(TField* stock);
// Before a fill done on the server: the right, then the sheet saved when
// it has changes, asked first; a "no" or a failed save aborts silently.
void SheetSaveBeforeImport(TBaseInvArtCDSFrame* editor, int facility);
