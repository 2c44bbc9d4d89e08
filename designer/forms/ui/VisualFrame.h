// The visual page of the component editor: the control's own font and
// colour or its parent's, hidden or shown, flat or three-dimensional, and
// what a few classes add (wrapping, picture fitting, columns, borders,
// alignment and width of a column, row height of a field-grid row, button
// layout, check-list headers, memo scroll bars). The sample's font and
// colour go to every page through the editor.
#pragma once

#include "designer/forms/ui/CompEdit.h"

#include <memory>

// Names alone are enough here because the frame keeps these controls only as pointers; code that
// uses a control has to include its real header.
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TFontDialog;
class TGroupBox;
class TLabel;
class TOrvaColorBox;
class TPanel;
class TZfdNumEdit;

// Tells the user that a horizontal scroll bar does not go together with wrapping: as long as the
// text may wrap, the bar never becomes active.
inline constexpr char SVisualHsbWithWrap[] =
    "وجود ميله لغزش افقي با حالت شكستن متن در چند سطر مطابقت ندارد. با وجود امكان شكستن متن در چند سطر، ميله "
    "لغزش هرگز فعال نخواهد شد.";
// Asks the user to confirm that wrapping is to be turned off.
inline constexpr char SVisualDropWrap[] = "آيا حذف حالت شكستن متن را تاييد ميكنيد؟";
// Warns that taking away the horizontal scroll bar while the text does not wrap leaves part of the
// text hidden.
inline constexpr char SVisualNoHsbNoWrap[] =
    "حذف ميله لغزش افقي در صورت عدم شكستن متن در چند سطر منجر به پنهان شدن بخشي از متن ميگردد.";
// Asks the user to confirm that wrapping is to be turned on.
inline constexpr char SVisualAddWrap[] = "آيا ايجاد حالت شكستن متن را تاييد ميكنيد؟";

// The classes of the page, in the order of its "is a" tests.
enum class TVisualKind {
  // None stands first and is what kind_ starts with. Where one listed class descends from another,
  // the descendant has to be tested before its ancestor, since an "is a" test for the ancestor
  // accepts both.
  None, Text, Plain, Memo, RichEdit, DBImage, CheckOrCombo, RadioGroup, CheckListBox, Column, ZFGField, DesignForm,
  Panel, ScrollBox, GroupBox, PageControl, DBCtrlGrid, BitBtn,
};
TVisualKind VisualKindOf(const TPersistent* component);

// Loading and saving come in matching pairs: LoadFromComponent with SaveToComponent, commonLoad
// with commonSave, loadCtl3D with saveCtl3D. A property added to one half needs its counterpart in
// the other, or it is shown without being stored.
class TceVisualFrame : public TceFrame {
  VIVUR_CLASS(TceVisualFrame)
 public:
  TceVisualFrame(TComponent* owner, TCompEditDlg* editor);
  ~TceVisualFrame() override;

  // The frame owns these two fonts and they are freed with it. Both pointers are empty until a
  // font is put in, so test them before use.
  std::unique_ptr<TFont> FDefaultFont, FChosenFont;
  TColor FDefaultColor = clBtnFace, FChosenColor = clBtnFace;

  // The control pointers from here on start as null and the frame holds them without owning them
  // through a smart pointer.
  TPanel *pnl_FontColor = nullptr, *pnl_Sample = nullptr, *pnl_TransparentWordWrap = nullptr,
         *pnl_CenterStretch = nullptr, *pnl_ColCount = nullptr, *pnl_Style = nullptr, *pnl_AlignmentWidth = nullptr,
         *pnl_GroupBoxCaption = nullptr, *pnl_DBCtrlGrid = nullptr, *pnl_DBRichEdit = nullptr, *pnl_BitBtn = nullptr,
         *pnl_Ctl3D = nullptr, *pnl_CheckListBox = nullptr, *pnl_ScrollBars = nullptr;
  TButton* btn_Font = nullptr;
  TFontDialog* dlg_Font = nullptr;
  TCheckBox *cb_ParentFont = nullptr, *cb_ParentColor = nullptr, *cb_NonVisible = nullptr, *cb_WordWrap = nullptr,
            *cb_Transparent = nullptr, *cb_Center = nullptr, *cb_Stretch = nullptr, *cb_ImageAutoSize = nullptr,
            *cb_Proportional = nullptr, *cb_HideOnNoMS = nullptr, *cb_UseDefHeight = nullptr,
            *cb_StandardTB = nullptr, *cb_FontTB = nullptr, *cb_FormatTB = nullptr, *cb_FlatCheckList = nullptr,
            *cb_HSB = nullptr, *cb_VSB = nullptr;
  TOrvaColorBox *clb_Color = nullptr, *clb_SelectedColor = nullptr, *clb_HeaderColor = nullptr,
                *clb_HeaderBGColor = nullptr;
  TLabel *lbl_ColCount = nullptr, *lbl_Style = nullptr, *lbl_Alignment = nullptr, *lbl_Width = nullptr,
         *lbl_BiDiMode = nullptr, *lbl_Height = nullptr, *lbl_GroupBoxCaption = nullptr,
         *lbl_SelectedColor = nullptr, *lbl_ToolBars = nullptr, *lbl_BtnLayout = nullptr, *lbl_BtnSpacing = nullptr,
         *lbl_Ctl3D = nullptr, *lbl_CheckColCount = nullptr, *lbl_HeaderColor = nullptr,
         *lbl_HeaderBGColor = nullptr;
  TZfdNumEdit *edt_ColCount = nullptr, *edt_Width = nullptr, *edt_Height = nullptr, *edt_BtnSpacing = nullptr,
              *edt_CheckColCount = nullptr;
  TComboBox *cb_Style = nullptr, *cb_Alignment = nullptr, *cb_BiDiMode = nullptr, *cb_BtnLayout = nullptr,
            *cb_Ctl3D = nullptr;
  TEdit* edt_GroupBoxCaption = nullptr;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void ArrangeForComponent(TPersistent* component);

  void cb_ParentColorClick(TObject* sender);
  void cb_ParentFontClick(TObject* sender);
  void btn_FontClick(TObject* sender);
  void clb_ColorSelect(TObject* sender);
  void cb_StretchClick(TObject* sender);
  void cb_ImageAutoSizeClick(TObject* sender);
  void cb_UseDefHeightClick(TObject* sender);
  void cb_WordWrapClick(TObject* sender);
  void cb_HSBClick(TObject* sender);
  void cb_HideOnNoMSClick(TObject* sender);

 private:
  // The property names come in as text, so one routine can serve classes that call their font and
  // colour properties differently. The default font is only lent for reading.
  void commonLoad(TPersistent* c, const TFont* defaultFont, TColor defaultColor, const char* parentFont,
                  const char* font, const char* parentColor, const char* color);
  // Takes the same four property names as commonLoad; pass the same ones for a given class, or a
  // value is read from one property and written to another.
  void commonSave(TPersistent* c, const char* parentFont, const char* font, const char* parentColor,
                  const char* color);
  void loadCtl3D(TPersistent* c);
  void saveCtl3D(TPersistent* c);
  TVisualKind kind_ = TVisualKind::None;
  bool clicking_ = false;
};
