// The print page of the print designer's component editor: whether and on
// which pages a component prints, its frame, font and colour, wrapping and
// line spacing, a shape's geometry and a picture's placement. Widths and
// line spacing show in millimetres and are kept in whole tenths.
#pragma once

#include "designer/forms/ui/CompEdit.h"

#include <array>
#include <memory>

class QRect;
class QWidget;
class TButton;
class TCanvas;
class TCheckBox;
class TComboBox;
class TFontDialog;
class TGroupBox;
class TLabel;
class TOrvaColorBox;
class TPanel;
class TSpeedButton;
class TZfdNumEdit;

inline constexpr char SPceWordWrapDrop[] = "با حذف علامت از اين گزينه، فقط سطر اول چاپ خواهد شد. آيا تاييد ميكنيد؟";
inline constexpr char SPceAskWordWrap[] =
    "گزينه \"شكستن متن در بيش از يك سطر\" در صفحه \"چاپ\" علامتگذاري نشده است. در اين وضعيت، فقط سطر اول چاپ "
    "خواهد شد. با پاسخ مثبت به اين پرسش، گزينه پيش گفته علامتگذاري خواهد شد.\n\nگزينه \"شكستن متن در بيش از يك "
    "سطر\" علامتگذاري شود؟";
inline constexpr char SPceShapeSides[] = "تعداد اضلاع بايد بين 3 و 20 باشد.";
inline constexpr char SPceShapeRotation[] = "ميزان چرخش بايد بين صفر و 360 درجه باشد.";
inline constexpr char SPceShapeBreak[] = "درصد شكستگي بايد بين -100 و 100 باشد.";

// The default line spacing of a font, tenths of a millimetre: 1.25 lines
// of its size in points.
int DefaultLineSpacing(const TFont* font);

class TpceVisualFrame : public TceFrame {
  VIVUR_CLASS(TpceVisualFrame)
 public:
  TpceVisualFrame(TComponent* owner, TCompEditDlg* editor);
  ~TpceVisualFrame() override;

  std::unique_ptr<TFont> FParentFont, FChosenFont;
  TColor FParentColor = clWhite, FChosenColor = clWhite;
  bool FIsExprMemo = false;
  bool FWordWrapDeclined = false;

  TPanel *pnl_Enabled = nullptr, *pnl_FontColor = nullptr, *pnl_Sample = nullptr, *pnl_RepFont = nullptr,
         *pnl_RepSample = nullptr, *pnl_CenterStretch = nullptr, *pnl_Shape = nullptr, *pnl_Frame = nullptr,
         *pnl_AppCtrl = nullptr;
  TCheckBox *cb_NotEnabled = nullptr, *cb_PreviewOnly = nullptr, *cb_ParentFont = nullptr, *cb_Transparent = nullptr,
            *cb_WordWrap = nullptr, *cb_UserLineSpacing = nullptr, *cb_Center = nullptr, *cb_Stretch = nullptr,
            *cb_Proportional = nullptr;
  // In the order of the ZpdAppCtrls bits.
  std::array<TCheckBox*, 6> cb_AppCtrls{};
  TButton *btn_Font = nullptr, *btn_RepFont = nullptr;
  TFontDialog* dlg_Font = nullptr;
  TOrvaColorBox *clb_Color = nullptr, *clb_FrameColor = nullptr, *clb_PenColor = nullptr, *clb_BrushColor = nullptr;
  TZfdNumEdit *edt_LineSpacing = nullptr, *edt_FrameWidth = nullptr, *edt_LineCount = nullptr,
              *edt_OffsetDegree = nullptr, *edt_RadiusPercent = nullptr, *edt_PenWidth = nullptr;
  TComboBox *cb_FrameStyle = nullptr, *cb_Shape = nullptr, *cb_PenStyle = nullptr, *cb_BrushStyle = nullptr;
  TLabel *lbl_LineCount = nullptr, *lbl_OffsetDegree = nullptr, *lbl_RadiusPercent = nullptr;
  TSpeedButton *btn_FrameTop = nullptr, *btn_FrameBottom = nullptr, *btn_FrameLeft = nullptr, *btn_FrameRight = nullptr,
               *btn_MidLines = nullptr;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;

  // The content page's fixed text got a second line: offers wrapping once
  // per editor.
  void AskWordWrap();
  // The spacing a wrapped text gets unless the user sets one.
  int DefaultSpacing() const;

  void cb_ParentFontClick(TObject* sender);
  void cb_TransparentClick(TObject* sender);
  void btn_FontClick(TObject* sender);
  void btn_RepFontClick(TObject* sender);
  void clb_ColorSelect(TObject* sender);
  void cb_ShapeChange(TObject* sender);
  void cb_WordWrapClick(TObject* sender);
  void cb_UserLineSpacingClick(TObject* sender);
  void cb_NotEnabledClick(TObject* sender);
  // One handler for the six page boxes: the ticked one clears and
  // disables its partners.
  void cb_AppCtrlClick(TObject* sender);
  // The samples of the pen and brush style lists.
  static void cb_PenStyleDrawItem(QWidget* combo, TCanvas& canvas, int index, const QRect& rect);
  static void cb_BrushStyleDrawItem(QWidget* combo, TCanvas& canvas, int index, const QRect& rect);

 private:
  enum class Kind { None, Report, Band, Printable };
  void arrange(TPersistent* c);
  void updateSample();
  void updateSpacing();
  void applyAppCtrlRules();
  void loadFrame(const class TBRFrame* frame);
  void saveFrame(class TBRFrame* frame) const;
  void loadTextLike(TPersistent* c, const TFont* parentFont, TColor parentColor);
  void saveTextLike(TPersistent* c, bool withColorRule);
  Kind kind_ = Kind::None;
  bool loading_ = false;
  int lineSpacing_ = 0;  // the stored spacing loaded, tenths
};
