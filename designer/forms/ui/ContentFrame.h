// The content page of the component editor: the field of a dataset
// definition a data-aware control shows, or the system content of a label,
// with its fixed caption, visibility rule, aggregate, Enter key and the
// number and date display formats. The same page serves grid columns,
// field-grid rows and footer contents; modules derive their own content
// pages and override the field change.
#pragma once

#include "controls/ZfdTypes.h"
#include "core/DataDef.h"
#include "designer/forms/ui/CompEdit.h"

#include <array>

class TButton;
class TCheckBox;
class TComboBox;
class TComboBox_Srch;
class TEdit;
class TGroupBox;
class TLabel;
class TPanel;
class TZfdNumEdit;
struct TZfdTextFormat;

inline constexpr char SContentNotSet[] = "\"%1\" تعيين نشده است.";
inline constexpr char SContentConfirm[] = "آيا تاييد ميكنيد؟";
inline constexpr char SContentNoDataSetDef[] = "DataDef with no DataSetDef!";
inline constexpr char SContentAggOnCalc[] = " تعريف عمليات تجمعي برروي فيلدهاي محاسبه شده ميسر نيست";
inline constexpr char SContentAggOnOrder[] = "تعريف عمليات تجمعي برروي فيلد رديف ميسر نيست.";
inline constexpr char SContentAggNotNumeric[] =
    "تعريف عمليات تجمعي از انواع \"جمع\" و \"ميانگين\" فقط براي فيلدهايي با ماهيت عددي ميسر است.";
inline constexpr int RowCountContentId = 60003;

// The classes the page serves, in the order of its "is a" tests.
enum class TContentKind {
  None, Label, DBText, AuxContent, DBEdit, DBMemo, RichEdit, DBImage, LookupListBox, LookupComboBox, DBCheckBox,
  DBRadioGroup, DBListBox, CheckListBox, Column, ZFGField, DBComboBox,
};
TContentKind ContentKindOf(const TPersistent* component);
// The fields offered for a class.
bool AcceptFieldFor(TContentKind kind, const TDDField* field);
// The message that refuses aggregate `op` over `field`, none when it is
// allowed: no aggregate of a calculated or row-number field, sums and
// averages only of numbers and durations.
const char* AggregateRefusal(const TDDField* field, TZfdAggOp op);

class TceContentFrame : public TceFrame {
  VIVUR_CLASS(TceContentFrame)
 public:
  TceContentFrame(TComponent* owner, TCompEditDlg* editor);

  TPanel *pnl_DataSet = nullptr, *pnl_ConentId = nullptr, *pnl_FixCap = nullptr, *pnl_Caption = nullptr,
         *pnl_AppOp = nullptr, *pnl_EnterHandling = nullptr, *pnl_Format = nullptr;
  TLabel *lbl_DataSetDef = nullptr, *lbl_FieldName = nullptr, *lbl_ContentId = nullptr, *lbl_VDataSetDef = nullptr,
         *lbl_FixCap = nullptr, *lbl_OrvAppCtrl = nullptr, *lbl_Caption = nullptr, *lbl_AggOp = nullptr,
         *lbl_EnterHandling = nullptr, *lbl_DateFormat = nullptr, *lbl_CustomFormat = nullptr,
         *lbl_DigitShape = nullptr, *lbl_NumToText = nullptr, *lbl_CurrFormat = nullptr, *lbl_ZeroValue = nullptr,
         *lbl_NegativeNum = nullptr, *lbl_DigitCount = nullptr;
  TComboBox *cb_DataSetDef = nullptr, *cb_VDataSetDef = nullptr, *cb_OrvAppCtrl = nullptr, *cb_AggOp = nullptr,
            *cb_EnterHandling = nullptr, *cb_DateFormat = nullptr, *cb_DigitShape = nullptr,
            *cb_NumToText = nullptr, *cb_CurrFormat = nullptr, *cb_NegativeNum = nullptr;
  TComboBox_Srch *cb_FieldName = nullptr, *cb_ContentId = nullptr;
  TCheckBox *cb_ReadOnly = nullptr, *cb_LatinDate = nullptr, *cb_OmitDecZeros = nullptr, *cb_CommaSep = nullptr;
  TEdit *edt_FixCap = nullptr, *edt_Caption = nullptr, *edt_CustomFormat = nullptr, *edt_ZeroValue = nullptr;
  TZfdNumEdit* edt_DigitCount = nullptr;
  TGroupBox* gb_DateFormat = nullptr;
  TButton* btn_FormatBuilder = nullptr;

  QString FPrevCaption;
  TZfdDateTimeState FDateTimeState = dtsNone;
  std::array<int, 4> FDateFormatIndex{};
  std::array<QString, 4> FCustomFormat;
  QStringList FStdFormats;
  TPersistent* FComponent = nullptr;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;

  // The field of the chosen entry within the chosen dataset; none for the
  // first entry or without a dataset.
  TDDField* GetSelectedField() const;
  TVirtualField* GetSelectedContent() const;
  virtual bool AcceptField(TDDField* field) const;
  void SetDateTimeState(TDDFieldDataType dataType);
  void RebuildDateFormats();
  // The item of a stored format: a standard one, else the custom item
  // with the text, else (empty) the first.
  void SelectDateFormat(const QString& format);

  // Held keys for the dataset change (tests set their own).
  std::function<TShiftState()> KeysHeld;

  virtual void cb_FieldNameChange(TObject* sender);
  void cb_DataSetDefChange(TObject* sender);
  void cb_ContentIdChange(TObject* sender);
  void cb_DateFormatChange(TObject* sender);
  void cb_LatinDateClick(TObject* sender);
  void edt_CustomFormatChange(TObject* sender);
  void btn_FormatBuilderClick(TObject* sender);
  // The format tool's run: false on Cancel; the caller may replace it.
  std::function<bool(bool latin, TZfdDateTimeState state, QString& format)> RunFormatTool;

 protected:
  TContentKind Kind = TContentKind::None;
  void fillDataSetCombo(TComboBox* combo, unsigned usages);
  // The format controls for a value of that type: what applies enabled,
  // the thousands separator ticked when the user chose a decimal value.
  void enableFormats(TDDFieldDataType type, bool unitBased, bool byUser);
  // A text format into the number and date controls and back.
  void LoadTextFormat(const TZfdTextFormat& format);
  void SaveTextFormat(TZfdTextFormat& format) const;

 private:
  void arrange();
  void fillContentCombo();
  void loadBinding(TDataSetDef* dataSetDef, const QString& fieldName, const QString& fieldDesc);
  void updateCustomFormatItem();
  void loadNumberFormat();
  void saveNumberFormat();
  bool loadingFormats_ = false;
};
