// The layout page of the component editor: how a control fills its
// parent's space (its alignment), its anchors, size, place and minimum
// size, and for the controls that have them the text alignment, vertical
// alignment, text direction and a design section's scrolling.
#pragma once

#include "designer/forms/ui/CompEdit.h"

class TButton;
class TCheckBox;
class TComboBox;
class TControl;
class TGroupBox;
class TLabel;
class TPanel;
class TZfdDrawBox;
class TZfdNumEdit;

inline constexpr char SLayoutImageHorz[] =
    "ثابت بودن همزمان فاصله مولفه فيلد تصويري از جدارههاي راست و چپ ميسر نيست.";
inline constexpr char SLayoutImageVert[] =
    "ثابت بودن همزمان فاصله مولفه فيلد تصويري از جدارههاي بالا و پايين ميسر نيست.";
inline constexpr char SLayoutSplitterMode[] =
    "تعيين خودكار مكان و اندازه به صورتي كه يكي از فضاهاي بالا يا پايين يا چپ يا راست پر شوند الزامي است. "
    "حالت \"%1\" قابل قبول نيست.";
inline constexpr char SLayoutAnchorsOfAligned[] = "Unknown error. _SetAnchors called for Aligned Control!";

// Fill modes in the order of the box (the alignments alNone to alClient).
enum TCeFillMode { fmNone, fmTop, fmBottom, fmLeft, fmRight, fmClient };

class TceLayoutFrame : public TceFrame, public ICeLayoutPage {
  VIVUR_CLASS(TceLayoutFrame)
 public:
  TceLayoutFrame(TComponent* owner, TCompEditDlg* editor);

  TGroupBox* gb_Place = nullptr;
  TComboBox* cb_Align = nullptr;
  TCheckBox *cb_AnchorRight = nullptr, *cb_AnchorLeft = nullptr, *cb_AnchorTop = nullptr,
            *cb_AnchorBottom = nullptr;
  TLabel *lbl_Width = nullptr, *lbl_Height = nullptr, *lbl_Top = nullptr, *lbl_Left = nullptr,
         *lbl_MinWidth = nullptr, *lbl_MinHeight = nullptr;
  TZfdNumEdit *edt_Width = nullptr, *edt_Height = nullptr, *edt_Top = nullptr, *edt_Left = nullptr,
              *edt_MinWidth = nullptr, *edt_MinHeight = nullptr;
  TButton* btn_Draw = nullptr;
  TPanel *pnl_Alignment = nullptr, *pnl_Layout = nullptr, *pnl_BiDiMode = nullptr, *pnl_AutoSizeScroll = nullptr;
  TComboBox *cb_Alignment = nullptr, *cb_Layout = nullptr, *cb_BiDiMode = nullptr;
  TCheckBox* cb_AutoScroll = nullptr;
  // The private copy of a table drawing.
  TZfdDrawBox* DrawBox = nullptr;
  bool SingleLine = false;  // a one-line editor or combo: its height follows its font
  bool Section = false;     // a design section

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;

  TCeFillMode GetFillMode() const;
  // Selects the mode and runs the change rule when it differs.
  void SetFillMode(TCeFillMode mode);
  // Applies the text-direction choice to a control.
  void SaveDirection(TControl* control) const;
  bool FillsSpace() const override { return GetFillMode() != fmNone; }
  void DropFill() override { SetFillMode(fmNone); }

  void cb_AlignChange(TObject* sender);
  // Opens the table drawing editor on the private drawing; on OK the size
  // fields take the drawing's new size.
  void btn_DrawClick(TObject* sender);
  void cb_AnchorTopClick(TObject* sender);
  void cb_AnchorBottomClick(TObject* sender);

 private:
  void updateEnabled();
  void setDefaultAnchors(TCeFillMode mode);
  void loadPosition(TControl* control);
  void savePosition(TControl* control);
  bool loading_ = false;
};
